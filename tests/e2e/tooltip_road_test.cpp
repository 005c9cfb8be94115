// The game's one tooltip in the running game, by taps: the golden event's
// chest hint and a battle-pass gift box each open it over their popup with
// the rewards behind them, the next touch closes it, and no caller ever
// misses it. On the win screen of a level the pass's gift box opens it too,
// each reward in the view of its kind: a skin by its icon alone, unlimited
// hearts by the heart's pictures.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "board/ResPinRopeUI.h"
#include "board/VisualResHeart.h"
#include "core/ConfigManager.h"
#include "flow/level_screens/UIWinScreen.h"
#include "meta/VisualBattlePassGift.h"
#include "meta/VisualBattlePassWin.h"
#include "platform/services/SimulatedRemoteConfig.h"
#include "ui/ResGeneralUI.h"
#include "ui/ResUIImp.h"
#include "ui/TooltipResUI.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTestDriver.h"
#include "events/EventGoldenButtonGift.h"
#include "events/EventGoldenContainer.h"
#include "events/EventGoldenManager.h"
#include "events/EventGoldenPopup.h"
#include "flow/MainScreenUI.h"
#include "flow/StartPanel.h"
#include "meta/BattlePassManager.h"
#include "flow/menu_widgets/BtnBattlePass.h"
#include "meta/GiftBattlePassContainer.h"
#include "meta/UIBattlePass.h"
#include "meta/VisualBattlePassNormal.h"
#include "meta/VisualGiftBattlePassNormal.h"
#include "meta/VisualUIBattlePass.h"
#include "tests/support/app_world.h"
#include "tests/support/golden_join.h"
#include "tests/support/pack_offers.h"
#include "ui/GameTooltip.h"

namespace {

// The first two tests search the log for this text once the tooltip has opened and closed. Their
// capture begins before the app starts, so a line written during loading counts as well.
constexpr const char* kMissingInstance = "Instance doesn't exist";

// Each test here puts its preferences or remote values in place first, starts the app on the menu,
// taps its way to a gift and compares the tooltip's rows with the rewards behind that gift.
// Closing the tooltip is the last step on it, because the rows are read while it is open.
class TooltipRoadTest : public AppWorld {
protected:
    void SetUp() override {
        AppWorld::SetUp();
        // SDL's dummy video driver needs no display, and the final 1 replaces a value the
        // environment may already hold.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::Screen::SetResolution(270, 480, false);
    }
    // The app stops while the remote config is still installed. The config is then uninstalled,
    // because it points at a member of this fixture that dies with the test. The two GameManager
    // values are static and would otherwise carry over into the next test of the same process.
    void TearDown() override {
        StopApp();
        platform::services::RemoteConfig::Install(nullptr);
        GameManager::IsActiveBattlePass = false;
        GameManager::CurrentPointBattlePass = 0;
    }

    // A null tooltip counts as closed. The flag alone is not enough: the holder must also be
    // active in the hierarchy, so a tooltip marked as shown under a hidden parent does not pass.
    static bool Open(const GameTooltip* tooltip) {
        return tooltip && tooltip->isShow && tooltip->holder && tooltip->holder->activeInHierarchy();
    }

    // The tooltip has popped in after the tap, and a touch anywhere closes it.
    void ExpectOpensAndATouchCloses(GameTooltip* tooltip, const std::string& shot) {
        // A failed ASSERT leaves just this helper, and the calling test runs on to its next check.
        ASSERT_TRUE(Open(tooltip)) << "the tap opens the tooltip";
        // The scale is read after 30 frames, so that the pop-in has ended and the exact value 1
        // can be expected.
        engine_.RunFrames(30, kDt);
        EXPECT_FLOAT_EQ(tooltip->holder->transform()->localScale().x, 1.0f) << "popped in";
        // The size is taken while the tooltip is still open. A file that does not exist makes
        // file_size throw, which also fails the test.
        EXPECT_GT(std::filesystem::file_size(Shot(shot)), 2000u);
        // Press and release are injected with a frame between them, so that the game sees them as
        // two separate events.
        engine::Input::InjectPointerDown({5.0f, 5.0f});
        engine_.RunFrames(1, kDt);
        engine::Input::InjectPointerUp({5.0f, 5.0f});
        engine_.RunFrames(2, kDt);
        EXPECT_FALSE(Open(tooltip)) << "the next touch closes it";
    }

