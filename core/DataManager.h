#pragma once
// The player record's manager. So far it carries the level-data versions
// that the configuration announces: the update number the level-data
// request compares (-1 until the configuration gives one) and the data
// version kept in the preference "data_level_version".
//
// Main thread only.

#include <cstdint>

#include "core/Singleton.h"

class DataManager : public Singleton<DataManager> {
    COMPONENT(, DataManager)
public:
    static constexpr const char* kKeyDataLevelVersion = "data_level_version";

    static inline std::int32_t DataLevelVersionUpdateCache = -1;

    static std::int32_t DataLevelVersion();
    static void DataLevelVersion(std::int32_t value);
};
