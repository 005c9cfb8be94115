/*
 * Places the visible panels in a row and moves the strip from one to the next. LayOut fills
 * listPosition, which the caller owns, and each SlideNext takes one offset off its front until
 * none is left.
 */
#include "flow/level_screens/StakeStrip.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/UiShortcuts.h"

namespace StakeStrip {

void LayOut(engine::RectTransform* strip, const std::vector<engine::Ref<engine::RectTransform>>& holders,
            std::vector<glm::vec2>& listPosition) {
    listPosition.clear();
    float x = 0.0f;
    glm::vec2 p0{0.0f, 0.0f};
    for (const engine::Ref<engine::RectTransform>& ref : holders) {
        engine::RectTransform* p = ref.get();
        if (!p || !p->gameObject()->activeSelf()) continue;
        // A hidden holder takes no slot. Three shown panels stand at 0, 900 and 1800, and the list
        // becomes 0, -900, -1800.
        p->set_anchoredPosition({x, 0.0f});
        const glm::vec2 point{x, 0.0f};
        if (listPosition.empty()) {
            p0 = point;
            listPosition.emplace_back(0.0f, 0.0f);
        } else {
            listPosition.push_back(p0 - point);
        }
        x += kPanelWidth;
    }
    if (listPosition.empty()) return;
    if (strip) {
        glm::vec2 at = strip->anchoredPosition();
        at.x = listPosition.front().x;
        strip->set_anchoredPosition(at);
    }
    // The first offset has just been applied to the strip, so only the later stops stay: -900,
    // then -1800.
    listPosition.erase(listPosition.begin());
}

bool SlideNext(engine::RectTransform* strip, std::vector<glm::vec2>& listPosition) {
    if (!strip) return false;
    // Ending the running slide first keeps two tweens from pulling at the same strip.
    engine::DOTween::Kill(engine::TweenId(strip));
    if (listPosition.empty()) return false;
    const glm::vec2 next = listPosition.front();
    listPosition.erase(listPosition.begin());
    engine::DOAnchorPosX(strip, next.x, kSlideSeconds).SetEase(engine::Ease::OutCubic).SetId(engine::TweenId(strip));
    return true;
}

} // namespace StakeStrip
