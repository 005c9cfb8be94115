// Loading templates ahead of need, releasing them when the context changes,
// and pre-spawning kept popups.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/core/Log.h"
#include "tests/game/ui/ui_manager_fixture.h"

using namespace uitest;
using engine::Addressables;
using engine::AsyncOperationStatus;
using Calls = std::vector<std::string>;

namespace {
// The map is ordered by name, so expected lists are alphabetical: SettingsPopup comes before
// ShopPopup although its row comes later.
std::vector<std::string> Keys(const std::map<std::string, engine::AddressablesHandle, std::less<>>& handles) {
    std::vector<std::string> keys;
    for (const auto& [name, handle] : handles) keys.push_back(name);
    return keys;
}
} // namespace

TEST_F(UIManagerTest, PreloadUILoadsTheKeptTemplatesThenLetsTheSplashGo) {
    engine::LogCapture log;
    int done = 0;
    // No frame runs inside this call, so the checks that follow see the loads started but not
    // finished.
    manager_->PreloadUI([&] { ++done; });
    // The kept rows only: the popups started, the screens awaited.
    EXPECT_EQ(Keys(manager_->popupPreloadHandles), (std::vector<std::string>{"SettingsPopup", "ShopPopup"}));
    EXPECT_EQ(Keys(manager_->screenPreloadHandles), (std::vector<std::string>{"MenuScreen"}));
    EXPECT_TRUE(log.Contains("Preloading popup ShopPopup"));
    EXPECT_TRUE(log.Contains("UIManager: PreloadHandleScreen_MenuScreen"));
    // The awaited screen load is still pending, and it holds back both the callback and the splash
    // flag.
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(SplashLoadingCtr::WaitUIState);

    engine_.RunUntil([&] { return done > 0; }, 10);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(SplashLoadingCtr::WaitUIState);
    EXPECT_TRUE(log.Contains("Check Done UI False"));
    EXPECT_EQ(manager_->screenPreloadHandles.at("MenuScreen").Status(), AsyncOperationStatus::Succeeded);
    EXPECT_NE(manager_->ShowScreen<MenuScreen>(), nullptr);
    // The popup loads were started without being awaited, yet by the time the callback has run
    // this template can be shown as well.
    EXPECT_NE(manager_->ShowPopup<ShopPopup>(), nullptr);
}

TEST_F(UIManagerTest, ContextPreloadStartsEachLoadOnce) {
    engine::LogCapture log;
    // Counted before the first preload. Two of the three popup rows name Ingame, so two new
    // handles are expected.
    const std::size_t before = Addressables::LiveHandleCount();
    manager_->PreloadHandlePopupInScreen(EScreenName::Ingame);
    EXPECT_EQ(Keys(manager_->popupPreloadHandles), (std::vector<std::string>{"RewardPopup", "ShopPopup"}));
    EXPECT_EQ(Addressables::LiveHandleCount(), before + 2);

    // Loading or loaded names and names without a row start nothing.
    manager_->PreloadHandlePopupInScreen(EScreenName::Main);
    // Main names only ShopPopup, which is already loading, so neither this call nor the one before
    // it may add a handle.
    manager_->PreloadHandlePopup({"ShopPopup", "NoSuchPopup"});
    manager_->PreloadHandleScreen({"NoSuchScreen"});
    engine_.Step();
    // By now a frame has passed and RewardPopup is loaded rather than loading, which covers the
    // other half of the rule.
    manager_->PreloadHandlePopup({"RewardPopup"});
    EXPECT_EQ(Addressables::LiveHandleCount(), before + 2);
    // These plain forms skip unknown names silently, unlike the awaited screen form, which logs
    // them.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_FALSE(log.Contains("NoSuch"));
    int preloadingLines = 0;
    // Searching backwards from position 0 can match only at the start of the line, so this adds
    // one for each line with that prefix.
    for (const auto& line : log.Lines()) preloadingLines += line.text.rfind("Preloading popup ", 0) == 0;
    EXPECT_EQ(preloadingLines, 2);
}

