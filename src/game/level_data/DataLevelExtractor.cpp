/*
 * Turns a level number into a decoded level and its configuration row. The number is mapped into a
 * level order, whose row names the file and the type; the file then comes from a loaded bundle or
 * the built-in resources, the configuration from the tables of that type. A usable remote table
 * replaces the built-in one. The last order, configuration and challenge rows are remembered
 * between calls, and loading an order table also sets the row count in ConfigManager that the
 * mapping works against. Game mode, tutorial and level challenge steer the level and its
 * configuration alike.
 */
#include "level_data/DataLevelExtractor.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "board/building/LevelLimits.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "engine/assets/Resources.h"
#include "engine/device/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/AtomicFile.h"
#include "engine/text/Format.h"
#include "flow/GameManager.h"
#include "level_data/CsvReader.h"
#include "level_data/LevelFile.h"
#include "level_data/LevelRemoteManager.h"
#include "level_data/SubtractiveRandom.h"
#include "sdk/GameRes.h"
#include "sdk/TrackingController.h"

using engine::Log;
using Vornic::DB_LevelChallenge;
using Vornic::DB_LevelOrder;
using Vornic::DB_LevelOrderPvP;
using Vornic::DB_LevelOrderPVPChallenge;

namespace {

constexpr std::string_view kLogPrefix = "DataLevelExtractor: ";

// The rows of a remote table text; nothing when there is no text, or (with
// one log line) when it does not read or holds no rows.
template <typename Row>
std::optional<std::vector<Row>> ReadRemoteTable(const std::optional<std::string>& text, std::string_view what) {
    if (!text || text->empty()) return std::nullopt;
    std::optional<std::vector<Row>> rows = CsvReader::Read<Row>(*text);
    if (!rows) {
        Log::Warning(std::string(kLogPrefix) + "the remote " + std::string(what) +
                     " does not read; the built-in table is used");
        return std::nullopt;
    }
    if (rows->empty()) {
        Log::Warning(std::string(kLogPrefix) + "the remote " + std::string(what) +
                     " has no rows; the built-in table is used");
        return std::nullopt;
    }
    return rows;
}

// The rows of a built-in table; empty, with one log line, when it is missing
// or does not read.
template <typename Row>
std::vector<Row> ReadBuiltInTable(std::string_view path) {
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) {
        Log::Error(std::string(kLogPrefix) + "the built-in table \"" + std::string(path) + "\" is missing");
        return {};
    }
    std::optional<std::vector<Row>> rows = CsvReader::Read<Row>(*text);
    if (!rows) {
        Log::Error(std::string(kLogPrefix) + "the built-in table \"" + std::string(path) + "\" does not read");
        return {};
    }
    // A header without rows gives an empty list here without a log line. ReadRemoteTable treats
    // the same case as unusable, because its callers still have the built-in table to turn to.
    return std::move(*rows);
}

// Returns a pointer into rows, valid only while that vector lives unchanged; whoever keeps the row
// copies it, mostly through CopyOf. When several rows carry the same Level the first one wins.
template <typename Row>
const Row* FindByLevel(const std::vector<Row>& rows, int level) {
    auto found = std::find_if(rows.begin(), rows.end(), [level](const Row& row) { return row.Level == level; });
    return found == rows.end() ? nullptr : &*found;
}

template <typename Row>
std::optional<Row> CopyOf(const Row* row) {
    return row ? std::optional<Row>(*row) : std::nullopt;
}

ConfigManager& Config() { return *ConfigManager::Instance(); }

// A level resource read and decoded; null, with one log line, when it is
// missing or does not decode.
std::shared_ptr<DB_Level> LoadLevelResource(const std::string& path) {
    const std::optional<std::vector<std::uint8_t>> bytes = engine::Resources::LoadBytes(path);
    if (!bytes) {
        Log::Error(std::string(kLogPrefix) + "the level file \"" + path + "\" is missing");
        return nullptr;
    }
    return LevelFile::Decode(*bytes, path);
}

// The rows of a built-in table that may be absent; empty when it is missing
// or does not read.
std::optional<std::vector<DB_LevelConfig>> ReadOptionalConfigTable(const std::string& path) {
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    // Absence is expected for these tables and passes without a log line; a table that is present
    // but does not read is logged and also returned as nothing.
    if (!text) return std::nullopt;
    std::optional<std::vector<DB_LevelConfig>> rows = CsvReader::Read<DB_LevelConfig>(*text);
    if (!rows) Log::Error(std::string(kLogPrefix) + "the configuration table \"" + path + "\" does not read");
    return rows;
}

// The level loader and the configuration look-up both ask this, so a tutorial's file and its
// configuration row are chosen under the same condition. A CurrentTutorial below 0 means none,
// even with the load flag set.
bool TutorialDue() { return GameManager::CurrentTutorial >= 0 && GameManager::IsLoadLevelTutorial; }

std::string TutorialSet() { return GameManager::IsUseNewTut ? "New" : "Old"; }

// A level number ending in one of these digits has personalised times
// without a personalisation row of its own.
constexpr int kPersonalizedDigitA = 5;
constexpr int kPersonalizedDigitB = 9;
// Personalised times are whole multiples of this many seconds.
constexpr int kPersonalizedTimeStep = 5;

} // namespace

// --- Level order --------------------------------------------------------------------------

std::optional<DB_LevelOrder> DataLevelExtractor::GetLevelOrder(int level) { return getLevelOrder(ConvertLevel(level)); }

