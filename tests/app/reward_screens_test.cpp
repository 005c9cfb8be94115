// Pictures of the hearts and rewards as the app draws them: the home tab's
// heart counter counting down to the next heart, the win screen's
// multiplier bar, and the won gold flying into the menu.

#include <gtest/gtest.h>

#include "engine/device/Screen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/trigonometric.hpp>
#include <filesystem>

#include "AppScreens.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "core/MutilLanguage.h"
#include "economy/BarController.h"
#include "economy/HeartManager.h"
#include "economy/ItemFlyBase.h"
#include "economy/ItemReceiveFly.h"
#include "economy/PopText.h"
#include "economy/PopTextController.h"
#include "economy/PopupOpenChest.h"
#include "economy/PopupReceiveGift.h"
#include "economy/RewardClaimChestPanel.h"
#include "economy/RewardClaimPanel.h"
#include "economy/RewardReceivedHub.h"
#include "economy/RewardVisualClaim.h"
#include "economy/UIReceiveGift.h"
#include "economy/VisualShowClaimChest.h"
#include "economy/VisualShowGiftGeneral.h"
#include "ui/ResVisualFxUI.h"
#include "ui/UIManager.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Find.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/GameScene.h"
#include "tests/support/ads_world.h"
#include "flow/MainScreenUI.h"
#include "flow/StartPanel.h"
#include "flow/level_screens/UIWinScreen.h"
#include "tools/autoplay/AutoPlayer.h"
#include "ui/AnimMainScreen.h"
#include "ui/BlinkFX.h"
#include "ui/HeartDisplay.h"
#include "ui/ItemDisplay.h"

namespace {

// Fixture for tests that run the whole app. A test writes its saved values and config first, then
// calls StartGame, then polls with RunUntil for the screen it needs, so the checks do not depend
// on exactly how many frames loading takes. The two members keep the built game and the ad facade
// alive for the length of a test. As members go in reverse order of declaration, ads_ is destroyed
// before game_.
class RewardScreensTest : public app_test::AppScreens {
protected:
    // The phone the app runs on: the game clock reads its plugin's clock.
    RewardScreensTest() : AppScreens(Sandbox::Options{.androidDevice = true}) {}

    // Loads the language strings and sets up the ad facade before the scene is built, so both are
    // in place when the scene's objects start. Saved values and config a test relies on have to be
    // written before this call, or the scene would start without them.
    void StartGame() {
        MutilLanguage::Instance().initRes();
        ads_.emplace(engine_, clock);
        game_ = GameScene::BuildGame();
    }

    // A returning player's menu, with every kept popup template loaded.
    void StartAtTheMenu() {
        // The new-data flag and a normal level of 3 lead the app to the menu. The tests below that
        // leave both out wait for a playable board after StartGame instead.
        DataManager::newDataFlag(1);
        engine::PlayerPrefs::SetInt("game_res_lv_normal", 3);
        StartGame();
        // ASSERT macros leave the enclosing function with a plain return, so this helper has to
        // stay void.
        ASSERT_TRUE(RunUntil(
            [] {
                // The menu is looked up afresh on each poll, because it may not exist yet in the
                // first frames. Being found is not enough: it must also be active in the
                // hierarchy.
                auto* menu = engine::FindObjectOfType<MainScreenUI>();
                return menu && menu->gameObject()->activeInHierarchy();
            },
            900));
        Frames(30);
    }

    GameScene::Game game_;

    // The first scene's ad facade over the phone's simulated ad network.

    std::optional<ads_world::AdsWorld> ads_;
};

// Five lines with gold in two of them, on purpose. The claim panel merges these into one line of
// 500 + 250 = 750 and shows four items, while the general gift popup and the chest panel keep
// five. Changing this list changes the counts those tests expect.
std::vector<DataResource> Prizes() {
    return {{zentrik::sdk::RES_type::GOLD, 500},
            {zentrik::sdk::RES_type::Ticket, 3},
            {zentrik::sdk::RES_type::UnlimitedHeart, 5'400'000},
            {zentrik::sdk::RES_type::GOLD, 250},
            {zentrik::sdk::RES_type::ROPE_7, 1}};
}

} // namespace

