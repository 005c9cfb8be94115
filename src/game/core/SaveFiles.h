#pragma once
// The names of the game's save files, each with its record, mode and whether
// its stream is cached, and the builders of the names that carry an id.
// Every owner writes its files under these names through SaveLoadUtil.

#include <string>
#include <string_view>

namespace master {

class SaveFiles {
public:
    SaveFiles() = delete;

    // Configuration documents (ConfigManager); enciphered unless noted, not cached.
    static constexpr std::string_view kGameConfig = "game_config.xxie";                 // DataGameConfig
    static constexpr std::string_view kSkinConfig = "skin_config.xxie";                 // DataSkinConfig
    static constexpr std::string_view kLevelStats = "level_stats.xset";                 // DataLevelStatsConfig
    static constexpr std::string_view kPackConfig = "pack_config.ape";                  // DataPackConfig
    static constexpr std::string_view kPvPConfig = "pvp_config.ttw";                    // DataPvPConfig
    static constexpr std::string_view kLevelChallengeConfig = "level_challenge_cf.ttw"; // DataLevelChallengeConfig
    static constexpr std::string_view kBattlePassConfig = "battle_pass_config.cgh";     // DB_BattlePass
    // GroupDataTimeLevelPersonalizeConfig
    static constexpr std::string_view kPersonalizeLevel = "personalize_level.ttgd";
    // DataModePVPChallengeConfig
    static constexpr std::string_view kPvPChallengeModeConfig = "pvp_challenge_mode_config.ttw";
    // DataNotiPvPChallegenConfig, plain
    static constexpr std::string_view kNotiPvPChallenge = "noti_pvp_challenge.aemmm";
    static constexpr std::string_view kSpecialEventConfig = "special_event_config.aemmm"; // DataSpecialEventConfig

    // Player records of the data manager; enciphered, not cached.
    static constexpr std::string_view kLevelChallenge = "data_lv_challenge.cien"; // DataLevelChallenge
    static constexpr std::string_view kLevelPoint = "data_level_point.mnbh";      // DataLevelPoint

    // DataUserManager (DataUser); enciphered, cached. Earlier builds also kept
    // UserDataManager's UserData here; each record kind now has its own file.
    static constexpr std::string_view kDataUser = "data_user.ssv";
    // UserDataManager (UserData); enciphered, cached. While it is absent the
    // profile is read once from kDataUser (SaveFileMigration) and saved here.
    static constexpr std::string_view kUserProfile = "user_profile.ssv";
    // UserDataManager; plain, not cached.
    static constexpr std::string_view kUserFrame = "user_frame_data.ddd"; // UserFrameData
    static constexpr std::string_view kUserName = "user_name_data.ddd";   // UserNameData

    // UserManager; enciphered, not cached.
    static constexpr std::string_view kListDataUser = "list_data_user.xyz"; // list of DataUser
    // RankingManager; enciphered, not cached.
    static constexpr std::string_view kLeagues = "file_data_leagues.asety";         // DataLeagues
    static constexpr std::string_view kRankGlobal = "file_data_rank_global.asety";  // DataRankingGlobal
    // PvPManager; enciphered, not cached.
    static constexpr std::string_view kPvP = "data_pvp.oemd";                // DataPvP
    static constexpr std::string_view kRankingPvP = "data_ranking_pvp.oemd"; // DataRankingPvP

    // Timed events; enciphered and cached unless noted.
    static constexpr std::string_view kEventRace = "data_event_race.zzz";    // DataEventRace, EventRaceManager
    static constexpr std::string_view kEventRace2 = "data_event_race_2.zzz"; // DataEventRace, EventRaceManager2
    static constexpr std::string_view kEventGolden = "event_golden_data.xiet"; // EventGoldenData
    // ConfigAllEventData, plain, not cached
    static constexpr std::string_view kConfigAllEvent = "config_all_event.cieet";
    static constexpr std::string_view kEventList = "dadastuasaer.vade";           // list of DB_Event, EventManager

    // Offer packs; enciphered, not cached unless noted.
    // DataPackRemoveAds24h, cached
    static constexpr std::string_view kPackRemoveAds24h = "data_pack_remove_ads_24h.ckw";
    static constexpr std::string_view kPackHalloween = "data_pack_halloween.xoemy"; // DataPackHalloween
    static constexpr std::string_view kPackNoel = "data_pack_noel.xoemy";           // DataPackNoel
    static constexpr std::string_view kPackSummer = "data_pack_summer.xoemy";       // DataPackSummer
    static constexpr std::string_view kPackLevel = "data_pack_level.cmwix";         // DataPackLevel
    static constexpr std::string_view kPackWeekend = "pack_weekend.aic";            // DataPackWeekend

    // Home building and battle pass; enciphered, not cached.
    static constexpr std::string_view kBuilding = "data_building.xbmu";             // DataBuilding
    static constexpr std::string_view kBuildingConfig = "data_building_config.bmb"; // DataBuildingConfig
    static constexpr std::string_view kBattlePass = "data_battlepass.bpas";         // DataBattlePass

    // "event_user_" + event id: the entrants of an event (list of DataUser);
    // enciphered, not cached, deleted with the event.
    static std::string EventUserFile(std::string_view eventId);
    // "daetaevsfentuasaer_" + event id + ".ab": the player's state in an event
    // (DataEventUser); enciphered, cached, deleted with the event.
    static std::string DataEventUserFile(std::string_view eventId);
    // "data_package_{0}.pa" with the pack kind's number in plain decimal (DataPackage);
    // enciphered, not cached.
    static std::string DataPackageFile(int packKind);

    // The id as it may appear in a file name. An id made only of letters,
    // digits, '-' and '_' (and not longer than kMaxFileIdLength) is kept as
    // it is, so the files stored under it keep their names. Any other has
    // each other byte written as '%' and two hex digits; when that is longer
    // than kMaxEscapedIdLength it becomes "%%" and the 64 hex digits of the
    // id's SHA-256. A kept id holds no '%' and an escaped one never "%%", and
    // an escaped id reads back to its id alone, so two different ids never
    // share a file; no id reaches another folder.
    static std::string SafeFileId(std::string_view id);
    static constexpr std::size_t kMaxFileIdLength = 64;
    // Room for a kMaxFileIdLength id with every byte escaped, well within
    // the file names of phones with the longest prefix the game puts before it.
    static constexpr std::size_t kMaxEscapedIdLength = 3 * kMaxFileIdLength;
};

} // namespace master
