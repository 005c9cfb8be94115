/*
 * Turns a level number into its order row and then into its configuration row. Each table comes
 * from the remote text when that reads and has rows, else from the built-in file. Level numbers
 * past the end of a table are mapped back into it by a generator seeded with the level, so a level
 * keeps its row while the row count stays the same. That count lives in ConfigManager and is set
 * when an order table is read, so mapping depends on what was read before. Configuration rows are
 * gathered by level type for a window of levels, and the last answers are remembered.
 */
#include "level_data/DataLevelExtractor.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

#include "core/ConfigManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "flow/GameManager.h"
#include "level_data/CsvReader.h"
#include "level_data/SubtractiveRandom.h"

using engine::Log;
using Vornic::DB_LevelOrder;
using Vornic::DB_LevelOrderPvP;
using Vornic::DB_LevelOrderPVPChallenge;

namespace {

constexpr std::string_view kLogPrefix = "DataLevelExtractor: ";

// The rows of a remote table text; nothing when there is no text, or (with
// one log line) when it does not read or holds no rows.
template <typename Row>
std::optional<std::vector<Row>> ReadRemoteTable(const std::optional<std::string>& text, std::string_view what) {
    // An absent or empty remote text is the ordinary case and falls back without a log line.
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
    // A table that reads but has no rows comes back empty with no log line, so a caller that needs
    // a row checks for that itself.
    return std::move(*rows);
}

// The first match wins when a level appears twice. The pointer reaches into the given vector, so
// it must be copied before that vector changes or goes out of scope.
template <typename Row>
const Row* FindByLevel(const std::vector<Row>& rows, int level) {
    auto found = std::find_if(rows.begin(), rows.end(), [level](const Row& row) { return row.Level == level; });
    return found == rows.end() ? nullptr : &*found;
}

// Turns a borrowed row pointer into a value that outlives its table; null becomes an empty
// optional.
template <typename Row>
std::optional<Row> CopyOf(const Row* row) {
    return row ? std::optional<Row>(*row) : std::nullopt;
}

ConfigManager& Config() { return *ConfigManager::Instance(); }

} // namespace

// --- Level order --------------------------------------------------------------------------

std::optional<DB_LevelOrder> DataLevelExtractor::GetLevelOrder(int level) { return getLevelOrder(ConvertLevel(level)); }

// The level may already be a mapped row, as it is from GetLevelOrder. Mapping it again changes
// nothing, because a row within MAX_LEVEL passes straight through.
std::optional<DB_LevelOrder> DataLevelExtractor::getLevelOrder(int level) {
    const int row = ConvertLevel(level);
    if (dB_LevelOrder && dB_LevelOrder->Level == row) return dB_LevelOrder;
    SetListLevelOrderCache();
    // A miss empties the remembered row, so the next call searches again.
    dB_LevelOrder = CopyOf(FindByLevel(ListLevelOrderCache, row));
    return dB_LevelOrder;
}

// Once the list holds rows it is kept, and a remote text that changes later is not read. An empty
// list is tried again at the next call.
void DataLevelExtractor::SetListLevelOrderCache() {
    if (!ListLevelOrderCache.empty()) return;
    std::optional<std::vector<DB_LevelOrder>> rows =
        ReadRemoteTable<DB_LevelOrder>(Config().GetConfigLevelOrder(), "level order");
    ListLevelOrderCache = rows ? std::move(*rows) : ReadBuiltInTable<DB_LevelOrder>(kLevelOrderPath);
    // This is the number of rows, not the highest Level in them; the mapping relies on rows
    // numbered from 1 without gaps.
    ConfigManager::MAX_LEVEL = static_cast<std::int32_t>(ListLevelOrderCache.size());
    if (!ListLevelOrderCache.empty() && ConfigManager::MAX_LEVEL < kMinLevelOrderRows)
        Log::Warning(std::string(kLogPrefix) + "the level order has only " + std::to_string(ConfigManager::MAX_LEVEL) +
                     " rows; levels past the last row ending in 5 or 9 map onto any row ending in that digit");
}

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

// With MAX_LEVEL at 50, level 50 stays 50 and level 51 is mapped. Zero and negative levels pass
// through unchanged.
int DataLevelExtractor::ConvertLevel(int level) {
    if (level <= ConfigManager::MAX_LEVEL) return level;
    return GetRandomLevel(level);
}

