/*
 * Builds the toast's objects and plays each message as one tween sequence. Both ShowNotify
 * overloads kill the sequence tagged with the panel, set the text and call Play, which resets the
 * box and builds the next sequence. The text has to be set before Play, since Play measures it to
 * choose the hold time.
 */
#include "ui/NotifyPanel.h"

#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "sdk/FormatText.h"
#include "sdk/StateCapText.h"
#include "ui/UIExtention.h"

namespace {

constexpr glm::vec4 kToastColor{0.0f, 0.0f, 0.0f, 0.75f};
// The toast's box (canvas units) and its text size.
constexpr float kToastWidth = 900.0f;
constexpr float kToastHeight = 120.0f;
constexpr int kToastFontSize = 40;

void ShowToastText(engine::Text* text, const std::string& content, const std::string& key,
                   const engine::FormatArg& argument) {
    if (!text) return;
    if (key.empty()) {
        text->set_text(content);
        return;
    }
    UIExtention::SetText(text, key, zentrik::sdk::StateCapText::None, zentrik::sdk::FormatText::F_String, argument);
}

} // namespace

NotifyPanel* NotifyPanel::Build(engine::Transform* canvas) {
    // The panel component sits on the stretched holder and the visible toast is its child, so
    // hiding the toast leaves the panel's own object active.
    engine::ui::Node holder(canvas, "NotifyHolder");
    holder.Stretch();
    engine::ui::Node toast(holder, "Toast");
    toast.Rect({0.5f, 0.0f}, {kToastWidth, kToastHeight}).Image("bg_toast", kToastColor).Group();
    toast.image()->set_raycastTarget(false);
    engine::ui::Node label(toast, "Text");
    label.Stretch().Text("", kToastFontSize);
    label.text()->set_raycastTarget(false);
    auto* panel = holder.go()->AddComponent<NotifyPanel>();
    panel->rect = toast.rect();
    panel->canvasGroup = toast.Get<engine::CanvasGroup>();
    panel->text = label.text();
    return panel;
}

void NotifyPanel::Start() {
    if (rect) rect->gameObject()->SetActive(false);
}

void NotifyPanel::ShowNotify(const std::string& content, const std::string& key, int number) {
    engine::DOTween::Kill(this);
    ShowToastText(text.get(), content, key, engine::FormatArg(number));
    Play();
}

void NotifyPanel::ShowNotify(const std::string& content, const std::string& key, const std::string& argument) {
    engine::DOTween::Kill(this);
    ShowToastText(text.get(), content, key, engine::FormatArg(std::string_view(argument)));
    Play();
}

void NotifyPanel::Play() {
    if (!rect) return;
    // The tweens capture these references instead of the panel, and each callback checks its own
    // before use, so a destroyed box or group is skipped.
    engine::Ref<engine::RectTransform> box = rect;
    engine::Ref<engine::CanvasGroup> group = canvasGroup;
    box->gameObject()->SetActive(true);
    // A toast that was cut short can leave the box half faded or half risen, so every run starts
    // again from transparent and kStartY.
    if (group) group->alpha = 0.0f;
    box->set_anchoredPosition({0.0f, kStartY});

    auto fadeTo = [group](float alpha, float duration) {
        return engine::DOTween::To([group] { return group ? group->alpha : 0.0f; },
                                   [group](float value) {
                                       if (group) group->alpha = value;
                                   },
                                   alpha, duration);
    };
    auto rise = engine::DOTween::To([box] { return box ? box->anchoredPosition().y : 0.0f; },
                                    [box](float y) {
                                        if (box) box->set_anchoredPosition({box->anchoredPosition().x, y});
                                    },
                                    kShownY, kEnterTime);
    // Counted in UTF-16 units of the text as displayed: 29 hold for 1.5 seconds, 30 for 2. Without
    // a text the count is 0 and the short hold applies.
    const std::size_t shown = text ? engine::Utf16Length(text->text()) : 0;
    const float hold = shown < kLongText ? kShortHold : kLongHold;

    engine::Sequence toast = engine::DOTween::Sequence();
    toast.SetId(this);
    // Both entry tweens are inserted at time 0 and run together, so the hold begins at 0.5
    // seconds. A short toast takes 0.5 + 1.5 + 0.1 = 2.1 seconds in all.
    toast.Insert(0.0f, fadeTo(1.0f, kEnterTime).SetEase(engine::Ease::OutQuad));
    toast.Insert(0.0f, rise.SetEase(engine::Ease::OutQuad));
    toast.AppendInterval(hold);
    toast.Append(fadeTo(0.0f, kLeaveTime));
    toast.OnComplete([box] {
        if (box) box->gameObject()->SetActive(false);
    });
}