TEST_F(UIManagerTest, ScreenPreloadAwaitsEveryNamedLoadAndSkipsUnknownNames) {
    engine::LogCapture log;
    manager_->PreloadHandleScreen({"LevelScreen"});  // already loading: awaited, not restarted
    // Counted after LevelScreen's load has started, so of the three names below MenuScreen alone
    // adds a handle, giving before + 1.
    const std::size_t before = Addressables::LiveHandleCount();
    host_->Run(manager_->PreloadHandleScreenAsync({"LevelScreen", "Nowhere", "MenuScreen"}));
    EXPECT_FALSE(host_->finished);
    engine_.RunUntil([this] { return host_->finished; }, 10);
    ASSERT_TRUE(host_->finished);
    EXPECT_EQ(Addressables::LiveHandleCount(), before + 1);
    // The Vietnamese text says that no AssetReference was found for the screen. The unknown name
    // stands between two known ones, so this also shows that the routine carries on past it.
    EXPECT_TRUE(log.Contains("Không tìm thấy AssetReference cho screen Nowhere"));
    EXPECT_TRUE(log.Contains("UIManager: PreloadHandleScreen_MenuScreen"));
    // The capture began before the first preload, so this also shows that the plain form writes no
    // such line.
    EXPECT_FALSE(log.Contains("UIManager: PreloadHandleScreen_LevelScreen"));
    for (const char* name : {"LevelScreen", "MenuScreen"})
        EXPECT_EQ(manager_->screenPreloadHandles.at(name).Status(), AsyncOperationStatus::Succeeded) << name;

    // Nothing to wait for: done at once.
    host_->Run(manager_->PreloadHandleScreenAsync({}));
    // True without a frame having run, since an empty list gives the routine nothing to suspend
    // on.
    EXPECT_TRUE(host_->finished);

    // The kept screens' forms.
    manager_->ReleaseAllHandleScreens();
    RunToEnd(manager_->PreloadScreenCacheHandleAsync());
    EXPECT_EQ(Keys(manager_->screenPreloadHandles), (std::vector<std::string>{"MenuScreen"}));
}

TEST_F(UIManagerTest, ReleaseKeepsTheKeptRowsAndLeavesInstancesUsable) {
    manager_->PreloadHandlePopup({"RewardPopup", "ShopPopup", "SettingsPopup"});
    manager_->PreloadHandleScreen({"MenuScreen", "LevelScreen"});
    // A handle put into the map by hand under a name no row has. The release cannot find a keep
    // flag for it and must treat it as not kept.
    manager_->screenPreloadHandles["Orphan"] =
        Addressables::LoadAssetAsync<engine::Prefab>(engine::AssetReference("tpl_menu"));  // no row
    engine_.Step();
    RewardPopup* reward = manager_->ShowPopup<RewardPopup>();
    LevelScreen* level = manager_->ShowScreen<LevelScreen>();
    ASSERT_NE(reward, nullptr);
    ASSERT_NE(level, nullptr);

    const std::size_t before = Addressables::LiveHandleCount();
    // A copy, because the release erases the map's entry. The copy must become invalid too, which
    // shows that the load itself was released.
    const engine::AddressablesHandle rewardHandle = manager_->popupPreloadHandles.at("RewardPopup");
    engine::LogCapture log;
    manager_->ReleaseAllHandlePopups();
    manager_->ReleaseAllHandleScreens();
    EXPECT_EQ(Keys(manager_->popupPreloadHandles), (std::vector<std::string>{"SettingsPopup", "ShopPopup"}));
    EXPECT_EQ(Keys(manager_->screenPreloadHandles), (std::vector<std::string>{"MenuScreen"}));
    // The three released are RewardPopup, LevelScreen and Orphan; the three with a kept row
    // remain.
    EXPECT_EQ(Addressables::LiveHandleCount(), before - 3);
    EXPECT_FALSE(rewardHandle.IsValid());
    EXPECT_TRUE(log.Contains("UIManager: ReleaseAllHandleScreens_LevelScreen"));
    EXPECT_TRUE(log.Contains("UIManager: ReleaseAllHandleScreens_Orphan"));
    EXPECT_FALSE(log.Contains("ReleaseAllHandleScreens_MenuScreen"));

    // Live instances stay; a new one needs a new load.
    EXPECT_EQ(manager_->ShowPopup<RewardPopup>(), reward);
    reward->Hide();
    // Hiding took the popup out of the live list, it was never cached, and its template is gone,
    // so no source for a window is left.
    EXPECT_EQ(manager_->ShowPopup<RewardPopup>(), nullptr);
    EXPECT_EQ(manager_->CurrentScreen.get(), level);
    EXPECT_TRUE(level->gameObject()->activeSelf());
}