int DataLevelExtractor::GetRandomLevel(int level) {
    const int maxLevel = ConfigManager::MAX_LEVEL;
    // No rows: nothing to map onto; the look-up then finds no row.
    if (maxLevel < 1) return level;
    // Seeding with the level makes the draw repeatable: asking again for the same level gives the
    // same row.
    SubtractiveRandom random(level);
    // The last digit decides the kind of row: a level ending in a special digit goes to a row with
    // the same ending where the table has one to offer.
    const int digit = level % 10;
    if (digit == kSpecialDigitA || digit == kSpecialDigitB) {
        // Stopping one ten short keeps every digit inside the table: with 137 rows this is 137 /
        // 10 - 1 = 12, and even ten 12 with digit 9 is row 129. In the short-order case below, 23
        // rows and digit 5 give the bound (23 - 5) / 10 + 1 = 2, one past the ten of row 15, the
        // last that fits.
        const int tensEnd = maxLevel / 10 - 1;
        if (tensEnd >= kFirstMappedTen) return 10 * random.Next(kFirstMappedTen, tensEnd) + digit;
        // A short order: any row ending in the same digit.
        if (maxLevel >= digit) return 10 * random.Next(0, (maxLevel - digit) / 10 + 1) + digit;
    }
    // A single row is the only one to play.
    if (maxLevel < kFirstMappedRow) return maxLevel;
    // Draws until the row has no special ending, so ordinary levels do not land on rows meant for
    // special ones. A special level also comes here when the table is shorter than its digit.
    int row = 0;
    do {
        row = random.Next(kFirstMappedRow, maxLevel + 1);
    } while (row % 10 == kSpecialDigitA || row % 10 == kSpecialDigitB);
    return row;
}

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
    // Type 3 reads "ConfigLevelChallenge" in the configuration folder; a type without a name of
    // its own reads "ConfigLevelDefault".
    return ReadBuiltInTable<DB_LevelConfig>(std::string(kLevelConfigFolder) + "Config" + GetLevelTypeName(levelType));
}

// A usable remote table replaces the built-in one whole: a level it lacks is not looked up in the
// built-in rows. The text is parsed at each call, so callers working through several levels keep
// the result.
std::vector<DB_LevelConfig> DataLevelExtractor::LevelConfigTable(int levelType) {
    const std::string remote = Config().GetConfigLevelStats(levelType);
    std::optional<std::vector<DB_LevelConfig>> rows = ReadRemoteTable<DB_LevelConfig>(
        remote.empty() ? std::nullopt : std::optional<std::string>(remote),
        "level configuration of type " + std::to_string(levelType));
    return rows ? std::move(*rows) : getDefaultListLevelConfig(levelType);
}

void DataLevelExtractor::RefillConfig(int startLevel, int limit, bool pvpChallenge) {
    // The order list comes first, because filling it also sets the row count that the level
    // mapping below reads.
    if (pvpChallenge)
        SetListLevelOrderPVP();
    else
        SetListLevelOrderCache();
    const std::vector<DB_LevelOrder>& orders = pvpChallenge ? ListLevelOrderPVP : ListLevelOrderCache;
    LevelConfigCache& cache = pvpChallenge ? DicLevelConfigPVP : DicLevelConfigCache;

    // Holds each type's table for the length of this refill, so levels that share a type parse it
    // once.
    std::map<int, std::vector<DB_LevelConfig>> tables;
    for (int i = 0; i < limit; ++i) {
        const int level = startLevel + i;
        const int row = pvpChallenge ? ConvertLevelPVPChallenge(level) : ConvertLevel(level);
        const DB_LevelOrder* order = FindByLevel(orders, row);
        // A level without an order row has nothing to configure.
        if (!order) continue;
        const int levelType = order->LevelType;
        auto table = tables.find(levelType);
        if (table == tables.end()) table = tables.emplace(levelType, LevelConfigTable(levelType)).first;
        // The list is created even when no configuration row follows, so a type present in the
        // cache may still have nothing to find.
        std::vector<DB_LevelConfig>& list = cache[levelType];
        // Only rows that exist are collected, so every entry can be searched.
        if (const DB_LevelConfig* config = FindByLevel(table->second, order->LevelUse)) list.push_back(*config);
    }
}

void DataLevelExtractor::setListCacheConfigLevel(int startLevel, int limit) { RefillConfig(startLevel, limit, false); }

void DataLevelExtractor::setListConfigLevelPVP(int startLevel, int limit) { RefillConfig(startLevel, limit, true); }

// Tries the remembered row, then the rows gathered for the type, then a fresh window starting at
// the level. Only files named by an order row in that window are gathered, so a levelUse outside
// it is not found even if the configuration table has it.
std::optional<DB_LevelConfig> DataLevelExtractor::FindConfig(int level, int levelType, int levelUse,
                                                              bool pvpChallenge) {
    std::optional<DB_LevelConfig>& remembered = pvpChallenge ? db_LevelConfigPVP : db_LevelConfig;
    LevelConfigCache& cache = pvpChallenge ? DicLevelConfigPVP : DicLevelConfigCache;
    const int window = pvpChallenge ? kPVPChallengeConfigWindow : kClassicConfigWindow;

    if (remembered && remembered->Level == levelUse && GameManager::CurrentLevelType == levelType) return remembered;
    if (!cache.contains(levelType)) RefillConfig(level, window, pvpChallenge);
    // Looks the list up anew at each call, since a refill can create it and clearing the cache
    // destroys it.
    auto search = [&]() -> const DB_LevelConfig* {
        auto list = cache.find(levelType);
        return list == cache.end() ? nullptr : FindByLevel(list->second, levelUse);
    };
    const DB_LevelConfig* found = search();
    // The type may have been gathered for an earlier window that does not reach this level.
    // Clearing drops the other types as well; they are gathered again when asked for.
    if (!found) {
        cache.clear();
        RefillConfig(level, window, pvpChallenge);
        found = search();
    }
    // Copied out because the pointer leads into the cache, which a later refill may change. A
    // second miss leaves this empty.
    remembered = CopyOf(found);
    return remembered;
}

