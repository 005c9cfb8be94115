// The timed events' side of the asset manager: pre-spawned popups cleared at
// each level start, the asset check, and the download of an event's label.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/recording_log.h"
#include "core/GameEvent.h"
#include "engine/assets/Addressables.h"
#include "engine/device/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "online/UserData.h"
#include "sdk/ILogEvent.h"
#include "sdk/LogEventManager.h"
#include "tests/game/level_data/addressable_manager_world.h"

using namespace addrtest;
using engine::PlayerPrefs;

namespace {


// Defaults describe an event that takes part in pre-spawning: caching on and a label present. The
// braces fill EventSpec by position, so the order here must stay that of its fields. Pass
// std::nullopt as the label for an event that has none.
EventSpec Event(EEventConfig kind, std::vector<std::string> popups, bool cache = true,
                std::optional<std::string> label = "event_art") {
    return {kind, std::move(popups), cache, std::move(label)};
}

// Adds a view of the live cached popups and a store of analytics records to the shared world.
// Objects made here go into owned_, so the base TearDown destroys them while records_ still
// exists.
class AddressableEventsTest : public AddressableWorld {
protected:
    // Lists just the entries whose popup is live. Its size therefore serves as the stop condition
    // of the RunUntil loops, which wait for spawns to finish rather than for names to be entered.
    std::vector<std::string> Cached(UIManager* ui) const {
        std::vector<std::string> names;
        for (const auto& [name, popup] : ui->ListPopupCached)
            if (popup) names.push_back(name);
        return names;
    }

    // Routes what the manager logs into records_, so a test can count and read the records. Tests
    // clear records_ before each step they measure.
    zentrik::sdk::LogEventManager* AddAnalytics() {
        engine::GameObject* go = engine::GameObject::Create("LogEventManager");
        owned_.push_back(go);
        auto* manager = go->AddComponent<zentrik::sdk::LogEventManager>();
        KeepRecordsOnly(*manager, records_);
        return manager;
    }

    std::vector<zentrik::sdk::ObjectLog> records_;
};

} // namespace

TEST_F(AddressableEventsTest, PopupsOfEveryCachingEventArePreSpawnedAndClearedAtLevelStart) {
    UIManager* ui = MakeUI();
    // One event for each way of being left out: Event_Pinata has caching off, Event_Lava_Quest has
    // no label and Event_Team_Battle names no popup. That leaves two names from Event_Sky_Race and
    // one from Event_Golden, three in all.
    MakeEvents({Event(EEventConfig::Event_Sky_Race, {"RacePopup", "RaceInfoPopup"}),
                Event(EEventConfig::Event_Pinata, {"RacePopup"}, /*cache=*/false),
                Event(EEventConfig::Event_Lava_Quest, {"RaceInfoPopup"}, true, std::nullopt),
                Event(EEventConfig::Event_Team_Battle, {}),
                Event(EEventConfig::Event_Golden, {"GoldenPopup"})});
    AddressableManager* manager = MakeManager();
    engine::LogCapture log;
    manager->PreloadAssetsPopup();
    // Both caching events with a label and popups count, each name once.
    EXPECT_EQ(manager->popups, (std::vector<std::string>{"RacePopup", "RaceInfoPopup", "GoldenPopup"}));
    EXPECT_TRUE(log.Contains("Event_Pinata IsCachePopup False"));
    // The name list is complete as soon as the preload returns, but the popups themselves arrive
    // over later frames, so the engine has to run before the cache is inspected.
    engine_.RunUntil([&] { return Cached(ui).size() == 3; }, 20);
    // The cache is walked in name order, while manager->popups keeps the order of the events.
    // RaceInfoPopup comes before RacePopup here because 'I' sorts before 'P'.
    EXPECT_EQ(Cached(ui), (std::vector<std::string>{"GoldenPopup", "RaceInfoPopup", "RacePopup"}));
    // Taken now because the level start empties the cache, after which the object can't be looked
    // up by name. The Ref turns false once the object is destroyed.
    const engine::Ref<engine::GameObject> race(ui->ListPopupCached.at("RacePopup")->gameObject());
    EXPECT_FALSE(race->activeSelf());

    // Popups also journal PreloadAssets, so earlier entries are dropped to let the exact
    // comparison below cover the level start alone.
    Journal().clear();
    GameEvent::OnStartLevel.Raise(12, 0, EGameMode::Classic);
    EXPECT_TRUE(log.Contains("StartLevel"));
    // The releases follow the order of manager->popups, not the name order of the cache.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"RacePopup.ReleasedAssets", "RaceInfoPopup.ReleasedAssets",
                                                   "GoldenPopup.ReleasedAssets"}));
    EXPECT_TRUE(manager->popups.empty());
    EXPECT_TRUE(ui->ListPopupCached.empty());
    // The cache is already empty, but the object is checked only after a step, which gives a
    // deferred destruction the chance to take effect.
    engine_.Step();
    EXPECT_FALSE(race);

    // The next preload spawns them again; a level start with nothing spawned clears nothing.
    manager->PreloadAssetsPopup();
    engine_.RunUntil([&] { return Cached(ui).size() == 3; }, 20);
    EXPECT_EQ(Cached(ui).size(), 3u);
    manager->ClearPopupCache();
    Journal().clear();
    // The call two lines up released everything and emptied the list, so this one finds no name to
    // work through and must not release a popup twice.
    manager->ClearPopupCache();
    EXPECT_TRUE(Journal().empty());
}

