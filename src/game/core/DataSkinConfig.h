#pragma once
// The skin document (remote "cf_skin_config", file "skin_config.xxie"): the
// rope and pin skins that trails use and the levels that show a trail.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/JsonFields.h"

class DataSkinConfig {
public:
    std::optional<std::vector<std::int32_t>> skinRope;
    std::optional<std::vector<std::int32_t>> skinPin;
    std::optional<std::vector<std::int32_t>> levelTrailRope;
    std::optional<std::vector<std::int32_t>> levelTrailPin;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataSkinConfig& c) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "skinRope", c.skinRope);
    JsonFields::Write(j, "skinPin", c.skinPin);
    JsonFields::Write(j, "levelTrailRope", c.levelTrailRope);
    JsonFields::Write(j, "levelTrailPin", c.levelTrailPin);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataSkinConfig& c) {
    JsonFields::ExpectObject(j, "DataSkinConfig");
    JsonFields::Read(j, "skinRope", c.skinRope);
    JsonFields::Read(j, "skinPin", c.skinPin);
    JsonFields::Read(j, "levelTrailRope", c.levelTrailRope);
    JsonFields::Read(j, "levelTrailPin", c.levelTrailPin);
}
