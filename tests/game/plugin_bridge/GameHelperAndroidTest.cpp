// The device utilities: every operation reaches the plugin's utility class
// with its method name and its arguments in order, hands the answer back
// unchanged, lets failures through to the caller and leaves no Java
// reference behind. The advertising id comes back on the plugin's thread and
// reaches the main thread only through the callback queue.

#include "plugin_bridge/GameHelperAndroid.h"

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "platform/android/AndroidJavaException.h"
#include "platform/android/AndroidSimulation.h"
#include "platform/android/JavaClassRegistry.h"
#include "platform/android/JavaInstance.h"
#include "platform/android/NativeMessageRouter.h"
#include "platform/android/PlayerClass.h"
#include "plugin_bridge/AdsProcessCB.h"
#include "tests/support/Sandbox.h"

using namespace platform::android;
using zentrik::sdk::AdsProcessCB;
using zentrik::sdk::GameHelperAndroid;

namespace {

using Args = std::vector<JValue>;

// Runs GameHelperAndroid against a simulated device whose Java classes record the calls they
// receive and give the answers or failures a test has set. Most tests make a call and then read
// the call log, the release log or the exception that came back. The advertising id test also
// joins the plugin thread, the message router and the callback queue, holding the thread so that
// the steps happen in a known order. After each test TearDown() requires that no Java reference is
// still alive, so a leak on a failing path counts as well.
class GameHelperAndroidTest : public SandboxTest {
protected:
    GameHelperAndroidTest() : SandboxTest(Sandbox::Options{.androidDevice = true}) {}

    void TearDown() override { EXPECT_EQ(JavaClassRegistry::LiveReferences(), 0) << "a Java reference was left behind"; }

    // The simulated player's own activity, which is what operations that need an activity are
    // expected to pass as their first argument.
    JValue Activity() { return JValue(device.player().activity()); }
    SimulatedJavaClass& GameUtil() { return device.gameUtil().java(); }
    SimulatedJavaClass& TimeUtil() { return device.timeUtil().java(); }

    // Runs f and returns the Java exception it raises, by value, because the caught object ends
    // with its handler. If nothing is raised, the test is marked as failed and a blank exception
    // is returned so that the caller can carry on. Exceptions of other types pass through.
    template <typename F>
    static AndroidJavaException Raised(F&& f) {
        try {
            f();
        } catch (const AndroidJavaException& e) {
            return e;
        }
        ADD_FAILURE() << "no AndroidJavaException reached the caller";
        return AndroidJavaException("", "", "", "");
    }