// The level may be mapped already, as GetLevelOrder and loadLevelClassic convert before they call.
// Converting again changes nothing, since a mapped row is not above MAX_LEVEL and passes straight
// through. The last row found is remembered, so asking for it again skips the search.
std::optional<DB_LevelOrder> DataLevelExtractor::getLevelOrder(int level) {
    const int row = ConvertLevel(level);
    if (dB_LevelOrder && dB_LevelOrder->Level == row) return dB_LevelOrder;
    SetListLevelOrderCache();
    dB_LevelOrder = CopyOf(FindByLevel(ListLevelOrderCache, row));
    return dB_LevelOrder;
}

// Loads the order once: a filled cache returns at once, an empty one is tried again at the next
// call. MAX_LEVEL becomes the row count and is the bound ConvertLevel maps against, so rows are
// expected to number their levels from 1 without gaps; a gap could leave a mapped level without a
// row.
void DataLevelExtractor::SetListLevelOrderCache() {
    if (!ListLevelOrderCache.empty()) return;
    std::optional<std::vector<DB_LevelOrder>> rows =
        ReadRemoteTable<DB_LevelOrder>(Config().GetConfigLevelOrder(), "level order");
    ListLevelOrderCache = rows ? std::move(*rows) : ReadBuiltInTable<DB_LevelOrder>(kLevelOrderPath);
    ConfigManager::MAX_LEVEL = static_cast<std::int32_t>(ListLevelOrderCache.size());
    if (!ListLevelOrderCache.empty() && ConfigManager::MAX_LEVEL < kMinLevelOrderRows)
        Log::Warning(std::string(kLogPrefix) + "the level order has only " + std::to_string(ConfigManager::MAX_LEVEL) +
                     " rows; levels past the last row ending in 5 or 9 map onto any row ending in that digit");
}

// The same name serves three paths: the folder of the built-in level files, the folder of the
// server store and, behind "Config", the built-in configuration table. Type 4 thus reads the table
// ConfigLevelSuperHard. Type 0 and any number without a case give LevelDefault.
std::string DataLevelExtractor::GetLevelTypeName(int levelType) {
    switch (levelType) {
    case 1: return "LevelSpecial";
    case 2: return "LevelSpecial_1";
    case 3: return "LevelChallenge";
    case 4: return "LevelSuperHard";
    case 5: return "LevelDailyChallenge";
    case 6: return "LevelMiniGame_1";
    case 7: return "LevelDefault2";
    default: return "LevelDefault";
    }
}

int DataLevelExtractor::ConvertLevel(int level) {
    if (level <= ConfigManager::MAX_LEVEL) return level;
    return GetRandomLevel(level);
}

int DataLevelExtractor::GetRandomLevel(int level) {
    const int maxLevel = ConfigManager::MAX_LEVEL;
    // No rows: nothing to map onto; the look-up then finds no row.
    if (maxLevel < 1) return level;
    // The seed is the level number, so a level past the end maps onto the same row at each call
    // while the row count stays the same. The loader and the configuration look-up convert
    // separately and depend on that.
    SubtractiveRandom random(level);
    const int digit = level % 10;
    if (digit == kSpecialDigitA || digit == kSpecialDigitB) {
        // The last digit is kept, so a special level is replaced by a special one. With 300 rows
        // tensEnd is 300 / 10 - 1 = 29, and a draw of 12 for a level ending in 5 gives 10 * 12 + 5
        // = 125. In the short form, 27 rows and digit 5 allow tens up to (27 - 5) / 10 = 2, so
        // rows 5, 15 and 25.
        const int tensEnd = maxLevel / 10 - 1;
        if (tensEnd >= kFirstMappedTen) return 10 * random.Next(kFirstMappedTen, tensEnd) + digit;
        // A short order: any row ending in the same digit.
        if (maxLevel >= digit) return 10 * random.Next(0, (maxLevel - digit) / 10 + 1) + digit;
    }
    // A single row is the only one to play.
    if (maxLevel < kFirstMappedRow) return maxLevel;
    int row = 0;
    // Drawn again while the row ends in a special digit, so an ordinary level does not land on a
    // special row. A special level gets here only when the order has fewer rows than its digit.
    do {
        row = random.Next(kFirstMappedRow, maxLevel + 1);
    } while (row % 10 == kSpecialDigitA || row % 10 == kSpecialDigitB);
    return row;
}

// The day is the seed, so the level file and the configuration row, which are looked up
// separately, get the same file number.
int DataLevelExtractor::ConvertLevelDailyChallenge(int level) {
    if (level <= ConfigManager::MAX_LEVEL_DAILY_CHALLENGE) return level;
    SubtractiveRandom random(level);
    return random.Next(kFirstMappedDailyFile, ConfigManager::MAX_LEVEL_DAILY_CHALLENGE);
}

int DataLevelExtractor::ConvertLevelPVPChallenge(int level) {
    if (level <= ConfigManager::MAX_LEVEL_PVP_CHALLENGE) return level;
    return GetRandomLevelPVPChallenge(level);
}

int DataLevelExtractor::GetRandomLevelPVPChallenge(int level) {
    const int maxLevel = ConfigManager::MAX_LEVEL_PVP_CHALLENGE;
    // No rows: nothing to map onto; the look-up then finds no row.
    if (maxLevel < 1) return level;
    SubtractiveRandom random(level);
    return random.Next(1, maxLevel);
}

// --- Level configuration -------------------------------------------------------------------

