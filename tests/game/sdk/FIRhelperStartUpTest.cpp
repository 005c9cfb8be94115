// The start-up of the remote-configuration component: the client readied,
// the waiting analytics calls delivered, one fetch with no cache age, the
// timing events, and the parsers of an activated configuration in their
// order; a failed or unavailable client changes no stored value.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/ConfigManager.h"
#include "core/GameEvent.h"
#include "economy/BarController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/services/Analytics.h"
#include "platform/services/SimulatedAnalytics.h"
#include "platform/services/SimulatedRemoteConfig.h"
#include "sdk/FIRhelper.h"
#include "sdk/MainThreadDispatcher.h"
#include "tests/support/Sandbox.h"

using platform::services::SimulatedRemoteConfig;
using zentrik::sdk::FIRhelper;

namespace {

// Runs the component through real frames against a simulated client and simulated analytics. The
// remote values come from a JSON file in the sandbox, and the two signals that end a successful
// activation are recorded in the order they arrive.
class FIRhelperStartUpTest : public SandboxTest {
protected:
    static constexpr float kStepSeconds = 1.0f / 60.0f;

    void SetUp() override {
        // Both services are in place before any component is created, since the start-up talks to
        // them.
        platform::services::Analytics::Install(&service);
        platform::services::RemoteConfig::Install(&remote);
        const std::string path = (sandbox.root() / "remote.json").string();
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before its path is given to the client.
        std::ofstream(path) << R"({"cf_x2_value_gold_win":"[4, 6, 9, 6, 4]","cf_level_unlock_bottom_bar_win":3,)"
                               R"("cf_enable_island":2,"cf_level_unlock_pin_freeze":0})";
        remote.SetSource(path);
        WatchSignals();
    }
    // Subscribes afresh and forgets what was seen. Both callbacks write to one list, so their
    // relative order can be checked. Old subscriptions go first, otherwise a second call would
    // record each signal twice.
    void WatchSignals() {
        order_.clear();
        seen.clear();
        order_.emplace_back(GameEvent::OnReceiveFirebaseDataDone, [this] { seen.push_back("remote data done"); });
        order_.emplace_back(FIRhelper::CBGetconfig, [this] { seen.push_back("CBGetconfig"); });
    }
    void TearDown() override {
        // The callbacks capture this fixture, so they are dropped before anything else is taken
        // down.
        order_.clear();
        platform::services::RemoteConfig::Install(nullptr);
        platform::services::Analytics::Install(nullptr);
    }

    // Builds the SDK object with two children. The dispatcher is created before FIRhelper, so the
    // main-thread queue exists when the client's answers start to come in.
    FIRhelper* Create() {
        engine::GameObject* sdk = engine::GameObject::Create("SDK");
        engine::GameObject::Create("MainThreadDispatcher", sdk->transform())
            ->AddComponent<zentrik::sdk::MainThreadDispatcher>();
        return engine::GameObject::Create("FIRhelper", sdk->transform())->AddComponent<FIRhelper>();
    }
    // Steps real frames while the manual clock moves with them.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The clock takes whole milliseconds, so a frame of 16.67 ms advances it by 16. Run(3)
            // moves it by 48 ms and Run(120) by 1920 ms, well past the 600 ms that fetch and
            // activation need together.
            clock.Advance(static_cast<std::int64_t>(kStepSeconds * 1000.0f));
            engine_.Step(kStepSeconds);
        }
    }

    platform::services::SimulatedAnalytics service;
    SimulatedRemoteConfig remote;
    std::vector<std::string> seen;
    // Declared after seen and so destroyed before it, which keeps a late callback from writing to
    // a dead list.
    std::vector<engine::ScopedSubscription<>> order_;
};

TEST_F(FIRhelperStartUpTest, TimingBuckets) {
    struct Case {
        std::int64_t ms;
        const char* name;
    };
    // The number is the time in seconds rounded up and held between 1 and 10. So 1000 ms is still
    // 1, 1001 ms is 2, 2500 ms is 3, and everything above 9000 ms shares 10. A negative time
    // counts as 1.
    const Case cases[] = {{-20, "fir_init_1"}, {0, "fir_init_1"},     {1000, "fir_init_1"}, {1001, "fir_init_2"},
                          {2500, "fir_init_3"}, {9000, "fir_init_9"}, {9001, "fir_init_10"}, {600000, "fir_init_10"}};
    for (const Case& c : cases) EXPECT_EQ(FIRhelper::TimingEventName("init", c.ms), c.name) << c.ms;
}

