// Showing popups and screens through the UI manager: new against reused
// instances, the order of the virtual calls, stacking, and what happens when
// a window cannot be shown.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/ui/FindChild.h"
#include "tests/game/ui/ui_manager_fixture.h"

using namespace uitest;
using Calls = std::vector<std::string>;

TEST_F(UIManagerTest, InitializeHidesTheBlockerAndMatchesScalersToTheScreenShape) {
    struct Case {
        int width, height;
        float match;
    };
    // The first shape has the canvas's own proportions, 1080 / 1920 = 0.5625, and expects 0,
    // matching by width. The second is wider, 1536 / 2048 = 0.75, and expects 1, matching by
    // height.
    for (const Case& c : {Case{1080, 1920, 0.0f}, Case{1536, 2048, 1.0f}}) {
        SCOPED_TRACE(c.width);
        engine::Screen::SetResolution(c.width, c.height, true);
        // Switched on first, so finding the blocker hidden afterwards proves that Initialize hid
        // it.
        manager_->SetBlockUI(true);
        manager_->Initialize();
        EXPECT_FALSE(blocker_.go()->activeSelf());
        EXPECT_EQ(root_.Get<engine::CanvasScaler>()->matchWidthOrHeight(), c.match);
    }
    // The resolution is global, so it is put back for the tests that run later.
    engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight, true);

    manager_->SetBlockUI(true);
    EXPECT_TRUE(blocker_.go()->activeSelf());
    manager_->SetBlockUI(false);
    EXPECT_FALSE(blocker_.go()->activeSelf());

    // Initialising again does not double the handlers.
    EXPECT_EQ(PopupUI::OnDestroyPopup.SubscriberCount(), 1u);
    EXPECT_EQ(ScreenUI::OnDestroyScreen.SubscriberCount(), 1u);
}

TEST_F(UIManagerTest, NewPopupIsInitialisedPreloadedAndShownOnTop) {
    LoadPopups({"RewardPopup"});
    std::vector<PopupUI*> shown;
    const engine::EventToken token = PopupUI::OnShow.Subscribe([&](PopupUI* p) { shown.push_back(p); });

    RewardPopup* popup = manager_->ShowPopup<RewardPopup>();
    // Unsubscribed before the ASSERT below, which leaves the test when it fails. The static event
    // would otherwise keep a handler that refers to a local list that is gone.
    PopupUI::OnShow.Unsubscribe(token);

    ASSERT_NE(popup, nullptr);
    // The order matters to a popup: it has its manager and its assets requested before it is asked
    // to show.
    EXPECT_EQ(TakeJournal(), (Calls{"RewardPopup.Initialize", "RewardPopup.PreloadAssets", "RewardPopup.Show"}));
    EXPECT_EQ(popup->gameObject()->name(), "RewardPopup");
    EXPECT_EQ(popup->gameObject()->parent(), popupHolder_.go());
    EXPECT_EQ(TopPopup(), popup->gameObject());
    EXPECT_TRUE(popup->isShowing());
    EXPECT_TRUE(popup->gameObject()->activeInHierarchy());
    EXPECT_EQ(popup->uiManager.get(), manager_);
    EXPECT_EQ(shown, (std::vector<PopupUI*>{popup}));
    ASSERT_EQ(manager_->listPopupExist.size(), 1u);
    EXPECT_EQ(manager_->listPopupExist[0].get(), popup);
    EXPECT_TRUE(manager_->ListPopupCached.empty());  // not marked for caching
}

TEST_F(UIManagerTest, PopupIsShownOnlyOnceItsTemplateHasLoaded) {
    engine::LogCapture log;
    // Three states of a template are tried in turn: not requested, requested but not ready, and
    // loaded. The first two give null.
    EXPECT_EQ(manager_->ShowPopup<RewardPopup>(), nullptr);  // never asked for
    manager_->PreloadHandlePopup({"RewardPopup"});
    EXPECT_EQ(manager_->ShowPopup<RewardPopup>(), nullptr);  // still loading
    // A popup that is not ready is an ordinary answer and is not logged, while a screen in the
    // same position writes a warning.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
    EXPECT_TRUE(popupHolder_.go()->children().empty());

    engine_.Step();
    EXPECT_NE(manager_->ShowPopup<RewardPopup>(), nullptr);
}

