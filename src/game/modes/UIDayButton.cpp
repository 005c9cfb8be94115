/*
 * Shows one calendar day by turning its stored state into a sprite, a label and a tick, and
 * reports taps to the popup it was given. Setup comes before a tap can matter, since OnSelect
 * reads the day data stored there. Tweens carry this button as their id, which lets Setup and
 * Dispose stop them together.
 */
#include "modes/UIDayButton.h"

#include <algorithm>
#include <string>

#include "engine/tween/DOTween.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "modes/UIDailyChallengePopup.h"

void UIDayButton::Initialize(UIDailyChallengePopup* popup) {
    challengePopup = popup;
    if (!button) return;
    engine::Ref<UIDayButton> self(this);
    button->onClick.AddListener([self] {
        if (self) self->OnSelect();
    });
}

// The day's state doubles as the index. With four sprites, index 2 picks the third and index 9 is
// clamped to the fourth; an empty table leaves the image alone.
void UIDayButton::SetSprite(int index) {
    if (!image || statusSprs.empty()) return;
    const int last = static_cast<int>(statusSprs.size()) - 1;
    image->set_sprite(statusSprs[static_cast<std::size_t>(std::clamp(index, 0, last))]);
}

void UIDayButton::Setup(const DailyChallengeData::DayData& data) {
    dayData = data;
    const bool completed = data.state == DailyChallengeData::kStateCompleted;
    if (dayText) dayText->set_text(completed ? std::string() : std::to_string(data.day));
    if (completeTick) completeTick->SetActive(completed);
    SetSprite(data.state);
    engine::DOTween::Kill(this);
    if (holder) {
        engine::DOTween::Kill(holder.get());
        holder->set_localScale({1.0f, 1.0f, 1.0f});
    }
    // The delay grows with the day number: day 10 waits 0.3 s at alpha 0 and is fully visible at
    // 0.6 s.
    if (engine::CanvasGroup* group = canvasGroup.get()) {
        group->alpha = 0.0f;
        engine::DOFade(group, 1.0f, kFadeTime).SetDelay(static_cast<float>(data.day) * kStaggerPerDay).SetId(this);
    }
}

void UIDayButton::OnSelect() {
    if (dayData.state != DailyChallengeData::kStatePlayable) return;
    if (UIDailyChallengePopup* popup = challengePopup.get()) popup->SelectDay(dayData);
    // Set after SelectDay, so the selected look stands even if that call puts the state's sprite
    // back on this button.
    SetSprite(static_cast<int>(statusSprs.size()) - 1);
    if (engine::RectTransform* part = holder.get()) {
        engine::DOTween::Kill(part);
        engine::DOTween::Sequence()
            .SetId(this)
            .Append(engine::DOScale(part, kBounceScale, kBounceTime).SetEase(engine::Ease::OutQuart))
            .Append(engine::DOScale(part, 1.0f, kBounceTime).SetEase(engine::Ease::OutQuart));
    }
}

void UIDayButton::OnDeselect() { SetSprite(dayData.state); }

void UIDayButton::Complete() {
    engine::GameObject* tick = completeTick.get();
    if (!tick) return;
    tick->SetActive(true);
    engine::Transform* t = tick->transform();
    t->set_localScale({kTickStartScale, kTickStartScale, 1.0f});
    engine::DOScale(t, 1.0f, kTickTime).SetEase(engine::Ease::InQuart).SetId(this);
}

void UIDayButton::Dispose() {
    engine::DOTween::Kill(this);
    if (holder) engine::DOTween::Kill(holder.get());
}

void UIDayButton::OnDestroy() { Dispose(); }