std::vector<DB_LevelConfig> DataLevelExtractor::getDefaultListLevelConfig(int levelType) {
    return ReadBuiltInTable<DB_LevelConfig>(std::string(kLevelConfigFolder) + "Config" + GetLevelTypeName(levelType));
}

// A remote table replaces the built-in one as a whole: a file it has no row for is not looked up
// in the built-in table. An empty remote string is passed on as no text.
std::vector<DB_LevelConfig> DataLevelExtractor::LevelConfigTable(int levelType) {
    const std::string remote = Config().GetConfigLevelStats(levelType);
    std::optional<std::vector<DB_LevelConfig>> rows = ReadRemoteTable<DB_LevelConfig>(
        remote.empty() ? std::nullopt : std::optional<std::string>(remote),
        "level configuration of type " + std::to_string(levelType));
    return rows ? std::move(*rows) : getDefaultListLevelConfig(levelType);
}

// Collects the configuration rows of levels startLevel to startLevel + limit - 1, grouped by level
// type; 10 with a limit of 3 covers 10, 11 and 12. The order list is loaded before the loop
// because loading it also sets the count the conversion reads. Lists already cached are added to,
// not replaced, so a row can be present twice; FindByLevel then takes the first.
void DataLevelExtractor::RefillConfig(int startLevel, int limit, bool pvpChallenge) {
    if (pvpChallenge)
        SetListLevelOrderPVP();
    else
        SetListLevelOrderCache();
    const std::vector<DB_LevelOrder>& orders = pvpChallenge ? ListLevelOrderPVP : ListLevelOrderCache;
    LevelConfigCache& cache = pvpChallenge ? DicLevelConfigPVP : DicLevelConfigCache;

    std::map<int, std::vector<DB_LevelConfig>> tables;
    for (int i = 0; i < limit; ++i) {
        const int level = startLevel + i;
        const int row = pvpChallenge ? ConvertLevelPVPChallenge(level) : ConvertLevel(level);
        const DB_LevelOrder* order = FindByLevel(orders, row);
        // A level without an order row has nothing to configure.
        if (!order) continue;
        const int levelType = order->LevelType;
        auto table = tables.find(levelType);
        // However many levels of the window share a type, its table is read and parsed once per
        // refill.
        if (table == tables.end()) table = tables.emplace(levelType, LevelConfigTable(levelType)).first;
        // operator[] creates the list even when no row follows, which marks the type as collected
        // for the contains test in FindConfig.
        std::vector<DB_LevelConfig>& list = cache[levelType];
        // Only rows that exist are collected, so every entry can be searched.
        if (const DB_LevelConfig* config = FindByLevel(table->second, order->LevelUse)) list.push_back(*config);
    }
}

void DataLevelExtractor::setListCacheConfigLevel(int startLevel, int limit) { RefillConfig(startLevel, limit, false); }

void DataLevelExtractor::setListConfigLevelPVP(int startLevel, int limit) { RefillConfig(startLevel, limit, true); }

std::optional<DB_LevelConfig> DataLevelExtractor::FindConfig(int level, int levelType, int levelUse,
                                                              bool pvpChallenge) {
    // The row is found by levelUse, the file number; level only sets where the window of collected
    // levels starts. The classic and the PvP-challenge mode keep separate memories and caches,
    // since their order tables differ.
    std::optional<DB_LevelConfig>& remembered = pvpChallenge ? db_LevelConfigPVP : db_LevelConfig;
    LevelConfigCache& cache = pvpChallenge ? DicLevelConfigPVP : DicLevelConfigCache;
    const int window = pvpChallenge ? kPVPChallengeConfigWindow : kClassicConfigWindow;

    if (remembered && remembered->Level == levelUse && GameManager::CurrentLevelType == levelType) return remembered;
    if (!cache.contains(levelType)) RefillConfig(level, window, pvpChallenge);
    auto search = [&]() -> const DB_LevelConfig* {
        auto list = cache.find(levelType);
        return list == cache.end() ? nullptr : FindByLevel(list->second, levelUse);
    };
    const DB_LevelConfig* found = search();
    // The cached window may have started at another level and lack this file. The cache is dropped
    // and refilled once from level; a second miss is final and leaves the remembered row empty.
    if (!found) {
        cache.clear();
        RefillConfig(level, window, pvpChallenge);
        found = search();
    }
    remembered = CopyOf(found);
    return remembered;
}

std::optional<DB_LevelConfig> DataLevelExtractor::FindLevelConfig(int level, int levelType, int levelUse) {
    return FindConfig(level, levelType, levelUse, false);
}

std::optional<DB_LevelConfig> DataLevelExtractor::FindLevelConfigPVP(int level, int levelType, int levelUse) {
    return FindConfig(level, levelType, levelUse, true);
}

// A missing configuration row and a row without thresholds both give an empty list.
std::vector<std::int32_t> DataLevelExtractor::GetPeriodTimeLevel(int level, int levelType, int levelUse) {
    const std::optional<DB_LevelConfig> config = FindLevelConfig(level, levelType, levelUse);
    return config ? config->PeriodTime : std::vector<std::int32_t>{};
}

// --- PvP ----------------------------------------------------------------------------------

