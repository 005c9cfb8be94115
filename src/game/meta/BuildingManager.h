#pragma once
// Home building's manager: the keeper of the special-chapter window that the
// remote configuration sends ("cf_building_event"), saved enciphered in
// "data_building_config.bmb". It is found in the scene or made on first use,
// reads the saved window the first time it is asked, and starts from the
// built-in window when there is none. Home building stays switched off in
// this game, so the manager answers that the mode is never active.
//
// Main thread only.

#include <optional>
#include <string_view>

#include "core/Singleton.h"
#include "meta/DataBuildingConfig.h"

class BuildingManager : public ::Singleton<BuildingManager> {
    COMPONENT(, BuildingManager)
public:
    static constexpr std::string_view FILE_BUILDING_CONFIG = "data_building_config.bmb";

    static bool IsActiveModeBuiding() { return false; }

    // The window in force.
    const DataBuildingConfig& GetBuildingConfig();
    // A readable, non-null document replaces the window and is saved; any
    // other text gives one log line and the window in force stays.
    void SetDataBuildingConfig(std::string_view text);

private:
    std::optional<DataBuildingConfig> buildingConfig;
};
