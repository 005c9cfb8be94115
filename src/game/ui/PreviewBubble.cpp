/*
 * Helpers for placing and opening a bubble. ScreenPointOf and LocalPointUnder together carry a
 * box's position through screen space into another box's space, and KeepInsideView uses them to
 * measure how far the content sticks out. FitAtEndOfFrame delays that measurement until the end of
 * the frame.
 */
#include "ui/PreviewBubble.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "ui/UIManager.h"

namespace preview_bubble {

engine::RectTransform* DefaultRectView(const engine::Component& owner) {
    if (engine::Canvas* canvas = UIManager::Instance()->canvas.get()) return canvas->rectTransform();
    engine::Canvas* own = owner.gameObject()->GetComponentInParent<engine::Canvas>();
    return own ? own->rootCanvas()->rectTransform() : nullptr;
}

glm::vec2 ScreenPointOf(const engine::RectTransform* rect) {
    return rect ? engine::RectTransformUtility::WorldToScreenPoint(rect->position()) : glm::vec2(0.0f);
}

glm::vec2 LocalPointUnder(const engine::RectTransform* box, glm::vec2 screenPoint) {
    glm::vec2 local(0.0f);
    if (box) engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(box, screenPoint, local);
    return local;
}

engine::Tween Pop(engine::RectTransform* holder, const engine::Object* bubble) {
    // Zeroed before the object is activated, so it doesn't appear at its old scale.
    holder->set_localScale(glm::vec3(0.0f));
    holder->gameObject()->SetActive(true);
    return engine::DOScale(holder, 1.0f, kPopTime).SetEase(engine::Ease::OutBack).SetId(engine::TweenId(bubble));
}

void KeepInsideView(engine::RectTransform* content, const engine::RectTransform* view) {
    if (!content || !view) return;
    // Drops the sideways shift of an earlier fit, so shifts don't add up between calls.
    content->set_anchoredPosition({0.0f, content->anchoredPosition().y});
    const glm::vec2 p = LocalPointUnder(view, ScreenPointOf(content));
    const float w = content->rect().width;
    const float W = view->rect().width;
    // Overshoot past each edge, with both pivots taken as centred. For a view 1000 wide and
    // content 300 wide at x 400, right is 400 + 150 - 500 + 10 = 60, so the content moves 60 to
    // the left.
    const float right = p.x + w / 2.0f - W / 2.0f + kEdgeMargin;
    const float left = p.x - w / 2.0f + W / 2.0f - kEdgeMargin;
    glm::vec2 at = content->anchoredPosition();
    if (right > 0.0f) at.x -= right;
    if (left < 0.0f) at.x += -left;
    content->set_anchoredPosition(at);
}

engine::Routine FitAtEndOfFrame(engine::Ref<engine::RectTransform> content, engine::Ref<engine::RectTransform> view) {
    co_await engine::EndOfFrame();
    // Either object may have gone during the wait, so both are checked again.
    if (content && view) KeepInsideView(content.get(), view.get());
}

bool PointerHeld() { return engine::Input::GetMouseButton(0); }

} // namespace preview_bubble
