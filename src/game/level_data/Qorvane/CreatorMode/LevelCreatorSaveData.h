#pragma once
// A level as placed in the level creator: ropes with their particles, holes,
// clamps, columns, keys, lock slots, golden ropes, rope widths, colour
// options, move and time limits, map and difficulty. The early level table
// reads its TimeLimit and MoveCount.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "level_data/Qorvane/CreatorMode/BaseCreatorSaveData.h"
#include "level_data/Qorvane/CreatorMode/ClampData.h"
#include "level_data/Qorvane/CreatorMode/ColumnData.h"
#include "level_data/Qorvane/CreatorMode/GoldenRopeData.h"
#include "level_data/Qorvane/CreatorMode/KeyData.h"
#include "level_data/Qorvane/CreatorMode/LockSlotData.h"
#include "level_data/Qorvane/CreatorMode/PinData.h"
#include "level_data/Qorvane/CreatorMode/RopeData.h"
#include "level_data/Qorvane/CreatorMode/RopeWidthData.h"

namespace Qorvane::CreatorMode {

class LevelCreatorSaveData : public BaseCreatorSaveData {
public:
    std::vector<PinData> pinsData;
    std::vector<RopeData> ropesData;
    std::vector<ColumnData> columnsData;
    std::vector<ClampData> clampsData;
    std::vector<KeyData> keysData;
    std::vector<LockSlotData> lockSlotsData;
    std::vector<GoldenRopeData> goldenRopesData;
    std::vector<RopeWidthData> ropeWidthsData;
    bool useNearColors = false;
    bool useCustomNearColors = false;
    std::vector<glm::vec4> customNearColors;
    bool HasMoveCount = false;
    int MoveCount = 0;
    bool HasTimeLimit = false;
    int TimeLimit = 0; // seconds
    int MapId = 0;
    std::string Difficulty;

    // The creator mode is dormant: there is no clone and no JSON form.
    std::shared_ptr<BaseCreatorSaveData> Clone() const override { return nullptr; }
    std::optional<std::string> ToJson() const override { return std::nullopt; }
    static std::shared_ptr<LevelCreatorSaveData> FromJson(const std::string& json) { return nullptr; }
};

} // namespace Qorvane::CreatorMode