    // Bound after the base class has built the sandbox, which is why the constructor has to ask
    // for the Android device up front.
    AndroidSimulation& device = sandbox.device();
};

TEST_F(GameHelperAndroidTest, EachOperationSendsItsMethodWithItsArgumentsInOrder) {
    device.gameUtil().pluginThread().Hold();  // the id lookup's answer is not wanted here
    const JValue activity = Activity();
    // One expected call: timeUtil picks which of the two Java classes must receive it, and method
    // is the Java name, which may differ from the C++ one. For example, setupLocalNotifyNotify
    // arrives as setupPushNotify.
    struct Row {
        const char* operation;
        std::function<void()> call;
        bool timeUtil;
        const char* method;
        Args args;
    };
    // Values within a row differ so that swapped arguments show up: pushNotify(3600, "T", "M")
    // must arrive as activity, "T", "M", 3600. Several operations take no activity, so its absence
    // from their rows is part of the check.
    const Row rows[] = {
        {"CurrentTimeMilisReal", [] { GameHelperAndroid::CurrentTimeMilisReal(); }, true, "getTimeLocal", {activity}},
        {"getLanguageCode", [] { GameHelperAndroid::getLanguageCode(); }, false, "getLanguageCode", {activity}},
        {"getDetectedCountryCode", [] { GameHelperAndroid::getDetectedCountryCode(); }, false, "getDetectedCountryCode", {activity}},
        {"isVn", [] { GameHelperAndroid::isVn(); }, false, "isVn", {activity}},
        {"getAdsIdentify", [] { GameHelperAndroid::getAdsIdentify(); }, false, "getAdsIdentify", {activity}},
        {"Vibrate", [] { GameHelperAndroid::Vibrate(-1, 40); }, false, "vibrate", {activity, JValue(-1), JValue(40)}},
        {"configAppOpenAd sends only the time", [] { GameHelperAndroid::configAppOpenAd(30, 1); }, false, "configAppOpenAd", {JValue(30)}},
        {"loadAppOpenAd", [] { GameHelperAndroid::loadAppOpenAd("open-unit"); }, false, "loadAppOpenAd", {JValue("open-unit")}},
        {"isAppOpenAdLoaded", [] { GameHelperAndroid::isAppOpenAdLoaded(); }, false, "isAppOpenAdLoaded", {}},
        {"showAppOpenAd", [] { GameHelperAndroid::showAppOpenAd(); }, false, "showAppOpenAd", {}},
        {"appReview", [] { GameHelperAndroid::appReview(); }, false, "appReview", {activity}},
        {"showCMP", [] { GameHelperAndroid::showCMP(false); }, false, "ShowconsentCMP", {activity, JValue(false)}},
        {"setupEnviromentNotify", [] { GameHelperAndroid::setupEnviromentNotify("Host", "app_icon"); }, false,
         "setupEnviromentNotify", {activity, JValue("Host"), JValue("app_icon")}},
        {"setupLocalNotifyNotify", [] { GameHelperAndroid::setupLocalNotifyNotify("{\"v\":2}"); }, false, "setupPushNotify",
         {activity, JValue("{\"v\":2}")}},
        {"pushNotify puts the seconds last", [] { GameHelperAndroid::pushNotify(3600, "T", "M"); }, false, "pushNoti",
         {activity, JValue("T"), JValue("M"), JValue(3600)}},
        {"cancelNoti", [] { GameHelperAndroid::cancelNoti("3,7,12"); }, false, "cancelNoti", {activity, JValue("3,7,12")}},
        {"sendFlagCheckMaxAdsErr", [] { GameHelperAndroid::sendFlagCheckMaxAdsErr(); }, false, "cbCheckAdErr", {}},
        {"cfCheckAdErr", [] { GameHelperAndroid::cfCheckAdErr(true); }, false, "cfCheckAdErr", {JValue(true)}},
        {"getFreeMem", [] { GameHelperAndroid::getFreeMem(); }, false, "getFreeMem", {activity}},
        {"switchFlash", [] { GameHelperAndroid::switchFlash(true); }, false, "switchFlash", {activity, JValue(true)}},
        {"isContainDeviceTest", [] { GameHelperAndroid::isContainDeviceTest("dev-7"); }, false, "isContainDeviceId", {JValue("dev-7")}},
        {"getCountryCode", [] { GameHelperAndroid::getCountryCode(true); }, false, "getCountryCode", {activity, JValue(true)}},
        {"fixbugBanner", [] { GameHelperAndroid::fixbugBanner(); }, false, "fixBannerBug", {}},
        {"ScreenInfo", [] { GameHelperAndroid::ScreenInfo(); }, false, "ScreenInfo", {activity}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.operation);
        // Both logs are emptied for each row, so the counts below belong to this operation alone.
        GameUtil().ClearCalls();
        TimeUtil().ClearCalls();
        row.call();
        SimulatedJavaClass& target = row.timeUtil ? TimeUtil() : GameUtil();
        SimulatedJavaClass& other = row.timeUtil ? GameUtil() : TimeUtil();
        const auto calls = target.Calls();
        // Has to stop the test on a mismatch, because the next checks index the first two calls.
        ASSERT_EQ(calls.size(), 2u) << "a throwaway instance, then one static call";
        EXPECT_EQ(calls[0].method, SimulatedJavaClass::kConstructorName);
        EXPECT_TRUE(calls[0].args.empty()) << "the no-argument constructor";
        EXPECT_EQ(calls[1].method, row.method);
        EXPECT_TRUE(calls[1].isStatic);
        EXPECT_EQ(calls[1].args, row.args);
        // Also catches a call that reaches the right class but touches the other one on the way.
        EXPECT_TRUE(other.Calls().empty());
        // Checked for each row so that a leak is reported with the operation that caused it;
        // TearDown() could only give the total at the end.
        EXPECT_EQ(JavaClassRegistry::LiveReferences(), 0);
    }
    device.gameUtil().pluginThread().Stop();
}

TEST_F(GameHelperAndroidTest, AnswersComeBackUnchanged) {
    EXPECT_EQ(GameHelperAndroid::CurrentTimeMilisReal(), 1'767'225'600'000) << "the plugin clock, in milliseconds";
    // A second answer from the same method shows that the first was not kept for reuse.
    TimeUtil().SetResult("getTimeLocal", JValue(std::int64_t{42}));
    EXPECT_EQ(GameHelperAndroid::CurrentTimeMilisReal(), 42);

    GameUtil().SetResult("getLanguageCode", JValue("PT-br"));
    EXPECT_EQ(GameHelperAndroid::getLanguageCode(), "PT-br") << "no lower-casing here";
    // Answers are set under the Java method name. A null Java string has to come back as nullopt,
    // which is distinct from an empty string.
    GameUtil().SetResult("getDetectedCountryCode", JValue::Null(JType::String));
    EXPECT_EQ(GameHelperAndroid::getDetectedCountryCode(), std::nullopt) << "no answer is passed on as none";
    GameUtil().SetResult("getCountryCode", JValue("VN"));
    EXPECT_EQ(GameHelperAndroid::getCountryCode(false), "VN");
    // The answer is an integer and is handed on as one, not turned into a bool.
    GameUtil().SetResult("isVn", JValue(1));
    EXPECT_EQ(GameHelperAndroid::isVn(), 1);
    GameUtil().SetResult("pushNoti", JValue(77));
    EXPECT_EQ(GameHelperAndroid::pushNotify(10, "a", "b"), 77);
    GameUtil().SetResult("getFreeMem", JValue(333));
    EXPECT_EQ(GameHelperAndroid::getFreeMem(), 333);
    // Both values are tried, so an operation that returned a constant would fail in one of the
    // rounds.
    for (bool answer : {true, false}) {
        GameUtil().SetResult("isAppOpenAdLoaded", JValue(answer));
        GameUtil().SetResult("showAppOpenAd", JValue(answer));
        GameUtil().SetResult("isContainDeviceId", JValue(answer));
        EXPECT_EQ(GameHelperAndroid::isAppOpenAdLoaded(), answer);
        EXPECT_EQ(GameHelperAndroid::showAppOpenAd(), answer);
        EXPECT_EQ(GameHelperAndroid::isContainDeviceTest("x"), answer);
    }
}

TEST_F(GameHelperAndroidTest, CheckPackageAppIsPresentIsAlwaysFalseWithoutAJavaCall) {
    // The release log also reveals a reference that was taken and given back, which a live count
    // of zero would hide.
    JavaClassRegistry::RecordReleases(true);
    for (const char* pkg : {"com.facebook.katana", "", "com.zentrik.ropegame"})
        EXPECT_FALSE(GameHelperAndroid::checkPackageAppIsPresent(pkg));
    EXPECT_TRUE(GameUtil().Calls().empty());
    EXPECT_TRUE(JavaClassRegistry::Releases().empty()) << "no reference was ever taken";
    JavaClassRegistry::RecordReleases(false);
}

TEST_F(GameHelperAndroidTest, EveryCallTakesAndReleasesItsOwnReferences) {
    JavaClassRegistry::RecordReleases(true);
    GameHelperAndroid::isVn();
    // Released in the reverse of the order taken: the player class leads to the activity, and the
    // utility instance is created after both.
    EXPECT_EQ(JavaClassRegistry::Releases(),
              (std::vector<std::string>{SimulatedGameUtil::kClassName, kPlayerActivityClass, kPlayerClass}))
        << "instance, activity, player class";
    JavaClassRegistry::RecordReleases(false);

    for (int i = 0; i < 100; ++i) {
        GameHelperAndroid::getLanguageCode();
        GameHelperAndroid::cfCheckAdErr(i % 2 == 0);
    }
    EXPECT_EQ(JavaClassRegistry::LiveReferences(), 0);
    // One call to isVn plus 100 rounds of two calls makes 201 constructions.
    EXPECT_EQ(GameUtil().CallCount(SimulatedJavaClass::kConstructorName), 201) << "a fresh instance per call";
}

TEST_F(GameHelperAndroidTest, FailuresReachTheCallerUnchangedAfterTheReferencesAreReleased) {
    JavaClassRegistry::RecordReleases(true);
    // The instance is created normally and the failure comes from the method itself, so all three
    // references are held when it is raised.
    GameUtil().SetThrow("vibrate", "vibrator busy", "java.lang.IllegalStateException");
    auto e = Raised([] { GameHelperAndroid::Vibrate(100, 30); });
    // The text joins the Java exception class and its message with a colon.
    EXPECT_EQ(std::string(e.what()), "java.lang.IllegalStateException: vibrator busy");
    // The same releases in the same order as after a successful call, so they have to happen while
    // the exception unwinds and not in code placed after the call.
    EXPECT_EQ(JavaClassRegistry::Releases(),
              (std::vector<std::string>{SimulatedGameUtil::kClassName, kPlayerActivityClass, kPlayerClass}));
    JavaClassRegistry::RecordReleases(false);

    // A plugin without the utility class, or one that lacks a method.
    device.gameUtil().Unregister();
    e = Raised([] { GameHelperAndroid::getLanguageCode(); });
    EXPECT_EQ(e.javaException(), "java.lang.ClassNotFoundException");
    EXPECT_EQ(e.javaClass(), GameHelperAndroid::kGameUtilClass);
    EXPECT_EQ(JavaClassRegistry::LiveReferences(), 0);

    auto bare = std::make_shared<SimulatedJavaClass>(GameHelperAndroid::kGameUtilClass);
    // The no-argument constructor lets the instance be created, which moves the failure on to the
    // method lookup. The exception then names the missing Java method in member().
    bare->AddConstructor({});
    JavaClassRegistry::Register(bare);
    e = Raised([] { GameHelperAndroid::isVn(); });
    EXPECT_EQ(e.javaException(), "java.lang.NoSuchMethodError");
    EXPECT_EQ(e.member(), "isVn");
    e = Raised([] { GameHelperAndroid::showAppOpenAd(); });
    EXPECT_EQ(e.member(), "showAppOpenAd");

    // Without the engine's player class there is no activity to pass.
    device.player().Unregister();
    e = Raised([] { GameHelperAndroid::CurrentTimeMilisReal(); });
    EXPECT_EQ(e.javaClass(), kPlayerClass);
    // Not even a constructor call was recorded, although the time class is still registered: the
    // activity is fetched before the instance is created.
    EXPECT_TRUE(TimeUtil().Calls().empty());
}

TEST_F(GameHelperAndroidTest, TheAdvertisingIdReachesTheMainThreadOnlyThroughTheQueue) {
    // The handler below calls Instance() on the plugin thread, and that throws unless a queue
    // component exists.
    engine::GameObject::Create("AdsProcessCB")->AddComponent<AdsProcessCB>();
    engine_.Step();

    // What the game helper's entry point does: note the id, move the rest to the main thread.
    std::mutex mutex;
    // Written on the plugin thread and read by the test, hence the mutex. The other two values are
    // written by the queued callback inside Step(), on the thread that reads them, and need no
    // lock.
    std::thread::id enteredOn;
    std::string onMain;  // main thread only
    std::thread::id mainRanOn;
    // The handler refers to locals of this test, so the token is kept to unregister it before they
    // go out of scope.
    auto token = NativeMessageRouter::Register("GameHelper", "HandleGetAdsIdentify", [&](const std::string& id) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            enteredOn = std::this_thread::get_id();
        }
        // The id is copied because the entry runs after the handler has returned, when the string
        // it was given may be gone. The captured locals are still alive, as the queue is drained
        // before the test ends.
        AdsProcessCB::Instance().Enqueue([&, id] {
            onMain = id;
            mainRanOn = std::this_thread::get_id();
        });
    });

    device.gameUtil().SetAdsIdentify("5f1e-ads");
    // Held before the lookup starts; otherwise the answer could arrive in time for the next Step()
    // and the check after it would depend on thread timing.
    device.gameUtil().pluginThread().Hold();
    GameHelperAndroid::getAdsIdentify();
    engine_.Step();
    EXPECT_TRUE(onMain.empty()) << "the lookup only starts; the answer comes later";

    device.gameUtil().pluginThread().Release();
    // Waits until the plugin thread has finished its work, so the handler has run and its entry is
    // in the queue. Without this the later Step() might find nothing to drain.
    device.gameUtil().pluginThread().WaitIdle();
    {
        std::lock_guard<std::mutex> lock(mutex);
        EXPECT_EQ(enteredOn, device.gameUtil().pluginThread().id());
        EXPECT_NE(enteredOn, std::this_thread::get_id());
    }
    EXPECT_TRUE(onMain.empty()) << "nothing reaches the main thread before the queue drains";
    // The entry was queued without a delay, so one step is enough and the clock need not move.
    engine_.Step();
    EXPECT_EQ(onMain, "5f1e-ads");
    EXPECT_EQ(mainRanOn, std::this_thread::get_id());
    NativeMessageRouter::Unregister(token);
}

