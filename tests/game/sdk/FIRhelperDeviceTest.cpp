// What the remote-configuration component does with the phone at its start:
// the notification permission asked at growing gaps on Android 13 and later,
// the update notice by its status and day rules, and the day-old
// cross-promotion clicks forgotten.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/android/AndroidPermission.h"
#include "platform/android/AndroidSimulation.h"
#include "platform/services/CustomAnalytics.h"
#include "platform/services/SimulatedCustomAnalytics.h"
#include "sdk/FIRhelper.h"
#include "sdk/MainThreadDispatcher.h"
#include "sdk/SDKManager.h"
#include "sdk/SdkUtil.h"
#include "tests/support/Sandbox.h"

using engine::PlayerPrefs;
using platform::android::AndroidPermission;
using zentrik::sdk::FIRhelper;

namespace {

// The tests run FIRhelper's start-up work against a simulated Android device and move a test clock
// to cross each time limit. FirDeviceTest prepares the device and counts permission requests, and
// UpdateNoticeTest adds what the update notice needs. The decisions rest on times and counters
// kept in PlayerPrefs, so a test sets or clears those first, then calls the static check and looks
// at the device, the log or the preferences. The limits are tested on both sides, as one second
// early or one minute late.
constexpr std::int64_t kFirTestSecondMs = 1000;
constexpr std::int64_t kFirTestMinuteMs = 60 * kFirTestSecondMs;
constexpr std::int64_t kFirTestDayMs = 24 * 60 * kFirTestMinuteMs;

class FirDeviceTest : public SandboxTest {
protected:
    FirDeviceTest() : SandboxTest(Sandbox::Options{.androidDevice = true}) {}

    // Installs the analytics double and holds the plugin thread before a test creates anything.
    // TearDown stops the thread first and then removes the double, whose address must not stay
    // installed once the fixture is gone.
    void SetUp() override {
        platform::services::CustomAnalytics::Install(&customAnalytics);
        sandbox.device().gameUtil().pluginThread().Hold();
    }
    void TearDown() override {
        sandbox.device().gameUtil().pluginThread().Stop();
        platform::services::CustomAnalytics::Install(nullptr);
    }

    void ApiLevel(int level) {
        sandbox.device().framework().buildVersion().SetStaticField(
            platform::android::SimulatedAndroidFramework::kSdkIntField, platform::android::JValue(level));
        // The level is changed under a running process, so values SdkUtil has already read must be
        // forgotten for the new one to count.
        zentrik::sdk::SdkUtil::ResetCaches();
    }
    // Counts calls since the last ClearCalls, so a test with several cases clears them between
    // cases.
    int PermissionRequests() {
        return sandbox.device().player().activityClass()->CallCount("requestPermission");
    }

