#pragma once
// The challenge's matching popup: both players side by side while the level
// loads beneath it; when its arena animation has played it starts the level
// and hides.
//
// Main thread only.

#include <functional>
#include <memory>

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

    engine::Ref<UIDataUserInforPVPChallenge> playerInfor;
    engine::Ref<UIDataUserInforPVPChallenge> opponentInfor;

    void Show(std::function<void()> onClose) override;
    void StartMatching(std::function<void()> onDataLoaded, std::function<void()> onMatched,
                       std::shared_ptr<DataUser> player, std::shared_ptr<DataUser> opponent);

    static engine::Prefab Template();

protected:
    void OnDisable() override;
};
