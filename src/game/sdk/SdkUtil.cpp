/*
 * Turns times, amounts and device readings into the values and texts the SDK layer shows or
 * computes with. Most functions are stateless; the exceptions are the API level and the first-seen
 * screen size, which are cached in statics until ResetCaches. The number texts share GroupDigits,
 * and the calendar conversions share FromEpoch, which decides between seconds and milliseconds.
 * Both banner sizes depend on isiPad for the screen's shape. setScreenResolution scales from the
 * cached first size, so that size has to be taken before the resolution is changed by other means.
 */
#include "sdk/SdkUtil.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/Screen.h"
#include "engine/device/SystemInfo.h"
#include "engine/loop/Clock.h"
#include "engine/text/Format.h"
#include "platform/android/AndroidJavaClass.h"
#include "sdk/GameHelper.h"
#include "sdk/PlayerPrefsBase.h"

namespace zentrik::sdk {

namespace {

constexpr std::int64_t kBillion = 1'000'000'000;
constexpr std::int64_t kMillion = 1'000'000;
constexpr std::int64_t kThousand = 1'000;
constexpr std::int64_t kShortThousandsFrom = 10'000;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
constexpr int kLettersInName = 2;
constexpr int kAlphabetSize = 26;
constexpr std::int64_t kNameNumberModulo = 10'000;

// The decimal text of a number with sep between groups of three digits
// counted from the right. The sign stays in front of the first group.
std::string GroupDigits(std::int64_t value, char sep) {
    std::string digits = std::to_string(value);
    // The sign is skipped in the text instead of negating the number, so the smallest 64-bit
    // value, which has no positive counterpart, is grouped like the others. For example, -1234567
    // with '.' becomes -1.234.567.
    const std::size_t start = digits.starts_with('-') ? 1 : 0;
    const std::size_t length = digits.size() - start;
    if (length <= 3) return digits;
    std::string out = digits.substr(0, start);
    for (std::size_t i = 0; i < length; ++i) {
        // length - i is the number of digits still to come, so a separator goes in wherever a
        // multiple of three remains. For 1234567 that is at i = 1 (six left) and i = 4 (three
        // left); i > 0 prevents a leading separator for lengths such as 6.
        if (i > 0 && (length - i) % 3 == 0) out += sep;
        out += digits[start + i];
    }
    return out;
}

// epoch plus t milliseconds (t above 10^12) or seconds. A time beyond the
// calendar (seconds from about 2.5 * 10^11 on) gives the calendar's first or
// last instant, with one log line.
engine::DateTime FromEpoch(engine::DateTime epoch, std::int64_t t) {
    try {
        // The unit is guessed from size alone: 1,700,000,000 (seconds) and 1,700,000,000,000
        // (milliseconds) give the same instant. The threshold itself and negative values are read
        // as seconds.
        return t > SdkUtil::kMillisecondThreshold ? epoch.AddMilliseconds(t) : epoch.AddSeconds(t);
    } catch (const std::out_of_range&) {
        engine::Log::Warning("travok: SdkUtil time " + std::to_string(t) +
                             " lies outside the calendar; its nearest end is taken");
        // The clamped value keeps the epoch's kind, so callers get local or UTC as they asked.
        // Zero cannot overflow, so the sign of t tells which end was passed.
        return engine::DateTime(t > 0 ? engine::DateTime::kMaxTicks : 0, epoch.Kind());
    }
}

} // namespace

std::int64_t SdkUtil::CurrentTimeMilis() {
    // The installed wall clock already counts Unix milliseconds (UTC).
    return engine::Clock::Now();
}

std::int64_t SdkUtil::toTimestamp(const engine::DateTime& dateTime) {
    // Integer division drops the part below one millisecond, toward zero. Dates before 1970 give
    // negative results.
    return (dateTime.Ticks() - engine::DateTime::kUnixEpochTicks) / engine::DateTime::kTicksPerMillisecond;
}

engine::DateTime SdkUtil::timeStamp2DateTime(std::int64_t t) { return FromEpoch(engine::DateTime::UnixEpoch(), t); }

engine::TimeSpan SdkUtil::MillisecondToTimeSpan(std::int64_t ms) { return engine::TimeSpan::FromMilliseconds(ms); }

int SdkUtil::SubDay(std::int64_t from, std::int64_t to) {
    const engine::DateTime localEpoch(1970, 1, 1, engine::DateTimeKind::Local);
    // Each value is read on its own, so one may be in seconds and the other in milliseconds.
    return SubDay(FromEpoch(localEpoch, from), FromEpoch(localEpoch, to));
}

int SdkUtil::SubDay(const engine::DateTime& from, const engine::DateTime& to) {
    // Positive when from is the later date; the time of day has no effect. From 2024-01-02 to
    // 2023-12-30 this is 1 * 365 + 2 - 364 = 3.
    return (from.Year() - to.Year()) * 365 + from.DayOfYear() - to.DayOfYear();
}

std::string SdkUtil::convertMoneyToString(std::int64_t money) {
    // The largest unit is tested first and the division truncates: 1,999,999 gives 1M, 10,999
    // gives 10K and 9,999 stays 9999. Negative amounts fall through to the plain number.
    if (money >= kBillion) return std::to_string(money / kBillion) + "B";
    if (money >= kMillion) return std::to_string(money / kMillion) + "M";
    if (money >= kShortThousandsFrom) return std::to_string(money / kThousand) + "K";
    return std::to_string(money);
}

std::string SdkUtil::converMoney(std::int64_t money) { return GroupDigits(money, '.'); }

std::string SdkUtil::formatNumber(int number) { return GroupDigits(number, '.'); }

std::string SdkUtil::converMoneyK(int money) {
    // 999 stays 999, while 1,234,567 becomes 1234 and is shown as 1.234. No unit letter is added,
    // so the caller has to show that thousands are meant.
    const int shown = money < kThousand ? money : static_cast<int>(money / kThousand);
    return GroupDigits(shown, '.');
}

std::string SdkUtil::getMoney(int money) { return GroupDigits(money, ','); }

std::string SdkUtil::int2TimeString(int seconds) {
    const int hours = seconds / kSecondsPerHour;
    // % and / have equal precedence and run left to right: 3725 gives 3725 % 3600 = 125, then 125
    // / 60 = 2. With 1 hour and 5 seconds the text is 1:02:05.
    const int minutes = seconds % kSecondsPerHour / kSecondsPerMinute;
    const int secs = seconds % kSecondsPerMinute;
    return engine::Format("{0}:{1:d2}:{2:d2}", hours, minutes, secs);
}

std::string SdkUtil::genPlayerName() {
    std::string stored = PlayerPrefsBase::Instance().getString(kKeyNamePlayer, "");
    // A generated name is not written back, so until one is stored, two calls can return different
    // names.
    if (!stored.empty()) return stored;
    std::string name = kPlayerNamePrefix;
    for (int i = 0; i < kLettersInName; ++i) name += static_cast<char>('a' + engine::Random::Range(0, kAlphabetSize));
    // Milliseconds become seconds, of which the last four digits are kept without padding:
    // 1,700,000,012,345 ends in 12, not 0012.
    name += std::to_string(GameHelper::CurrentTimeMilisReal() / 1000 % kNameNumberModulo);
    return name;
}

bool SdkUtil::isDevicesStrong() { return engine::SystemInfo::systemMemorySize() > kStrongDeviceMemoryMb; }

bool SdkUtil::isiPad() {
    const int shorter = std::min(engine::Screen::width(), engine::Screen::height());
    const int longer = std::max(engine::Screen::width(), engine::Screen::height());
    // Avoids dividing by zero when the screen reports no size; such a screen counts as a phone.
    if (shorter <= 0) return false;
    // Using the longer and shorter sides makes the answer independent of rotation. 2048 x 1536
    // gives 1.33, a tablet; 2400 x 1080 gives 2.22, a phone.
    return static_cast<float>(longer) / static_cast<float>(shorter) < kTabletAspectLimit;
}

float SdkUtil::ScreenDpi() {
    const float dpi = engine::Screen::dpi();
    engine::Log::Info(engine::Format("travok: Android dpi={0}", dpi));
    float result = dpi;
    if (dpi <= 0.0f)
        result = kFallbackDpi;
    else if (dpi <= 1.0f)
        result = dpi * kScaleDpiFactor;
    engine::Log::Info(engine::Format("travok: screen dpi={0}", result));
    return result;
}

float SdkUtil::GetSizeBanner(int dp) {
    const int size = isiPad() ? kBannerTabletDp : dp;
    return static_cast<float>(size) * engine::Screen::dpi() / kDpiPerDp;
}

float SdkUtil::getHeightBanner() {
    const int height = isiPad() ? kBannerHeightTabletDp : kBannerHeightPhoneDp;
    // At 320 dots per inch a phone banner is 320 * 60 / 160 = 120 pixels high. Each call also
    // writes the two log lines of ScreenDpi.
    return ScreenDpi() * static_cast<float>(height) / kDpiPerDp;
}

int SdkUtil::getAndroidBuildVersion() {
    if (androidBuildVersion_) return *androidBuildVersion_;
    try {
        platform::android::AndroidJavaClass version(kBuildVersionClass);
        androidBuildVersion_ = version.GetStatic<int>(kSdkIntField);
        return *androidBuildVersion_;
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("travok: SdkUtil getAndroidBuildVersion cannot read the API level: ") +
                             e.what());
        // The failure is not cached, so the next call tries the platform again. Callers must treat
        // 0 as unknown, not as an old system.
        return 0;
    }
}

void SdkUtil::setScreenResolution(int percent) {
    const auto [width, height] = ScreenOriginSize();
    // Scaling from the first-seen size keeps repeated calls from compounding: on 1080 x 2400, 50
    // percent gives 540 x 1200 however often it is asked, and 100 restores the full size.
    engine::Screen::SetResolution(width * percent / 100, height * percent / 100, true);
}

std::pair<int, int> SdkUtil::ScreenOriginSize() {
    if (!originSize_) originSize_ = std::make_pair(engine::Screen::width(), engine::Screen::height());
    return *originSize_;
}

void SdkUtil::ResetCaches() {
    androidBuildVersion_.reset();
    originSize_.reset();
}

bool SdkUtil::isLog() { return false; }

void SdkUtil::logd(const std::string& msg) {}

void SdkUtil::logW(const std::string& msg) {}

void SdkUtil::logE(const std::string& msg) {}

} // namespace zentrik::sdk