    platform::services::SimulatedCustomAnalytics customAnalytics;
};

TEST_F(FirDeviceTest, TheNotificationPermissionIsAskedAtGrowingGaps) {
    ApiLevel(13);
    // Gaps after the first, second, ... request, in seconds.
    const std::int64_t gaps[] = {86'400, 172'800, 172'800, 432'000, 432'000};
    FIRhelper::requestNotificationPermission();
    ASSERT_EQ(PermissionRequests(), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(FIRhelper::kKeyCountReqNoti, 0), 1);
    // The preference is an int, so the time is kept in seconds rather than milliseconds.
    EXPECT_EQ(PlayerPrefs::GetInt(FIRhelper::kKeyTimeReqNoti, 0),
              static_cast<int>(zentrik::sdk::SdkUtil::CurrentTimeMilis() / kFirTestSecondMs));
    int requests = 1;
    for (const std::int64_t gap : gaps) {
        SCOPED_TRACE(requests);
        // Stops one second short of the gap. For the first gap that is 86399 seconds and the count
        // stays 1; the next second makes it 86400 and the count 2.
        clock.Advance((gap - 1) * kFirTestSecondMs);
        FIRhelper::requestNotificationPermission();
        EXPECT_EQ(PermissionRequests(), requests) << "one second early";
        clock.Advance(kFirTestSecondMs);
        FIRhelper::requestNotificationPermission();
        // Raises the expected count first, so the next pass starts from the new total.
        EXPECT_EQ(PermissionRequests(), ++requests);
    }
    const auto calls = sandbox.device().player().activityClass()->CallsOf("requestPermission");
    EXPECT_EQ(calls.back().args[0].AsString(), std::string(AndroidPermission::kPostNotifications));
    EXPECT_EQ(PlayerPrefs::GetInt(FIRhelper::kKeyCountReqNoti, 0), 6);

    // Once granted, nothing is asked.
    sandbox.device().player().GrantPermission(AndroidPermission::kPostNotifications);
    // Far beyond the longest gap of five days, so only the granted permission can explain that no
    // request follows.
    clock.Advance(30 * kFirTestDayMs);
    FIRhelper::requestNotificationPermission();
    EXPECT_EQ(PermissionRequests(), requests);
}

TEST_F(FirDeviceTest, ThePermissionNeedsAndroid13AndIsAskedAtStartUp) {
    struct Case {
        int api;
        int requests;
    };
    for (const Case c : {Case{12, 0}, Case{13, 1}, Case{34, 1}}) {
        SCOPED_TRACE(c.api);
        // Drops the request count and time of the case before; with them the gap would suppress
        // the request and the case would test nothing.
        PlayerPrefs::DeleteAll();
        sandbox.device().player().activityClass()->ClearCalls();
        ApiLevel(c.api);
        FIRhelper::requestNotificationPermission();
        EXPECT_EQ(PermissionRequests(), c.requests);
    }

    // The component's start-up asks; a person who grants it is not asked again.
    PlayerPrefs::DeleteAll();
    sandbox.device().player().activityClass()->ClearCalls();
    // The answer is set up before the component exists, since the request is made while it starts.
    // The level of 34 from the last case still applies.
    sandbox.device().player().AnswerPermissionRequests(true);
    engine::GameObject* sdk = engine::GameObject::Create("SDK");
    // The dispatcher is created ahead of FIRhelper under the same parent, so it is there when the
    // permission request is made and answered.
    engine::GameObject::Create("MainThreadDispatcher", sdk->transform())
        ->AddComponent<zentrik::sdk::MainThreadDispatcher>();
    engine::GameObject::Create("FIRhelper", sdk->transform())->AddComponent<FIRhelper>();
    engine_.Step();
    EXPECT_EQ(PermissionRequests(), 1);
    EXPECT_TRUE(sandbox.device().player().IsPermissionGranted(AndroidPermission::kPostNotifications));
    clock.Advance(30 * kFirTestDayMs);
    FIRhelper::requestNotificationPermission();
    EXPECT_EQ(PermissionRequests(), 1);
}

class UpdateNoticeTest : public FirDeviceTest {
protected:
    void SetUp() override {
        // The base set-up comes first, so the analytics double and the held thread are in place
        // before the manager is created.
        FirDeviceTest::SetUp();
        engine::GameObject::Create("SDKManager")->AddComponent<zentrik::sdk::SDKManager>();
        // A place to update from, which the notice requires; tests that do not care about it need
        // not set one.
        PlayerPrefs::SetString(FIRhelper::kKeyUpdateGameId, "com.example.rope");
    }
    // Runs one check; true when the notice was shown.
    bool Check() {
        // The capture lives for one check only, so a notice shown by an earlier call is not
        // counted again.
        engine::LogCapture log;
        FIRhelper::checkShowUpdate();
        return log.Contains("travok: sdkmanager showUpdate");
    }
};

TEST_F(UpdateNoticeTest, StatusRules) {
    struct Case {
        const char* name;
        int version;
        int status;
        const char* gameId;
        const char* link;
        bool shown;
    };
    const Case cases[] = {
        {"no notice", 5, 0, "com.example.rope", "", false},
        {"an older build's notice", 4, 2, "com.example.rope", "", false},
        {"forced", 5, 2, "com.example.rope", "", true},
        {"forced, any other status", 9, 7, "com.example.rope", "", true},
        {"nowhere to update from", 5, 2, "abc", "https://ab", false},
        {"a link of 11 characters", 5, 2, "", "https://a.b", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::SetInt(FIRhelper::kKeyUpdateVer, c.version);
        PlayerPrefs::SetInt(FIRhelper::kKeyUpdateStatus, c.status);
        PlayerPrefs::SetString(FIRhelper::kKeyUpdateGameId, c.gameId);
        PlayerPrefs::SetString(FIRhelper::kKeyUpdateLink, c.link);
        EXPECT_EQ(Check(), c.shown);
        if (c.shown) {
            EXPECT_TRUE(Check()) << "a forced notice shows at every check";
            EXPECT_EQ(PlayerPrefs::GetInt(FIRhelper::kKeyUpdateStatus, -1), c.status);
        }
    }
}

TEST_F(UpdateNoticeTest, AnOptionalNoticeShowsOnceAndAgainOnlyAfter1800Minutes) {
    PlayerPrefs::SetInt(FIRhelper::kKeyUpdateStatus, 1);
    EXPECT_TRUE(Check());
    // Showing an optional notice uses it up: the status goes from 1 to 0, so the next check shows
    // nothing until the status is set again.
    EXPECT_EQ(PlayerPrefs::GetInt(FIRhelper::kKeyUpdateStatus, -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(FIRhelper::kKeyUpdateVerShow, -1), FIRhelper::kBuildVersion);
    EXPECT_EQ(PlayerPrefs::GetInt(FIRhelper::kKeyUpdateMemTimeShow, -1),
              static_cast<int>(zentrik::sdk::SdkUtil::CurrentTimeMilis() / kFirTestMinuteMs));
    EXPECT_FALSE(Check());

    // A later remote configuration asks again.
    PlayerPrefs::SetInt(FIRhelper::kKeyUpdateStatus, 1);
    clock.Advance(1800 * kFirTestMinuteMs);
    // The time is kept in whole minutes and the comparison is strict, so 1800 fails and 1801
    // passes. The refused check leaves the status at 1, which is why the next one can show the
    // notice without setting it again.
    EXPECT_FALSE(Check()) << "1800 minutes are not more than 1800";
    clock.Advance(kFirTestMinuteMs);
    EXPECT_TRUE(Check());
}

TEST_F(UpdateNoticeTest, TheDaysAfterTheFirstCheck) {
    PlayerPrefs::SetInt(FIRhelper::kKeyUpdateStatus, 2);
    // The notice waits this many days, counted from the first check. The checks below fall on days
    // 0, 1 and 2, and only the last one shows it.
    PlayerPrefs::SetInt(FIRhelper::kKeyUpdateDayCf, 2);
    EXPECT_FALSE(Check()) << "the first check counts 0 days";
    const int firstDay = PlayerPrefs::GetInt(FIRhelper::kKeyUpdateDayInstall, -1);
    EXPECT_GT(firstDay, 0);
    clock.Advance(kFirTestDayMs);
    EXPECT_FALSE(Check());
    clock.Advance(kFirTestDayMs);
    EXPECT_TRUE(Check());
    // Later checks must not move the remembered day, or the count would start over and the wait
    // would never end.
    EXPECT_EQ(PlayerPrefs::GetInt(FIRhelper::kKeyUpdateDayInstall, -1), firstDay);
}

TEST_F(FirDeviceTest, DayOldPromoClicksAreForgottenAtCreation) {
    const std::int64_t now = zentrik::sdk::SdkUtil::CurrentTimeMilis();
    const std::string recent = "pkg.recent," + std::to_string(now - 2 * 60 * kFirTestMinuteMs);
    const std::string old = "pkg.old," + std::to_string(now - 30 * 60 * kFirTestMinuteMs);
    // Exactly one day old. It is kept below, so a click expires only when it is older than a day.
    const std::string edge = "pkg.edge," + std::to_string(now - kFirTestDayMs);
    struct Case {
        std::string memory;
        std::string after;
    };
    // The list is rewritten only when something has expired. Rewriting drops the leading semicolon
    // and unreadable entries along with the old clicks; otherwise the text stays as it was, broken
    // part included.
    const Case cases[] = {
        {";" + recent + ";" + old, recent},
        {";" + old + ";" + edge + ";broken;" + recent, edge + ";" + recent},
        {";" + recent + ";broken", ";" + recent + ";broken"},  // nothing expired: unchanged
        {";" + old, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.memory);
        PlayerPrefs::SetString(FIRhelper::kKeyGamePromoClick, c.memory);
        FIRhelper::checkExpirePromoClick();
        // The fallback of ? tells a stored empty text, expected when the only click expires, from
        // a missing key.
        EXPECT_EQ(PlayerPrefs::GetString(FIRhelper::kKeyGamePromoClick, "?"), c.after);
    }

    PlayerPrefs::SetString(FIRhelper::kKeyGamePromoClick, ";" + recent + ";" + old);
    // No step follows, so the clean-up has to happen while the component is being added.
    engine::GameObject::Create("FIRhelper")->AddComponent<FIRhelper>();
    EXPECT_EQ(PlayerPrefs::GetString(FIRhelper::kKeyGamePromoClick, "?"), recent);
}

} // namespace
