/*
 * Gives each unlockable feature a fixed 32-bit number and pairs it with a text spelled like its
 * enumerator. The numbers are written out, so adding an enumerator in the middle leaves the others
 * as they are.
 */
#pragma once
// The features that unlock at a player level. The configuration answers each
// one's unlock level (ConfigManager::GetLevelUnLockFeature); 0 or less keeps
// it off.

#include <cstdint>

#include "engine/core/EnumNames.h"

enum class EFeature : std::int32_t {
    // The first four values have the same names and numbers as those of EBoosterType, for example
    // Hammer is 3 in both; keep the two lists in step.
    Scissor = 0,
    FreezeTime = 1,
    FlipBoard = 2,
    Hammer = 3,
    FreeBonusTime = 4,
    FreeTicketBonusTime = 5,
    EventRace = 6,
    BattlePass = 7,
    MoveBuddy = 8,
    EventRace2 = 9,
    DailyChallenge = 10,
    PVPChallenge = 11,
    Building = 12,
    PinFreeze = 13,
    PinBomb = 14,
    RollingDoor = 15,
    GlassHolder = 16,
    HolderLayer = 17,
    Decorate = 18,
};

// The table is separate from the enum, so a new enumerator needs its own row here.
ENUM_NAMES(EFeature,
           {EFeature::Scissor, "Scissor"},
           {EFeature::FreezeTime, "FreezeTime"},
           {EFeature::FlipBoard, "FlipBoard"},
           {EFeature::Hammer, "Hammer"},
           {EFeature::FreeBonusTime, "FreeBonusTime"},
           {EFeature::FreeTicketBonusTime, "FreeTicketBonusTime"},
           {EFeature::EventRace, "EventRace"},
           {EFeature::BattlePass, "BattlePass"},
           {EFeature::MoveBuddy, "MoveBuddy"},
           {EFeature::EventRace2, "EventRace2"},
           {EFeature::DailyChallenge, "DailyChallenge"},
           {EFeature::PVPChallenge, "PVPChallenge"},
           {EFeature::Building, "Building"},
           {EFeature::PinFreeze, "PinFreeze"},
           {EFeature::PinBomb, "PinBomb"},
           {EFeature::RollingDoor, "RollingDoor"},
           {EFeature::GlassHolder, "GlassHolder"},
           {EFeature::HolderLayer, "HolderLayer"},
           {EFeature::Decorate, "Decorate"});
