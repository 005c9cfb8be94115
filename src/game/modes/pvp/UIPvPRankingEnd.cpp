/*
 * Holds the caller's hide action while the season-end panel is open. The button asks the PvP
 * manager for a new season and then closes the panel through Hide, with or without a manager.
 */
#include "modes/pvp/UIPvPRankingEnd.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "flow/GameManager.h"
#include "modes/PvPManager.h"

void UIPvPRankingEnd::Start() {
    engine::Ref<UIPvPRankingEnd> self(this);
    if (btnStartNewRanking)
        btnStartNewRanking->onClick.AddListener([self] {
            if (self) self->onStartNewRanking();
        });
}

void UIPvPRankingEnd::onStartNewRanking() {
    if (!pvpManager)
        if (GameManager* game = GameManager::Instance()) pvpManager = game->GetManagerComponent<PvPManager>();
    if (PvPManager* manager = pvpManager.get())
        manager->StartNewRankingPvP();
    else
        engine::Log::Warning("UIPvPRankingEnd: no PvP manager; no season starts");
    Hide();
}

void UIPvPRankingEnd::Show(std::function<void()> hideAction) {
    onHide = std::move(hideAction);
    gameObject()->SetActive(true);
}

void UIPvPRankingEnd::Hide() {
    gameObject()->SetActive(false);
    // onHide is emptied before the action runs, so a second Hide does not repeat it and the action
    // may itself call Show with a new one.
    if (std::function<void()> action = std::exchange(onHide, nullptr)) action();
}
