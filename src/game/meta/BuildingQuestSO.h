#pragma once
// The quest tables of home building: one row per chapter (its id equals its
// position in the table), each with its quest groups in the order they open,
// every quest's cost in hammers and its decoration options, and the gift of
// the finished chapter. The building screen holds a table of normal chapters
// and one of special chapters.
//
// The derived rules over a chapter (quest count, built quests, the current
// group, finished, affordable quests) live here beside the rows they read.

#include <cstdint>
#include <string>
#include <vector>

#include "core/DataResource.h"
#include "core/RES_type.h"
#include "engine/assets/Sprite.h"
#include "meta/DataBuilding.h"

class DB_BuildingQuest {
public:
    class Option {
    public:
        std::int32_t id = 0;
        zentrik::sdk::RES_type typeResource = zentrik::sdk::RES_type::GOLD;
        engine::Sprite iconResource;
        std::int32_t amountResource = 0;
        bool useAds = false;
        engine::Sprite icon;
    };

    std::string description;
    std::int32_t id = 0;
    engine::Sprite icon;
    std::int32_t require = 0;
    std::vector<Option> options;
};

class DB_GroupBuildingQuest {
public:
    std::int32_t id = 0;
    std::vector<DB_BuildingQuest> quests;
};

class DB_ChapterQuest {
public:
    std::string title;
    std::string description;
    std::int32_t id = 0;
    std::int64_t timeStart = 0;
    engine::Sprite titleChapter;
    std::vector<engine::Sprite> bannerChapter;
    std::vector<DB_GroupBuildingQuest> groupBuildingQuests;
    std::vector<DataResource> giftChapter;

    // The number of quests over all groups.
    int QuestCount() const;
    // Whether the built list holds the quest.
    static bool IsBuilt(const std::vector<DataChapter::ObjectUnlock>& built, std::int32_t questId);
    // How many of the chapter's quests the built list holds.
    int BuiltCount(const std::vector<DataChapter::ObjectUnlock>& built) const;
    // The first group holding an unbuilt quest, -1 when every quest is built.
    int CurrentGroup(const std::vector<DataChapter::ObjectUnlock>& built) const;
    // The unbuilt quests of the current group whose cost the balance covers.
    int AffordableCount(const std::vector<DataChapter::ObjectUnlock>& built, int balance) const;
    // Finished: the built list holds at least as many entries as quests.
    bool IsFinished(const std::vector<DataChapter::ObjectUnlock>& built) const;
    // The quest of that id, or null.
    const DB_BuildingQuest* FindQuest(std::int32_t questId) const;
};

class BuildingQuestSO {
public:
    std::vector<DB_ChapterQuest> data;

    // The one row of that id, or null (one log line) when the table has none.
    const DB_ChapterQuest* Find(std::int32_t chapterId) const;
};
