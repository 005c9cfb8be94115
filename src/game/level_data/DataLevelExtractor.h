#pragma once
// The level tables: which level file and level type a level number plays
// (the level order), the configuration rows of each level type and file
// (time limit, difficulty, period times), and the orders of the PvP and
// PvP-challenge modes.
//
// Each table is a CSV text: the remote one from the configuration documents
// when it is usable, else the built-in one under "DataLevel". A remote text
// that does not read, or reads without rows, is logged in one line and the
// built-in table takes its place; a built-in table that is missing or does
// not read is logged and counts as empty.
//
// A level number past the last row of an order is mapped onto an earlier
// row by a generator seeded with the level number, so the same level always
// plays the same row.
//
// Everything is static and lives for the whole run; nothing is saved. The
// configuration empties the level-order cache (and the remembered order row)
// when a level-statistics document of a new version arrives, so the next
// order look-up reads the new order. Main thread only.
//
// The level loader turns a level number, in the mode being played, into the
// level's content (a DB_Level) and its configuration row. A level whose
// order row names a remote bundle is read from that bundle while it is the
// loaded one; every other level comes from the built-in level files under
// "DataLevel", in the folder of its mode, the due tutorial, the level
// challenge or its level type. A file that is missing or does not decode
// never stops the game: the reader logs one line and answers null, or takes
// the documented fallback (the "LevelDefault" folder for a file missing from
// its type folder, the classic default level for PvP, the level's own file
// for a tutorial or challenge file that does not decode, so a new player's
// first level is never lost to a bad file).
//
// The level challenge: some level numbers are played as a harder level of
// their own folder. While a challenge row lies within the look-ahead range
// of the level being started, the player's won levels are scored, and the
// average score decides whether the challenge is offered and how long it
// lasts.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "engine/core/Component.h"
#include "level_data/DB_LevelChallenge.h"
#include "level_data/DB_LevelConfig.h"
#include "level_data/DB_LevelOrder.h"
#include "level_data/DB_LevelOrderPVPChallenge.h"
#include "level_data/DB_LevelOrderPvP.h"
#include "level_data/DB_LevelStageConfig.h"
#include "level_data/DataLevelChallenge.h"

// Messages of the level file (level_data/DB_Level.proto).
class DB_Level;

class DataLevelExtractor : public engine::Component {
    COMPONENT(, DataLevelExtractor)
public:
    // Configuration rows collected per level type.
    using LevelConfigCache = std::map<int, std::vector<DB_LevelConfig>>;
    // Told when an index outside the PvP order drew a fresh order:
    // (generated, the new index, the indexes still to play).
    using OnGenerateLevelOrderPvP = std::function<void(bool, int, const std::vector<int>&)>;

    // Built-in tables, as resource paths without extension.
    static constexpr const char* kLevelOrderPath = "DataLevel/ConfigLevelOrder";
    static constexpr const char* kLevelConfigFolder = "DataLevel/Config/";
    static constexpr const char* kLevelOrderPvPPath = "DataLevel/LevelPvP/ConfigLevelOrderPvP";
    static constexpr const char* kLevelOrderPVPChallengePath = "DataLevel/LevelPVPChallenge/ConfigLevelPVPChallenge";
    // Level numbers past the last row that end in one of these digits map
    // onto a row ending in the same digit; all others onto rows ending in
    // neither.
    static constexpr int kSpecialDigitA = 5;
    static constexpr int kSpecialDigitB = 9;
    // The first row a level past the end can map onto.
    static constexpr int kFirstMappedRow = 2;
    // The first tens digit a level ending in 5 or 9 can map onto (rows 25 and
    // 29 on); a level order needs this many tens of rows for that mapping.
    static constexpr int kFirstMappedTen = 2;
    static constexpr int kMinLevelOrderRows = 30;
    // Days past the daily-challenge files map onto files 5 to 30.
    static constexpr int kFirstMappedDailyFile = 5;

    // --- Level order --------------------------------------------------------
    // The rows of the level-order table; empty until filled.
    static inline std::vector<Vornic::DB_LevelOrder> ListLevelOrderCache;
    // The order row returned last.
    static inline std::optional<Vornic::DB_LevelOrder> dB_LevelOrder;

    // The order row that plays `level` (mapped when past the last row);
    // nothing when the table has no row for it.
    static std::optional<Vornic::DB_LevelOrder> GetLevelOrder(int level);
    static std::optional<Vornic::DB_LevelOrder> getLevelOrder(int level);
    // Fills the level-order cache unless it holds rows, and sets MAX_LEVEL.
    static void SetListLevelOrderCache();

