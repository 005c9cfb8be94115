/*
 * Pauses the game while the offer is open and restores the earlier state on Hide, with paused_
 * pairing the two.
 */
#include "shop/PackNoAdsFull.h"

#include "engine/core/Find.h"
#include "engine/tween/DOTween.h"
#include "flow/GameManager.h"
#include "shop/PackNoAdsAnimation.h"

void PackNoAdsFull::Initialize(AbsIAPManager* absIAP, master::PackType tp, const std::string& placement) {
    PackNoAdsAnimation::Play(this, _skeletonNoAds, _aniAction, _aniIdle);
    // A repeated Initialize keeps the first saved state; saving again would store the pause
    // itself, and closing would then leave the game paused.
    if (!paused_) {
        stateFound_ = GameManager::GameState;
        paused_ = true;
        if (GameManager* game = engine::FindObjectOfType<GameManager>())
            game->Pause();
        else
            GameManager::SwitchGameState(EGameState::PAUSE);
    }
    // The pause is in place before the base runs, so a Hide during its initialising can already
    // undo it.
    BasePack::Initialize(absIAP, tp, placement);
}

void PackNoAdsFull::Hide(bool hasShowOutAnim) {
    BasePack::Hide(hasShowOutAnim);
    if (paused_) {
        paused_ = false;
        // Opened over a running level the game runs on; opened on the menu it
        // stays as it was.
        GameManager* game = engine::FindObjectOfType<GameManager>();
        if (game && stateFound_ == EGameState::RUNNING)
            game->Resume();
        else
            GameManager::SwitchGameState(stateFound_);
    }
    engine::DOTween::Kill(this);
}