TEST_F(UIManagerTest, CachedPopupIsReusedWithShowAlone) {
    LoadPopups({"ShopPopup"});
    ShopPopup* first = manager_->ShowPopup<ShopPopup>();
    // The reference is taken while the popup is surely alive. It turns false when the object is
    // destroyed, whereas the raw pointer could not tell.
    const engine::Ref<engine::Component> firstAlive(first);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(manager_->ListPopupCached.at("ShopPopup").get(), first);
    first->Hide();
    // A frame runs so that a destruction requested by Hide would have taken effect before the next
    // check.
    engine_.Step();

    ASSERT_TRUE(Exists(firstAlive));
    EXPECT_FALSE(first->gameObject()->activeSelf());
    // GetPopup also finds hidden popups, while GetPopupActive answers only with one that is
    // showing.
    EXPECT_EQ(manager_->GetPopup<ShopPopup>(), first);  // hidden, still live
    EXPECT_EQ(manager_->GetPopupActive<ShopPopup>(), nullptr);
    TakeJournal();

    EXPECT_EQ(manager_->ShowPopup<ShopPopup>(), first);
    // Neither Initialize nor PreloadAssets is repeated for a cached popup, so set-up that must
    // happen on every opening belongs in Show.
    EXPECT_EQ(TakeJournal(), (Calls{"ShopPopup.Show"}));
    EXPECT_EQ(first->initializeCount, 1);
    EXPECT_EQ(manager_->GetPopupActive<ShopPopup>(), first);
    // Showing it again must not add a second entry for the same popup.
    EXPECT_EQ(manager_->listPopupExist.size(), 1u);
}

TEST_F(UIManagerTest, PopupNotCachedIsANewInstanceAfterItHid) {
    LoadPopups({"RewardPopup"});
    RewardPopup* first = manager_->ShowPopup<RewardPopup>();
    const engine::Ref<engine::Component> firstAlive(first);
    ASSERT_NE(first, nullptr);
    first->Hide();
    // The list lets go of the popup within Hide itself, although the object lives on until the
    // frame ends.
    EXPECT_TRUE(manager_->listPopupExist.empty());
    engine_.Step();  // destruction takes effect at the end of the frame
    EXPECT_FALSE(Exists(firstAlive));
    TakeJournal();

    RewardPopup* second = manager_->ShowPopup<RewardPopup>();
    ASSERT_NE(second, nullptr);
    // The count is checked rather than the address, because a new popup could be given the memory
    // of the destroyed one.
    EXPECT_EQ(second->initializeCount, 1);
    EXPECT_EQ(TakeJournal(), (Calls{"RewardPopup.Initialize", "RewardPopup.PreloadAssets", "RewardPopup.Show"}));
    EXPECT_EQ(popupHolder_.go()->children().size(), 1u);
}

TEST_F(UIManagerTest, TheLastShownPopupIsOnTopAndShowingAgainMakesNoSecondOne) {
    LoadPopups({"RewardPopup", "ShopPopup"});
    RewardPopup* reward = manager_->ShowPopup<RewardPopup>();
    ShopPopup* shop = manager_->ShowPopup<ShopPopup>();
    ASSERT_NE(reward, nullptr);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(TopPopup(), shop->gameObject());

    // Found again in the live list (not cached) or in the cache.
    EXPECT_EQ(manager_->ShowPopup<RewardPopup>(), reward);
    EXPECT_EQ(TopPopup(), reward->gameObject());
    EXPECT_EQ(manager_->ShowPopup<ShopPopup>(), shop);
    EXPECT_EQ(TopPopup(), shop->gameObject());
    // Two popups were shown twice each, and there are still two objects and two list entries.
    EXPECT_EQ(popupHolder_.go()->children().size(), 2u);
    EXPECT_EQ(manager_->listPopupExist.size(), 2u);
    EXPECT_EQ(reward->initializeCount, 1);
}