    // The folder name of a level-type code.
    static std::string GetLevelTypeName(int levelType);

    // The row number that plays `level`: itself up to MAX_LEVEL, else a
    // seeded draw.
    static int ConvertLevel(int level);
    static int GetRandomLevel(int level);
    // The daily-challenge file for a day number.
    static int ConvertLevelDailyChallenge(int level);
    // The PvP-challenge row for a level number.
    static int ConvertLevelPVPChallenge(int level);
    static int GetRandomLevelPVPChallenge(int level);

    // --- Level configuration -------------------------------------------------
    static inline LevelConfigCache DicLevelConfigCache;
    // The configuration row returned last by a classic look-up.
    static inline std::optional<DB_LevelConfig> db_LevelConfig;

    // Adds to DicLevelConfigCache the configuration rows of `limit` levels
    // from `startLevel`.
    static void setListCacheConfigLevel(int startLevel, int limit);
    // The built-in configuration table of a level type.
    static std::vector<DB_LevelConfig> getDefaultListLevelConfig(int levelType);
    // The period times of the configuration row of (levelType, levelUse);
    // empty when there is no such row.
    static std::vector<std::int32_t> GetPeriodTimeLevel(int level, int levelType, int levelUse);
    // The configuration row of file `levelUse` of type `levelType`, the
    // caches refilled from `level` on a miss: classic levels (a window of
    // kClassicConfigWindow levels) and PvP-challenge levels (one level).
    static std::optional<DB_LevelConfig> FindLevelConfig(int level, int levelType, int levelUse);
    static std::optional<DB_LevelConfig> FindLevelConfigPVP(int level, int levelType, int levelUse);
    static constexpr int kClassicConfigWindow = 50;
    static constexpr int kPVPChallengeConfigWindow = 1;

    // --- PvP -----------------------------------------------------------------
    // The PvP order row at `level`; an index outside the table plays the
    // first of a freshly shuffled order, told through the callback.
    static std::optional<Vornic::DB_LevelOrderPvP> GetLevelOrderPvP(int level,
                                                                   const OnGenerateLevelOrderPvP& onGenerate);

    // --- PvP challenge -------------------------------------------------------
    // The PvP-challenge order read as level-order rows.
    static inline std::vector<Vornic::DB_LevelOrder> ListLevelOrderPVP;
    // The PvP-challenge row returned last, in both forms.
    static inline std::optional<Vornic::DB_LevelOrder> dB_LevelOrderPVP;
    static inline std::optional<Vornic::DB_LevelOrderPVPChallenge> db_LevelOrderPVPChallenge;
    static inline LevelConfigCache DicLevelConfigPVP;
    static inline std::optional<DB_LevelConfig> db_LevelConfigPVP;

    // The PvP-challenge row that plays `level`.
    static std::optional<Vornic::DB_LevelOrderPVPChallenge> GetLevelPVPChallengeOrder(int level);
    // The same row (in `row`) and in level-order form (returned, no bundle).
    static std::optional<Vornic::DB_LevelOrder> getLevelOrderPVPChallenge(
        int level, std::optional<Vornic::DB_LevelOrderPVPChallenge>& row);
    // Fills ListLevelOrderPVP unless it holds rows, and sets
    // MAX_LEVEL_PVP_CHALLENGE.
    static void SetListLevelOrderPVP();
    static void setListConfigLevelPVP(int startLevel, int limit);

    // --- Multi-board levels --------------------------------------------------
    // The configuration row of each stage (nothing where a stage has none).
    static void GetDataLevelStage(const std::vector<int>& levelUse, const std::vector<int>& levelType,
                                  std::vector<std::optional<DB_LevelConfig>>& configs);
    // No level is a multi-board level: always nothing.
    static std::optional<Vornic::DB_LevelStageConfig> GetLevelStageConfig(int level);

    // --- Level loader ----------------------------------------------------------
    static constexpr const char* kDataLevelFolder = "DataLevel";
    static constexpr const char* kDailyChallengeConfigPath =
        "DataLevel/LevelDailyChallenge/ConfigLevelDailyChallenge";
    static constexpr const char* kLevelChallengeTablePath = "DataLevel/LevelChallenge/ConfigLevelChallenge";

