#pragma once
// The XCup popup: a chest that opens to show the league's cups doubled
// (the x2 mark and its burst come with the opening). Nothing in the game
// opens it.
//
// Main thread only.

#include <functional>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "online/VisualChest.h"
#include "ui/PopupUI.h"

class UIRankingReceiveXCup : public PopupUI {
    COMPONENT(, UIRankingReceiveXCup)
public:
    // The chest's skeleton, with its animations "Idle", "Open", "Idle_open".
    static constexpr const char* kChestSkeleton = "xcup_chest";
    static constexpr float kChestIdleSeconds = 1.2f;
    static constexpr float kChestOpenSeconds = 1.0f;

    engine::Ref<engine::GameObject> objX2Leagues;
    engine::Ref<VisualChest> visualChest;
    engine::Ref<engine::GameObject> fxOpenchest;

    void Show(std::function<void()> onClose) override;

    static engine::Prefab Template();
};