TEST_F(FIRhelperStartUpTest, StartUpFetchesOnceAndDeliversTheWaitingCallsInOrder) {
    FIRhelper::logEvent("before_creation");
    FIRhelper* fir = Create();
    EXPECT_TRUE(FIRhelper::listWaitLog.empty()) << "calls before creation are dropped";
    FIRhelper::logEvent("first");
    FIRhelper::setUserProperty("country", "VN");
    FIRhelper::logEvent("second");
    // Only 48 ms pass here, which is too short for the dependency check, so the calls above are
    // still waiting.
    Run(3);
    EXPECT_EQ(fir->statusInitFir, 0) << "the dependency check takes time";
    Run(120);

    EXPECT_EQ(fir->statusInitFir, 1);
    // The whole list is compared, so a second fetch or a step out of order fails here. The 0 is
    // the cache age passed to the fetch.
    EXPECT_EQ(remote.calls(), (std::vector<std::string>{"check dependencies", "initialize", "subscribe /topics/all",
                                                       "fetch 0", "activate"}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(FIRhelper::kKeyEnablePush, -1), 1);
    const std::vector<std::string> names = service.EventNames();
    ASSERT_GE(names.size(), 6u);
    // The client's own timing and login events precede the waiting ones, which keep their order.
    // The user property queued between them shows up in its own list below.
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4),
              (std::vector<std::string>{"fir_init_1", "login", "first", "second"}));
    ASSERT_EQ(service.userProperties().size(), 1u);
    EXPECT_EQ(service.userProperties()[0], (std::pair<std::string, std::string>{"country", "VN"}));
    // The fetch answers after half a second, activation a tenth later.
    EXPECT_EQ(names[4], "fir_init_fetch_1");
    EXPECT_EQ(names[5], "fir_rm_fetch_1");
    EXPECT_EQ(seen, (std::vector<std::string>{"remote data done", "CBGetconfig"}));
    EXPECT_EQ(FIRhelper::isFetchConfig, 1);
    // The type of the default selects the type of the answer, and -1 would mean that the key is
    // not set.
    EXPECT_EQ(FIRhelper::FirConfigGet("cf_level_unlock_bottom_bar_win", std::int64_t{-1}), 3);
    EXPECT_EQ(FIRhelper::FirConfigGet("unset", std::string("d")), "d");

    // The push token came on the client's thread and is kept once the main thread has taken it.
    remote.WaitForNotices();
    // Waiting ensures that the token has been delivered on the other thread. The frame then lets
    // the main thread take it, and without it the field could still be empty.
    Run(1);
    EXPECT_EQ(fir->gcm_id, SimulatedRemoteConfig::kDefaultToken);
    EXPECT_EQ(engine::PlayerPrefs::GetString(FIRhelper::kKeyGcmId, ""), SimulatedRemoteConfig::kDefaultToken);
}

TEST_F(FIRhelperStartUpTest, TheGameKeysOfTheActivationReachTheirConsumers) {
    Create();
    Run(120);
    EXPECT_EQ(engine::PlayerPrefs::GetString(BarController::kKeyValueGoldWin, ""), "[4, 6, 9, 6, 4]");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(BarController::kKeyLevelUnlockBottomBarWin, -1), 3);
    EXPECT_FALSE(ConfigManager::CF_EnableIsland()) << "a flag is on only for 1";
    // HasKey is asked because the value 0 alone might not tell a stored zero from a key that was
    // never written.
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(ConfigManager::kKeyLevelUnlockPinFreeze)) << "0 is stored";
    EXPECT_EQ(ConfigManager::CF_LevelUnlockPinFreeze(), 0);
}

TEST_F(FIRhelperStartUpTest, AClientThatCannotFetchKeepsEveryStoredValue) {
    struct Case {
        const char* name;
        SimulatedRemoteConfig::FetchScript script;
        bool offline;
        const char* line;
    };
    // An empty line means that no message is expected: a fetch that never completes gives no
    // answer to log, whereas Pending is an answer without success.
    const Case cases[] = {
        {"failure", SimulatedRemoteConfig::FetchScript::Fail, false, "travok: fir fetch not success status=Failure"},
        {"pending", SimulatedRemoteConfig::FetchScript::Pending, false, "travok: fir fetch not success status=Pending"},
        {"never", SimulatedRemoteConfig::FetchScript::NeverComplete, false, ""},
        {"offline", SimulatedRemoteConfig::FetchScript::Normal, true, "travok: fir fetch not success status=Failure"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new launch, so the client is installed and the signals are
        // subscribed again after it.
        sandbox.Relaunch();
        platform::services::RemoteConfig::Install(&remote);
        // Differs from the [4, 6, 9, 6, 4] in the remote file, so an overwrite would be noticed.
        BarController::CF_X2ValueGoldWin("[2, 2, 2]");
        remote.ScriptFetch(c.script);
        // Nothing sets the source back, so a case added after the offline one would run without
        // remote values too.
        if (c.offline) remote.SetSource("");
        WatchSignals();
        engine::LogCapture log;
        FIRhelper* fir = Create();
        Run(120);
        // The client itself became ready; a failed fetch does not undo that.
        EXPECT_EQ(fir->statusInitFir, 1);
        EXPECT_TRUE(seen.empty()) << "no parser runs";
        EXPECT_EQ(engine::PlayerPrefs::GetString(BarController::kKeyValueGoldWin, ""), "[2, 2, 2]");
        if (*c.line) {
            EXPECT_TRUE(log.Contains(c.line));
        }
        // The key is in the remote file for most cases, but without an activation the getter still
        // answers with the default.
        EXPECT_EQ(FIRhelper::FirConfigGet("cf_x2_value_gold_win", std::string("d")), "d");
    }
}

TEST_F(FIRhelperStartUpTest, AnUnavailableClientIsNeverInitialisedAndTheCallsKeepWaiting) {
    remote.ScriptDependency(platform::services::DependencyStatus::UnavailableOther);
    engine::LogCapture log;
    FIRhelper* fir = Create();
    FIRhelper::logEvent("waiting");
    Run(120);
    EXPECT_EQ(fir->statusInitFir, 0);
    // The check is the last call, so there was no initialisation, subscription or fetch after it.
    EXPECT_EQ(remote.calls(), (std::vector<std::string>{"check dependencies"}));
    EXPECT_TRUE(service.events().empty());
    // The event is neither sent nor dropped, it stays in the waiting list.
    EXPECT_EQ(FIRhelper::listWaitLog.size(), 1u);
    EXPECT_TRUE(log.Contains("travok: fir Could not resolve all dependencies: UnavailableOther"));
}

} // namespace