    // The level to play for `level` in the current mode; `bundle` is the
    // remote bundle's label when the file came from one, else empty. Null
    // when no file gives a level.
    static std::shared_ptr<DB_Level> LoadLevel(int level, std::string& bundle);
    // The built-in file for `level` in the current mode.
    static std::shared_ptr<DB_Level> LoadLevelClient(int level);
    static std::shared_ptr<DB_Level> loadLevelClassic(int level);
    static std::shared_ptr<DB_Level> loadLevelDailyChallenge(int day);
    static std::shared_ptr<DB_Level> loadLevelPVPChallenge(int level);
    // The due tutorial level; null when it is missing or does not decode.
    static std::shared_ptr<DB_Level> loadDataLevelTutorial();
    // A file of the level-challenge folder; null when it is missing or does
    // not decode.
    static std::shared_ptr<DB_Level> LoadDataLevelChallenge(int levelUse);
    // A file by its type folder (a board of a multi-board level).
    static std::shared_ptr<DB_Level> LoadDataLevel(int levelUse, int levelType);
    // The PvP level of a match state; the classic level `levelDefault` when
    // the state's file is missing or does not decode.
    static std::shared_ptr<DB_Level> LoadLevelPvP(int level, int levelDefault, int currentState);
    // One level file.
    static std::shared_ptr<DB_Level> StreamGzipData(const engine::TextAsset& asset);

    // The configuration for `level` in the current mode.
    static std::optional<DB_LevelConfig> GetConfigLevel(int level);
    static std::optional<DB_LevelConfig> GetConfigLevelClient(int level);
    static std::optional<DB_LevelConfig> getConfigLevelClassic(int level);
    static std::optional<DB_LevelConfig> getConfigLevelDailyChallenge(int day);
    static std::optional<DB_LevelConfig> getConfigLevelPVPChallenge(int level);
    static std::optional<DB_LevelConfig> loadConfigLevelTutorial();
    // The configuration of a PvP state's level; the classic configuration of
    // `levelDefault` when the state has none for it.
    static std::optional<DB_LevelConfig> LoadLevelConfigPvP(int level, int levelDefault, int currentState);

    // --- Server level store ----------------------------------------------------
    // Level data downloaded into the persistent folder's "DataLevel".
    // Largest configuration table read from it, in bytes (a row per level
    // takes some tens of bytes).
    static constexpr std::size_t kMaxServerTableBytes = std::size_t{4} * 1024 * 1024;
    static inline std::map<int, std::vector<DB_LevelConfig>> dicConfigLevelServer;
    static std::shared_ptr<DB_Level> loadDataLevelOnServer(int level, int levelType);
    static std::optional<DB_LevelConfig> loadConfigLevelOnServer(int level);
    static std::string GetLevelId(int levelUse, int levelType);

    // --- Level challenge ---------------------------------------------------------
    // The challenge row found last, and its look-ahead range.
    static inline std::optional<Vornic::DB_LevelChallenge> DataLevelChallenge;
    static inline int levelCheckChallenge = 10;
    // The player's challenge scores, as the player record holds them (set by
    // their owner); without them no challenge has been played and the
    // average score is 0.
    static inline const Vornic::DataLevelChallenge* PlayerLevelChallenge = nullptr;

    // Whether `level` is played as the challenge; sets
    // GameManager::StateLevelChallenge and the remembered row.
    static bool CheckLevelChallenge(int level, std::optional<Vornic::DB_LevelChallenge>& challenge, int& levelCheck);
    // The configuration of the challenge level `level` for the predicted
    // score `predicPeriod`.
    static DB_LevelConfig LoadLevelChallengeConfig(int level, float predicPeriod);
    // The personalised time table of a level from its period times; nothing
    // when personalisation is off for the level.
    static std::optional<std::vector<std::int32_t>> GetTimeLevelPersonalize(int level,
                                                                           const std::vector<std::int32_t>& periodTime);

private:
    // The classic reader's built-in file: the one of its type folder, else
    // of "LevelDefault".
    static std::shared_ptr<DB_Level> LoadFromTypeFolder(int levelUse, int levelType);
    static std::string ServerLevelFolder();
    static float PlayerPeriod();

    // The whole configuration table of a type: the remote one for the
    // types that have one, when usable, else the built-in one.
    static std::vector<DB_LevelConfig> LevelConfigTable(int levelType);
    // The PvP-challenge order text (remote when usable, else built in).
    template <typename Row>
    static std::vector<Row> ReadLevelOrderPVPChallenge();
    static void RefillConfig(int startLevel, int limit, bool pvpChallenge);
    static std::optional<DB_LevelConfig> FindConfig(int level, int levelType, int levelUse, bool pvpChallenge);
};
