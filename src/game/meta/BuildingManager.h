#pragma once
// Home building's manager: the keeper of the player's building record
// ("data_building.xbmu") and of the special-chapter window that the remote
// configuration sends ("cf_building_event", kept in
// "data_building_config.bmb"). It is found in the scene or made on first
// use, loads both files when it is created (turning the older forms of the
// record into the current lists), and saves every change at once. It decides
// which special chapter is current: one offered by the window, or one the
// player opened for tickets, for the time of play.
//
// Home building runs only when the game is started with its switch on
// (`modeBuildingOn`, the app's "--home-building"); off, the rest of the game
// never leads the player to it.
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "engine/event/Event.h"
#include "meta/DataBuilding.h"
#include "meta/DataBuildingConfig.h"

class BuildingSpawner;
class DataUser;

class BuildingManager : public ::Singleton<BuildingManager> {
    COMPONENT(, BuildingManager)
public:
    static constexpr std::string_view FILE_BUILDING = "data_building.xbmu";
    static constexpr std::string_view FILE_BUILDING_CONFIG = "data_building_config.bmb";
    static constexpr std::int64_t kDefaultTimePlaySpecialChapter = 604'800'000; // 7 days
    static constexpr std::int32_t kDefaultTicketUnlockSpecialChapter = 3;

    // The app's switch for home building; off unless the player turns it on.
    static inline bool modeBuildingOn = false;
    static bool IsActiveModeBuiding() { return modeBuildingOn; }

    // The quest built last and the index of its group, -1 when unset.
    static inline std::int32_t CacheBuildingQuestId = -1;
    static inline std::int32_t CacheBuildingGroupQuestId = -1;

    engine::Ref<::BuildingSpawner> BuildingSpawner;
    std::int64_t TimePlaySpecialChapter = kDefaultTimePlaySpecialChapter;
    static inline std::int32_t TicketUnlockSpecialChapter = kDefaultTicketUnlockSpecialChapter;

    DataBuilding& GetDataBuilding();
    // The window in force.
    const DataBuildingConfig& GetBuildingConfig();
    // A readable, non-null document replaces the window and is saved; any
    // other text gives one log line and the window in force stays.
    void SetDataBuildingConfig(std::string_view text);

    // Records a built quest of the current chapter (the current special one
    // when isSpecial): a quest built again keeps the option shown and records
    // the new one after the others.
    void BuildObjectComplete(std::int32_t questId, std::int32_t optionId, bool isSpecial);
    void CompleteChapter(bool isSpecial);
    // Sets the current normal chapter aside and starts the next one.
    void NextBuilding();
    // The special chapters the window offers now (it may be empty), or none
    // outside the window.
    std::optional<std::vector<std::int32_t>> GetIdChapterSpecialActive();
    // Starts the next offered special chapter when the rules allow it; true
    // when it did.
    bool CheckActiveSpecialBuilding();
    // Whether the current special chapter is the one in play.
    bool IsSpecialBuilding();
    // Makes the special chapter current for the time of play (its ticket
    // price was taken by the caller).
    void UnlockSpecialChapter(std::int32_t chapterId);

    // The building-currency balance.
    static int BuildingHammer();
    // Hammers a won level brings while home building is on.
    static constexpr int kHammersPerWin = 5;
    static constexpr const char* kPlaceWinHammers = "win_building";
    // With home building on, the won level's hammers through the resource event.
    static void GrantWinHammers();

    void OnSyncData(const std::shared_ptr<DataUser>&) {}
    void SendSyncData(const std::shared_ptr<DataUser>&) {}

    // The current instant of the game clock, Unix ms.
    static std::int64_t Now();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Load();
    void Save();
    // The built list of the chapter in play (special or normal).
    std::vector<DataChapter::ObjectUnlock>& BuiltList(bool isSpecial);

    bool loaded_ = false;
    DataBuilding dataBuilding;
    std::optional<DataBuildingConfig> buildingConfig;
    engine::EventToken received_ = engine::kNoEventToken;
    engine::EventToken sent_ = engine::kNoEventToken;
};
