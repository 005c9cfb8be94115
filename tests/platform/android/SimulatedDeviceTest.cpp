// The simulated device as a whole: the host activity behind the player
// class, the utility classes' answers, and named messages that the plugin
// sends from its own thread.

#include <gtest/gtest.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/android/AndroidSimulation.h"
#include "platform/android/DeviceLocale.h"
#include "platform/android/JavaClassRegistry.h"
#include "platform/android/JavaInstance.h"
#include "platform/android/NativeMessageRouter.h"
#include "platform/android/PlayerClass.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ScopedLocale.h"

using namespace platform::android;

namespace {

// Reaches the simulated device as client code would, by class name through AndroidJavaClass and
// AndroidJavaObject, and compares the results with the AndroidSimulation behind it. Later answers
// come back as named messages: NativeMessageRouter hands them to a receiver, which notes text and
// thread under a mutex. Tests hold, release or wait for the plugin thread, so that when a message
// arrives is not left to chance. Two tests do without the fixture: one creates and destroys a
// device of its own, the other checks the locale parsing alone.
struct Received {
    std::string message;
    std::thread::id thread;
};

class SimulatedDeviceTest : public SandboxTest {
protected:
    // The device option has to be on, since the device member below is taken from this sandbox.
    SimulatedDeviceTest() : SandboxTest(Sandbox::Options{.androidDevice = true}) {}
    void TearDown() override {
        // The receivers capture the fixture, so they are removed before its list and mutex are
        // destroyed.
        for (auto token : tokens) NativeMessageRouter::Unregister(token);
    }

    // A receiver that notes what reached it and on which thread.
    void Receive(const std::string& object, const std::string& method) {
        tokens.push_back(NativeMessageRouter::Register(object, method, [this](const std::string& m) {
            std::lock_guard<std::mutex> lock(mutex);
            received.push_back({m, std::this_thread::get_id()});
        }));
    }
    std::vector<Received> Taken() {
        std::lock_guard<std::mutex> lock(mutex);
        // A copy that leaves the list as it is, so counts grow over a test: the second message is
        // found at index 1.
        return received;
    }

