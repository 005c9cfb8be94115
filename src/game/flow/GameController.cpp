#include "flow/GameController.h"

#include "engine/core/Find.h"
#include "flow/GameFlowLinks.h"
#include "level_data/AddressableManager.h"

void GameController::Preload() {
    AddressableManager* assets = engine::FindObjectOfType<AddressableManager>();
    if (assets) assets->StartCoroutine(assets->CheckDownloadAssetsEvent());
    if (GameFlowLinks::eventCheckActive) GameFlowLinks::eventCheckActive();
    if (assets) assets->PreloadAssetsPopup();
}

void GameController::OnVisualEventGolden(int state, std::function<void()> onDone) {
    if (GameFlowLinks::goldenEventVisual) {
        GameFlowLinks::goldenEventVisual(state, std::move(onDone));
        return;
    }
    if (onDone) onDone();
}
