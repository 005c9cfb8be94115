/*
 * Gives each badge kind a fixed 32-bit number and a text that matches its enumerator, prefix
 * included. The enum holds the numbers and the table below it holds the texts, so the two have to
 * change together.
 */
#pragma once
// The kinds of notification badge (the dots on buttons that announce
// something new).

#include <cstdint>

#include "engine/core/EnumNames.h"

// The values run from 0 to 16 without a gap. Each is explicit, so reordering the lines changes no
// number.
enum class ENotiEvent : std::int32_t {
    Noti_UpgradeCharacter = 0,
    Noti_EvolutionCharacter = 1,
    Noti_UpgradeItem = 2,
    Noti_CraftItem = 3,
    Noti_EquipItem = 4,
    Noti_SkillTree = 5,
    Noti_DailyQuest = 6,
    Noti_WeeklyQuest = 7,
    Noti_AchievementQuest = 8,
    Noti_BeginnerQuest = 9,
    Noti_Gacha = 10,
    Noti_ClaimStory = 11,
    Noti_DailyGift = 12,
    Noti_UnlockUnit = 13,
    Noti_Faction = 14,
    Noti_BattlePass1 = 15,
    Noti_BattlePass2 = 16,
};

// The texts keep the Noti_ prefix: value 10 pairs with "Noti_Gacha", not "Gacha". Renaming an
// enumerator does not change its text, which is a separate literal.
ENUM_NAMES(ENotiEvent,
           {ENotiEvent::Noti_UpgradeCharacter, "Noti_UpgradeCharacter"},
           {ENotiEvent::Noti_EvolutionCharacter, "Noti_EvolutionCharacter"},
           {ENotiEvent::Noti_UpgradeItem, "Noti_UpgradeItem"},
           {ENotiEvent::Noti_CraftItem, "Noti_CraftItem"},
           {ENotiEvent::Noti_EquipItem, "Noti_EquipItem"},
           {ENotiEvent::Noti_SkillTree, "Noti_SkillTree"},
           {ENotiEvent::Noti_DailyQuest, "Noti_DailyQuest"},
           {ENotiEvent::Noti_WeeklyQuest, "Noti_WeeklyQuest"},
           {ENotiEvent::Noti_AchievementQuest, "Noti_AchievementQuest"},
           {ENotiEvent::Noti_BeginnerQuest, "Noti_BeginnerQuest"},
           {ENotiEvent::Noti_Gacha, "Noti_Gacha"},
           {ENotiEvent::Noti_ClaimStory, "Noti_ClaimStory"},
           {ENotiEvent::Noti_DailyGift, "Noti_DailyGift"},
           {ENotiEvent::Noti_UnlockUnit, "Noti_UnlockUnit"},
           {ENotiEvent::Noti_Faction, "Noti_Faction"},
           {ENotiEvent::Noti_BattlePass1, "Noti_BattlePass1"},
           {ENotiEvent::Noti_BattlePass2, "Noti_BattlePass2"});
