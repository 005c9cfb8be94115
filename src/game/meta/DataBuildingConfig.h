#pragma once
// The window of the special home-building chapters, as the remote
// configuration sets it ("cf_building_event") and "data_building_config.bmb"
// keeps it: which special chapters the window offers, in order of
// preference, and when it opens and closes (Unix milliseconds).
//
// A document read from text starts from the built-in window: members it
// leaves out keep their built-in values, and the chapters it lists come after
// the built-in chapter 1 (a chapter already in the list is not added again,
// so the saved window reads back as it was written).

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/JsonFields.h"

class DataBuildingConfig {
public:
    static constexpr std::int64_t kDefaultStartTime = 1'731'283'200'000; // 2024-11-11 00:00 UTC
    static constexpr std::int64_t kDefaultEndTime = 1'736'899'200'000;   // 2025-01-15 00:00 UTC

    std::int32_t id = 0;
    std::vector<std::int32_t> listIDChapterActive{1};
    std::int64_t startTime = kDefaultStartTime;
    std::int64_t endTime = kDefaultEndTime;

    bool operator==(const DataBuildingConfig&) const = default;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataBuildingConfig& c) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "id", c.id);
    JsonFields::Write(j, "listIDChapterActive", c.listIDChapterActive);
    JsonFields::Write(j, "startTime", c.startTime);
    JsonFields::Write(j, "endTime", c.endTime);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataBuildingConfig& c) {
    JsonFields::ExpectObject(j, "DataBuildingConfig");
    JsonFields::Read(j, "id", c.id);
    std::vector<std::int32_t> listed;
    JsonFields::Read(j, "listIDChapterActive", listed);
    for (const std::int32_t chapter : listed)
        if (std::find(c.listIDChapterActive.begin(), c.listIDChapterActive.end(), chapter) ==
            c.listIDChapterActive.end())
            c.listIDChapterActive.push_back(chapter);
    JsonFields::Read(j, "startTime", c.startTime);
    JsonFields::Read(j, "endTime", c.endTime);
}