// A popup shown again while it shows keeps its earlier close action: a
// sequence waiting on the first show still moves on when the popup closes.
TEST_F(UIManagerTest, ShowingAShowingPopupAgainChainsTheCloseActions) {
    LoadPopups({"ShopPopup", "RewardPopup"});
    std::vector<std::string> closed;
    // The actions are joined in the order of the shows, so one Hide runs "first" and then
    // "second".
    ShopPopup* shop = manager_->ShowPopup<ShopPopup>([&] { closed.push_back("first"); });
    manager_->ShowPopup<ShopPopup>([&] { closed.push_back("second"); });
    // An empty action must neither replace the joined ones nor be called, since calling an empty
    // std::function throws.
    manager_->ShowPopup<ShopPopup>();  // no action of its own: the others stay
    shop->Hide();
    EXPECT_EQ(closed, (std::vector<std::string>{"first", "second"}));

    // The next show starts afresh.
    closed.clear();
    manager_->ShowPopup<ShopPopup>([&] { closed.push_back("third"); });
    // The earlier hide used up its actions. Had they stayed attached, this one would report
    // "first" and "second" before "third".
    shop->Hide();
    EXPECT_EQ(closed, (std::vector<std::string>{"third"}));

    // The same for a popup found in the live list.
    closed.clear();
    // RewardPopup is not cached, so its second show finds it by way of the live list, where the
    // joining has to work as well.
    RewardPopup* reward = manager_->ShowPopup<RewardPopup>([&] { closed.push_back("reward 1"); });
    manager_->ShowPopup<RewardPopup>([&] { closed.push_back("reward 2"); });
    reward->Hide();
    EXPECT_EQ(closed, (std::vector<std::string>{"reward 1", "reward 2"}));
}

TEST_F(UIManagerTest, ClearPopupCacheForgetsThePopupWithoutDestroyingIt) {
    LoadPopups({"ShopPopup"});
    ShopPopup* shop = manager_->ShowPopup<ShopPopup>();
    const engine::Ref<engine::Component> shopAlive(shop);
    // Removes the popup from both the live list and the cache, so the manager can no longer find
    // it, while the object itself stays in the scene.
    manager_->ClearPopupCache(shop);
    engine_.Step();
    EXPECT_TRUE(Exists(shopAlive));
    EXPECT_TRUE(manager_->listPopupExist.empty());
    EXPECT_TRUE(manager_->ListPopupCached.empty());
    EXPECT_EQ(manager_->GetPopup<ShopPopup>(), nullptr);

    // The next show builds a new one, since the template is still loaded.
    ShopPopup* next = manager_->ShowPopup<ShopPopup>();
    ASSERT_NE(next, nullptr);
    // The first popup still exists, so two different addresses do prove two instances here.
    EXPECT_NE(next, shop);
}

TEST_F(UIManagerTest, NewScreenReplacesTheCurrentOneInOrder) {
    LoadScreens({"MenuScreen", "LevelScreen"});
    MenuScreen* menu = manager_->ShowScreen<MenuScreen>();
    const engine::Ref<engine::Component> menuAlive(menu);
    ASSERT_NE(menu, nullptr);
    // With no screen before it, nothing is deactivated. A screen's journal also has no
    // PreloadAssets step.
    EXPECT_EQ(TakeJournal(), (Calls{"MenuScreen.Initialize", "MenuScreen.Active"}));
    EXPECT_EQ(manager_->CurrentScreen.get(), menu);
    EXPECT_EQ(menu->gameObject()->name(), "MenuScreen");
    EXPECT_EQ(menu->gameObject()->parent(), screenHolder_.go());
    EXPECT_EQ(manager_->ListScreenCached.at("MenuScreen").get(), menu);

    LevelScreen* level = manager_->ShowScreen<LevelScreen>();
    const engine::Ref<engine::Component> levelAlive(level);
    ASSERT_NE(level, nullptr);
    // The old screen is deactivated before the new one is initialised, so the two are never active
    // together.
    EXPECT_EQ(TakeJournal(), (Calls{"MenuScreen.Deactive", "LevelScreen.Initialize", "LevelScreen.Active"}));
    EXPECT_TRUE(Exists(menuAlive));  // kept for reuse
    EXPECT_FALSE(menu->gameObject()->activeSelf());
    EXPECT_EQ(manager_->CurrentScreen.get(), level);
    // LevelScreen's template sets isCache to false, so the manager holds it as the current screen
    // and nowhere else.
    EXPECT_EQ(manager_->ListScreenCached.count("LevelScreen"), 0u);
    EXPECT_EQ(screenHolder_.go()->children().back().get(), level->gameObject());

    // Back to the menu: the level screen is not kept and goes.
    EXPECT_EQ(manager_->ShowScreen<MenuScreen>(), menu);
    // The screen that is not kept is told of its end before the menu becomes active. The menu
    // comes from the cache and is not initialised again.
    EXPECT_EQ(TakeJournal(), (Calls{"LevelScreen.Deactive", "LevelScreen.OnScreenDestroyed", "MenuScreen.Active"}));
    engine_.Step();
    // The notice came during the show, but the object goes only when the frame ends.
    EXPECT_FALSE(Exists(levelAlive));
    EXPECT_EQ(manager_->CurrentScreen.get(), menu);
    EXPECT_EQ(screenHolder_.go()->children().back().get(), menu->gameObject());
}

