#pragma once
// The full no-ads offer: its figure plays on opening, and the game holds
// still while it is open; closing it gives the game back the state it had.

#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Ref.h"
#include "flow/EGameState.h"
#include "shop/BasePack.h"

class PackNoAdsFull : public BasePack {
    COMPONENT(, PackNoAdsFull)
public:
    engine::Ref<engine::SkeletonGraphic> _skeletonNoAds;
    std::string _aniAction = "action";
    std::string _aniIdle = "idle";

    void Initialize(AbsIAPManager* absIAP, master::PackType tp, const std::string& where) override;
    void Hide(bool hasShowOutAnim) override;

private:
    // The game's state when the popup paused it.
    EGameState stateFound_ = EGameState::NONE;
    bool paused_ = false;
};
