#pragma once
// The challenge's matching popup: both players side by side while the level
// loads beneath it; when its arena animation has played (its animator's
// states before, the arena, after, each drawn by the arena figure) it starts
// the level and hides.
//
// Main thread only.

#include <functional>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "modes/pvp_challenge/UIDataUserInforPVPChallenge.h"
#include "ui/PopupUI.h"

class DataUser;

class UIPVPChallengeMatching : public PopupUI {
    COMPONENT(, UIPVPChallengeMatching)
public:
    // The arena animation's three states: before, the arena, after.
    static constexpr float kBeforeSeconds = 0.5f;
    static constexpr float kArenaSeconds = 2.0f;
    static constexpr float kAfterSeconds = 0.5f;
    static constexpr const char* kStateBefore = "Safe_arena_before";
    static constexpr const char* kStateArena = "Safe_arena";
    static constexpr const char* kStateAfter = "Safe_arena_after";
    // The arena figure's skeleton, with one animation per state.
    static constexpr const char* kArenaSkeleton = "pvp_arena";

    engine::Ref<UIDataUserInforPVPChallenge> playerInfor;
    engine::Ref<UIDataUserInforPVPChallenge> opponentInfor;
    engine::Ref<engine::Animator> _animator;
    // The picture of the animator's state: it plays the state of that name.
    engine::Ref<engine::SkeletonGraphic> arena;

    void Show(std::function<void()> onClose) override;
    void StartMatching(std::function<void()> onDataLoaded, std::function<void()> onMatched,
                       std::shared_ptr<DataUser> player, std::shared_ptr<DataUser> opponent);

    static engine::Prefab Template();

protected:
    void OnDisable() override;

private:
    // Plays one state of the arena animation from its start.
    void PlayArena(const char* state);
};