    AndroidSimulation& device = sandbox.device();
    std::vector<NativeMessageRouter::Token> tokens;
    std::mutex mutex;
    std::vector<Received> received;
};

TEST_F(SimulatedDeviceTest, ThePlayerClassHoldsTheHostActivity) {
    AndroidJavaClass player(kPlayerClass);
    AndroidJavaObject activity = player.GetStatic<AndroidJavaObject>(kCurrentActivityField);
    // Compares identity: the static field must yield the very instance the device holds.
    EXPECT_EQ(activity.GetRawObject(), device.player().activity());
    EXPECT_EQ(activity.className(), kPlayerActivityClass);
}

TEST_F(SimulatedDeviceTest, UtilityClassesAnswerByDefaultAndReadTheInstalledClock) {
    clock.Set(1'700'000'000'123);
    AndroidJavaClass player(kPlayerClass);
    AndroidJavaObject activity = player.GetStatic<AndroidJavaObject>(kCurrentActivityField);

    AndroidJavaObject time(SimulatedTimeUtil::kClassName);
    // The set time comes back unchanged, with no zone offset added, and needs 64 bits.
    EXPECT_EQ(time.CallStatic<std::int64_t>("getTimeLocal", activity), 1'700'000'000'123);
    clock.Advance(5);
    EXPECT_EQ(time.CallStatic<std::int64_t>("getTimeLocal", activity), 1'700'000'000'128);

    AndroidJavaObject util(SimulatedGameUtil::kClassName);
    EXPECT_EQ(util.CallStatic<std::string>("getLanguageCode", activity), SimulatedGameUtil::kDefaultLanguageCode);
    EXPECT_EQ(util.CallStatic<int>("isVn", activity), 0);
    EXPECT_FALSE(util.CallStatic<bool>("isAppOpenAdLoaded"));
    // Each scheduled notification gets an id of its own.
    EXPECT_EQ(util.CallStatic<int>("pushNoti", activity, "t", "m", 60), 1);
    // The arguments are the same as before, so the id comes from a counter and not from the
    // content.
    EXPECT_EQ(util.CallStatic<int>("pushNoti", activity, "t", "m", 60), 2);
}

TEST_F(SimulatedDeviceTest, TheAdvertisingIdArrivesLaterAsAMessageOnThePluginThread) {
    Receive("GameHelper", "HandleGetAdsIdentify");
    // Same method under another object name. Both receivers write to one list, so a count of 1
    // after the first lookup shows that a message reaches a single receiver.
    Receive("Elsewhere", "HandleGetAdsIdentify");
    SimulatedGameUtil& util = device.gameUtil();
    util.SetAdsIdentify("ad-id-1");
    // Held before the lookup, so the empty list below is certain and not a matter of timing.
    util.pluginThread().Hold();
    {
        AndroidJavaClass player(kPlayerClass);
        AndroidJavaObject activity = player.GetStatic<AndroidJavaObject>(kCurrentActivityField);
        // A temporary, gone when the scope ends; the pending answer must arrive without it.
        AndroidJavaObject(SimulatedGameUtil::kClassName).CallStatic("getAdsIdentify", activity);
    }
    EXPECT_TRUE(Taken().empty()) << "the lookup returns before the answer";
    util.SetAdsIdentify("ad-id-2");  // a later change does not alter a lookup under way
    util.pluginThread().Release();
    util.pluginThread().WaitIdle();

    auto got = Taken();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].message, "ad-id-1");
    EXPECT_EQ(got[0].thread, util.pluginThread().id());
    EXPECT_NE(got[0].thread, std::this_thread::get_id());

    // The receiver object is scriptable.
    util.SetAdsIdentifyReceiver("Elsewhere");
    AndroidJavaClass player(kPlayerClass);
    AndroidJavaObject(SimulatedGameUtil::kClassName)
        .CallStatic("getAdsIdentify", player.GetStatic<AndroidJavaObject>(kCurrentActivityField));
    // The thread was released earlier, so waiting is enough here; on a held thread with queued
    // work WaitIdle would throw.
    util.pluginThread().WaitIdle();
    got = Taken();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1].message, "ad-id-2");
}

TEST_F(SimulatedDeviceTest, MessagesWithoutAReceiverAreDroppedWithAWarning) {
    engine::LogCapture log;
    EXPECT_FALSE(NativeMessageRouter::Send("GameHelper", "HandleGetCountryCode", "vn"));
    // The warning names the entry point as object.method.
    EXPECT_TRUE(log.Contains("GameHelper.HandleGetCountryCode"));

    Receive("GameHelper", "HandleGetCountryCode");
    EXPECT_TRUE(NativeMessageRouter::Send("GameHelper", "HandleGetCountryCode", "vn"));
    // A second receiver for the same entry point replaces the first.
    std::string second;
    auto token = NativeMessageRouter::Register("GameHelper", "HandleGetCountryCode", [&](const std::string& m) { second = m; });
    EXPECT_TRUE(NativeMessageRouter::Send("GameHelper", "HandleGetCountryCode", "de"));
    EXPECT_EQ(second, "de");
    // Still the one "vn" message: "de" went to the replacement alone.
    EXPECT_EQ(Taken().size(), 1u);
    NativeMessageRouter::Unregister(token);
    // Removing the replacement does not bring the first receiver back, so the entry point now has
    // none.
    EXPECT_FALSE(NativeMessageRouter::Send("GameHelper", "HandleGetCountryCode", "fr"));
}

