/*
 * Runs one chest layout from slot set-up to claim. Initialize must come first, as it records the
 * slot positions and the template; SetResources then makes and fills the items, AnimAppear springs
 * them out, and ReceiveReward sends them off and ends in Hide. Items and recorded positions are
 * matched by slot index. Both sequences carry this component as their id, so OnDestroy can kill
 * them.
 */
#include "economy/VisualShowClaimChest.h"

#include <string_view>

#include <glm/geometric.hpp>

#include "core/audio/AudioManager.h"
#include "economy/RewardVisualClaim.h"
#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/RectTransform.h"

void VisualShowClaimChest::Initialize(const engine::Prefab& prefab) {
    initializeAnchoredPoses.clear();
    // An empty slot still records a zero position, which keeps the later indexes in step with the
    // slots.
    for (const auto& slot : rewardVisualHolder) initializeAnchoredPoses.push_back(slot ? slot->anchoredPosition() : glm::vec2(0.0f));
    rewardVisualPrefab = prefab;
    rewardVisual.assign(rewardVisualHolder.size(), {});
}

void VisualShowClaimChest::Show() { gameObject()->SetActive(true); }

void VisualShowClaimChest::Hide() {
    for (auto& item : rewardVisual) {
        // The items are destroyed, not kept, so the next SetResources makes new ones from the
        // template.
        if (item) engine::Object::Destroy(item->gameObject());
        item = nullptr;
    }
    for (const auto& slot : rewardVisualHolder)
        if (slot) slot->gameObject()->SetActive(false);
    gameObject()->SetActive(false);
}

void VisualShowClaimChest::SetResources(const std::vector<DataResource>& lines) {
    if (rewardVisual.size() < rewardVisualHolder.size()) rewardVisual.resize(rewardVisualHolder.size());
    for (std::size_t j = 0; j < rewardVisual.size(); ++j) {
        if (!rewardVisual[j]) rewardVisual[j] = engine::Instantiate<RewardVisualClaim>(rewardVisualPrefab, transform());
        if (RewardVisualClaim* item = rewardVisual[j].get(); item && j < lines.size()) item->Initialize(lines[j]);
    }
}

engine::Sequence VisualShowClaimChest::AnimAppear(const glm::vec3& start) {
    engine::Sequence appear = engine::DOTween::Sequence().SetId(this);
    for (std::size_t j = 0; j < rewardVisual.size(); ++j) {
        RewardVisualClaim* item = rewardVisual[j].get();
        if (!item) continue;
        item->transform()->set_localScale(glm::vec3(0.0f));
        // The world position is set before the anchored position is read below, because that
        // reading is the spring's starting point in the slots' own units.
        item->transform()->set_position(start);
        item->gameObject()->SetActive(true);
        item->ActiveFXBg(false);
        engine::RectTransform* rect = item->RectTF();
        if (!rect) continue;
        const glm::vec2 slot = j < initializeAnchoredPoses.size() ? initializeAnchoredPoses[j] : glm::vec2(0.0f);
        const glm::vec2 offset = slot - rect->anchoredPosition();
        // Normalizing a zero vector would give NaN, so an item already at its slot gets no
        // overshoot. An offset of (300, 400) gives direction (0.6, 0.8) and a spring that passes
        // the slot by (30, 40).
        const glm::vec2 direction = glm::length(offset) < kSamePoint ? glm::vec2(0.0f) : glm::normalize(offset);
        // The item at j = 2 starts at 0.12 s, pops at 0.32 s, reaches its overshoot at 0.52 s and
        // settles at 0.62 s, when its bobbing starts.
        const float t = kItemInterval * static_cast<float>(j);
        engine::Ref<RewardVisualClaim> itemRef(item);
        appear.InsertCallback(t + kSoundAt, [] {
            if (AudioManager* audio = AudioManager::Instance()) audio->PlayOneShot(std::string_view(kPopSound));
        });
        appear.Insert(t, engine::DOAnchorPos(rect, slot + kOvershoot * direction, kSpringTime));
        appear.Insert(t + kSpringTime, engine::DOAnchorPos(rect, slot, kSettleTime).OnComplete([itemRef] {
            if (itemRef) itemRef->AnimTopDown();
        }));
        appear.Insert(t, engine::DOScale(item->transform(), 1.0f, kGrowTime));
    }
    return appear;
}

engine::Sequence VisualShowClaimChest::ReceiveReward(std::function<void()> onComplete) {
    engine::Sequence receive = engine::DOTween::Sequence().SetId(this);
    float at = 0.0f;
    for (auto it = rewardVisual.rbegin(); it != rewardVisual.rend(); ++it) {
        // A missing item does not advance the time, so it leaves no gap. Three items start at 0 s
        // for slot 2, 0.12 s for slot 1 and 0.24 s for slot 0.
        if (!*it) continue;
        receive.Insert(at, (*it)->FindTarget(isWaiting));
        at += kReceiveInterval;
    }
    engine::Ref<VisualShowClaimChest> self(this);
    // Appended after the inserts, so it waits for the longest item travel. Hide comes before
    // onComplete, which therefore finds the layout already switched off.
    receive.AppendCallback([self, done = std::move(onComplete)] {
        if (self) self->Hide();
        if (done) done();
    });
    return receive;
}

void VisualShowClaimChest::OnDestroy() { engine::DOTween::Kill(this); }
