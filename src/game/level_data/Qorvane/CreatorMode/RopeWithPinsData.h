#pragma once
// A rope together with the holes it runs through, in the level creator.

#include <utility>
#include <vector>

#include "level_data/Qorvane/CreatorMode/PinData.h"
#include "level_data/Qorvane/CreatorMode/RopeData.h"

namespace Qorvane::CreatorMode {

class RopeWithPinsData {
public:
    std::vector<PinData> Pins;
    RopeData Rope;

    RopeWithPinsData() = default;
    RopeWithPinsData(RopeData rope, std::vector<PinData> pins) : Pins(std::move(pins)), Rope(std::move(rope)) {}
};

} // namespace Qorvane::CreatorMode