std::optional<DB_LevelOrderPvP> DataLevelExtractor::GetLevelOrderPvP(int level,
                                                                    const OnGenerateLevelOrderPvP& onGenerate) {
    if (std::optional<DB_LevelOrderPvP> remote = ConfigManager::GetLevelOrderPvP(level, onGenerate)) return remote;

    const std::vector<DB_LevelOrderPvP> rows = ReadBuiltInTable<DB_LevelOrderPvP>(kLevelOrderPvPPath);
    const int count = static_cast<int>(rows.size());
    if (count == 0) {
        Log::Error(std::string(kLogPrefix) + "the PvP level order has no rows; no PvP level for index " +
                   std::to_string(level));
        return std::nullopt;
    }
    // Here level is a zero-based position in the table, not a Level number: with 5 rows, 0 to 4
    // return directly, while -1 or 5 go on to a fresh order.
    if (level >= 0 && level < count) return rows[static_cast<std::size_t>(level)];

    // A fresh order of every row, shuffled as it grows.
    std::vector<int> order;
    order.reserve(rows.size());
    for (int i = 0; i < count; ++i) {
        order.push_back(i);
        if (i >= 2)
            std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(engine::Random::Range(0, i))]);
    }
    // The first index is played now and the others go to onGenerate, each once. With three rows,
    // swapping positions 2 and 0 turns 0, 1, 2 into 2, 1, 0: row 2 is returned and 1, 0 are handed
    // over.
    const int next = order.front();
    order.erase(order.begin());
    if (onGenerate) onGenerate(true, next, order);
    return rows[static_cast<std::size_t>(next)];
}

// --- PvP challenge ---------------------------------------------------------------------------

template <typename Row>
std::vector<Row> DataLevelExtractor::ReadLevelOrderPVPChallenge() {
    // The row type decides what is kept of the same text: read as DB_LevelOrder, a TimeBonus
    // column names no field and is ignored; read as DB_LevelOrderPVPChallenge, it is kept.
    std::optional<std::vector<Row>> rows =
        ReadRemoteTable<Row>(Config().GetConfigLevelPVPChallengeModeOrder(), "PvP-challenge level order");
    return rows ? std::move(*rows) : ReadBuiltInTable<Row>(kLevelOrderPVPChallengePath);
}

std::optional<DB_LevelOrder> DataLevelExtractor::getLevelOrderPVPChallenge(
    int level, std::optional<DB_LevelOrderPVPChallenge>& row) {
    // The table is read anew at each call, and its size is stored before the conversion that maps
    // against it. The general order and the challenge row are remembered as a pair for one level,
    // so they must change together. The out parameter is set on both paths, to none when the level
    // has no row.
    const std::vector<DB_LevelOrderPVPChallenge> rows = ReadLevelOrderPVPChallenge<DB_LevelOrderPVPChallenge>();
    ConfigManager::MAX_LEVEL_PVP_CHALLENGE = static_cast<std::int32_t>(rows.size());
    const int mapped = ConvertLevelPVPChallenge(level);
    if (dB_LevelOrderPVP && dB_LevelOrderPVP->Level == mapped) {
        row = db_LevelOrderPVPChallenge;
        return dB_LevelOrderPVP;
    }
    const DB_LevelOrderPVPChallenge* found = FindByLevel(rows, mapped);
    db_LevelOrderPVPChallenge = CopyOf(found);
    row = db_LevelOrderPVPChallenge;
    if (found) {
        // The challenge row is recast as a general order row, so the loaders handle it like a
        // classic one. BunbleUse stays empty, and TimeBonus reaches the caller only through the
        // out parameter.
        DB_LevelOrder order;
        order.Level = found->Level;
        order.LevelUse = found->LevelUse;
        order.LevelType = found->LevelType;
        dB_LevelOrderPVP = order;
    } else {
        dB_LevelOrderPVP.reset();
    }
    return dB_LevelOrderPVP;
}

std::optional<DB_LevelOrderPVPChallenge> DataLevelExtractor::GetLevelPVPChallengeOrder(int level) {
    std::optional<DB_LevelOrderPVPChallenge> row;
    getLevelOrderPVPChallenge(ConvertLevelPVPChallenge(level), row);
    return row;
}

// Keeps the table in the general row form that RefillConfig searches, and reads it only while the
// list is empty.
void DataLevelExtractor::SetListLevelOrderPVP() {
    if (!ListLevelOrderPVP.empty()) return;
    ListLevelOrderPVP = ReadLevelOrderPVPChallenge<DB_LevelOrder>();
    ConfigManager::MAX_LEVEL_PVP_CHALLENGE = static_cast<std::int32_t>(ListLevelOrderPVP.size());
}

// --- Multi-board levels ---------------------------------------------------------------------

void DataLevelExtractor::GetDataLevelStage(const std::vector<int>& levelUse, const std::vector<int>& levelType,
                                           std::vector<std::optional<DB_LevelConfig>>& configs) {
    // One entry per element of levelUse, even where no row is found: with three files and two
    // types the third entry stays empty.
    configs.assign(levelUse.size(), std::nullopt);
    std::map<int, std::vector<DB_LevelConfig>> tables;
    // A stage needs both its file and its type.
    const std::size_t stages = std::min(levelUse.size(), levelType.size());
    for (std::size_t i = 0; i < stages; ++i) {
        auto table = tables.find(levelType[i]);
        if (table == tables.end()) table = tables.emplace(levelType[i], LevelConfigTable(levelType[i])).first;
        configs[i] = CopyOf(FindByLevel(table->second, levelUse[i]));
    }
}

std::optional<Vornic::DB_LevelStageConfig> DataLevelExtractor::GetLevelStageConfig(int) { return std::nullopt; }

