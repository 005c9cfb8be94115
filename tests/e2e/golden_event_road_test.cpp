// The golden event in the running game, by taps: a player at the unlock
// level comes to the menu, the event starts and its tutorial opens as the
// join popup; won levels queue items that fly into the home button, whose
// bar fills and pays a stage; a loss, given up through the quit popup's
// streak warning, takes the streak back to its first step; the record
// survives a restart, and after the window the event ends.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "board/building/CameraManager.h"
#include "board/controllers/LevelController.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "core/GameEvent.h"
#include "core/SaveLoadUtil.h"
#include "engine/device/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "events/ConfigEventController.h"
#include "events/EventGoldenButtonGift.h"
#include "events/EventGoldenManager.h"
#include "events/EventGoldenPopup.h"
#include "events/EventGoldenTutPopup.h"
#include "flow/GameManager.h"
#include "flow/GameScene.h"
#include "flow/MainScreenUI.h"
#include "flow/PlayButton.h"
#include "flow/StartPanel.h"
#include "flow/level_screens/UIQuitGamePopup.h"
#include "flow/level_screens/UIRevivePopup.h"
#include "flow/level_screens/UIWinScreen.h"
#include "tests/support/app_world.h"
#include "tests/support/golden_join.h"
#include "tests/support/pack_offers.h"
#include "tools/autoplay/AutoPlayer.h"

namespace {

class GoldenEventRoadTest : public AppWorld {
protected:
    void SetUp() override {
        AppWorld::SetUp();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::Screen::SetResolution(270, 480, false);
    }
    void TearDown() override {
        grants_.Reset();
        StopApp();
    }

    void Start() {
        StartApp();
        ASSERT_TRUE(RunThroughSplash());
        grants_ = {GameEvent::OnReceiveResource,
                   [this](LogEvent::ReasonItem, const std::string& placement, const std::vector<DataResource>& lines) {
                       if (placement.rfind("event_golden", 0) == 0)
                           grants.push_back(placement + ":" + std::to_string(lines.empty() ? 0 : lines[0].amount));
                   }};
    }

    static EventGoldenManager* Golden() { return EventGoldenManager::Current(); }

    template <typename Popup>
    Popup* WaitForPopup(int frames = 900) {
        Popup* popup = nullptr;
        engine_.RunUntil(
            [&popup] {
                popup = engine::FindObjectOfType<Popup>();
                return popup && popup->isShowing();
            },
            frames, kDt);
        return popup && popup->isShowing() ? popup : nullptr;
    }

    EventGoldenButtonGift* Button() {
        MainScreenUI* menu = WaitForMenu();
        return menu ? menu->gameObject()->GetComponentInChildren<EventGoldenButtonGift>(true) : nullptr;
    }

    // Taps play on the menu and waits for the board.
    Vornic::LevelController* Play() {
        MainScreenUI* menu = WaitForMenu();
        if (!menu) return nullptr;
        if (!engine::ui::Click(menu->GetMenuTabPanel<StartPanel>()->btnPlay->gameObject(), kDt)) return nullptr;
        return Board();
    }

    Vornic::LevelController* Board() { return ReadyBoard(); }

    autoplay::AutoPlayer Hands(Vornic::LevelController* controller) {
        GameScene::Board board;
        board.controller = controller;
        board.camera = engine::FindObjectOfType<Vornic::CameraManager>()->mainCamera.get();
        return autoplay::AutoPlayer::OnBoard(engine_, board);
    }

    void WinOnBoard(Vornic::LevelController* controller) {
        ASSERT_NE(controller, nullptr);
        WinAndContinue(controller);
    }

    // Back on the menu, the visual plays out.
    void SettleOnMenu() {
        ASSERT_NE(WaitForMenu(), nullptr);
        engine_.RunFrames(8 * 60, kDt);
        pack_offers::CloseAll(engine_, kDt);
    }

    std::vector<std::string> grants;
    engine::ScopedSubscription<LogEvent::ReasonItem, const std::string&, const std::vector<DataResource>&> grants_;
};

TEST_F(GoldenEventRoadTest, TheEventRunsFromItsTutorialThroughWinsALossAndARestartToItsEnd) {
    ReturningPlayer(3);
    golden_join::Configure();
    ASSERT_TRUE(master::SaveLoadUtil::Exists(ConfigEventController::FILE_CONFIG_ALL_EVENT));
    // Every win goes back to the menu.
    ConfigManager::CF_BackToMenu(1);
    Start();

    // The first menu starts the event and opens its tutorial as join popup.
    EventGoldenTutPopup* tutorial = WaitForPopup<EventGoldenTutPopup>();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(Golden()->goldenData);
    EXPECT_TRUE(Golden()->IsEventActive());
    EXPECT_TRUE(Golden()->HasPlayerJoinedEvent()) << "showing the tutorial joins the event";
    EXPECT_EQ(tutorial->progressText->text(), "0/2");
    const std::int64_t endTime = Golden()->goldenData->endTime;
    const TypeItemCollect variant = Golden()->goldenData->typeItemCollect;
    ASSERT_TRUE(engine::ui::Click(tutorial->ButtonClose->gameObject(), kDt));
    engine_.RunFrames(30, kDt);
    pack_offers::CloseAll(engine_, kDt);

    EventGoldenButtonGift* button = Button();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->gameObject()->activeInHierarchy()) << "the running look";
    EXPECT_TRUE(button->isLeft) << "an event icon of the home tab's left column";
    EXPECT_FALSE(button->lockGoldenGift->activeSelf());
    EXPECT_EQ(button->progressText->text(), "0/2");
    EXPECT_GT(std::filesystem::file_size(Shot("golden_home_button")), 2000u);