TEST(AndroidSimulationLifetime, ItsClassesLeaveWithItAndItsThreadIsJoined) {
    {
        AndroidSimulation device;
        // Keeps the answer queued, so the device is destroyed with work outstanding.
        device.gameUtil().pluginThread().Hold();
        // Declared after the device and so destroyed before it, which releases its reference while
        // the classes are still registered.
        AndroidJavaClass player(kPlayerClass);
        AndroidJavaObject(SimulatedGameUtil::kClassName)
            .CallStatic("getAdsIdentify", player.GetStatic<AndroidJavaObject>(kCurrentActivityField));
        EXPECT_NE(JavaClassRegistry::Find(SimulatedGameUtil::kClassName), nullptr);
    }  // the held answer is dropped, the thread joined
    EXPECT_EQ(JavaClassRegistry::Find(SimulatedGameUtil::kClassName), nullptr);
    EXPECT_EQ(JavaClassRegistry::Find(kPlayerClass), nullptr);
    EXPECT_EQ(JavaClassRegistry::LiveReferences(), 0);
}

TEST(DeviceLocaleTest, TheLanguageIsTheLocalesLanguagePartAndEnglishWithoutOne) {
    // The language is the part before the first "_", "." or "@", in lower case, and counts only if
    // it is two or three letters. So "FR_fr" gives "fr" and "ast_ES" gives "ast", while "C" is too
    // short, "french" too long and "f1" has a digit, which all give "en".
    const struct {
        const char* locale;
        const char* language;
    } cases[] = {
        {"fr_FR.UTF-8", "fr"}, {"fr", "fr"},       {"de_DE", "de"},   {"pt_BR.ISO-8859-1", "pt"},
        {"sr@latin", "sr"},    {"FR_fr", "fr"},    {"ast_ES", "ast"}, {"C", "en"},
        {"C.UTF-8", "en"},     {"POSIX", "en"},    {"", "en"},        {"f1_XX", "en"},
        {"_FR", "en"},         {"french_FR", "en"},
    };
    for (const auto& c : cases) EXPECT_EQ(LanguageOfLocale(c.locale), c.language) << "locale \"" << c.locale << "\"";
}

TEST_F(SimulatedDeviceTest, TheDeviceLanguageFollowsTheLocaleVariablesInTheirOrder) {
    AndroidJavaClass player(kPlayerClass);
    AndroidJavaObject activity = player.GetStatic<AndroidJavaObject>(kCurrentActivityField);
    AndroidJavaObject util(SimulatedGameUtil::kClassName);
    // Asks the device afresh on each call, so a change of the variables shows at once.
    auto language = [&] { return util.CallStatic<std::string>("getLanguageCode", activity); };
    // Copied into a string because later changes to the environment may invalidate the pointer
    // from getenv. The marker keeps an unset variable apart from an empty one.
    const std::string langBefore = std::getenv("LANG") ? std::getenv("LANG") : "(unset)";
    // The first three rows fill one more variable each time: fr_FR in LANG decides alone, de_DE in
    // LC_MESSAGES overrides it, and it_IT in LC_ALL overrides both.
    const struct {
        ScopedLocale::Variables set;
        const char* language;
    } cases[] = {
        // LC_ALL, LC_MESSAGES, LANG.
        {{"", "", "fr_FR.UTF-8"}, "fr"},
        {{"", "de_DE", "fr_FR.UTF-8"}, "de"},
        {{"it_IT.UTF-8", "de_DE", "fr_FR.UTF-8"}, "it"},
        {{"", "", "C"}, "en"},
        {{"", "", ""}, "en"},
    };
    for (const auto& c : cases) {
        // Lives for one pass of the loop, so the language has to be read inside it, and each row
        // starts from the original variables.
        ScopedLocale locale(c.set);
        EXPECT_EQ(language(), c.language) << "LC_ALL \"" << c.set.all << "\" LC_MESSAGES \"" << c.set.messages
                                          << "\" LANG \"" << c.set.lang << "\"";
    }
    // Each guard put the variables back.
    EXPECT_EQ(std::getenv("LANG") ? std::getenv("LANG") : "(unset)", langBefore);
    // LC_ALL must be absent again, not merely empty, as it was before the guards set it.
    EXPECT_EQ(std::getenv("LC_ALL"), nullptr);
    EXPECT_EQ(language(), SimulatedGameUtil::kDefaultLanguageCode);
}

} // namespace
