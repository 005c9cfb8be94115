/*
 * Prepares the menu and stages the arrival there. The managers involved are looked up in the scene
 * at the moment of use, and a missing one skips its step. OnBackToMenu chains the golden visual
 * and the suggested popups through callbacks, so the popups wait for the visual to end.
 */
#include "flow/GameController.h"

#include "engine/core/Find.h"
#include "core/GameEvent.h"
#include "events/EventButtonManager.h"
#include "events/EventController.h"
#include "events/EventGoldenManager.h"
#include "level_data/AddressableManager.h"
#include "ui/UIManager.h"

void GameController::Preload() {
    AddressableManager* assets = engine::FindObjectOfType<AddressableManager>();
    if (assets) assets->StartCoroutine(assets->CheckDownloadAssetsEvent());
    if (EventController* events = engine::FindObjectOfType<EventController>()) events->CheckActiveEvent();
    if (assets) assets->PreloadAssetsPopup();
}

// Once ActionVisual is set, running onDone is its duty; OnBackToMenu relies on that to free input.
void GameController::OnVisualEventGolden(int state, std::function<void()> onDone) {
    if (EventGoldenManager::ActionVisual) {
        EventGoldenManager::ActionVisual(state, std::move(onDone));
        return;
    }
    if (onDone) onDone();
}

void GameController::OnBackToMenu(int state) {
    GameEvent::OnBackToMenu.Raise();
    EventButtonManager::PlayAnimActive();
    UIManager* ui = engine::FindObjectOfType<UIManager>();
    if (ui) ui->SetBlockUI(false);
    EventGoldenManager* golden = engine::FindObjectOfType<EventGoldenManager>();
    EventController* events = engine::FindObjectOfType<EventController>();
    // Input is freed first and held again only if a gift or a join popup is due.
    if (ui && ((golden && golden->CheckClaimGiftAffterVisual()) || (events && events->HasPopupSuggestedEvent())))
        ui->SetBlockUI(true);
    OnVisualEventGolden(state, [] {
        if (UIManager* blocker = engine::FindObjectOfType<UIManager>()) blocker->SetBlockUI(false);
        if (EventController* suggested = engine::FindObjectOfType<EventController>())
            suggested->ShowPopupSuggestedEvent([] { EventButtonManager::PlayVisualFlyAnim([] {}); });
    });
}