TEST_F(AddressableEventsTest, LevelStartSkipsNamesWithoutALivePopupAndStopsListeningWhenDestroyed) {
    UIManager* ui = MakeUI();
    // NoSuchPopup is not in the UI manager's table, so it is listed but gets no popup. That is why
    // the wait below stops at one cached popup, not two.
    MakeEvents({Event(EEventConfig::Event_Sky_Race, {"RacePopup", "NoSuchPopup"})});
    AddressableManager* manager = MakeManager();
    manager->PreloadAssetsPopup();
    engine_.RunUntil([&] { return Cached(ui).size() == 1; }, 20);
    // The cached popup was destroyed by someone else.
    engine::Object::DestroyImmediate(ui->ListPopupCached.at("RacePopup")->gameObject());
    // Both names now lack a live popup: one was destroyed, the other was not spawned. The level
    // start has to pass over both without a ReleasedAssets call and still empty the list.
    Journal().clear();
    GameEvent::OnStartLevel.Raise(1, 0, EGameMode::Classic);
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(manager->popups.empty());

    // Puts a name back so that a handler still subscribed after the destruction would have
    // something to clear, and would log StartLevel as it did in the test above.
    manager->popups = {"RacePopup"};
    engine::Object::DestroyImmediate(manager->gameObject());
    engine::LogCapture log;
    GameEvent::OnStartLevel.Raise(2, 0, EGameMode::Classic);
    EXPECT_FALSE(log.Contains("StartLevel"));
}

TEST_F(AddressableEventsTest, AssetCheckRunsOnceAtATimeAndCountsEveryEventAsPresent) {
    MakeEvents({Event(EEventConfig::Event_Sky_Race, {}), Event(EEventConfig::Event_Golden_2, {})});
    AddressableManager* manager = MakeManager();
    // Each check gets its own host, so two routines can overlap. A routine runs up to its first
    // wait as soon as it is started, which is why the flag and the log lines can be checked before
    // any frame.
    RoutineHost* first = Host();
    RoutineHost* second = Host();
    engine::LogCapture log;
    first->Run(manager->CheckDownloadAssetsEvent());
    second->Run(manager->CheckDownloadAssetsEvent());
    EXPECT_TRUE(manager->isCheckingDownload);
    EXPECT_TRUE(log.Contains("CheckDownloadAssetsEvent is already running, skip."));
    EXPECT_TRUE(log.Contains("Event_Golden_2 HasDownloadAssets True"));
    engine_.RunUntil([&] { return first->finished; }, 5);
    EXPECT_TRUE(first->finished);
    EXPECT_FALSE(manager->isCheckingDownload);
    // This event is not among the two created above, so the answer doesn't depend on the event
    // being known to the hub.
    EXPECT_TRUE(manager->HasDownloadAssetsEvent(EEventConfig::Event_Ocean_Odyssey));

    // A check whose routine is stopped half-way does not block the next one.
    RoutineHost* stopped = Host();
    stopped->Run(manager->CheckDownloadAssetsEvent());
    EXPECT_TRUE(manager->isCheckingDownload);
    // Destroying the host drops the routine in the middle, so its last lines do not run. The flag
    // must be reset on that path too, or each later check would be skipped as already running.
    engine::Object::DestroyImmediate(stopped->gameObject());
    EXPECT_FALSE(manager->isCheckingDownload);
}

