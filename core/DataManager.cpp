#include "core/DataManager.h"

#include "engine/prefs/PlayerPrefs.h"

std::int32_t DataManager::DataLevelVersion() { return engine::PlayerPrefs::GetInt(kKeyDataLevelVersion, 0); }

void DataManager::DataLevelVersion(std::int32_t value) { engine::PlayerPrefs::SetInt(kKeyDataLevelVersion, value); }
