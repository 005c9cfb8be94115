#pragma once
// A data asset holding one level-creator record of type TSaveData.

#include <optional>
#include <string>

#include "level_data/Qorvane/CreatorMode/BaseCreatorData.h"

namespace Qorvane::CreatorMode {

template <typename TSaveData>
class BaseLevelCreatorData : public BaseCreatorData {
public:
    TSaveData saveData;

    const TSaveData& SaveData() const { return saveData; }
    // The creator mode is dormant: the record is filled in the data asset
    // itself, never through these.
    void SetData(const TSaveData& data) {}
    void SetDataFromJson(const std::string& json) override {}
    std::optional<std::string> GetDataAsJson() const override { return std::nullopt; }
};

} // namespace Qorvane::CreatorMode
