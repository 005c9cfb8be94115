/*
 * Defines the building chapters as two constant tables, one normal and one special. Small helpers
 * assemble them from the inside out: options go into quests, quests into groups, and groups with a
 * gift list into a chapter. Each table is built on the first call to its accessor and shared by
 * reference afterwards.
 */
#include "meta/BuildingChapters.h"

#include <string>

namespace {

using zentrik::sdk::RES_type;
using Option = DB_BuildingQuest::Option;

// The text key joins chapter and id, so Quest(1, 2, 4) gets "building_quest_1_2" and a require of
// 4. Leaving out options gives an empty list.
DB_BuildingQuest Quest(int chapter, int id, int require, std::vector<Option> options = {}) {
    DB_BuildingQuest quest;
    quest.id = id;
    quest.require = require;
    quest.description = "building_quest_" + std::to_string(chapter) + "_" + std::to_string(id);
    quest.icon = engine::Sprite{"icon_building_hammer"};
    quest.options = std::move(options);
    return quest;
}

Option FreeOption(int id) { return Option{id, RES_type::GOLD, {}, 0, false, engine::Sprite{"icon_star"}}; }

// Any type other than Ticket gets the gold icon, so a new currency needs its own case here.
Option PricedOption(int id, RES_type type, int amount) {
    const char* icon = type == RES_type::Ticket ? "icon_ticket" : "icon_gold";
    return Option{id, type, engine::Sprite{icon}, amount, false, engine::Sprite{"icon_star"}};
}

// Type and amount match the free option; the true flag and the ads icon set this one apart.
Option AdOption(int id) { return Option{id, RES_type::GOLD, engine::Sprite{"icon_ads"}, 0, true, engine::Sprite{"icon_star"}}; }

DB_ChapterQuest Chapter(const std::string& key, int id, std::vector<DB_GroupBuildingQuest> groups,
                        std::vector<DataResource> gift, std::int64_t timeStart = 0) {
    DB_ChapterQuest chapter;
    chapter.title = key;
    chapter.description = key + "_des";
    chapter.id = id;
    chapter.timeStart = timeStart;
    chapter.titleChapter = engine::Sprite{"title_theme"};
    // A positive timeStart, in Unix milliseconds, selects the special banner; the default 0
    // selects the normal one.
    chapter.bannerChapter = {engine::Sprite{"bg_lock"}, engine::Sprite{timeStart > 0 ? "banner_special" : "banner_normal"}};
    chapter.groupBuildingQuests = std::move(groups);
    chapter.giftChapter = std::move(gift);
    return chapter;
}

} // namespace

const BuildingQuestSO& BuildingChapters::Normal() {
    // Quest ids run on across a chapter's groups instead of restarting, which keeps the text keys
    // distinct.
    static const BuildingQuestSO table{{
        Chapter("building_chapter_0", 0,
                {{0, {Quest(0, 0, 2), Quest(0, 1, 3)}}, {1, {Quest(0, 2, 3), Quest(0, 3, 4)}}},
                {DataResource(RES_type::GOLD, 100), DataResource(RES_type::Ticket, 2)}),
        Chapter("building_chapter_1", 1,
                {{0, {Quest(1, 0, 3, {FreeOption(0), PricedOption(1, RES_type::GOLD, 50), AdOption(2)}),
                      Quest(1, 1, 3)}},
                 {1, {Quest(1, 2, 4, {FreeOption(0), PricedOption(1, RES_type::Ticket, 2)}), Quest(1, 3, 5)}}},
                {DataResource(RES_type::GOLD, 150), DataResource(RES_type::Ticket, 3),
                 DataResource(RES_type::BOOSTER_Hammer, 1)}),
        Chapter("building_chapter_2", 2,
                {{0, {Quest(2, 0, 4), Quest(2, 1, 4), Quest(2, 2, 5)}}, {1, {Quest(2, 3, 6), Quest(2, 4, 6)}}},
                {DataResource(RES_type::GOLD, 200), DataResource(RES_type::Ticket, 4)}),
    }};
    return table;
}

// Chapter ids restart at 0 here, but the quests pass 10 and 11 as their chapter number, so
// "building_quest_10_0" doesn't collide with the normal table's "building_quest_0_0".
const BuildingQuestSO& BuildingChapters::Special() {
    // 2024-11-11 and 2025-01-01 00:00 UTC: the years the story list shows.
    static const BuildingQuestSO table{{
        Chapter("building_special_0", 0, {{0, {Quest(10, 0, 3), Quest(10, 1, 3)}}, {1, {Quest(10, 2, 4)}}},
                {DataResource(RES_type::GOLD, 120)}, 1'731'283'200'000),
        Chapter("building_special_1", 1, {{0, {Quest(11, 0, 3), Quest(11, 1, 4)}}, {1, {Quest(11, 2, 5)}}},
                {DataResource(RES_type::GOLD, 150), DataResource(RES_type::Ticket, 2)}, 1'735'689'600'000),
    }};
    return table;
}