// The expected texts follow from a refill period of 25 minutes: one minute is already gone, so
// 24:00 is left. The saved hearts and time have to be written before StartGame for the counter to
// start from them.
TEST_F(RewardScreensTest, TheHomeTabCountsDownToTheNextHeart) {
    // A returning player with three hearts; the refill began a minute ago.
    DataManager::newDataFlag(1);
    engine::PlayerPrefs::SetInt("game_res_lv_normal", 3);
    HeartManager::CF_EnableHeart(1);
    engine::PlayerPrefs::SetInt("game_res_heart_0", 3);
    // A Unix time in milliseconds is far beyond the range of a 32-bit int, so it is stored as
    // text. Taking it from the test's own clock keeps the one-minute gap exact whatever the real
    // date is.
    engine::PlayerPrefs::SetString("last_heart_time_long", std::to_string(clock.NowUnixMs() - 60'000));
    StartGame();
    HeartDisplay* counter = nullptr;
    ASSERT_TRUE(RunUntil(
        [&counter] {
            counter = engine::FindObjectOfType<HeartDisplay>();
            return counter && counter->gameObject()->activeInHierarchy();
        },
        600));
    Frames(60);
    EXPECT_EQ(counter->heartText->text(), "3");
    EXPECT_EQ(counter->heartRecoverTimeText->text(), "24:00");
    ASSERT_TRUE(std::filesystem::exists(Shot("home_heart_countdown")));
    EXPECT_GT(Stats().distinctColours, 12);

    // Moves the clock by 14:01, so 24:00 becomes 09:59. The extra second takes the counter across
    // a minute border and also shows the leading zero of a one-digit minute.
    clock.Advance(14 * 60'000 + 1'000);
    Frames(2);
    EXPECT_EQ(counter->heartRecoverTimeText->text(), "09:59");
}

TEST_F(RewardScreensTest, TheWinScreenShowsTheMultiplierBar) {
    // Ads at a win from level 1, so the first level's win screen has the bar.
    engine::PlayerPrefs::SetInt("cf_level_active_ads_win", 1);
    StartGame();
    // Ropes on the board are not enough to start playing: the controller must also accept
    // selections, or the autoplayer's first moves could come too early.
    ASSERT_TRUE(RunUntil(
        [this] { return !game_.board.controller->listRope.empty() && game_.board.controller->CanHandleSelect(); },
        1200));
    Frames(60);
    ASSERT_EQ(autoplay::AutoPlayer::OnBoard(engine_, game_.board).Play(300.0f).outcome, autoplay::Outcome::Won);
    UIWinScreen* win = nullptr;
    ASSERT_TRUE(RunUntil(
        [&win] {
            win = engine::FindObjectOfType<UIWinScreen>();
            return win && win->gameObject()->activeInHierarchy();
        },
        600));
    Frames(40);
    BarController* bar = win->barController.get();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->gameObject()->activeInHierarchy());
    EXPECT_TRUE(win->rewardButton->gameObject()->activeInHierarchy());
    // The label is compared with the bar's value at this same moment, with no Frames call between
    // the two reads, since the multiplier can change as the bar runs. With a reward of 10 and a
    // bar value of 3 the text would be "30".
    EXPECT_EQ(win->rewardGoldAdsText->text(), std::to_string(win->reward * bar->GetValueReward()));
    ASSERT_TRUE(std::filesystem::exists(Shot("win_bar")));
    EXPECT_GT(Stats().distinctColours, 12);
}

// The checks follow the win screen's own timeline, so their order and the frame counts between
// them matter: the openings first, then the confetti, the gold count, the idle loops and at last
// the Continue tap.
TEST_F(RewardScreensTest, TheWinScreenOpensWithItsAnimationsAndCountsItsGoldUp) {
    StartGame();
    ASSERT_TRUE(RunUntil(
        [this] { return !game_.board.controller->listRope.empty() && game_.board.controller->CanHandleSelect(); },
        1200));
    Frames(60);
    // Read before the level is played, so the check after Continue covers all gold gained from the
    // win, including any granted too early or twice.
    const int balanceBefore = DataManager::Gold();
    ASSERT_EQ(autoplay::AutoPlayer::OnBoard(engine_, game_.board).Play(300.0f).outcome, autoplay::Outcome::Won);
    UIWinScreen* win = nullptr;
    ASSERT_TRUE(RunUntil(
        [&win] {
            win = engine::FindObjectOfType<UIWinScreen>();
            return win && win->gameObject()->activeInHierarchy();
        },
        600));
    // A reward of 1 could only go from "0" to "1", which leaves no value in between for the
    // counting check below.
    ASSERT_GT(win->reward, 1);
    const std::string finalText = std::to_string(win->reward);
    // The opening: both skeletons play once, the effects burst.
    Frames(2);
    for (const auto& fx : win->particleSystemsCompleted) {
        ASSERT_NE(fx.get(), nullptr);
        EXPECT_TRUE(fx->isPlaying());
    }
    // Describes what track 0 plays in one string: the animation's name, "/loop" added if it
    // repeats, or "-" if the track is empty. An opening that loops by mistake therefore fails the
    // comparison with the plain name.
    auto current = [](const engine::Ref<engine::SkeletonGraphic>& skeleton) {
        auto entry = skeleton->AnimationState().GetCurrent(0);
        return entry ? entry->AnimationName() + (entry->loop ? "/loop" : "") : std::string("-");
    };
    EXPECT_EQ(current(win->skeletonGraphic), win->animPlay);
    EXPECT_EQ(current(win->skeletonTextGraphic), win->_skeText_Play);
    // The confetti is drawn: the frame with it differs from the same frame
    // without it, over many pixels.
    Frames(12);
    ASSERT_TRUE(std::filesystem::exists(Shot("win_effects")));
    const int width = engine::Screen::width(), height = engine::Screen::height();
    std::vector<SDL_Color> withConfetti;
    // Samples every second pixel both ways, a quarter of the picture. The second pass has to use
    // the same steps and the same order, because it matches samples by their index alone.
    for (int y = 0; y < height; y += 2)
        for (int x = 0; x < width; x += 2) withConfetti.push_back(Pixel(x, y));
    for (const auto& fx : win->particleSystemsCompleted) {
        // The count has to be read before Clear, which removes the particles. No Frames call may
        // come between the two pictures, or the moving skeletons and the gold text would count as
        // changed pixels too.
        EXPECT_GT(fx->particleCount(), 10);
        fx->Clear();
    }
    Shot("win_effects_cleared");
    int changed = 0;
    std::size_t at = 0;
    for (int y = 0; y < height; y += 2)
        for (int x = 0; x < width; x += 2, ++at) {
            const SDL_Color a = withConfetti[at], b = Pixel(x, y);
            if (a.r != b.r || a.g != b.g || a.b != b.b) ++changed;
        }
    EXPECT_GT(changed, 300) << "the confetti covers part of the screen";

    // The gold counts up from nothing and ends on the level's gold.
    std::vector<std::string> shown;
    // Keeps a text only when it differs from the last one kept, so "0", "0", "7", "20", "20"
    // becomes "0", "7", "20". The 150 frames must outlast the count, as the last text is taken as
    // its end.
    for (int i = 0; i < 150; ++i) {
        Frames(1);
        const std::string& text = win->rewardGoldText->text();
        if (shown.empty() || shown.back() != text) shown.push_back(text);
    }
    // Three texts are the least that prove a count: a start, one value on the way and the end.
    ASSERT_GE(shown.size(), 3u) << "the gold counts through values on its way";
    // Holds only if sampling starts before the count is over, so frames added above this loop can
    // break it.
    EXPECT_NE(shown.front(), finalText);
    EXPECT_EQ(shown.back(), finalText);
    // Past their openings both skeletons loop their idles.
    EXPECT_EQ(current(win->skeletonGraphic), win->animIdle + "/loop");
    EXPECT_EQ(current(win->skeletonTextGraphic), win->_skeText_Idle + "/loop");
    // Stars twinkle over the trophy.
    auto* blink = engine::FindObjectOfType<BlinkFX>();
    ASSERT_NE(blink, nullptr);
    // A twinkling star may be at scale zero in this very frame, so the largest scale of all the
    // stars is checked rather than each one.
    float largest = 0.0f;
    for (const auto& star : blink->blinkImgs) largest = std::max(largest, star->transform()->localScale().x);
    EXPECT_GT(largest, 0.0f);
    ASSERT_TRUE(std::filesystem::exists(Shot("win_opening")));

    // Continue grants what was counted: the balance grows by the last value shown.
    ASSERT_TRUE(RunUntil([win] { return win->continueButton->gameObject()->activeInHierarchy(); }, 600));
    ASSERT_TRUE(engine::ui::Click(win->continueButton->gameObject(), app_test::kFrame));
    // Checked straight after the tap: the balance must already hold the gold by then, not after
    // some later animation.
    EXPECT_EQ(DataManager::Gold(), balanceBefore + std::stoi(shown.back()));
}

TEST_F(RewardScreensTest, TheHomeSideButtonsSlideInWhenTheMenuShows) {
    // StartAtTheMenu is not used here because it runs 30 more frames after the menu shows, and the
    // slide would be well under way before the start positions could be read.
    DataManager::newDataFlag(1);
    engine::PlayerPrefs::SetInt("game_res_lv_normal", 3);
    StartGame();
    ASSERT_TRUE(RunUntil(
        [] {
            auto* menu = engine::FindObjectOfType<MainScreenUI>();
            return menu && menu->gameObject()->activeInHierarchy();
        },
        900));
    auto* slide = engine::FindObjectOfType<AnimMainScreen>();
    ASSERT_NE(slide, nullptr);
    ASSERT_EQ(slide->listLeft.size(), 2u);
    ASSERT_EQ(slide->listRight.size(), 1u);
    // The columns wait off their sides, then slide home within half a second.
    EXPECT_FLOAT_EQ(slide->listLeft[0]->anchoredPosition().x, AnimMainScreen::kLeftStart.x);
    EXPECT_FLOAT_EQ(slide->listRight[0]->anchoredPosition().x, AnimMainScreen::kRightStart.x);
    Frames(12);
    // Strictly between the start and zero proves a gradual slide: a column that jumped home or
    // never moved would fail one of the two checks.
    const float midway = slide->listLeft[0]->anchoredPosition().x;
    EXPECT_GT(midway, AnimMainScreen::kLeftStart.x);
    EXPECT_LT(midway, 0.0f);
    Frames(30);
    for (const auto& rect : slide->listLeft) EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(slide->listRight[0]->anchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(slide->listRight[0]->anchoredPosition().y, 0.0f);
}

TEST_F(RewardScreensTest, TheWonGoldFliesIntoTheMenuWithItsAmount) {
    // A win that returns to the menu: the gold held back on the win screen
    // flies in there, with "+N" where it starts.
    ConfigManager::CF_BackToMenu(1);
    StartGame();
    ASSERT_TRUE(RunUntil(
        [this] { return !game_.board.controller->listRope.empty() && game_.board.controller->CanHandleSelect(); },
        1200));
    Frames(60);
    ASSERT_EQ(autoplay::AutoPlayer::OnBoard(engine_, game_.board).Play(300.0f).outcome, autoplay::Outcome::Won);
    UIWinScreen* win = nullptr;
    ASSERT_TRUE(RunUntil(
        [&win] {
            win = engine::FindObjectOfType<UIWinScreen>();
            return win && win->gameObject()->activeInHierarchy() && win->continueButton->gameObject()->activeInHierarchy();
        },
        600));
    Frames(30);
    // Copied before the tap, since the win screen may be gone by the time the amount is compared
    // with the flying text.
    const int gold = win->reward;
    ASSERT_GT(gold, 0);
    ASSERT_TRUE(engine::ui::Click(win->continueButton->gameObject(), app_test::kFrame));
    RewardReceivedHub* hub = game_.rewardHub;
    ASSERT_NE(hub, nullptr);
    auto flying = [hub] {
        int active = 0;
        // Adds the condition as 0 or 1. Empty slots in the icon list count as not flying.
        for (const auto& icon : hub->coinReceiveFly->listIcon) active += icon && icon->gameObject()->activeInHierarchy();
        return active;
    };
    // All the coins must be in the air together in one polled frame. If the first landed before
    // the last took off, this wait would run out.
    ASSERT_TRUE(RunUntil([&] { return flying() == RewardReceivedHub::kMaxIcons; }, 1200)) << "eight coins fly";
    // Both stores of held-back gold must be empty once the coins fly, so the same win cannot fly
    // in a second time.
    EXPECT_EQ(UIWinScreen::cacheCoinGet, 0);
    EXPECT_EQ(RewardReceivedHub::GetCacheValue(zentrik::sdk::RES_type::GOLD), 0);
    ASSERT_FALSE(hub->popTextController->listPopText.empty());
    EXPECT_EQ(hub->popTextController->listPopText[0]->txtVisual->text(), "+" + std::to_string(gold));
    // The menu has no gold counter on screen: the coins go to the top bar.
    EXPECT_TRUE(hub->topBarCanvasGrp->gameObject()->activeSelf());
    Frames(40);
    ASSERT_TRUE(std::filesystem::exists(Shot("gold_flight")));
    EXPECT_GT(Stats().distinctColours, 12);
    ASSERT_TRUE(RunUntil([&] { return flying() == 0; }, 600));
    // The top bar's counter counts up to the balance once the coins are in.
    Frames(60);
    // The counter sits on the object the coins fly to. Its text is read after the last coin is
    // gone, as it needs frames to count up to the balance.
    auto* counter = hub->coinTarget->gameObject()->GetComponent<ItemDisplay>();
    EXPECT_EQ(counter->text->text(), std::to_string(DataManager::Gold()));
    Frames(120);
    EXPECT_NEAR(hub->topBarCanvasGrp->alpha, 0.0f, 1e-4f) << "the top bar fades away after the flight";
}

TEST_F(RewardScreensTest, TheGiftPopupHandsItsLinesToTheClaimPanelAndClosesOnClaim) {
    StartAtTheMenu();
    auto* gift = UIManager::Instance()->ShowPopup<UIReceiveGift>();
    ASSERT_NE(gift, nullptr);
    bool completed = false;
    // The callback must run on the claim tap, not when the prizes are handed over: the flag is
    // checked right after that tap.
    gift->Initialized(Prizes(), [&completed] { completed = true; });
    RewardClaimPanel* panel = game_.rewardHub->rewardClaimPanel.get();
    ASSERT_TRUE(panel->gameObject()->activeInHierarchy());
    const auto items = panel->GetListRewardVisual();
    ASSERT_EQ(items.size(), 4u) << "the two gold lines merge";
    EXPECT_EQ(items[0]->DataResource().amount, 750);
    Frames(60);
    ASSERT_TRUE(panel->claimBtn->gameObject()->activeInHierarchy());
    ASSERT_TRUE(std::filesystem::exists(Shot("gift_claim_panel")));
    EXPECT_GT(Stats().distinctColours, 12);
    // The closed popup may be gone by the end of the tap's frame.
    engine::Ref<UIReceiveGift> giftRef(gift);
    ASSERT_TRUE(engine::ui::Click(panel->claimBtn->gameObject(), app_test::kFrame));
    EXPECT_TRUE(completed);
    // The reference is tested first, so isShowing is not called on a destroyed popup. Either
    // outcome counts as closed.
    EXPECT_TRUE(!giftRef || !giftRef->isShowing());
    ASSERT_TRUE(RunUntil([panel] { return !panel->gameObject()->activeSelf(); }, 600)) << "every item arrives";
}

TEST_F(RewardScreensTest, TheGeneralGiftContentDrawsThePrizesAndClosesThePopupOnce) {
    StartAtTheMenu();
    int closed = 0;
    auto* popup = UIManager::Instance()->ShowPopup<PopupReceiveGift>([&closed] { ++closed; });
    ASSERT_NE(popup, nullptr);
    popup->VisualShowGift(ETypeReceiveGiftt::none, Prizes());
    // The popup was shown as none, yet its content is fetched as fixed_ui, and the later show as
    // popup changes the same entries. The test relies on all three kinds sharing this one content;
    // another type would make the cast null.
    auto* content = dynamic_cast<VisualShowGiftGeneral*>(popup->getVisualShowGift(ETypeReceiveGiftt::fixed_ui));
    ASSERT_NE(content, nullptr);
    ASSERT_EQ(content->listResUI.size(), 5u);
    EXPECT_TRUE(content->listResUI[4]->gameObject()->activeSelf());
    Frames(20);
    ASSERT_TRUE(std::filesystem::exists(Shot("gift_general")));
    EXPECT_GT(Stats().distinctColours, 12);
    // Shows one prize after five: the list keeps its five entries, and those past the first are
    // switched off rather than removed.
    popup->VisualShowGift(ETypeReceiveGiftt::popup, {Prizes()[0]});
    EXPECT_EQ(content->listResUI.size(), 5u) << "entries are reused";
    EXPECT_FALSE(content->listResUI[1]->gameObject()->activeSelf());
    engine::Ref<VisualShowGiftGeneral> alive(content);
    ASSERT_TRUE(engine::ui::Click(content->btnClose->gameObject(), app_test::kFrame));
    EXPECT_EQ(closed, 1);
    // A content destroyed by the tap has nothing left to hide. If it is still alive, hiding it
    // again must not run the close callback a second time.
    if (alive) alive->Hide();
    EXPECT_EQ(closed, 1) << "closing twice closes once";
}

TEST_F(RewardScreensTest, TheChestPopupFansItsEntriesOutWhenOpened) {
    StartAtTheMenu();
    auto* popup = UIManager::Instance()->ShowPopup<PopupOpenChest>();
    ASSERT_NE(popup, nullptr);
    // Ten equal gold lines stay ten entries here, with no merging, which gives the fan below its
    // known number of places.
    popup->testDataResource.assign(10, DataResource(zentrik::sdk::RES_type::GOLD, 20));
    popup->Test();
    ASSERT_EQ(popup->listResVisual.size(), 10u);
    EXPECT_FALSE(popup->listResVisual[0]->gameObject()->activeSelf());
    EXPECT_FALSE(popup->ButtonClose->gameObject()->activeSelf());
    Frames(40);
    ASSERT_TRUE(engine::ui::Click(popup->buttonOpen->gameObject(), app_test::kFrame));
    // The close button must show right after the tap, while the entries get 150 frames to reach
    // their places.
    EXPECT_TRUE(popup->ButtonClose->gameObject()->activeSelf());
    Frames(150);
    // Ten entries over 150 degrees, centred straight up: the first at 165, the last at 15.
    auto place = [popup](std::size_t i) {
        return dynamic_cast<engine::RectTransform*>(popup->listResVisual[i]->transform())->anchoredPosition();
    };
    for (std::size_t i = 0; i < 10; ++i) EXPECT_TRUE(popup->listResVisual[i]->gameObject()->activeSelf());
    // The radius comes from the popup, so the check follows a change to it. The half fan is 75
    // degrees, which gives 90 + 75 = 165 and 90 - 75 = 15. With a radius of 100 the first entry
    // lies at x = -96.6 and the last at x = 96.6, y = 25.9.
    const float r = popup->radius;
    EXPECT_NEAR(place(0).x, r * std::cos(glm::radians(165.0f)), 1.0f);
    EXPECT_NEAR(place(9).x, r * std::cos(glm::radians(15.0f)), 1.0f);
    EXPECT_NEAR(place(9).y, r * std::sin(glm::radians(15.0f)), 1.0f);
    ASSERT_TRUE(std::filesystem::exists(Shot("chest_popup_open")));
    EXPECT_GT(Stats().distinctColours, 12);
}

TEST_F(RewardScreensTest, TheChestPanelLetsItsItemsOutOverTheMenu) {
    StartAtTheMenu();
    RewardReceivedHub* hub = game_.rewardHub;
    bool rewarded = false;
    hub->ShowRewardGroupChest(Prizes(), nullptr, nullptr, [&rewarded] { rewarded = true; }, {}, 1, "", 1.0f,
                              ChestSkeleton::WinChest, false);
    RewardClaimChestPanel* panel = hub->rewardClaimChestPanel.get();
    // The claim button appears only after the chest has let its items out, so its showing marks
    // the moment when the panel can be counted and tapped.
    ASSERT_TRUE(RunUntil([panel] { return panel->btnClaim->gameObject()->activeInHierarchy(); }, 600));
    ASSERT_NE(panel->visualShowClaim.get(), nullptr);
    EXPECT_EQ(panel->visualShowClaim->numReward(), 5);
    ASSERT_TRUE(std::filesystem::exists(Shot("chest_claim_panel")));
    EXPECT_GT(Stats().distinctColours, 12);
    ASSERT_TRUE(engine::ui::Click(panel->btnClaim->gameObject(), app_test::kFrame));
    // Both results are checked with no further frames: the tap itself must run the callback and
    // hide the panel. The gift's claim panel differs, as it is given time for its items to arrive
    // before it must be hidden.
    EXPECT_TRUE(rewarded);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}