// --- Level loader ---------------------------------------------------------------------------

std::shared_ptr<DB_Level> DataLevelExtractor::StreamGzipData(const engine::TextAsset& asset) {
    return LevelFile::Decode(asset.bytes, asset.name);
}

// Tries the bundle named by the order row first and falls back to the built-in file when the
// bundle is not loaded, its file does not decode or the limits refuse it. The name in bundle is
// emptied up front and set only where bundle content is returned, so an empty name means the level
// did not come from a bundle.
std::shared_ptr<DB_Level> DataLevelExtractor::LoadLevel(int level, std::string& bundle) {
    bundle.clear();
    const std::optional<DB_LevelOrder> order = getLevelOrder(level);
    if (order && !order->BunbleUse.empty()) {
        const LevelRemoteManager* remote = LevelRemoteManager::Instance();
        const engine::TextAsset* asset = remote ? remote->LoadDataLevel(order->LevelUse, order->BunbleUse) : nullptr;
        Log::Debug(std::string(kLogPrefix) + engine::Format("level {0}: file {1} of bundle \"{2}\" {3}", level,
                                                            order->LevelUse, order->BunbleUse,
                                                            asset ? "found" : "not loaded"));
        if (asset) {
            std::shared_ptr<DB_Level> content = StreamGzipData(*asset);
            // A value here is the reason for refusing the level. Content that did not decode has
            // no refusal, which separates the two log messages below.
            const std::optional<std::string> refusal =
                content ? Vornic::LevelLimits::Apply(*content) : std::optional<std::string>();
            if (content && !refusal) {
                Log::Debug(std::string(kLogPrefix) + engine::Format("level {0}: played from bundle \"{1}\"", level,
                                                                    order->BunbleUse));
                bundle = order->BunbleUse;
                return content;
            }
            if (refusal) {
                Log::Error(std::string(kLogPrefix) +
                           engine::Format("level {0}: file {1} of bundle \"{2}\" is refused ({3}); the built-in "
                                          "file is played",
                                          level, order->LevelUse, order->BunbleUse, *refusal));
            } else {
                Log::Debug(std::string(kLogPrefix) + engine::Format("level {0}: file {1} of bundle \"{2}\" does not "
                                                                    "decode; the built-in file is played",
                                                                    level, order->LevelUse, order->BunbleUse));
            }
        }
    }
    return LoadLevelClient(level);
}

// GetConfigLevelClient switches on the same mode, so a level and its configuration come from
// matching tables; a mode with levels of its own needs a case in both.
std::shared_ptr<DB_Level> DataLevelExtractor::LoadLevelClient(int level) {
    switch (GameManager::CurrentMode) {
    case EGameMode::DailyChallenge: return loadLevelDailyChallenge(level);
    case EGameMode::PvPChallenge: return loadLevelPVPChallenge(level);
    default: return loadLevelClassic(level);
    }
}

// The order of choice is a due tutorial, a level challenge, then the level's own file. A tutorial
// or challenge that gives no content is logged and the next choice is tried. The challenge check
// gets the level as asked for, because it compares it with the challenge rows; the order look-up
// gets the mapped one.
std::shared_ptr<DB_Level> DataLevelExtractor::loadLevelClassic(int level) {
    const int mapped = ConvertLevel(level);
    if (TutorialDue()) {
        if (std::shared_ptr<DB_Level> tutorial = loadDataLevelTutorial()) return tutorial;
        Log::Error(std::string(kLogPrefix) + engine::Format("tutorial {0} gives no level; level {1} plays its own file",
                                                            GameManager::CurrentTutorial, level));
    }
    std::optional<DB_LevelChallenge> challenge;
    int range = 0;
    if (CheckLevelChallenge(level, challenge, range) && challenge) {
        if (std::shared_ptr<DB_Level> content = LoadDataLevelChallenge(challenge->LevelUse)) return content;
        Log::Error(std::string(kLogPrefix) + engine::Format("challenge file {0} gives no level; level {1} plays its "
                                                            "own file",
                                                            challenge->LevelUse, level));
    }
    const std::optional<DB_LevelOrder> order = getLevelOrder(mapped);
    if (!order) {
        Log::Error(std::string(kLogPrefix) + engine::Format("no level order row plays level {0}", level));
        return nullptr;
    }
    return LoadFromTypeFolder(order->LevelUse, order->LevelType);
}

std::shared_ptr<DB_Level> DataLevelExtractor::loadLevelDailyChallenge(int day) {
    return LoadLevelResource(engine::Format("DataLevel/LevelDailyChallenge/Level {0}", ConvertLevelDailyChallenge(day)));
}

std::shared_ptr<DB_Level> DataLevelExtractor::loadLevelPVPChallenge(int level) {
    std::optional<DB_LevelOrderPVPChallenge> row;
    const std::optional<DB_LevelOrder> order = getLevelOrderPVPChallenge(ConvertLevelPVPChallenge(level), row);
    if (!order) {
        Log::Error(std::string(kLogPrefix) + engine::Format("no PvP-challenge order row plays level {0}", level));
        return nullptr;
    }
    return LoadFromTypeFolder(order->LevelUse, order->LevelType);
}

// With CurrentTutorial 3 and the new set this reads "DataLevel/LevelTutorial/New/Level 3".
std::shared_ptr<DB_Level> DataLevelExtractor::loadDataLevelTutorial() {
    return LoadLevelResource(engine::Format("DataLevel/LevelTutorial/{0}/Level {1}", TutorialSet(),
                                            static_cast<int>(GameManager::CurrentTutorial)));
}

