// The loading cover between the menu and a level in the running game, by
// taps and on the manual clock: the play button covers the screen at once
// and the level starts once the cover has waited and faded; the daily
// challenge's play holds the cover for its two seconds, shows the green
// "complete" word for half a second, then fades it in three quarters of one.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "core/ConfigManager.h"
#include "engine/core/Find.h"
#include "engine/device/Screen.h"
#include "engine/loop/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTestDriver.h"
#include "board/controllers/AbsLevelController.h"
#include "engine/event/Event.h"
#include "flow/GameManager.h"
#include "flow/MainScreenUI.h"
#include "flow/PlayButton.h"
#include "flow/StartPanel.h"
#include "modes/DailyChallengeManager.h"
#include "modes/UIDailyChallengePopup.h"
#include "tests/support/app_world.h"
#include "tests/support/golden_join.h"
#include "tests/support/pack_offers.h"
#include "ui/TransitionUI.h"
#include "ui/UIManager.h"

namespace {

using Vornic::TransitionUI;

class TransitionCoverRoadTest : public AppWorld {
protected:
    void SetUp() override {
        AppWorld::SetUp();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::Screen::SetResolution(270, 480, false);
    }
    void TearDown() override { StopApp(); }

    MainScreenUI* StartOnMenu() {
        StartApp();
        if (!RunThroughSplash()) return nullptr;
        MainScreenUI* menu = WaitForMenu();
        golden_join::Close(engine_, kDt);
        engine_.RunFrames(60, kDt);
        pack_offers::CloseAll(engine_, kDt);
        return menu;
    }

    static TransitionUI* Cover() {
        UIManager* ui = engine::FindObjectOfType<UIManager>();
        return ui ? ui->transitionUI.get() : nullptr;
    }
    static bool Covering(const TransitionUI* cover) { return cover && cover->gameObject()->activeInHierarchy(); }
    static float Alpha(const TransitionUI* cover) { return cover->canvasGroup->alpha; }

    // Game seconds until pred holds, stepping frame by frame; negative when
    // it does not within limit seconds.
    float SecondsUntil(const std::function<bool()>& pred, float limit = 10.0f) {
        const float start = engine::Time::time();
        if (!engine_.RunUntil(pred, static_cast<int>(limit / kDt), kDt)) return -1.0f;
        return engine::Time::time() - start;
    }

    // One frame's slack either side of a step that starts within a frame.
    static constexpr float kSlack = 2.5f * kDt;
};

TEST_F(TransitionCoverRoadTest, ThePlayButtonCoversTheScreenAtOnceAndTheLevelStartsOnceTheCoverHasFaded) {
    ReturningPlayer(5);
    MainScreenUI* menu = StartOnMenu();
    ASSERT_NE(menu, nullptr);
    TransitionUI* cover = Cover();
    ASSERT_NE(cover, nullptr) << "the UI manager holds the game scene's cover";
    EXPECT_FALSE(Covering(cover)) << "hidden on the menu";
    int started = 0;
    engine::ScopedSubscription<Vornic::AbsLevelController*> starts{Vornic::AbsLevelController::OnLoadLevelComplete,
                                                                   [&started](Vornic::AbsLevelController*) { ++started; }};

    ASSERT_TRUE(engine::ui::Click(menu->GetMenuTabPanel<StartPanel>()->btnPlay->gameObject(), kDt));
    ASSERT_TRUE(Covering(cover)) << "the tap covers the change at once";
    EXPECT_FLOAT_EQ(Alpha(cover), 1.0f);
    EXPECT_TRUE(cover->animator->gameObject()->activeSelf()) << "the cover's animation plays";
    EXPECT_GT(std::filesystem::file_size(Shot("transition_cover_mid")), 2000u);

    // The level loads under the cover; then the cover waits half a second
    // and fades over three quarters of one.
    const float toFade = SecondsUntil([cover] { return Alpha(cover) < 1.0f; });
    ASSERT_GE(toFade, TransitionUI::kCompleteHold - kSlack);
    EXPECT_EQ(started, 0) << "no level starts under the cover";
    const float fade = SecondsUntil([cover] { return !Covering(cover); });
    EXPECT_NEAR(fade, TransitionUI::kCloseFadeTime, kSlack);
    EXPECT_NEAR(cover->backGroundRect->localScale().x,
                1.0f + (TransitionUI::kCloseScale - 1.0f) * TransitionUI::kCloseFadeTime / TransitionUI::kCloseScaleTime,
                0.05f)
        << "the background grows linearly while the cover fades";
    EXPECT_TRUE(engine_.RunUntil([&started] { return started > 0; }, 60, kDt)) << "the level starts as the cover goes";
}

TEST_F(TransitionCoverRoadTest, TheDailyChallengesPlayHoldsTheCoverShowsCompleteThenFades) {
    ReturningPlayer(30);
    ConfigManager::CF_LevelUnlockDailyChallenge(20);
    DailyChallengeManager::Status(DailyChallengeManager::kStatusTutorialShown);
    MainScreenUI* menu = StartOnMenu();
    ASSERT_NE(menu, nullptr);
    StartPanel* home = menu->GetMenuTabPanel<StartPanel>();
    ASSERT_TRUE(engine::ui::Click(home->btnDailyChallenge->gameObject(), kDt));
    engine::Ref<UIDailyChallengePopup> calendar(WaitForPopup<UIDailyChallengePopup>(300, 90));
    ASSERT_TRUE(calendar);
    TransitionUI* cover = Cover();
    ASSERT_NE(cover, nullptr);

    ASSERT_TRUE(engine::ui::Click(calendar->playButton->gameObject(), kDt));
    ASSERT_TRUE(Covering(cover));
    const glm::vec4 green{0.0f, 1.0f, 0.0f, 1.0f};
    const float toComplete = SecondsUntil([cover, green] { return cover->text->color() == green; });
    // The click's own frame ran after the cover came up.
    EXPECT_NEAR(toComplete, TransitionUI::kHoldExtra, 4.0f * kDt)
        << "held for the asked 0 s and two more";
    EXPECT_EQ(Alpha(cover), 1.0f) << "the complete word shows on the full cover";
    const float toFade = SecondsUntil([cover] { return Alpha(cover) < 1.0f; });
    EXPECT_NEAR(toFade, TransitionUI::kCompleteHold, kSlack);
    const float fade = SecondsUntil([cover] { return !Covering(cover); });
    EXPECT_NEAR(fade, TransitionUI::kCloseFadeTime, kSlack);
}

} // namespace
