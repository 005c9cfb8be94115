/*
 * Turns a level number into a playable stage row. Find loads the table text, Read parses it into
 * rows, and Check vets the first row with that number before a copy goes back. Nothing is kept
 * here between calls, so each lookup parses the table afresh.
 */
#include "level_data/LevelStageTable.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "level_data/CsvReader.h"
#include "level_data/DataLevelExtractor.h"

namespace Vornic {

namespace {

constexpr const char* kLogPrefix = "LevelStageTable: ";

} // namespace

std::optional<std::vector<DB_LevelStageConfig>> LevelStageTable::Read(const std::string& text) {
    return CsvReader::Read<DB_LevelStageConfig>(text);
}

std::optional<std::string> LevelStageTable::Check(const DB_LevelStageConfig& row) {
    if (row.LevelUse.empty()) return std::string("it has no board");
    // Equal lengths must be settled before the loop, which indexes LevelType with positions from
    // LevelUse: 3 files with 2 types would read past the end at i = 2.
    if (row.LevelType.size() != row.LevelUse.size() || row.Personalize.size() != row.LevelUse.size())
        return "its lists differ in length (" + std::to_string(row.LevelUse.size()) + " files, " +
               std::to_string(row.LevelType.size()) + " types, " + std::to_string(row.Personalize.size()) +
               " personalisation values)";
    // The loaded levels are dropped at once; only whether each one loads matters here. The first
    // failure ends the check, so later boards go unreported.
    for (std::size_t i = 0; i < row.LevelUse.size(); ++i)
        if (!DataLevelExtractor::LoadDataLevel(row.LevelUse[i], row.LevelType[i]))
            return "board " + std::to_string(i) + " names level file " + std::to_string(row.LevelUse[i]) +
                   " of type " + std::to_string(row.LevelType[i]) + ", which does not load";
    return std::nullopt;
}

std::optional<DB_LevelStageConfig> LevelStageTable::Find(int level) {
    const std::optional<std::string> text = engine::Resources::LoadText(kPath);
    if (!text) {
        engine::Log::Error(std::string(kLogPrefix) + "the table \"" + kPath + "\" is missing");
        return std::nullopt;
    }
    const std::optional<std::vector<DB_LevelStageConfig>> rows = Read(*text);
    if (!rows) {
        engine::Log::Error(std::string(kLogPrefix) + "the table \"" + kPath + "\" does not read");
        return std::nullopt;
    }
    for (const DB_LevelStageConfig& row : *rows) {
        // Only the wanted row is checked, so a bad row of another level does not block this one or
        // get logged.
        if (row.Level != level) continue;
        if (const std::optional<std::string> refusal = Check(row)) {
            engine::Log::Error(std::string(kLogPrefix) + "level " + std::to_string(level) + " is refused: " +
                               *refusal);
            // A refused row ends the search: a later row with the same level number is not tried.
            return std::nullopt;
        }
        return row;
    }
    // A level the table does not list is no error, so unlike the failures above it is not logged.
    return std::nullopt;
}

} // namespace Vornic