std::shared_ptr<DB_Level> DataLevelExtractor::LoadDataLevelChallenge(int levelUse) {
    return LoadLevelResource(engine::Format("DataLevel/LevelChallenge/Level {0}", levelUse));
}

std::shared_ptr<DB_Level> DataLevelExtractor::LoadDataLevel(int levelUse, int levelType) {
    return LoadFromTypeFolder(levelUse, levelType);
}

// A file absent from its type's folder is sought under the same number in LevelDefault: type 4 and
// file 12 try LevelSuperHard/Level 12, then LevelDefault/Level 12. The fallback covers absence
// only; a file that exists but does not decode gives null.
std::shared_ptr<DB_Level> DataLevelExtractor::LoadFromTypeFolder(int levelUse, int levelType) {
    const std::string path = engine::Format("{0}/{1}/Level {2}", kDataLevelFolder, GetLevelTypeName(levelType), levelUse);
    if (engine::Resources::Exists(path)) return LoadLevelResource(path);
    return LoadLevelResource(engine::Format("{0}/LevelDefault/Level {1}", kDataLevelFolder, levelUse));
}

std::shared_ptr<DB_Level> DataLevelExtractor::LoadLevelPvP(int level, int levelDefault, int currentState) {
    const std::string path = engine::Format("DataLevel/LevelPvP/State{0}/Level {1}", currentState, level);
    std::string bundle;
    // Existence is tested first because LoadLevelResource logs an error for a missing file, while
    // here absence simply leads to levelDefault. A file that does not decode ends there too, after
    // its attempt.
    if (!engine::Resources::Exists(path)) return LoadLevel(levelDefault, bundle);
    if (std::shared_ptr<DB_Level> content = LoadLevelResource(path)) return content;
    return LoadLevel(levelDefault, bundle);
}

// Follows the route of LoadLevel: the bundle's own table is searched for the file number LevelUse,
// and a bundle that is not loaded, a table that does not read or one without that row each lead to
// the built-in configuration.
std::optional<DB_LevelConfig> DataLevelExtractor::GetConfigLevel(int level) {
    const std::optional<DB_LevelOrder> order = getLevelOrder(level);
    if (!order || order->BunbleUse.empty()) {
        Log::Debug(std::string(kLogPrefix) + engine::Format("level {0}: configuration from the built-in tables", level));
        return GetConfigLevelClient(level);
    }
    const LevelRemoteManager* remote = LevelRemoteManager::Instance();
    const engine::TextAsset* asset = remote ? remote->LoadDataLevelConfig(order->BunbleUse) : nullptr;
    std::vector<DB_LevelConfig> rows;
    if (asset) {
        if (std::optional<std::vector<DB_LevelConfig>> read = CsvReader::Read<DB_LevelConfig>(asset->text()))
            rows = std::move(*read);
    }
    if (const DB_LevelConfig* row = FindByLevel(rows, order->LevelUse)) {
        Log::Debug(std::string(kLogPrefix) + engine::Format("level {0}: configuration of file {1} from bundle \"{2}\"",
                                                            level, order->LevelUse, order->BunbleUse));
        return *row;
    }
    if (rows.empty())
        Log::Debug(std::string(kLogPrefix) +
                   engine::Format("level {0}: the configuration of bundle \"{1}\" has {2} rows; the built-in "
                                  "configuration is used",
                                  level, order->BunbleUse, static_cast<int>(rows.size())));
    else
        Log::Debug(std::string(kLogPrefix) +
                   engine::Format("level {0}: the configuration of bundle \"{1}\" has no row for file {2}; the "
                                  "built-in configuration is used",
                                  level, order->BunbleUse, order->LevelUse));
    return GetConfigLevelClient(level);
}

std::optional<DB_LevelConfig> DataLevelExtractor::GetConfigLevelClient(int level) {
    switch (GameManager::CurrentMode) {
    case EGameMode::DailyChallenge: return getConfigLevelDailyChallenge(level);
    case EGameMode::PvPChallenge: return getConfigLevelPVPChallenge(level);
    default: return getConfigLevelClassic(level);
    }
}

// Makes its choices in the order of loadLevelClassic. While a tutorial is due its row is the
// answer, even when there is none. For a challenge, the player's average plus deltaPeriodTime
// selects the time limit and is also left in TrackingController; an average of 55 and a delta of 5
// give 60.
std::optional<DB_LevelConfig> DataLevelExtractor::getConfigLevelClassic(int level) {
    const int mapped = ConvertLevel(level);
    if (TutorialDue()) return loadConfigLevelTutorial();
    std::optional<DB_LevelChallenge> challenge;
    int range = 0;
    if (CheckLevelChallenge(level, challenge, range) && challenge) {
        const float period = PlayerPeriod() +
                             static_cast<float>(Config().GetConfigLevelChallenge().deltaPeriodTime);
        TrackingController::PeriodLevelChallenge = period;
        return LoadLevelChallengeConfig(mapped, period);
    }
    const std::optional<DB_LevelOrder> order = getLevelOrder(mapped);
    if (!order) return std::nullopt;
    return FindLevelConfig(level, order->LevelType, order->LevelUse);
}

