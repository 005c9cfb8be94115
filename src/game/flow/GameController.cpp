#include "flow/GameController.h"

#include "engine/core/Find.h"
#include "events/EventController.h"
#include "events/EventGoldenManager.h"
#include "level_data/AddressableManager.h"

void GameController::Preload() {
    AddressableManager* assets = engine::FindObjectOfType<AddressableManager>();
    if (assets) assets->StartCoroutine(assets->CheckDownloadAssetsEvent());
    if (EventController* events = engine::FindObjectOfType<EventController>()) events->CheckActiveEvent();
    if (assets) assets->PreloadAssetsPopup();
}

void GameController::OnVisualEventGolden(int state, std::function<void()> onDone) {
    if (EventGoldenManager::ActionVisual) {
        EventGoldenManager::ActionVisual(state, std::move(onDone));
        return;
    }
    if (onDone) onDone();
}