    platform::services::SimulatedRemoteConfig remote;
};

TEST_F(TooltipRoadTest, TheGoldenEventsChestHintOpensTheTooltipWithTheChestsRewards) {
    ReturningPlayer(3);
    // The event's preferences are written before StartOnMenu, so the start finds them. Both
    // variants get the same stages, which makes the expected rows the same whichever of the two
    // runs.
    golden_join::Configure();
    // Either variant's first stage pays a chest of two lines.
    for (auto [key, kind] : {std::pair{EventGoldenManager::kKeyConfig, 0}, std::pair{EventGoldenManager::kKeyConfig2, 1}})
        engine::PlayerPrefs::SetString(
            key, R"({"typeItemCollect":)" + std::to_string(kind) +
                     R"(,"listPointMulti":[1,2,3],"goldenRewards":[)"
                     R"({"requirement":2,"rewards":[{"resType":0,"amount":50},{"resType":3,"amount":2}]},)"
                     R"({"requirement":4,"rewards":[{"resType":0,"amount":100}]},)"
                     R"({"requirement":50,"rewards":[{"resType":0,"amount":500}]}]})");
    engine::LogCapture log;
    StartOnMenu();
    // The join popup and the pack offers are closed first, so that the later tap meets the event
    // button and not a popup lying over it.
    ASSERT_TRUE(golden_join::Close(engine_, kDt, 300));
    pack_offers::CloseAll(engine_, kDt);

    // The tooltip is looked up before the tap and the same object is checked after it, so a popup
    // that opened some other tooltip would fail the test.
    GameTooltip* tooltip = engine::FindObjectOfType<GameTooltip>();
    ASSERT_NE(tooltip, nullptr) << "the game scene holds the tooltip";
    MainScreenUI* menu = WaitForMenu();
    ASSERT_NE(menu, nullptr);
    auto* button = menu->gameObject()->GetComponentInChildren<EventGoldenButtonGift>(true);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(engine::ui::Click(button->goldenGiftButton->gameObject(), kDt));
    EventGoldenPopup* popup = WaitForPopup<EventGoldenPopup>(120, 40);
    ASSERT_NE(popup, nullptr);

    EventGoldenContainer* chest = nullptr;
    // The loop has no break, so the last container with an active chest is taken. Picking a later
    // stage would show up in the row count below, since stages two and three pay one line each.
    for (const auto& container : popup->goldenGifts)
        if (container && container->infoButton && container->chestSkeleton &&
            container->chestSkeleton->gameObject()->activeInHierarchy())
            chest = container.get();
    ASSERT_NE(chest, nullptr) << "the first stage shows its chest";
    ASSERT_TRUE(engine::ui::Click(chest->infoButton->gameObject(), kDt));
    // The first stage pays 50 of type 0 and 2 of type 3, hence two rows.
    EXPECT_EQ(tooltip->items.size(), 2u) << "the chest's two lines";
    ExpectOpensAndATouchCloses(tooltip, "tooltip_golden_chest");
    EXPECT_FALSE(log.Contains(kMissingInstance));
}

TEST_F(TooltipRoadTest, ABattlePassGiftBoxOpensTheTooltipWithTheBoxsRewards) {
    ReturningPlayer(5);
    // The pass is set to open from level 1 and the player is on level 5, so it is active at the
    // start.
    engine::PlayerPrefs::SetInt("cf_level_active_battlepass", 1);
    BattlePassManager::SetVisualFirstInfo();
    engine::LogCapture log;
    StartOnMenu();
    BattlePassManager* pass = TheBattlePassManager();
    ASSERT_TRUE(pass && pass->IsActiveBattlePass());
    GameTooltip* tooltip = engine::FindObjectOfType<GameTooltip>();
    ASSERT_NE(tooltip, nullptr);

    BtnBattlePass* open = engine::FindObjectOfType<BtnBattlePass>(true);
    ASSERT_NE(open, nullptr);
    engine_.RunFrames(2, kDt);
    ASSERT_TRUE(engine::ui::Click(open->btn->gameObject(), kDt));
    UIBattlePass* screen = WaitForPopup<UIBattlePass>(300, 30);
    ASSERT_NE(screen, nullptr);
    // The cast gives null when the screen uses another kind of list, and the check after it stops
    // the test before the list is used.
    auto* list = dynamic_cast<VisualBattlePassNormal*>(screen->currentVisual->visualBattlePass.get());
    ASSERT_NE(list, nullptr);

    // The first tier whose free gift is a box of several rewards.
    const DB_BattlePass definition = pass->GetDBBattlePass();
    // The definition is kept in a local, so this reference into it stays valid to the end of the
    // test.
    const auto& tiers = definition.Db_Gift();
    // The size stands for "not found". With ten tiers and the first box at index 3, box goes from
    // 10 to 3 and the loop condition then ends the search; with no box it stays 10 and the
    // assertion below fails.
    std::size_t box = tiers.size();
    for (std::size_t k = 0; k < tiers.size() && box == tiers.size(); ++k)
        if (tiers[k].freeGifts.data.size() > 1) box = k;
    ASSERT_LT(box, tiers.size()) << "the pass holds a gift box";
    // The tap goes through the screen, so the tier has to be scrolled into view and given some
    // frames to settle before its box can be hit.
    list->ScrollTo(static_cast<int>(box), [] {}, true);
    engine_.RunFrames(40, kDt);
    auto* view = dynamic_cast<VisualGiftBattlePassNormal*>(list->listGift[box]->visualFree.get());
    ASSERT_NE(view, nullptr);
    VisualBattlePassGift* gift = view->visualGift.get();
    ASSERT_TRUE(gift && gift->_btnBoxGift && gift->_btnBoxGift->gameObject()->activeInHierarchy());
    ASSERT_TRUE(engine::ui::Click(gift->_btnBoxGift->gameObject(), kDt));
    // The expected count comes from the pass definition, so the check holds for a box of any size.
    EXPECT_EQ(tooltip->items.size(), tiers[box].freeGifts.data.size());
    ExpectOpensAndATouchCloses(tooltip, "tooltip_battle_pass_box");
    EXPECT_FALSE(log.Contains(kMissingInstance));
}

TEST_F(TooltipRoadTest, TheWinScreensGiftBoxShowsASkinAndUnlimitedHeartsInTheirOwnViews) {
    ReturningPlayer(5);
    engine::PlayerPrefs::SetInt("cf_level_active_battlepass", 1);
    // A season whose first free gift is a box of a rope skin, unlimited
    // hearts and gold, too far off for one level to reach.
    const std::string pass =
        R"({\"db_Gift\":[)"
        R"({\"require\":1000,\"freeGifts\":{\"name\":\"free_0\",\"data\":[)"
        R"({\"resType\":18,\"amount\":1},{\"resType\":14,\"amount\":900000},{\"resType\":0,\"amount\":40}]},)"
        R"(\"premiumGifts\":{\"name\":\"premium_0\",\"data\":[{\"resType\":10,\"amount\":1}]}},)"
        R"({\"require\":2000,\"freeGifts\":{\"name\":\"free_1\",\"data\":[{\"resType\":0,\"amount\":40}]},)"
        R"(\"premiumGifts\":{\"name\":\"premium_1\",\"data\":[{\"resType\":11,\"amount\":1}]}}],)"
        R"(\"timeActive\":604800,\"gift_bonus_bank\":[{\"resType\":0,\"amount\":1000}]})";
    const std::string file = (sandbox.root() / "remote-config.json").string();
    // The pass is itself JSON stored as a string value, which is why its quotes carry backslashes:
    // the raw literals keep them, and they reach the file as escapes. The temporary stream closes
    // at the end of this statement, so the file is complete before it is named as the source.
    std::ofstream(file) << R"({"cf_battle_pass": ")" << pass << R"("})";
    // As --remote-config sets it.
    remote.SetSource(file);
    // Installed before the start, because the pass is expected to take its season from here while
    // the app loads.
    platform::services::RemoteConfig::Install(&remote);
    StartOnMenu();
    BattlePassManager* manager = TheBattlePassManager();
    ASSERT_TRUE(manager && manager->IsActiveBattlePass());
    ASSERT_EQ(manager->GetDBBattlePass().Db_Gift()[0].require, 1000) << "the season came from the remote values";

    MainScreenUI* menu = WaitForMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(engine::ui::Click(menu->GetMenuTabPanel<StartPanel>()->btnPlay->gameObject(), kDt));
    ASSERT_EQ(PlayLevelByDrags(), autoplay::Outcome::Won);
    UIWinScreen* win = WaitForWinScreen();
    ASSERT_NE(win, nullptr);
    VisualBattlePassWin* bar = win->visualBattlePassWin.get();
    ASSERT_TRUE(bar && bar->gameObject()->activeInHierarchy());
    VisualBattlePassGift* gift = bar->freeGift.get();
    ASSERT_TRUE(gift && gift->_btnBoxGift && gift->_btnBoxGift->gameObject()->activeInHierarchy())
        << "the first free gift is a box";
    ASSERT_TRUE(engine::ui::Click(gift->_btnBoxGift->gameObject(), kDt));
    GameTooltip* tooltip = engine::FindObjectOfType<GameTooltip>();
    ASSERT_TRUE(Open(tooltip)) << "the box opens the tooltip over the win screen";
    ASSERT_EQ(tooltip->cacheResUI.size(), 3u);

    // Each row draws its line in the view of the line's kind, the others hidden.
    auto shown = [tooltip](zentrik::sdk::RES_type type) -> ResUIBase* {
        // Gives the view shown by the first row of that type, or null when no row has it. A
        // dynamic_cast of null is null again, so the checks below catch a missing row and a wrong
        // view alike.
        for (const auto& row : tooltip->cacheResUI)
            if (row && row->data.resType == type) return row->Shown();
        return nullptr;
    };
    auto* skin = dynamic_cast<ResPinRopeUI*>(shown(zentrik::sdk::RES_type::ROPE_3));
    ASSERT_NE(skin, nullptr) << "the rope skin shows in the skin view";
    EXPECT_TRUE(skin->gameObject()->activeInHierarchy());
    EXPECT_EQ(skin->TextValue(), nullptr) << "no amount for a skin";
    auto* hearts = dynamic_cast<ResGeneralUI*>(shown(zentrik::sdk::RES_type::UnlimitedHeart));
    ASSERT_NE(hearts, nullptr) << "unlimited hearts show in the heart view";
    auto* heartLook = dynamic_cast<VisualResHeart*>(hearts->visual.get());
    ASSERT_NE(heartLook, nullptr);
    EXPECT_TRUE(heartLook->gameObject()->activeInHierarchy());
    EXPECT_EQ(heartLook->Icon()->sprite().name, "icon_heart_unlimited");
    auto* gold = dynamic_cast<ResUIImp*>(shown(zentrik::sdk::RES_type::GOLD));
    ASSERT_NE(gold, nullptr) << "gold keeps the general view";
    // The amount of the third reward in the season above.
    EXPECT_EQ(gold->textValue->text(), "40");
    for (const auto& row : tooltip->cacheResUI) {
        int active = 0;
        // Each term adds 0 or 1: a direct child counts when it is switched on itself and carries a
        // reward view. A row with two views on top of each other would give 2, an empty one 0.
        for (const auto& child : row->gameObject()->children())
            active += child->activeSelf() && child->GetComponent<ResUIBase>() != nullptr;
        EXPECT_EQ(active, 1) << "one view per row";
    }
    // Comes last, because it closes the tooltip whose rows were just read.
    ExpectOpensAndATouchCloses(tooltip, "tooltip_win_screen_skin_heart");
}

} // namespace