std::optional<DB_LevelConfig> DataLevelExtractor::getConfigLevelDailyChallenge(int day) {
    const int file = ConvertLevelDailyChallenge(day);
    const std::optional<std::vector<DB_LevelConfig>> rows = ReadOptionalConfigTable(kDailyChallengeConfigPath);
    return rows ? CopyOf(FindByLevel(*rows, file)) : std::nullopt;
}

std::optional<DB_LevelConfig> DataLevelExtractor::getConfigLevelPVPChallenge(int level) {
    std::optional<DB_LevelOrderPVPChallenge> row;
    const std::optional<DB_LevelOrder> order = getLevelOrderPVPChallenge(ConvertLevelPVPChallenge(level), row);
    if (!order) return std::nullopt;
    return FindLevelConfigPVP(level, order->LevelType, order->LevelUse);
}

std::optional<DB_LevelConfig> DataLevelExtractor::loadConfigLevelTutorial() {
    const std::optional<std::vector<DB_LevelConfig>> rows =
        ReadOptionalConfigTable("DataLevel/LevelTutorial/" + TutorialSet() + "/ConfigLevel");
    return rows ? CopyOf(FindByLevel(*rows, GameManager::CurrentTutorial)) : std::nullopt;
}

// A state table that is missing, unreadable or without the level leads to the configuration of
// levelDefault, the level LoadLevelPvP falls back to as well.
std::optional<DB_LevelConfig> DataLevelExtractor::LoadLevelConfigPvP(int level, int levelDefault, int currentState) {
    const std::optional<std::vector<DB_LevelConfig>> rows =
        ReadOptionalConfigTable(engine::Format("DataLevel/LevelPvP/ConfigLevelPvP{0}", currentState));
    if (rows)
        if (const DB_LevelConfig* row = FindByLevel(*rows, level)) return *row;
    return GetConfigLevel(levelDefault);
}

// --- Server level store ------------------------------------------------------------------------

std::string DataLevelExtractor::ServerLevelFolder() { return engine::Application::persistentDataPath() + "/DataLevel"; }

std::shared_ptr<DB_Level> DataLevelExtractor::loadDataLevelOnServer(int level, int levelType) {
    const std::string path =
        engine::Format("{0}/{1}/Level {2}.bytes", ServerLevelFolder(), GetLevelTypeName(levelType), level);
    std::error_code error;
    // With the error_code overload a path that cannot be examined counts as no file instead of
    // throwing.
    if (!std::filesystem::is_regular_file(path, error)) return nullptr;
    return LevelFile::Load(path);
}

// Caches the server table under the data version; version 0 answers nothing. A new version
// replaces the whole map, so rows of older versions are dropped. A missing or unreadable file is
// cached as an empty list and is not tried again until the version changes.
std::optional<DB_LevelConfig> DataLevelExtractor::loadConfigLevelOnServer(int level) {
    const std::int32_t version = DataManager::DataLevelVersion();
    if (version == 0) return std::nullopt;
    if (dicConfigLevelServer.find(version) == dicConfigLevelServer.end()) {
        std::vector<DB_LevelConfig> rows;
        const std::string path = ServerLevelFolder() + "/ConfigLevel.csv";
        if (const std::optional<std::vector<std::uint8_t>> bytes = engine::ReadFile(path, kMaxServerTableBytes)) {
            const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
            if (std::optional<std::vector<DB_LevelConfig>> read = CsvReader::Read<DB_LevelConfig>(text))
                rows = std::move(*read);
            else
                Log::Error(std::string(kLogPrefix) + "the server configuration \"" + path + "\" does not read");
        }
        dicConfigLevelServer = {{version, std::move(rows)}};
    }
    return CopyOf(FindByLevel(dicConfigLevelServer[version], level));
}

std::string DataLevelExtractor::GetLevelId(int levelUse, int levelType) {
    return engine::Format("{0}_{1}", levelUse, levelType);
}

float DataLevelExtractor::PlayerPeriod() { return PlayerLevelChallenge ? PlayerLevelChallenge->GetPeriod() : 0.0f; }

// --- Level challenge ---------------------------------------------------------------------------

bool DataLevelExtractor::CheckLevelChallenge(int level, std::optional<DB_LevelChallenge>& challenge, int& levelCheck) {
    // The state tells the outcome: 0 when no row was settled on, 2 for a row found but not to be
    // played now, 1 for a challenge to play at this level. Only 1 comes with a true result. With 2
    // the caller gets false, yet challenge and levelCheck are filled; with 0 challenge is empty
    // and levelCheck is 10.
    GameManager::StateLevelChallenge = 0;
    challenge.reset();
    levelCheck = 10;

    const int currentLevel = zentrik::sdk::GameRes::GetLevel(zentrik::sdk::Level_type::Normal);
    if (PlayerLevelChallenge && std::find(PlayerLevelChallenge->levelPlay.begin(), PlayerLevelChallenge->levelPlay.end(),
                                          currentLevel) != PlayerLevelChallenge->levelPlay.end())
        return false;
    const float period = PlayerPeriod();

    const auto inRange = [level](const DB_LevelChallenge& row, int range) {
        // Inclusive at both ends: for level 20 and range 10, rows of levels 20 to 30 match, 19 and
        // 31 do not.
        return level <= row.Level && row.Level <= level + range;
    };
    // The remembered row is reused until the level has passed it, which saves asking the
    // configuration and parsing the table at each call.
    if (DataLevelChallenge && inRange(*DataLevelChallenge, levelCheckChallenge)) {
        GameManager::StateLevelChallenge = 2;
    } else {
        int range = 0;
        bool useDefault = true;
        std::optional<DB_LevelChallenge> row = Config().GetDBLevelChallenge(level, range, useDefault);
        if (row) {
            DataLevelChallenge = row;
            levelCheckChallenge = range;
        } else {
            // Without a configured row, useDefault decides whether the built-in table is searched
            // at all; that search uses the range from the same call.
            if (!useDefault) return false;
            const std::optional<std::string> text = engine::Resources::LoadText(kLevelChallengeTablePath);
            if (!text) return false;
            const std::optional<std::vector<DB_LevelChallenge>> rows = CsvReader::Read<DB_LevelChallenge>(*text);
            if (!rows) {
                Log::Error(std::string(kLogPrefix) + "the built-in table \"" + kLevelChallengeTablePath +
                           "\" does not read");
                return false;
            }
            levelCheckChallenge = range;
            const auto found = std::find_if(rows->begin(), rows->end(),
                                            [&](const DB_LevelChallenge& r) { return inRange(r, range); });
            if (found == rows->end()) return false;
            DataLevelChallenge = *found;
        }
        GameManager::StateLevelChallenge = 2;
    }
    challenge = DataLevelChallenge;
    levelCheck = levelCheckChallenge;

    // A row ahead is only reported. With the row at level 25, level 24 returns false and leaves
    // state 2; level 25 returns true once the average reaches minPeriodPoint.
    if (DataLevelChallenge->Level != level || period < Config().GetConfigLevelChallenge().minPeriodPoint) return false;
    GameManager::StateLevelChallenge = 1;
    return true;
}