TEST_F(UIManagerTest, PreSpawnedPopupWaitsHiddenForItsFirstShow) {
    RunToEnd(manager_->PreSpawnPopupAsync({"RewardPopup", "NoRow"}));
    ASSERT_TRUE(host_->finished);
    ASSERT_EQ(manager_->ListPopupCached.count("RewardPopup"), 1u);
    // The cache holds the popup under its base type, so the test casts it back to compare it with
    // what ShowPopup returns.
    auto* reward = dynamic_cast<RewardPopup*>(manager_->ListPopupCached.at("RewardPopup").get());
    const engine::Ref<engine::Component> rewardAlive(reward);
    ASSERT_NE(reward, nullptr);
    // No Initialize yet: a pre-spawned popup is built and preloaded, but its set-up waits for the
    // first show.
    EXPECT_EQ(TakeJournal(), (Calls{"RewardPopup.PreloadAssets"}));
    EXPECT_TRUE(reward->isCache);  // kept, although its template says otherwise
    EXPECT_FALSE(reward->gameObject()->activeSelf());
    EXPECT_EQ(reward->gameObject()->name(), "RewardPopup");
    EXPECT_EQ(reward->gameObject()->parent(), popupHolder_.go());
    // The live list takes in popups when they are shown, so a waiting one appears in the cache
    // alone.
    EXPECT_TRUE(manager_->listPopupExist.empty());

    // Pre-spawning it again only preloads again.
    RunToEnd(manager_->PreSpawnPopupAsync({"RewardPopup"}));
    EXPECT_EQ(TakeJournal(), (Calls{"RewardPopup.PreloadAssets"}));

    EXPECT_EQ(manager_->ShowPopup<RewardPopup>(), reward);
    // Initialised inside its first Show (through Setup), and not preloaded again.
    EXPECT_EQ(TakeJournal(), (Calls{"RewardPopup.Show", "RewardPopup.Initialize"}));
    EXPECT_EQ(manager_->listPopupExist.size(), 1u);
    reward->Hide();
    engine_.Step();
    // Its template sets isCache to false, so a hide followed by a frame would destroy it had the
    // pre-spawn not marked it as kept.
    EXPECT_TRUE(Exists(rewardAlive));
}

TEST_F(UIManagerTest, PreSpawnStopsAtAFailedLoadAndDropsIt) {
    manager_->PopupRefs.push_back({"BrokenPopup", engine::AssetReference("tpl_missing"), true, {}});
    engine::LogCapture log;
    // The broken name comes first on purpose: names are handled in order, so ShopPopup must not be
    // reached once that load fails.
    RunToEnd(manager_->PreSpawnPopupAsync({"BrokenPopup", "ShopPopup"}));
    ASSERT_TRUE(host_->finished);
    EXPECT_TRUE(log.Contains("pre-spawning stopped at BrokenPopup"));
    EXPECT_EQ(manager_->ListPopupCached.count("ShopPopup"), 0u);
    // The failed handle must leave the map, or the second attempt below would find it instead of
    // starting a new load.
    EXPECT_EQ(manager_->popupPreloadHandles.count("BrokenPopup"), 0u);
    EXPECT_TRUE(popupHolder_.go()->children().empty());

    // Supplies the missing key, so the unchanged row now loads. The cache is keyed by row name, so
    // BrokenPopup and ShopPopup get separate entries although both windows are of class ShopPopup.
    RegisterWindow<ShopPopup>("tpl_missing", true);
    RunToEnd(manager_->PreSpawnPopupAsync({"BrokenPopup", "ShopPopup"}));
    EXPECT_EQ(manager_->ListPopupCached.count("BrokenPopup"), 1u);
    EXPECT_EQ(manager_->ListPopupCached.count("ShopPopup"), 1u);
}
