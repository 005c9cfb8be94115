/*
 * Plays a chest's appearance and opening, then throws the rewards out in a fan. Setup creates the
 * hidden reward entries and starts the appear animation, and the open button switches to the open
 * animation. The fan is not started by the click but by a named event inside that animation, which
 * HandleEvent receives through the subscription held between OnEnable and OnDisable. All tweens
 * here carry the popup as their id, so one Kill stops them together.
 */
#include "economy/PopupOpenChest.h"

#include <cmath>
#include <string_view>

#include <glm/trigonometric.hpp>

#include "core/audio/AudioManager.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/ResVisualFxUI.h"

void PopupOpenChest::Start() {
    if (buttonOpen) {
        engine::Ref<PopupOpenChest> self(this);
        buttonOpen->onClick.AddListener([self] {
            if (self) self->OnClickOpen();
        });
    }
}

void PopupOpenChest::OnEnable() {
    // A token already held means the subscription exists; a second one would run the fan twice for
    // each event.
    if (!skeleton || eventToken_ != engine::kNoEventToken) return;
    engine::Ref<PopupOpenChest> self(this);
    eventToken_ = skeleton->AnimationState().Event.Subscribe(
        [self](engine::TrackEntry* entry, const engine::SkeletonEvent& event) {
            if (self) self->HandleEvent(entry, event);
        });
}

void PopupOpenChest::OnDisable() {
    if (skeleton && eventToken_ != engine::kNoEventToken) skeleton->AnimationState().Event.Unsubscribe(eventToken_);
    // Cleared even without a skeleton, so the next OnEnable can subscribe again.
    eventToken_ = engine::kNoEventToken;
    engine::DOTween::Kill(this);
}

void PopupOpenChest::Setup(const std::vector<DataResource>& lines) {
    if (buttonOpen) buttonOpen->gameObject()->SetActive(true);
    if (ButtonClose) ButtonClose->gameObject()->SetActive(false);
    const glm::vec2 start = posSpawnRes ? posSpawnRes->anchoredPosition() : glm::vec2(0.0f);
    for (const DataResource& line : lines) {
        auto* entry = engine::Instantiate<ResVisualFxUI>(resPrefab, transform());
        if (!entry) continue;
        // Stays hidden at the start position until its turn in the fan.
        entry->gameObject()->SetActive(false);
        entry->Init(&line);
        if (auto* rect = dynamic_cast<engine::RectTransform*>(entry->transform())) rect->set_anchoredPosition(start);
        listResVisual.emplace_back(entry);
    }
    ChestAppear();
}

void PopupOpenChest::Test() { Setup(testDataResource); }

void PopupOpenChest::OnClickOpen() { ChestOpen(); }

void PopupOpenChest::PlayThenLoop(const std::string& once, const std::string& looped) {
    if (!skeleton) return;
    auto entry = skeleton->AnimationState().SetAnimation(0, once, false);
    // Without a track entry the wait is zero, and the loop is requested right away.
    const float duration = entry ? entry->animation().duration : 0.0f;
    engine::Ref<PopupOpenChest> self(this);
    engine::DOTween::Sequence().SetId(this).AppendInterval(duration).AppendCallback([self, looped] {
        if (self && self->skeleton) self->skeleton->AnimationState().SetAnimation(0, looped, true);
    });
}

void PopupOpenChest::ChestAppear() { PlayThenLoop(appear, idle); }

void PopupOpenChest::ChestOpen() {
    // Cancels the pending switch to the idle loop. If the chest is tapped while still appearing,
    // that switch would otherwise cut into the open animation.
    engine::DOTween::Kill(this);
    if (ButtonClose) ButtonClose->gameObject()->SetActive(true);
    if (buttonOpen) buttonOpen->gameObject()->SetActive(false);
    PlayThenLoop(open, idleOpen);
}

void PopupOpenChest::HandleEvent(engine::TrackEntry* entry, const engine::SkeletonEvent& event) {
    // The same handler receives events from every animation on the skeleton, so both the animation
    // and the event name have to match.
    if (!entry || entry->AnimationName() != open || event.name != eventPlayFx) return;
    if (fxOpen) fxOpen->SetActive(true);
    const std::size_t count = listResVisual.size();
    // Entries span count - 1 steps, and zero entries are handled apart because count is unsigned
    // and would wrap. With an angle of 20 and 4 entries the spread is 60, placing them at +30,
    // +10, -10 and -30 degrees around kStraightUp, if that is below kMaxSpread.
    float spread = angle * static_cast<float>(count > 0 ? count - 1 : 0);
    float step = angle;
    if (spread >= kMaxSpread) {
        spread = kMaxSpread;
        // Past the limit the entries are packed closer, so that the first and last sit exactly on
        // the edges of the allowed spread.
        step = kMaxSpread / static_cast<float>(count - 1);
    }
    engine::Sequence fan = engine::DOTween::Sequence().SetId(this);
    for (std::size_t i = 0; i < count; ++i) {
        ResVisualFxUI* item = listResVisual[i].get();
        if (!item) continue;
        const float at = kEntryInterval * static_cast<float>(i);
        const float theta = glm::radians(kStraightUp + spread / 2.0f - step * static_cast<float>(i));
        engine::Ref<ResVisualFxUI> itemRef(item);
        fan.InsertCallback(at, [itemRef] {
            if (itemRef) itemRef->gameObject()->SetActive(true);
        });
        // The target is an offset from the entry's own anchor; posSpawnRes gives only the starting
        // point.
        if (auto* rect = dynamic_cast<engine::RectTransform*>(item->transform()))
            fan.Insert(at, engine::DOAnchorPos(rect, radius * glm::vec2(std::cos(theta), std::sin(theta)), kEntryMoveTime)
                               .SetEase(engine::Ease::OutBack));
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayOneShot(std::string_view(clip_open));
}
