#pragma once
// Map-stage boards: boards drawn from a stored description instead of a
// geometric layout. A map id is served when the description
// "DataMap/DataMap/Data/ID_Map_{0}" (see MapStageSelection for its format)
// exists and reads; the board "DataMap/MapModel" is then created under the
// level's solver with its sprite pieces and hole masks ("PinMask"), and its
// holes are taken from the hole pool. Once the level has loaded, each hole
// mask is linked to the hole under it.

#include <optional>
#include <vector>

#include "board/building/IGenerateMap.h"
#include "board/building/MapModel.h"
#include "board/building/MapStageSelection.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"

namespace Vornic {

class AbsLevelController;

class GenMapStage : public IGenerateMap {
public:
    static constexpr const char* kDescriptionPath = "DataMap/DataMap/Data/ID_Map_{0}";
    static constexpr const char* kMapTemplate = "DataMap/MapModel";
    static constexpr const char* kPinMaskTemplate = "PinMask";
    // The board size reported until a board is drawn, in board units.
    static constexpr int kDefaultBoardSize = 5;

    // The description found by CanGenerate, kept until Clear.
    std::optional<MapStageSelection> data;
    // The board drawn for the level, kept until Dispose.
    engine::Ref<MapModel> mapModel;
    // Subscribed to the level-loaded event.
    bool isInit = false;

    ~GenMapStage() override;

    // True while a description is kept; otherwise loads the map id's
    // description (absent or unreadable: false, with one log line).
    bool CanGenerate(int mapId) override;
    // The map id's description; none when it is absent or unreadable (one
    // log line).
    static std::optional<MapStageSelection> LoadDescription(int mapId);
    std::vector<engine::Ref<PinPoint>> GenerateMap(const DB_Level& levelData, const engine::Prefab& pinPoint,
                                                   engine::Transform* holder, int& width, int& height) override;
    // Forgets the description.
    void Clear() override;
    // Drops the level-loaded subscription and destroys the board.
    void Dispose() override;

private:
    void onLoadLevelComplete(AbsLevelController* controller);
    void Unsubscribe();

    engine::EventToken loadToken_ = engine::kNoEventToken;
};

} // namespace Vornic