TEST_F(AddressableEventsTest, DownloadOfAnEventLabelRecordsItsOutcome) {
    // A label is a folder under the remote root. golden_art therefore exists with one file, while
    // missing_art has no folder and its download fails.
    WriteFile(remote() / "golden_art" / "bg.png", "png");
    AddAnalytics();
    AddressableManager* manager = MakeManager();
    AddressableManager::CF_EnableLogRequestAssets(1);
    struct Case {
        const char* label;
        int stored;
    };
    // Both cases write the same key, so the failure must overwrite the 1 of the success with 0.
    // The default of -1 tells an unwritten key from a stored 0.
    for (const Case& c : {Case{"golden_art", 1}, Case{"missing_art", 0}}) {
        SCOPED_TRACE(c.label);
        records_.clear();
        RoutineHost* host = Host();
        host->Run(manager->CheckDownloadDependencies(EEventConfig::Event_Golden, c.label));
        engine_.RunUntil([&] { return host->finished; }, 10);
        ASSERT_TRUE(host->finished);
        EXPECT_EQ(PlayerPrefs::GetInt("has_download_assetsEvent_Golden", -1), c.stored);
        ASSERT_EQ(records_.size(), 1u);
        const auto& log = records_[0].log;
        EXPECT_EQ(log["eventName"], "request_assets");
        EXPECT_EQ(log["eventData"]["name"], "Event_Golden");
        EXPECT_EQ(log["eventData"]["is_load"], c.stored);
        EXPECT_TRUE(log["eventData"]["request_time"].is_number());
        // The download handle has to be given back after a failure as well as after a success.
        EXPECT_EQ(engine::Addressables::LiveHandleCount(), baseHandles_);
    }
    EXPECT_TRUE(engine::Addressables::IsLabelCached("golden_art"));

    // Offline: one warning, nothing written or sent.
    PlayerPrefs::DeleteKey("has_download_assetsEvent_Golden");
    records_.clear();
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    engine::LogCapture log;
    RoutineHost* host = Host();
    // This label was downloaded above and is still cached, so the missing network alone stops the
    // routine.
    host->Run(manager->CheckDownloadDependencies(EEventConfig::Event_Golden, "golden_art"));
    engine_.RunUntil([&] { return host->finished; }, 5);
    EXPECT_TRUE(log.Contains("No internet connection."));
    EXPECT_FALSE(PlayerPrefs::HasKey("has_download_assetsEvent_Golden"));
    EXPECT_TRUE(records_.empty());
}

TEST_F(AddressableEventsTest, RequestEventIsSentOnlyWhenSwitchedOnWithOne) {
    AddAnalytics();
    AddressableManager* manager = MakeManager();
    // The value 1 comes last on purpose: the checks after the loop read the record this pass
    // leaves in records_. The switch is not a plain non-zero test, since 2 and -1 send nothing.
    for (int value : {0, 2, -1, 1}) {
        SCOPED_TRACE(value);
        records_.clear();
        AddressableManager::CF_EnableLogRequestAssets(value);
        manager->LogRequestAssets("Event_Pinata", 0.5f, false);
        ASSERT_EQ(records_.size(), value == 1 ? 1u : 0u);
    }
    EXPECT_EQ(records_[0].log["eventData"]["is_load"], 0);
    EXPECT_FLOAT_EQ(records_[0].log["eventData"]["request_time"].get<float>(), 0.5f);
}

TEST_F(AddressableEventsTest, SyncResetsEveryEventsDownloadFlag) {
    MakeEvents({Event(EEventConfig::Event_Sky_Race, {}), Event(EEventConfig::Event_Cube_Blast, {})});
    AddressableManager* manager = MakeManager();
    manager->SetDownloadAssetsEvent(EEventConfig::Event_Sky_Race, true);
    manager->SetDownloadAssetsEvent(EEventConfig::Event_Cube_Blast, true);
    EXPECT_EQ(PlayerPrefs::GetInt("has_download_assetsEvent_Sky_Race", -1), 1);
    // Sending leaves the flags as they are; receiving, two lines down, is what resets them. They
    // are then stored as 0 rather than deleted, because a deleted key would read as -1.
    manager->SendSyncData(UserData{});
    EXPECT_EQ(PlayerPrefs::GetInt("has_download_assetsEvent_Cube_Blast", -1), 1);
    manager->OnSyncData(UserData{});
    EXPECT_EQ(PlayerPrefs::GetInt("has_download_assetsEvent_Sky_Race", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("has_download_assetsEvent_Cube_Blast", -1), 0);
}