// Takes the thresholds from the remembered challenge row, so CheckLevelChallenge must have settled
// on the row for this level first. The score in predicPeriod picks one of them: with 5 thresholds,
// 62 scales to 3.1, is cut to 3 and gives index 2; 100 gives index 4, and 10 is clamped to index
// 0.
DB_LevelConfig DataLevelExtractor::LoadLevelChallengeConfig(int level, float predicPeriod) {
    DB_LevelConfig config;
    config.Level = level;
    config.Difficulty = 3;
    if (DataLevelChallenge) config.PeriodTime = DataLevelChallenge->PeriodTime;
    const int count = static_cast<int>(config.PeriodTime.size());
    if (count == 0) {
        // Without thresholds the challenge keeps the time limit of the level's own file.
        const std::optional<DB_LevelOrder> order = getLevelOrder(level);
        const std::optional<DB_LevelConfig> own =
            order ? FindLevelConfig(level, order->LevelType, order->LevelUse) : std::nullopt;
        config.TimeLimit = own ? own->TimeLimit : 0;
        Log::Warning(std::string(kLogPrefix) + engine::Format("the challenge row of level {0} has no period times; "
                                                              "its time limit is {1}",
                                                              level, config.TimeLimit));
        return config;
    }
    // Bounded before the cast to a whole number, so an infinite score is the
    // last entry and no score overflows.
    float scaled = static_cast<float>(count) * predicPeriod / 100.0f;
    // NaN fails each comparison, so clamp would pass it on, and converting it to int is undefined.
    // As 0 it picks the first entry.
    if (std::isnan(scaled)) scaled = 0.0f;
    scaled = std::clamp(scaled, -1.0f, static_cast<float>(count) + 1.0f);
    const int index = std::clamp(static_cast<int>(scaled) - 1, 0, count - 1);
    config.TimeLimit = config.PeriodTime[static_cast<std::size_t>(index)];
    return config;
}

std::optional<std::vector<std::int32_t>> DataLevelExtractor::GetTimeLevelPersonalize(
    int level, const std::vector<std::int32_t>& periodTime) {
    std::vector<PeriodTimeLevelPersonalizeConfig> periods;
    const std::optional<DataTimeLevelPersonalizeConfig> row = Config().GetTimeLevelPersonalizeConfig(level, periods);
    // With a row, the third value of cf switches personalised times on, and fewer than three
    // values count as off. Without a row the last digit decides: levels 15 and 29 are on, 16 is
    // off.
    const bool on = row ? (row->cf && row->cf->size() >= 3 && (*row->cf)[2] >= 1)
                        : (level % 10 == kPersonalizedDigitA || level % 10 == kPersonalizedDigitB);
    if (!on) return std::nullopt;

    // Has the length of periodTime. Positions no period covers stay 0, and where periods overlap
    // the later one wins.
    std::vector<std::int32_t> table(periodTime.size(), 0);
    const int last = static_cast<int>(periodTime.size()) - 1;
    for (const PeriodTimeLevelPersonalizeConfig& entry : periods) {
        // The range p1 to p2 is inclusive and cut to the list, so an empty list skips the loop. A
        // pBase past the end means the last entry; a negative one makes each position use its own
        // time.
        const int start = std::max(entry.p1, 0);
        const int end = std::min(last, entry.p2);
        const int base = std::min(last, entry.pBase);
        for (int j = start; j <= end; ++j) {
            const std::int32_t source = periodTime[static_cast<std::size_t>(base < 0 ? j : base)];
            // Rounded to the nearest step before the bonus is added: 63 / 5 = 12.6 becomes 13 * 5
            // = 65, and a bonusTime of 10 makes it 75.
            const auto rounded = static_cast<std::int32_t>(
                std::lround(static_cast<double>(source) / kPersonalizedTimeStep) * kPersonalizedTimeStep);
            table[static_cast<std::size_t>(j)] = entry.bonusTime + rounded;
        }
    }
    return table;
}
