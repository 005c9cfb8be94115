/*
 * Keeps the end of the double-reward window as decimal text in the preferences and parses it again
 * for each query, so no copy in memory can go stale.
 */
#include "economy/DoubleRewardManager.h"

#include <algorithm>
#include <string>

#include "economy/StoredTime.h"
#include "engine/core/Saturating.h"
#include "engine/prefs/PlayerPrefs.h"
#include "sdk/SdkUtil.h"

std::int64_t DoubleRewardManager::GetEndTimeUnlimited() {
    return ParseStoredTime(kKeyEndTime, engine::PlayerPrefs::GetString(kKeyEndTime, "0"));
}

bool DoubleRewardManager::isActiveTime() { return zentrik::sdk::SdkUtil::CurrentTimeMilis() < GetEndTimeUnlimited(); }

std::int64_t DoubleRewardManager::timeDuration() {
    return engine::SaturatingSub(GetEndTimeUnlimited(), zentrik::sdk::SdkUtil::CurrentTimeMilis());
}

void DoubleRewardManager::AddTimeUnlimited(int seconds) {
    const std::int64_t now = zentrik::sdk::SdkUtil::CurrentTimeMilis();
    // Counting from the later of the stored end and now lets purchases stack: with 10 s left,
    // adding 30 gives 40 s, while an ended window gives 30 s.
    const std::int64_t end =
        engine::SaturatingAdd(std::max(GetEndTimeUnlimited(), now), static_cast<std::int64_t>(seconds) * kMsPerSecond);
    engine::PlayerPrefs::SetString(kKeyEndTime, std::to_string(end));
    OnAddTimeUnlimited.Raise();
}