std::optional<DB_LevelConfig> DataLevelExtractor::FindLevelConfig(int level, int levelType, int levelUse) {
    return FindConfig(level, levelType, levelUse, false);
}

std::optional<DB_LevelConfig> DataLevelExtractor::FindLevelConfigPVP(int level, int levelType, int levelUse) {
    return FindConfig(level, levelType, levelUse, true);
}

// An empty list means either no configuration or one without periods; the caller cannot tell them
// apart.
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
    // Here the level is a zero-based position, not a Level value: with 10 rows, 0 to 9 pick
    // directly, while 10 or -1 goes on to the shuffle.
    if (level >= 0 && level < count) return rows[static_cast<std::size_t>(level)];

    // A fresh order of every row, shuffled as it grows.
    std::vector<int> order;
    order.reserve(rows.size());
    for (int i = 0; i < count; ++i) {
        order.push_back(i);
        if (i >= 2)
            std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(engine::Random::Range(0, i))]);
    }
    // The first entry is played now and the rest is handed to the callback, as nothing is stored
    // here. With 4 rows and draws 0 and 1 the order becomes 2, 3, 0, 1: row 2 is returned and the
    // callback gets 3, 0, 1.
    const int next = order.front();
    order.erase(order.begin());
    if (onGenerate) onGenerate(true, next, order);
    return rows[static_cast<std::size_t>(next)];
}

// --- PvP challenge ---------------------------------------------------------------------------

template <typename Row>
std::vector<Row> DataLevelExtractor::ReadLevelOrderPVPChallenge() {
    std::optional<std::vector<Row>> rows =
        ReadRemoteTable<Row>(Config().GetConfigLevelPVPChallengeModeOrder(), "PvP-challenge level order");
    return rows ? std::move(*rows) : ReadBuiltInTable<Row>(kLevelOrderPVPChallengePath);
}

std::optional<DB_LevelOrder> DataLevelExtractor::getLevelOrderPVPChallenge(
    int level, std::optional<DB_LevelOrderPVPChallenge>& row) {
    const std::vector<DB_LevelOrderPVPChallenge> rows = ReadLevelOrderPVPChallenge<DB_LevelOrderPVPChallenge>();
    // Must precede the mapping, which reads this count.
    ConfigManager::MAX_LEVEL_PVP_CHALLENGE = static_cast<std::int32_t>(rows.size());
    const int mapped = ConvertLevelPVPChallenge(level);
    // The two remembered rows are set together below, so a match on one makes the other valid too.
    if (dB_LevelOrderPVP && dB_LevelOrderPVP->Level == mapped) {
        row = db_LevelOrderPVPChallenge;
        return dB_LevelOrderPVP;
    }
    const DB_LevelOrderPVPChallenge* found = FindByLevel(rows, mapped);
    db_LevelOrderPVPChallenge = CopyOf(found);
    row = db_LevelOrderPVPChallenge;
    if (found) {
        DB_LevelOrder order;
        order.Level = found->Level;
        order.LevelUse = found->LevelUse;
        order.LevelType = found->LevelType;
        dB_LevelOrderPVP = order;
    } else {
        // Cleared along with its partner, so a miss does not leave an older level's row behind.
        dB_LevelOrderPVP.reset();
    }
    return dB_LevelOrderPVP;
}

std::optional<DB_LevelOrderPVPChallenge> DataLevelExtractor::GetLevelPVPChallengeOrder(int level) {
    std::optional<DB_LevelOrderPVPChallenge> row;
    getLevelOrderPVPChallenge(ConvertLevelPVPChallenge(level), row);
    return row;
}

// Reads the challenge table as plain order rows, so RefillConfig can treat both modes alike.
void DataLevelExtractor::SetListLevelOrderPVP() {
    if (!ListLevelOrderPVP.empty()) return;
    ListLevelOrderPVP = ReadLevelOrderPVPChallenge<DB_LevelOrder>();
    ConfigManager::MAX_LEVEL_PVP_CHALLENGE = static_cast<std::int32_t>(ListLevelOrderPVP.size());
}

// --- Multi-board levels ---------------------------------------------------------------------

void DataLevelExtractor::GetDataLevelStage(const std::vector<int>& levelUse, const std::vector<int>& levelType,
                                           std::vector<std::optional<DB_LevelConfig>>& configs) {
    // One entry per levelUse, earlier contents dropped. With 3 files and 2 types the third entry
    // stays empty, so positions still match the stages.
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
