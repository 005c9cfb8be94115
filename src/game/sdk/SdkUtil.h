#pragma once
// Small device and text utilities of the SDK layer: Unix time and calendar
// values, money and number texts, screen shape, pixel density and banner
// sizes, the Android API level and the screen resolution.
//
// Unix time is counted from 1970-01-01 00:00 UTC. Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace zentrik::sdk {

class SdkUtil {
public:
    SdkUtil() = delete;

    static constexpr const char* kKeyNamePlayer = "mem_name_player";
    static constexpr const char* kPlayerNamePrefix = "Player_";
    // The platform's build-version class and its API-level field.
    static constexpr const char* kBuildVersionClass = "android.os.Build$VERSION";
    static constexpr const char* kSdkIntField = "SDK_INT";
    // A time value above this is read as Unix milliseconds, else as seconds.
    static constexpr std::int64_t kMillisecondThreshold = 1'000'000'000'000;
    // More system memory than this (MB) makes a strong device.
    static constexpr int kStrongDeviceMemoryMb = 3999;
    // A screen whose longer side is less than this many times its shorter
    // side has a tablet's shape.
    static constexpr float kTabletAspectLimit = 1.65f;
    // The density taken when the device reports none, and the factor for a
    // density reported as a scale (1 or less) rather than dots per inch.
    static constexpr float kFallbackDpi = 264.0f;
    static constexpr float kScaleDpiFactor = 1.5f;
    // Dots per inch of one density-independent pixel.
    static constexpr float kDpiPerDp = 160.0f;
    // Banner heights in density-independent pixels: tablet, phone.
    static constexpr int kBannerTabletDp = 90;
    static constexpr int kBannerHeightTabletDp = 100;
    static constexpr int kBannerHeightPhoneDp = 60;

    // The device's current UTC time in Unix milliseconds.
    static std::int64_t CurrentTimeMilis();
    // The Unix milliseconds of a calendar value, whatever its kind.
    static std::int64_t toTimestamp(const engine::DateTime& dateTime);
    // The UTC calendar value of Unix milliseconds (t above 10^12) or seconds;
    // a time beyond the calendar gives its nearest end (one log line).
    static engine::DateTime timeStamp2DateTime(std::int64_t t);
    static engine::TimeSpan MillisecondToTimeSpan(std::int64_t ms);
    // Days from `to` to `from` by calendar position: years apart times 365
    // plus the difference of the days of the year. The values are Unix
    // milliseconds (above 10^12) or seconds, counted on the local calendar
    // from 1970-01-01 00:00.
    static int SubDay(std::int64_t from, std::int64_t to);
    static int SubDay(const engine::DateTime& from, const engine::DateTime& to);

    // Short money text: whole billions "B", millions "M", thousands "K"
    // (from 10,000), anything smaller as the plain number.
    static std::string convertMoneyToString(std::int64_t money);
    // The number with "." between groups of three digits (1.234.567).
    static std::string converMoney(std::int64_t money);
    static std::string formatNumber(int number);
    // Money below 1000 as it is, else whole thousands; grouped with ".".
    static std::string converMoneyK(int money);
    // The number with "," between zero-padded groups of three (1,002,003).
    static std::string getMoney(int money);
    // "h:mm:ss" with unbounded hours.
    static std::string int2TimeString(int seconds);

    // The stored player name, else "Player_" with two random letters and a
    // number from the clock (not stored).
    static std::string genPlayerName();

    static bool isDevicesStrong();
    // The screen has a tablet's shape.
    static bool isiPad();
    // The screen density in dots per inch, with the fallbacks above.
    static float ScreenDpi();
    // Banner size in pixels for dp density-independent pixels (90 on a tablet).
    static float GetSizeBanner(int dp);
    static float getHeightBanner();

    // The Android API level; 0 when it cannot be read. The first successful
    // read is kept for the rest of the process.
    static int getAndroidBuildVersion();

    // Sets the resolution to percent of the screen size seen at first use.
    static void setScreenResolution(int percent);
    // The screen size seen at first use (taken now when not yet seen).
    static std::pair<int, int> ScreenOriginSize();
    // Forgets the API level and the first screen size, as a fresh launch
    // has read neither.
    static void ResetCaches();

    static bool isLog();
    static void logd(const std::string& msg);
    static void logW(const std::string& msg);
    static void logE(const std::string& msg);

private:
    static inline std::optional<int> androidBuildVersion_;
    static inline std::optional<std::pair<int, int>> originSize_;
};

} // namespace zentrik::sdk
