/*
 * Derives a chapter's progress by comparing its quest table with the player's built list, which
 * callers pass in; nothing is cached. CurrentGroup picks the group that is open, and
 * AffordableCount builds on it.
 */
#include "meta/BuildingQuestSO.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

int DB_ChapterQuest::QuestCount() const {
    int count = 0;
    for (const DB_GroupBuildingQuest& group : groupBuildingQuests) count += static_cast<int>(group.quests.size());
    return count;
}

bool DB_ChapterQuest::IsBuilt(const std::vector<DataChapter::ObjectUnlock>& built, std::int32_t questId) {
    return std::any_of(built.begin(), built.end(), [questId](const DataChapter::ObjectUnlock& o) { return o.id == questId; });
}

// Walks the table rather than the built list, so repeated or foreign ids in the list do not raise
// the count.
int DB_ChapterQuest::BuiltCount(const std::vector<DataChapter::ObjectUnlock>& built) const {
    int count = 0;
    for (const DB_GroupBuildingQuest& group : groupBuildingQuests)
        for (const DB_BuildingQuest& quest : group.quests)
            if (IsBuilt(built, quest.id)) ++count;
    return count;
}

int DB_ChapterQuest::CurrentGroup(const std::vector<DataChapter::ObjectUnlock>& built) const {
    // With groups {0, 1} and {2}, a list holding 0 and 2 gives group 0, because quest 1 is
    // missing.
    for (std::size_t g = 0; g < groupBuildingQuests.size(); ++g)
        for (const DB_BuildingQuest& quest : groupBuildingQuests[g].quests)
            if (!IsBuilt(built, quest.id)) return static_cast<int>(g);
    return -1;
}

int DB_ChapterQuest::AffordableCount(const std::vector<DataChapter::ObjectUnlock>& built, int balance) const {
    const int group = CurrentGroup(built);
    if (group < 0) return 0;
    int count = 0;
    // Each quest is held against the full balance, not a running total: two quests costing 3 with
    // a balance of 5 count as 2.
    for (const DB_BuildingQuest& quest : groupBuildingQuests[static_cast<std::size_t>(group)].quests)
        if (!IsBuilt(built, quest.id) && quest.require <= balance) ++count;
    return count;
}

bool DB_ChapterQuest::IsFinished(const std::vector<DataChapter::ObjectUnlock>& built) const {
    // Compares sizes, not ids; a chapter without quests is finished from the start.
    return static_cast<int>(built.size()) >= QuestCount();
}

const DB_BuildingQuest* DB_ChapterQuest::FindQuest(std::int32_t questId) const {
    // The result points into the table and must not outlive it.
    for (const DB_GroupBuildingQuest& group : groupBuildingQuests)
        for (const DB_BuildingQuest& quest : group.quests)
            if (quest.id == questId) return &quest;
    return nullptr;
}

const DB_ChapterQuest* BuildingQuestSO::Find(std::int32_t chapterId) const {
    for (const DB_ChapterQuest& row : data)
        if (row.id == chapterId) return &row;
    engine::Log::Warning("BuildingQuestSO: no chapter " + std::to_string(chapterId) + " in the table");
    return nullptr;
}