TEST_F(GameHelperAndroidTest, ShareStartsASendIntentDirectlyOrThroughAChooser) {
    // This is the prefix under which simulated intents store their extras as fields; the helper
    // below adds a key to it to read one extra.
    const auto& intent = SimulatedAndroidFramework::kExtraFieldPrefix;
    auto extra = [&](const std::shared_ptr<JavaInstance>& i, const char* key) {
        return i->GetField(std::string(intent) + key);
    };
    SimulatedJavaClass& activity = *device.player().activityClass();

    engine::LogCapture log;
    // The link becomes the stream, while the list of files has no effect on the intent. With the
    // chooser flag false, the send intent itself is started.
    GameHelperAndroid::Share("Play with me", "Rope puzzle", std::string("content://shots/1.png"), {"ignored.png"},
                             "image/png", false, "");
    for (const char* line : {"travok: GameHelperAndroid Share 1", "travok: GameHelperAndroid Share 4"})
        EXPECT_TRUE(log.Contains(line)) << line;
    auto started = activity.CallsOf("startActivity");
    ASSERT_EQ(started.size(), 1u);
    std::shared_ptr<JavaInstance> sent = started[0].args[0].AsObject();
    EXPECT_EQ(sent->GetField("action"), JValue(SimulatedAndroidFramework::kActionSend));
    EXPECT_EQ(sent->GetField("type"), JValue("image/png"));
    // The first argument of Share() is the body text and the second the subject; different strings
    // make a swap visible.
    EXPECT_EQ(extra(sent, SimulatedAndroidFramework::kExtraSubject), JValue("Rope puzzle"));
    EXPECT_EQ(extra(sent, SimulatedAndroidFramework::kExtraText), JValue("Play with me"));
    std::shared_ptr<JavaInstance> stream = extra(sent, SimulatedAndroidFramework::kExtraStream).AsObject();
    // The link must arrive as a parsed Uri object and not as plain text. The test stops here if it
    // is missing, because the next check dereferences it.
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->GetField(SimulatedAndroidFramework::kUriField), JValue("content://shots/1.png"));

    // Without a link there is no stream; with a chooser the chooser is started.
    activity.ClearCalls();
    // An empty link counts as no link, just like nullopt further down. The call log was cleared
    // first, so the single start found below belongs to this share.
    GameHelperAndroid::Share("body", "subject", std::string(), {}, "text/plain", true, "Share via");
    started = activity.CallsOf("startActivity");
    ASSERT_EQ(started.size(), 1u);
    std::shared_ptr<JavaInstance> chooser = started[0].args[0].AsObject();
    EXPECT_EQ(chooser->GetField("action"), JValue(SimulatedAndroidFramework::kActionChooser));
    EXPECT_EQ(extra(chooser, SimulatedAndroidFramework::kExtraTitle), JValue("Share via"));
    // The chooser is the outer intent and carries the send intent as an extra, so type and stream
    // are checked on the inner one.
    std::shared_ptr<JavaInstance> wrapped = extra(chooser, SimulatedAndroidFramework::kExtraIntent).AsObject();
    ASSERT_NE(wrapped, nullptr);
    EXPECT_EQ(wrapped->GetField("type"), JValue("text/plain"));
    // Asks whether the field exists at all, so an extra that was set to null would fail too.
    EXPECT_FALSE(wrapped->HasField(std::string(intent) + SimulatedAndroidFramework::kExtraStream));
    EXPECT_TRUE(device.framework().uriClass()->CallsOf("parse").size() == 1u) << "only the first share parsed a link";
    GameHelperAndroid::Share("b", "s", std::nullopt, {}, "text/plain", false, "");
    // Still one after three shares: neither the empty link nor the absent one was parsed.
    EXPECT_EQ(device.framework().uriClass()->CallCount("parse"), 1);
}

} // namespace
