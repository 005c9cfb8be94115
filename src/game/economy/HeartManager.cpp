#include "economy/HeartManager.h"

#include <string>

#include "core/DataManager.h"
#include "core/MutilLanguage.h"
#include "core/ZkTime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Format.h"

bool HeartManager::IsActiveHeart() { return CF_EnableHeart() > 0; }

int HeartManager::CF_EnableHeart() { return engine::PlayerPrefs::GetInt(kKeyEnableHeart, 0); }

void HeartManager::CF_EnableHeart(int value) { engine::PlayerPrefs::SetInt(kKeyEnableHeart, value); }

int HeartManager::MAX_HEART() { return engine::PlayerPrefs::GetInt(kKeyMaxHeart, kDefaultMaxHeart); }

void HeartManager::MAX_HEART(int value) { engine::PlayerPrefs::SetInt(kKeyMaxHeart, value); }

std::int64_t HeartManager::InfinityEndTime() { return infinityEndTime; }

void HeartManager::InfinityEndTime(std::int64_t value) {
    infinityEndTime = value;
    engine::PlayerPrefs::SetString(kKeyInfinityEndTime, std::to_string(value));
}

int HeartManager::CF_RecoverTimeHeart() {
    return engine::PlayerPrefs::GetInt(kKeyRecoverTimeHeart, kDefaultRecoverTimeHeart);
}

void HeartManager::CF_RecoverTimeHeart(int value) { engine::PlayerPrefs::SetInt(kKeyRecoverTimeHeart, value); }

std::int64_t HeartManager::LastTimeAddHeart() { return lastTimeAddHeart; }

void HeartManager::LastTimeAddHeart(std::int64_t value) {
    lastTimeAddHeart = value;
    engine::PlayerPrefs::SetString(kKeyLastTimeAddHeart, std::to_string(value));
}

std::string HeartManager::GetTimeRemaningText() const {
    const std::int64_t now = gametime::ZkTime::Instance()->GetUtcTime();
    if (now < infinityEndTime) {
        const engine::TimeSpan left = gametime::ZkTime::MillisecondsToTimeSpan(infinityEndTime - now);
        if (left.Hours() < 1) return engine::Format("{0}m:{1}s", left.Minutes(), left.Seconds());
        return engine::Format("{0}h:{1}m", left.Hours(), left.Minutes());
    }
    if (DataManager::Heart() >= MAX_HEART()) {
        return MutilLanguage::getStringWithKey(kKeyFull, zentrik::sdk::StateCapText::None,
                                               zentrik::sdk::FormatText::None, engine::FormatArg(""), "");
    }
    const std::int64_t remaining = lastTimeAddHeart + static_cast<std::int64_t>(CF_RecoverTimeHeart()) * 1000 - now;
    const std::int64_t hours = remaining / 3'600'000;
    const std::int64_t minutes = remaining % 3'600'000 / 60'000;
    const std::int64_t seconds = remaining % 60'000 / 1000;
    const auto two = [](std::int64_t v) { return v < 10 ? "0" + std::to_string(v) : std::to_string(v); };
    if (hours < 1) return two(minutes) + ":" + two(seconds);
    return two(hours) + ":" + two(minutes) + ":" + two(seconds);
}
