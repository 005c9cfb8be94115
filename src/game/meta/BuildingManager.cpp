#include "meta/BuildingManager.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "core/SaveLoadUtil.h"
#include "core/TypeSave.h"
#include "engine/core/Log.h"
#include "engine/text/JsonParse.h"

const DataBuildingConfig& BuildingManager::GetBuildingConfig() {
    if (!buildingConfig) {
        const std::shared_ptr<DataBuildingConfig> saved = master::SaveLoadUtil::LoadExistingData<DataBuildingConfig>(
            FILE_BUILDING_CONFIG, false, master::TypeSave::Encryption);
        buildingConfig = saved ? *saved : DataBuildingConfig{};
    }
    return *buildingConfig;
}

void BuildingManager::SetDataBuildingConfig(std::string_view text) {
    DataBuildingConfig document;
    try {
        const nlohmann::ordered_json j = engine::ParseJsonOrThrow<nlohmann::ordered_json>(text);
        if (j.is_null()) throw std::invalid_argument("the document is null");
        j.get_to(document);
    } catch (const std::exception& e) {
        engine::Log::Warning(
            std::string("BuildingManager: \"cf_building_event\" does not read, the special chapters' window in force "
                        "stays: ") +
            e.what());
        return;
    }
    buildingConfig = document;
    if (!master::SaveLoadUtil::SaveData(document, FILE_BUILDING_CONFIG, false, master::TypeSave::Encryption))
        engine::Log::Warning("BuildingManager: the special chapters' window was not saved; the file keeps the last one");
}
