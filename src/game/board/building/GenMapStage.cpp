/*
 * Serves map ids that have a stored description, turning it into a board whose holes become the
 * level's hole list. CanGenerate loads the description into data, GenerateMap draws the board from
 * it, and onLoadLevelComplete later ties the masks to holes, which exist by then. Clear drops only
 * the description, while Dispose ends the subscription and destroys the board.
 */
#include "board/building/GenMapStage.h"

#include <string>

#include <nlohmann/json.hpp>

#include "board/building/PinPoint.h"
#include "board/controllers/AbsLevelController.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/text/Format.h"
#include "engine/text/JsonParse.h"
#include "flow/GameManager.h"

namespace Vornic {

// The event handler captures this, so the subscription must not outlive the object. The board is
// not destroyed here; that is left to Dispose.
GenMapStage::~GenMapStage() { Unsubscribe(); }

bool GenMapStage::CanGenerate(int mapId) {
    if (data) return true;
    data = LoadDescription(mapId);
    return data.has_value();
}

std::optional<MapStageSelection> GenMapStage::LoadDescription(int mapId) {
    const std::string path = engine::Format(kDescriptionPath, mapId);
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Log::Warning("GenMapStage: map id " + std::to_string(mapId) + " has no map description " + path);
        return std::nullopt;
    }
    std::string reason;
    const nlohmann::json json = engine::ParseJson(*text, &reason);
    // nlohmann json marks a failed parse with a discarded value instead of throwing, so this has
    // to be tested before the fields are read.
    if (json.is_discarded()) {
        engine::Log::Error("GenMapStage: the map description " + path + " is not read: " + reason);
        return std::nullopt;
    }
    std::string error;
    std::optional<MapStageSelection> description = MapStageSelection::FromJson(json, error);
    if (!description) engine::Log::Error("GenMapStage: the map description " + path + " is unreadable: " + error);
    return description;
}

std::vector<engine::Ref<PinPoint>> GenMapStage::GenerateMap(const DB_Level&, const engine::Prefab&,
                                                            engine::Transform* holder, int& width, int& height) {
    // The same generator serves level after level, and isInit keeps a second call from subscribing
    // again, which would run the handler twice per load.
    if (!isInit) {
        loadToken_ = AbsLevelController::OnLoadLevelComplete.Subscribe(
            [this](AbsLevelController* controller) { onLoadLevelComplete(controller); });
        isInit = true;
    }
    GameManager::isModeVarnet = true;
    // These sizes stand for the early returns below; Initialized is handed both variables
    // afterwards.
    width = kDefaultBoardSize;
    height = kDefaultBoardSize;
    if (!data) return {};

    const engine::Prefab* mapTemplate = engine::Prefabs::Find(kMapTemplate);
    const engine::Prefab* maskTemplate = engine::Prefabs::Find(kPinMaskTemplate);
    if (!mapTemplate) {
        engine::Log::Error(std::string("GenMapStage: no map board template ") + kMapTemplate);
        return {};
    }

    // The board lies under the playing controller's solver (the hole holder
    // when no controller plays).
    engine::Transform* parent = holder;
    if (GameManager* manager = engine::FindObjectOfType<GameManager>()) {
        AbsLevelController* controller = manager->levelController.get();
        if (controller && controller->ropeSolver) parent = controller->ropeSolver->transform();
    }
    // A board left from an earlier level of this generator would lie under
    // the new one.
    if (MapModel* previous = mapModel.get()) engine::Object::Destroy(previous->gameObject());
    mapModel = engine::Instantiate<MapModel>(*mapTemplate, parent);
    if (!mapModel) return {};

    std::vector<engine::Ref<HolderMask>> masks;
    // The board must take in the description before GenPinHolder is asked for holes. The masks
    // list is dropped on return: the level-loaded handler reaches the masks through the pieces.
    mapModel->Initialized(*data, width, height, masks, maskTemplate);
    return mapModel->GenPinHolder();
}

void GenMapStage::onLoadLevelComplete(AbsLevelController* controller) {
    MapModel* board = mapModel.get();
    // The subscription outlasts a single board, so a level built by another layout can also raise
    // the event; with no board there is nothing to link.
    if (!board || !controller) return;
    for (const engine::Ref<SpriteID>& piece : board->listSpriteID) {
        if (!piece) continue;
        for (const engine::Ref<HolderMask>& mask : piece->listHolderMask)
            if (mask) mask->PinPointPlace(controller->GetPoint(mask->transform()->position()));
    }
}

void GenMapStage::Clear() { data.reset(); }

void GenMapStage::Dispose() {
    if (isInit) {
        Unsubscribe();
        isInit = false;
    }
    if (MapModel* board = mapModel.get()) engine::Object::Destroy(board->gameObject());
    mapModel = nullptr;
}

void GenMapStage::Unsubscribe() {
    // Resetting the token makes a repeated call harmless, as when the destructor runs after
    // Dispose.
    if (loadToken_ == engine::kNoEventToken) return;
    AbsLevelController::OnLoadLevelComplete.Unsubscribe(loadToken_);
    loadToken_ = engine::kNoEventToken;
}

} // namespace Vornic