    // The button opens the event popup.
    ASSERT_TRUE(engine::ui::Click(button->goldenGiftButton->gameObject(), kDt));
    EventGoldenPopup* popup = WaitForPopup<EventGoldenPopup>(120);
    ASSERT_NE(popup, nullptr);
    engine_.RunFrames(40, kDt);
    EXPECT_EQ(popup->goldenGifts.size(), 3u);
    EXPECT_GT(std::filesystem::file_size(Shot("golden_popup")), 2000u);
    ASSERT_TRUE(engine::ui::Click(popup->ButtonClose->gameObject(), kDt));
    engine_.RunFrames(30, kDt);

    // A first win: one item flies in, the bar fills to 1/2, the streak moves on.
    WinOnBoard(Play());
    SettleOnMenu();
    ASSERT_TRUE(Golden()->goldenData);
    EXPECT_EQ(Golden()->goldenData->currentItem, 1);
    EXPECT_EQ(Golden()->goldenData->goldItemQueue, 0);
    EXPECT_EQ(Golden()->goldenData->multiPointStateTemp, 1) << "the multiplier animation caught up";
    button = Button();
    EXPECT_EQ(button->progressText->text(), "1/2");
    EXPECT_TRUE(grants.empty());

    // A second win at x2 completes the first stage, which is granted and shown.
    const int gold = DataManager::Gold();
    WinOnBoard(Play());
    SettleOnMenu();
    EXPECT_EQ(grants, std::vector<std::string>{"event_golden_1:50"});
    EXPECT_GE(DataManager::Gold(), gold + 50);
    EXPECT_EQ(Golden()->goldenData->currentProgress, 1);
    EXPECT_EQ(Golden()->goldenData->currentItem, 1);
    EXPECT_EQ(Golden()->goldenData->multiPointStateTemp, 2);
    button = Button();
    EXPECT_EQ(button->progressText->text(), "1/4");

    // A loss by time, the revive declined: the streak falls back, the
    // replay's win queues a single item.
    Vornic::LevelController* controller = Play();
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(Hands(controller).LiftAndPutBack());
    UIRevivePopup* revive = WaitForPopup<UIRevivePopup>(static_cast<int>((controller->LevelTimer + 10.0f) / kDt));
    ASSERT_NE(revive, nullptr);
    engine_.RunFrames(60, kDt);
    ASSERT_TRUE(engine::ui::Click(revive->closeButton->gameObject(), kDt));
    // The streak at stake: the quit popup warns of it; closing it gives up.
    UIQuitGamePopup* quit = WaitForPopup<UIQuitGamePopup>(120);
    ASSERT_NE(quit, nullptr);
    engine_.RunFrames(30, kDt);
    ASSERT_TRUE(engine::ui::Click(quit->ButtonClose->gameObject(), kDt));
    controller = Board();
    ASSERT_NE(controller, nullptr) << "the replay starts";
    EXPECT_EQ(Golden()->goldenData->multiPointState, 0);
    EXPECT_EQ(Golden()->MultiPoint(), 1);
    WinOnBoard(controller);
    SettleOnMenu();
    EXPECT_EQ(Golden()->goldenData->currentProgress, 1);
    EXPECT_EQ(Golden()->goldenData->currentItem, 2) << "x1 after the loss";
    EXPECT_EQ(grants.size(), 1u);

    // The record survives a restart.
    StopApp();
    Start();
    ASSERT_NE(WaitForMenu(), nullptr);
    pack_offers::CloseAll(engine_, kDt);
    ASSERT_TRUE(Golden()->goldenData);
    EXPECT_EQ(Golden()->goldenData->currentProgress, 1);
    EXPECT_EQ(Golden()->goldenData->currentItem, 2);
    EXPECT_EQ(Golden()->goldenData->stateFirstShow, 1);
    engine_.RunFrames(60, kDt);
    EXPECT_EQ(Button()->progressText->text(), "2/4");

    // After the window the event ends; the other variant's window follows.
    StopApp();
    clock.Set(endTime + 3'600'000);
    Start();
    ASSERT_NE(WaitForMenu(), nullptr);
    engine_.RunFrames(60, kDt);
    // The ended record is gone; the next occurrence may already have started.
    if (EventGoldenData* next = Golden()->goldenData.get()) {
        EXPECT_NE(next->typeItemCollect, variant);
        EXPECT_EQ(next->activeTime, endTime);
        EXPECT_EQ(next->currentProgress, 0);
        EXPECT_EQ(next->currentItem, 0);
    } else {
        EXPECT_FALSE(master::SaveLoadUtil::Exists(EventGoldenManager::EVENT_DATA_FILE));
    }
}

} // namespace