TEST_F(UIManagerTest, ShowingTheCurrentCachedScreenDeactivatesAndActivatesIt) {
    LoadScreens({"MenuScreen"});
    MenuScreen* menu = manager_->ShowScreen<MenuScreen>();
    TakeJournal();
    EXPECT_EQ(manager_->ShowScreen<MenuScreen>(), menu);
    // Asking for the screen already on display still takes it through both calls, so work done in
    // Active runs again. It is cached, so the deactivation does not destroy it.
    EXPECT_EQ(TakeJournal(), (Calls{"MenuScreen.Deactive", "MenuScreen.Active"}));
    EXPECT_TRUE(menu->gameObject()->activeSelf());
    EXPECT_EQ(screenHolder_.go()->children().size(), 1u);
}

// A screen that cannot be shown leaves the current one as it was.
TEST_F(UIManagerTest, ScreenWithoutLoadedTemplateKeepsTheCurrentScreen) {
    LoadScreens({"LevelScreen"});
    LevelScreen* level = manager_->ShowScreen<LevelScreen>();
    const engine::Ref<engine::Component> levelAlive(level);
    ASSERT_NE(level, nullptr);
    // Empties the journal, so that any later entry would mean the failed show had touched the
    // current screen.
    TakeJournal();

    engine::LogCapture log;
    EXPECT_EQ(manager_->ShowScreen<MenuScreen>(), nullptr);
    // The Vietnamese text says that the window was found neither in the cache nor among the
    // preload handles.
    EXPECT_TRUE(log.Contains("Không tìm thấy popup MenuScreen trong cache hoặc preload handle!"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    // No Deactive was noted: the new screen has to be found before the current one is given up.
    EXPECT_TRUE(TakeJournal().empty());
    // A destruction already requested would take effect in this frame and show up in the checks
    // that follow.
    engine_.Step();
    EXPECT_TRUE(Exists(levelAlive));
    EXPECT_TRUE(level->gameObject()->activeSelf());
    EXPECT_EQ(manager_->CurrentScreen.get(), level);
}

// A failed template load does not stay in the way of the next one.
TEST_F(UIManagerTest, FailedTemplateIsDroppedAndLoadsAgainWhenAsked) {
    // Neither key has a registered template yet, so both loads fail when the frame runs.
    manager_->ScreenRefs.push_back({"ResultScreen", engine::AssetReference("tpl_result"), true});
    manager_->PopupRefs.push_back({"LatePopup", engine::AssetReference("tpl_late"), true, {}});
    {
        engine::LogCapture log;
        manager_->PreloadHandleScreen({"ResultScreen"});
        manager_->PreloadHandlePopup({"LatePopup"});
        engine_.Step();
        // One error for each of the two loads. The inner block ends this capture, so the next one
        // starts with no lines.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);  // the asset system's lines
    }
    {
        engine::LogCapture log;
        EXPECT_EQ(manager_->ShowScreen<ResultScreen>(), nullptr);
        EXPECT_TRUE(log.Contains("the template of ResultScreen failed to load"));
        // For a screen, the failed show itself drops the handle, which clears the way for the
        // preload below.
        EXPECT_EQ(manager_->screenPreloadHandles.count("ResultScreen"), 0u);
    }
    // A preload asked again starts a new load (the popup's failed handle is
    // dropped by the preload itself).
    RegisterWindow<ResultScreen>("tpl_result", true);
    // The popup class does not matter for this row, as the test checks only the load and never
    // shows LatePopup.
    RegisterWindow<RewardPopup>("tpl_late", true);
    manager_->PreloadHandleScreen({"ResultScreen"});
    manager_->PreloadHandlePopup({"LatePopup"});
    // A status of None means that a new load is under way; the old handle would still report its
    // failure.
    EXPECT_EQ(manager_->popupPreloadHandles.at("LatePopup").Status(), engine::AsyncOperationStatus::None);
    engine_.Step();
    EXPECT_EQ(manager_->screenPreloadHandles.at("ResultScreen").Status(), engine::AsyncOperationStatus::Succeeded);
    EXPECT_EQ(manager_->popupPreloadHandles.at("LatePopup").Status(), engine::AsyncOperationStatus::Succeeded);
    EXPECT_NE(manager_->ShowScreen<ResultScreen>(), nullptr);
}

TEST_F(UIManagerTest, GetScreenAnswersTheCurrentScreensComponent) {
    EXPECT_EQ(manager_->GetScreen<LevelHud>(), nullptr);  // no current screen
    LoadScreens({"MenuScreen", "LevelScreen"});
    manager_->ShowScreen<MenuScreen>();
    EXPECT_EQ(manager_->GetScreen<LevelHud>(), nullptr);
    EXPECT_NE(manager_->GetScreen<MenuScreen>(), nullptr);
    LevelScreen* level = manager_->ShowScreen<LevelScreen>();
    // LevelHud sits on the same object as the screen. Any component of the current screen can be
    // asked for, not just the screen class.
    EXPECT_EQ(manager_->GetScreenActive<LevelHud>(), level->GetComponent<LevelHud>());
    // The menu still exists in the cache, but it is no longer the current screen, so it is not an
    // answer.
    EXPECT_EQ(manager_->GetScreen<MenuScreen>(), nullptr);
}

TEST_F(UIManagerTest, CloseButtonHidesThroughTheOverride) {
    LoadPopups({"SettingsPopup"});
    SettingsPopup* settings = manager_->ShowPopup<SettingsPopup>();
    ASSERT_NE(settings, nullptr);
    engine::Button* close = engine::ui::FindChild<engine::Button>(settings, "BtnClose");
    ASSERT_NE(close, nullptr);
    // The press goes through the button's listener to the virtual OnClickClose, so the override
    // counts it before the base class hides the popup.
    close->Press();
    EXPECT_EQ(settings->closeClicks, 1);
    EXPECT_FALSE(settings->isShowing());

    // Initialize runs once per instance, so the listener is added once.
    manager_->ShowPopup<SettingsPopup>();
    // The button pointer is still good because SettingsPopup is cached and the same instance is
    // shown again.
    close->Press();
    // A listener added a second time would have raised the count from 1 to 3 with this one press.
    EXPECT_EQ(settings->closeClicks, 2);
    EXPECT_EQ(close->onClick.GetListenerCount(), 1u);
}

TEST(UIManagerNames, PascalToSnake) {
    struct Case {
        const char* in;
        const char* out;
    };
    // In HTTPServerError the last capital of a run starts the next word, which gives
    // http_server_error. In Level2Done the digit stays with the word before it.
    for (const Case& c : {Case{"", ""}, Case{"UIManager", "ui_manager"}, Case{"HTTPServerError", "http_server_error"},
                          Case{"Level2Done", "level2_done"}, Case{"already_snake", "already_snake"},
                          Case{"PopUpSetting", "pop_upsetting"}, Case{"Ab_Cd", "abcd"}, Case{"X", "x"}}) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(UIManager::PascalToSnake(c.in), c.out);
    }
}
