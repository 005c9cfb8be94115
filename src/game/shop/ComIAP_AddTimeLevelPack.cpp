/*
 * Stores the end of the bonus as decimal text in the preferences and compares the clock with it.
 * With MinuteBonus 30 the end lies 1,800,000 ms ahead; buying again replaces the end, counted from
 * now, and does not add to it.
 */
#include "shop/ComIAP_AddTimeLevelPack.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "shop/IAPManager.h"

namespace Vornic {

namespace {
constexpr std::int64_t kAddTimeMsPerMinute = 60'000;
} // namespace

// --- add-time ----------------------------------------------------------------------------

void ComIAP_AddTimeLevelPack::SetTimeEnd() {
    engine::PlayerPrefs::SetString(kKeyTimeEnd, std::to_string(IAPManager::Now() + MinuteBonus * kAddTimeMsPerMinute));
}

std::int64_t ComIAP_AddTimeLevelPack::GetTimeEnd() const {
    const std::string text = engine::PlayerPrefs::GetString(kKeyTimeEnd, "0");
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        engine::Log::Warning("IAP: the stored bonus-time end \"" + text + "\" is no number; read as 0");
        return 0;
    }
    return value;
}

// timeBonus is written even when the answer is false, so callers must go by the return value.
bool ComIAP_AddTimeLevelPack::HasBonusTime(std::int32_t& timeBonus) const {
    timeBonus = BonusSecondsLevel;
    return IAPManager::Now() <= GetTimeEnd();
}

} // namespace Vornic
