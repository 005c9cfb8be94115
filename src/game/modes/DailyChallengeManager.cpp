#include "modes/DailyChallengeManager.h"

#include "core/ZkTime.h"
#include "engine/prefs/PlayerPrefs.h"

int DailyChallengeManager::Status() { return engine::PlayerPrefs::GetInt(kKeyStatus, kStatusNotIntroduced); }

void DailyChallengeManager::Status(int value) { engine::PlayerPrefs::SetInt(kKeyStatus, value); }

DailyChallengeManager::DayData& DailyChallengeManager::DayRecord(int day) {
    for (DayData& record : listDayState)
        if (record.day == day) return record;
    listDayState.push_back(DayData{day, 0, 0, 0});
    return listDayState.back();
}

DailyChallengeManager::DayData DailyChallengeManager::GetDayDataPlay(int day) {
    DayData record = DayRecord(day);
    record.level = day;
    return record;
}

void DailyChallengeManager::CompleteDay(int day) { DayRecord(day) = DayData{day, 0, kStateCompleted, 0}; }

void DailyChallengeManager::AddCountPlayDay(int day) { ++DayRecord(day).playCount; }

int DailyChallengeManager::Today() { return gametime::ZkTime::TimestampToDateTime(gametime::ZkTime::UtcNow()).Day(); }
