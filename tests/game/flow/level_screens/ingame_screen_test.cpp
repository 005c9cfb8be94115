// The in-level screen as a level drives it: the level label, the clock and
// its warning and freeze looks, the daily challenge's move counter, the
// difficulty banner, the bonus-seconds notice and flight, the fades, the
// rolling-door image, the pause button with the settings popup, and the
// game's level screens, which route the classic controller's calls to it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/ResPinRopeUI.h"
#include "board/VisualBonusTimeLevel.h"
#include "board/controllers/LevelController.h"
#include "core/DataManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "flow/level_screens/UICheatPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/FlyingObject.h"
#include "flow/level_screens/LevelScreens.h"
#include "flow/level_screens/PopUpSetting.h"
#include "flow/level_screens/UIIngameScreen.h"
#include "mechanics/boosters/UIBoosterButton.h"
#include "mechanics/boosters/UIBoosterPanel.h"
#include "flow/level_screens/UIWarningDifficulty.h"
#include "engine/input/Input.h"
#include "mechanics/board_mechanics/RollingDoorUI.h"
#include "tests/game/flow/menu_world.h"

namespace {

// Puts a live in-level screen on the interface that MenuWorld builds and reads the results back
// from its labels, colours and animations. A test first calls Show(), which sets the screen
// pointer that the reading helpers dereference; a test that skips it checks the behaviour with
// nothing on show. Calls through screens() take the route a level uses, while calls on screen
// reach methods or arguments which that route does not offer. Time passes when a test steps
// frames, so delays are checked by waiting to just before and just after the expected moment. Game
// state, mode and player level are static and shared, which is why SetUp sets some of them again.
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};

class IngameScreenTest : public MenuWorld {
protected:
    void SetUp() override {
        MenuWorld::SetUp();
        // The level string holds neither a space nor a line break, and the day string starts in
        // lower case. The break in "Level\n12" and the capital in "Day\n3" therefore come from the
        // label code and not from the translation.
        MutilLanguage::Instance().dicStringCurr = {{"_level_x", "Level{0}"}, {"_day_x", "day{0}"}};
        // The pause tests compare this static state before and after a tap, so it has to start as
        // RUNNING.
        GameManager::GameState = EGameState::RUNNING;
        // The name a template is registered under has to match the one in the asset references
        // added below.
        engine::Prefabs::Register(UIIngameScreen::Template());
        // A settings popup with its close button.
        engine::Prefabs::Register({"PopUpSetting", [](engine::Transform* parent) {
                                       engine::ui::Node node(parent, "PopUpSetting");
                                       node.Stretch();
                                       auto* popup = node.go()->AddComponent<PopUpSetting>();
                                       // The pause test closes the popup by clicking this button,
                                       // so it needs a real rectangle and image and not just a
                                       // component.
                                       popup->ButtonClose =
                                           engine::ui::Node(node, "BtnClose")
                                               .Rect({1.0f, 1.0f}, {120.0f, 120.0f}, {-100.0f, -100.0f})
                                               .Image()
                                               .Button()
                                               .button();
                                       return node.go();
                                   }});
        // The screen entry is appended, so entries already listed stay usable, while the popup
        // list is replaced and holds the settings popup alone.
        manager_->ScreenRefs.push_back({"UIIngameScreen", engine::AssetReference("UIIngameScreen"), true});
        manager_->PopupRefs = {{"PopUpSetting", engine::AssetReference("PopUpSetting"), true, {}}};
        // Both preloads are requested before the step, so a frame has passed by the time a test
        // shows the screen.
        manager_->PreloadHandleScreen({"UIIngameScreen"});
        manager_->PreloadHandlePopup({"PopUpSetting"});
        engine_.Step(kDt);
        // Level 1 hides the top display, as HeaderAndLevelOne checks, so the tests start from a
        // later level.
        SetPlayerLevel(5);
    }

    void TearDown() override {
        // The lookup may find no manager, hence the test. The object goes at once, before the base
        // class takes down the world around it.
        if (GameManager* game = engine::FindObjectOfType<GameManager>())
            engine::Object::DestroyImmediate(game->gameObject());
        MenuWorld::TearDown();
    }

    // The level screens the game scene installs.
    LevelScreens& screens() { return screens_; }
    LevelScreens screens_;

    // Shows the screen the way a level does.
    UIIngameScreen* Show() {
        // These are EXPECT checks because the ASSERT macros return without a value and cannot
        // stand in a function that returns a pointer.
        EXPECT_TRUE(screens().ShowIngameScreen());
        screen = UIIngameScreen::Current();
        EXPECT_NE(screen, nullptr);
        return screen;
    }

    // Without a type argument this gives the object itself; with a component type it gives that
    // component of the named child. The screen must have been shown.
    template <typename T = engine::GameObject>
    T* Child(std::string_view name) const {
        return engine::ui::FindChild<T>(screen->gameObject(), name);
    }
    std::string TimeText() const { return screen->timeText->text(); }
    glm::vec4 TimeColour() const { return screen->timeText->color(); }
    bool Warning() const { return screen->warningTime->activeSelf(); }
    float ClockSpeed() const { return screen->skeletonGraphicClock->timeScale; }
    std::string ClockAnimation() const {
        // Track 0 has no entry after ClearTracks, and the empty string returned then lets a test
        // tell a cleared clock from a paused one, which keeps its entry.
        auto entry = screen->skeletonGraphicClock->AnimationState().GetCurrent(0);
        return entry ? entry->AnimationName() : std::string();
    }
    // The flying labels now in flight (the hidden model excluded).
    std::vector<FlyingObject*> Flights() const {
        std::vector<FlyingObject*> flights;
        // The search is told to take in inactive objects, so it also meets the hidden model that
        // the labels are made from; the pointer comparison leaves out just that one.
        for (FlyingObject* label : screen->gameObject()->GetComponentsInChildren<FlyingObject>(true))
            if (label != screen->_flyingObject.get()) flights.push_back(label);
        return flights;
    }
    // Adding a half before the cast rounds to the nearest frame. A quotient of 5.9999 becomes
    // 6.4999 and gives 6 frames, where a plain cast would give 5 and end the wait a frame early.
    void Seconds(float s) { Frames(static_cast<int>(s / kDt + 0.5f)); }

    // Null until Show() has run, and not owned here.
    UIIngameScreen* screen = nullptr;
};

TEST_F(IngameScreenTest, TheLabelNamesTheLevelTheDayOrPvP) {
    Show();
    // With 12 put into "Level{0}" the label has to read "Level", a line break, then 12.
    screens().SetTextLevel(12);
    EXPECT_EQ(screen->levelText->text(), "Level\n12") << "the number stands on a second line";

    // The mode is read when the label is set, so changing it between two calls is enough; the
    // screen is not shown again.
    GameManager::CurrentMode = EGameMode::DailyChallenge;
    screen->SetTextLevel(3);
    EXPECT_EQ(screen->levelText->text(), "Day\n3") << "first letter capitalised";

    GameManager::CurrentMode = EGameMode::PvPChallenge;
    // The number is passed but must not appear, since the PvP label has no place for it.
    screen->SetTextLevel(40);
    EXPECT_EQ(screen->levelText->text(), "PvP");
}

TEST_F(IngameScreenTest, ClockTextColourFrameAndAnimation) {
    Show();
    // The first three fields are the arguments of UpdateLevelTime in the same order; the rest is
    // what the screen must show afterwards.
    struct Case {
        float t;
        bool started;
        bool frozen;
        const char* text;
        glm::vec4 colour;
        bool warning;
        const char* animation; // nullptr: paused where it stands
    };
    // The warning starts below 15 seconds: 15.0 is still white and 14.99 is red. Text drops the
    // fraction, so 14.99 reads 00:14 and 75.9 reads 01:15 (one minute and 15 seconds). Both
    // 10-second rows lie under the limit yet stay white, because a clock that has not started or
    // is frozen does not warn. One screen runs through the rows in order, so the last row also
    // shows the clock moving again after a freeze.
    const Case cases[] = {
        {15.0f, true, false, "00:15", kWhite, false, "idle"},   {14.99f, true, false, "00:14", kRed, true, "warning"},
        {75.9f, true, false, "01:15", kWhite, false, "idle"},   {0.0f, true, false, "00:00", kRed, true, "warning"},
        {10.0f, false, false, "00:10", kWhite, false, nullptr}, // before the first touch
        {10.0f, true, true, "00:10", kWhite, false, nullptr},   // freeze time
        {125.0f, true, false, "02:05", kWhite, false, "idle"},
    };
    for (const Case& c : cases) {
        screens().UpdateLevelTime(c.t, c.started, c.frozen);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TimeText(), c.text);
        EXPECT_EQ(TimeColour(), c.colour);
        EXPECT_EQ(Warning(), c.warning);
        // A paused row checks the speed alone, because the animation remains whatever the row
        // before it left.
        if (c.animation) {
            EXPECT_EQ(ClockSpeed(), 1.0f);
            EXPECT_EQ(ClockAnimation(), c.animation);
            EXPECT_EQ(screen->animTextTime->enabled(), std::string(c.animation) == "warning")
                << "the time text pulses only while the clock warns";
        } else {
            EXPECT_EQ(ClockSpeed(), 0.0f) << "the clock stands still";
        }
    }
}

// animClockRun remembers the name of the animation last started, and an update starts one when the
// wanted name differs from it. This test follows that memory through a running clock and a new
// showing.
TEST_F(IngameScreenTest, FirstClockStateOfEachShowingStartsItsAnimation) {
    Show();
    screens().UpdateLevelTime(50.0f, true, false);
    EXPECT_EQ(screen->animClockRun, "idle");
    // Emptying the track leaves animClockRun at "idle". If the next update started the animation
    // again, the track would be filled; it stays empty, which proves the start was skipped.
    screen->skeletonGraphicClock->AnimationState().ClearTracks();
    screens().UpdateLevelTime(49.0f, true, false);
    EXPECT_EQ(ClockAnimation(), "") << "a running animation is not started again";
    // Active() puts the memory back to kAnimNone, so the update after it finds a different name
    // and starts "idle" on the empty track.
    screen->Active();
    EXPECT_EQ(screen->animClockRun, UIIngameScreen::kAnimNone);
    screens().UpdateLevelTime(48.0f, true, false);
    EXPECT_EQ(ClockAnimation(), "idle");
}

TEST_F(IngameScreenTest, GamePauseStopsTheClock) {
    Show();
    screens().UpdateLevelTime(50.0f, true, false);
    // The event is raised directly, without the pause button, so the clock's reaction to it is
    // tested apart from the popup.
    GameManager::OnPause.Raise();
    EXPECT_EQ(ClockSpeed(), 0.0f);
    EXPECT_EQ(ClockAnimation(), "idle") << "paused, not cleared";
    // The same time is sent again: an update with the clock started and not frozen is enough to
    // give it back its speed.
    screens().UpdateLevelTime(50.0f, true, false);
    EXPECT_EQ(ClockSpeed(), 1.0f);
}

// The counter uses the same text and warning frame as the clock. The limit lies between 9, which
// warns, and 10, which does not.
TEST_F(IngameScreenTest, MoveCounterWarnsUnderTenMoves) {
    Show();
    screen->UpdateMoveCount(9);
    EXPECT_EQ(TimeText(), "9 Moves");
    EXPECT_EQ(TimeColour(), kRed);
    EXPECT_TRUE(Warning());
    screen->UpdateMoveCount(10);
    EXPECT_EQ(TimeText(), "10 Moves");
    EXPECT_EQ(TimeColour(), kWhite);
    EXPECT_FALSE(Warning());
}

TEST_F(IngameScreenTest, PauseButtonPausesAndOpensTheSettingsPopupUntilItCloses) {
    Show();
    int pauses = 0, resumes = 0;
    // The subscriptions are declared after the counters they refer to, so they end first when the
    // test returns and cannot write to a counter that is gone.
    engine::ScopedSubscription<> p(GameManager::OnPause, [&] { ++pauses; });
    engine::ScopedSubscription<> r(GameManager::OnResume, [&] { ++resumes; });

    // The tap goes through the button, so its wiring is tested together with Pause().
    ASSERT_TRUE(engine::ui::Click(Child("BtnPause")));
    Frames(2);
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(GameManager::GameState, EGameState::PAUSE);
    PopUpSetting* popup = manager_->GetPopupActive<PopUpSetting>();
    // This one is an ASSERT because the popup is dereferenced in the next step.
    ASSERT_NE(popup, nullptr) << "the settings popup is open";

    // Closing the popup is what resumes the game: one OnResume, the state back to RUNNING, and no
    // settings popup left active.
    ASSERT_TRUE(engine::ui::Click(popup->ButtonClose->gameObject()));
    Frames(2);
    EXPECT_EQ(resumes, 1);
    EXPECT_EQ(GameManager::GameState, EGameState::RUNNING);
    EXPECT_EQ(manager_->GetPopupActive<PopUpSetting>(), nullptr);
}

TEST_F(IngameScreenTest, PauseDoesNothingWhileABoosterIsInUse) {
    Show();
    GameManager::IsBoosterPlay = true;
    // The click itself has to succeed, so an unchanged state afterwards shows that the pause was
    // refused and not that the tap missed.
    ASSERT_TRUE(engine::ui::Click(Child("BtnPause")));
    Frames(2);
    EXPECT_EQ(GameManager::GameState, EGameState::RUNNING);
    EXPECT_EQ(manager_->GetPopupActive<PopUpSetting>(), nullptr);
}

TEST_F(IngameScreenTest, PauseWithoutASettingsPopupKeepsTheGameGoing) {
    // SetUp has already listed and preloaded the popup, so the reference, the loaded handles and
    // the handle list are all emptied before the screen appears.
    manager_->PopupRefs.clear();
    manager_->ReleaseAllHandlePopups();
    manager_->popupPreloadHandles.clear();
    Show();
    // The capture has to exist before Pause() runs, or the message would go by unrecorded.
    engine::LogCapture log;
    screen->Pause();
    EXPECT_EQ(GameManager::GameState, EGameState::RUNNING) << "nothing could resume it";
    EXPECT_TRUE(log.Contains("settings popup is not loaded"));
}

TEST_F(IngameScreenTest, HeaderAndLevelOne) {
    // The level is set before the screen is shown, since the header's visibility is decided while
    // showing.
    SetPlayerLevel(1);
    Show();
    EXPECT_FALSE(screen->topDisplay->activeSelf());
    SetPlayerLevel(2);
    // A second Active() on the same screen decides the header again from the new level, so a
    // reused screen does not keep the look of level 1.
    screen->Active();
    EXPECT_TRUE(screen->topDisplay->activeSelf());
}

TEST_F(IngameScreenTest, DifficultyBannerShowsTwoSecondsThenGoesOn) {
    Show();
    int done = 0;
    // The difficulty is the index into the banner's diff list, so 2 must turn on the third entry
    // and leave the others off.
    screens().SetDifficulty(2, [&] { ++done; });
    UIWarningDifficulty* banner = screen->difficultyPanel.get();
    EXPECT_TRUE(banner->gameObject()->activeSelf());
    for (std::size_t d = 0; d < banner->diff.size(); ++d)
        EXPECT_EQ(banner->diff[d]->activeSelf(), d == 2) << "banner " << d;
    // The banner keeps real time, whatever the game speed.
    engine::Time::set_timeScale(0.0f);
    // The two waits bracket the two seconds: nothing at 1.9, done by 2.1. Both run with the game
    // speed at zero, so a banner on scaled time would fail here.
    Seconds(1.9f);
    EXPECT_EQ(done, 0);
    Seconds(0.2f);
    // The speed is a global setting, so it is put back before the checks; a failing check then
    // cannot leave the game frozen for later tests.
    engine::Time::set_timeScale(1.0f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(banner->gameObject()->activeSelf());

    // Difficulty 0 calls back inside the call itself: done is 2 although no frame has run since.
    screens().SetDifficulty(0, [&] { ++done; });
    EXPECT_EQ(done, 2) << "no banner for the normal difficulty";
    EXPECT_FALSE(banner->gameObject()->activeSelf());
}

TEST_F(IngameScreenTest, ThemedImagesFollowTheDifficulty) {
    Show();
    // Difficulty 1 picks the sprites ending in "_hard" for the header, the time bar and the pause
    // button.
    screens().SetupLevel(1);
    EXPECT_EQ(screen->headerBackground->sprite().name, "bg_header_hard");
    EXPECT_EQ(screen->timeBarBackground->sprite().name, "bg_time_bar_hard");
    EXPECT_EQ(screen->pauseButton->GetComponent<engine::Image>()->sprite().name, "btn_setting_hard");
    // A difficulty with no sprite leaves the look alone and says so.
    engine::LogCapture log;
    // With no sprite for 7 the header keeps the one from the call before, so the expected name is
    // still the hard one.
    screen->SetupLevel(7);
    EXPECT_EQ(screen->headerBackground->sprite().name, "bg_header_hard");
    EXPECT_TRUE(log.Contains("no header sprite for difficulty 7"));
}

TEST_F(IngameScreenTest, BonusNoticePopsAndCallsBackOnce) {
    Show();
    int done = 0;
    // The notice lasts more than one second and at most two. The further two seconds below show
    // that the callback does not come again.
    screens().ShowNotiBonusTime(30, [&] { ++done; });
    VisualBonusTimeLevel* pop = screen->visualBonusTimeLevel.get();
    EXPECT_TRUE(pop->gameObject()->activeSelf());
    EXPECT_EQ(pop->txtBonusTime->text(), "+30");
    Seconds(1.0f);
    EXPECT_EQ(done, 0);
    Seconds(1.0f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(pop->gameObject()->activeSelf());
    Seconds(2.0f);
    EXPECT_EQ(done, 1);

    // A second notice replaces a showing one; the first announcer goes on at once.
    screens().ShowNotiBonusTime(10, [&] { ++done; });
    Seconds(0.3f);
    // The callbacks add different amounts to show which one ran. The replaced notice adds 1 during
    // this call, taking done from 1 to 2; the new one adds 10 when it ends, giving 12.
    screens().ShowNotiBonusTime(15, [&] { done += 10; });
    EXPECT_EQ(done, 2);
    EXPECT_EQ(pop->txtBonusTime->text(), "+15");
    Seconds(2.0f);
    EXPECT_EQ(done, 12);

    // A pop cut short by hiding never calls back.
    screens().ShowNotiBonusTime(10, [&] { ++done; });
    Seconds(0.3f);
    // Unlike a replaced notice, a hidden one drops its callback, so done stays at 12 even after a
    // wait longer than a full pop.
    pop->gameObject()->SetActive(false);
    Seconds(3.0f);
    EXPECT_EQ(done, 12);
}

// The label pops up with part of the bonus, hops, shows the whole bonus and then flies to the
// clock, where its arrival runs the callback and starts the flash.
TEST_F(IngameScreenTest, StreakBonusFliesToTheClockAndFlashes) {
    Show();
    screens().UpdateLevelTime(40.0f, true, false);
    int arrived = 0;
    // The colour is copied inside the callback because the flash changes it from then on; read
    // after the wait, it would already be off pure green.
    glm::vec4 onArrival{};
    // The bonus is 20 seconds, 10 of them from the streak. The label therefore starts with 20 - 10
    // = 10 beside a streak amount of 10, and reads 20 after the hop.
    screens().AnimBonusTime(0.5f, 20, true, 10.0f, -1, [&] {
        ++arrived;
        onArrival = TimeColour();
    });
    auto flights = Flights();
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0]->amount->text(), "+10s") << "the seconds beyond the streak first";
    EXPECT_EQ(flights[0]->rewardBonus->text(), "10");
    // The extra 0.05 s puts the check just past the hop. It carries over, so the wait for the
    // flight also ends shortly after the arrival.
    Seconds(FlyingObject::kPopSeconds + FlyingObject::kJumpSeconds + 0.05f);
    // The labels are collected afresh after each wait, since a pointer kept from earlier may
    // belong to a label that has been removed.
    ASSERT_EQ(Flights().size(), 1u);
    EXPECT_EQ(Flights()[0]->amount->text(), "+20s") << "the whole bonus after the hop";
    Seconds(FlyingObject::kFlySeconds);
    EXPECT_EQ(arrived, 1);
    EXPECT_TRUE(Flights().empty()) << "the label is gone";
    EXPECT_EQ(onArrival, kGreen) << "the time text flashes green on arrival";
    EXPECT_TRUE(screen->animTween.has_value());
    EXPECT_EQ(ClockAnimation(), "warning");

    // While the flash runs the clock's look is left alone; the text is not.
    screens().UpdateLevelTime(60.0f, true, false);
    // At 60 seconds the clock would normally be white and idle, so the "warning" animation and the
    // tinted text can come only from the flash.
    EXPECT_EQ(TimeText(), "01:00");
    EXPECT_EQ(ClockAnimation(), "warning");
    EXPECT_NE(TimeColour(), kWhite);

    Seconds(UIIngameScreen::kFlashColourSeconds + 0.05f);
    EXPECT_FALSE(screen->animTween.has_value());
    EXPECT_EQ(TimeColour(), kWhite);
    // The end of the flash empties the remembered name. The next update then sees a name other
    // than "idle" and starts that animation; otherwise "warning" could go on playing.
    EXPECT_EQ(screen->animClockRun, "");
    screens().UpdateLevelTime(60.0f, true, false);
    EXPECT_EQ(ClockAnimation(), "idle");
}

TEST_F(IngameScreenTest, PlainBonusAndASecondFlightDuringAFlash) {
    Show();
    std::vector<int> arrivals;
    // This is the screen's own method, with the callback in third place and a bonus that can have
    // a fraction: 7.5 reads "+7.5s", while 30 reads "+30s" with no decimals.
    screen->AnimBonusTime(
        0.5f, 7.5f, [&] { arrivals.push_back(1); }, false, 0.0f, -1);
    ASSERT_EQ(Flights().size(), 1u);
    EXPECT_EQ(Flights()[0]->amount->text(), "+7.5s");
    Seconds(FlyingObject::kPopSeconds + FlyingObject::kFlySeconds + 0.05f);
    ASSERT_EQ(arrivals.size(), 1u);
    ASSERT_TRUE(screen->animTween.has_value());
    // The handle is copied because the next call empties animTween; through the copy the test can
    // still ask whether the old flash is running.
    engine::Tweener first = *screen->animTween;

    // The running flash ends when the second label sets off, not when it arrives, so its end
    // cannot reset the clock during the new flash.
    screen->AnimBonusTime(
        0.5f, 30.0f, [&] { arrivals.push_back(2); }, true, 0.0f, -1);
    EXPECT_FALSE(first.IsActive()) << "the first flash is killed";
    EXPECT_FALSE(screen->animTween.has_value());
    EXPECT_EQ(Flights()[0]->amount->text(), "+30s") << "a streak of 0 s flies the whole bonus";
    // This wait leaves out kJumpSeconds: with no streak seconds to add, the label arrives without
    // the time for a hop.
    Seconds(FlyingObject::kPopSeconds + FlyingObject::kFlySeconds + 0.05f);
    EXPECT_EQ(arrivals, (std::vector<int>{1, 2}));
    EXPECT_TRUE(screen->animTween.has_value());
    screens().UpdateLevelTime(80.0f, true, false);
    EXPECT_EQ(ClockAnimation(), "warning") << "only the new flash's end gives the clock back";
    Seconds(UIIngameScreen::kFlashColourSeconds + 0.05f);
    screens().UpdateLevelTime(80.0f, true, false);
    EXPECT_EQ(ClockAnimation(), "idle");
}

TEST_F(IngameScreenTest, FadesCallBackAfterTheirState) {
    Show();
    engine::Animator* animator = screen->_AnimatorController.get();
    int faded = 0;
    // The state lasts 0.5 s, so the delay is 0.5 / 2 - 0.1 = 0.15 s, which the checks at 0.1 s and
    // 0.2 s enclose.
    screens().AnimationFadeOut([&] { ++faded; });
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("_AniFadeOut"));
    // With the half-time flag: half the state's length less 0.1 s (0.15 s).
    Seconds(0.1f);
    EXPECT_EQ(faded, 0);
    Seconds(0.1f);
    EXPECT_EQ(faded, 1);

    // Without the flag the callback waits for the whole state, so it falls between 0.45 s and 0.55
    // s.
    screen->AnimationFadeOut([&] { ++faded; }, false);
    Seconds(0.45f);
    EXPECT_EQ(faded, 1);
    Seconds(0.1f);
    EXPECT_EQ(faded, 2);

    // The fade in waits for its whole state as well, and the animator has moved on to the idle
    // state by the time of the last check.
    screens().AnimationFadeIn([&] { ++faded; });
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("_AniFadeIn"));
    Seconds(0.45f);
    EXPECT_EQ(faded, 2);
    Seconds(0.1f);
    EXPECT_EQ(faded, 3);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("_AniIdle"));
}

TEST_F(IngameScreenTest, RollingDoorImageOfTheLevel) {
    Show();
    RollingDoorUI* door = screen->_rollingDoorUI.get();
    DB_Map map;
    // Scroll type 2 selects the left door and type 1, used further down, the top door.
    map.set_typescroll(2);
    map.set_numberopen(3);
    screens().SetupRollingDoorUI(map);
    EXPECT_TRUE(screen->isRolling);
    EXPECT_TRUE(screens().isRolling());
    EXPECT_TRUE(door->_rectImgLeft->gameObject()->activeSelf());
    EXPECT_FALSE(door->_rectImgTop->gameObject()->activeSelf());
    EXPECT_EQ(door->TypeRoll, ERollingDoor::LEFT);

    // The last stage opens: the door draws back, then slides out by its width.
    const glm::vec2 start = door->_rectImgLeft->anchoredPosition();
    // The start position was read before this move, so the later check can tell a door put back in
    // place from one left where it slid to.
    screen->MoveRollingDoorUI(ERollingDoor::LEFT);
    Seconds(RollingDoorUI::kPullBackSeconds + RollingDoorUI::kSlideOutSeconds + 0.05f);
    EXPECT_FLOAT_EQ(door->_rectImgLeft->anchoredPosition().x,
                    door->_rectImgLeft->sizeDelta().x + RollingDoorUI::kPullBack);

    map.set_typescroll(1);
    screens().SetupRollingDoorUI(map);
    EXPECT_EQ(door->_rectImgLeft->anchoredPosition(), start) << "the next level's door is back in place";
    EXPECT_FALSE(door->_rectImgLeft->gameObject()->activeSelf());
    EXPECT_TRUE(door->_rectImgTop->gameObject()->activeSelf());

    // A door needs both a scroll type and a number of openings. The first pair has openings but no
    // type, the second a type but no openings, and neither may show a door.
    for (auto [type, open] : {std::pair{0, 3}, std::pair{1, 0}}) {
        map.set_typescroll(type);
        map.set_numberopen(open);
        screens().SetupRollingDoorUI(map);
        EXPECT_FALSE(screens().isRolling()) << type << "/" << open;
        EXPECT_FALSE(door->_rectImgTop->gameObject()->activeSelf());
    }
    // A null map counts as a level without a door and returns false.
    EXPECT_FALSE(screen->SetupRollingDoorUI(nullptr));
}

TEST_F(IngameScreenTest, TheDoorImagesDeveloperKeysSlideTheLeftDoorAwayAndBringBothBack) {
    Show();
    RollingDoorUI* door = screen->_rollingDoorUI.get();
    // Both resting positions are read before a key is pressed, as the reference for what must move
    // and what must not.
    const glm::vec2 left = door->_rectImgLeft->anchoredPosition();
    const glm::vec2 top = door->_rectImgTop->anchoredPosition();
    engine::Input::InjectKeyDown(engine::KeyCode::A);
    Seconds(RollingDoorUI::kPullBackSeconds + RollingDoorUI::kSlideOutSeconds + 0.05f);
    EXPECT_FLOAT_EQ(door->_rectImgLeft->anchoredPosition().x,
                    door->_rectImgLeft->sizeDelta().x + RollingDoorUI::kPullBack);
    EXPECT_EQ(door->_rectImgTop->anchoredPosition(), top);
    // A is released before B is pressed, so the two keys are not held together.
    engine::Input::InjectKeyUp(engine::KeyCode::A);
    engine::Input::InjectKeyDown(engine::KeyCode::B);
    // The way back needs no slide: within 0.1 s the left door is at its exact starting position.
    Seconds(0.1f);
    EXPECT_EQ(door->_rectImgLeft->anchoredPosition(), left);
}

TEST_F(IngameScreenTest, BlackPanelTutorialAnchorsAndFlipBoardState) {
    Show();
    screen->ActiveBlackPanel(true);
    EXPECT_TRUE(screen->blackPanel->gameObject()->activeSelf());
    screen->ActiveBlackPanel(false);
    EXPECT_FALSE(screen->blackPanel->gameObject()->activeSelf());
    // The template holds one anchor per booster, on the bar's own button.
    for (EBoosterType type :
         {EBoosterType::Scissor, EBoosterType::FreezeTime, EBoosterType::FlipBoard, EBoosterType::Hammer}) {
        UIIngameScreen::UITutorialBooster* anchor = screen->GetUITutorial(type);
        ASSERT_NE(anchor, nullptr);
        // The pointers are compared, so a tutorial must point at the very button on the bar and
        // not at a copy that looks the same.
        EXPECT_EQ(anchor->btnBoosterBottom.get(), screen->boosterPanel->GetBoosterButton(type)->button.get());
    }
    // A second anchor of a booster is never the one found.
    const engine::Button* hammer = screen->GetUITutorial(EBoosterType::Hammer)->btnBoosterBottom.get();
    // Adding an entry may move the others in memory, so the test kept the button's pointer and not
    // the anchor's. The new entry has empty references; finding it would give null and fail the
    // check.
    screen->_UITutorialBoosters.push_back({EBoosterType::Hammer, {}, {}, {}, {}, {}});
    EXPECT_EQ(screen->GetUITutorial(EBoosterType::Hammer)->btnBoosterBottom.get(), hammer);
    screen->_UITutorialBoosters.clear();
    // With no entry for the booster the result is null, which callers have to expect.
    EXPECT_EQ(screen->GetUITutorial(EBoosterType::Hammer), nullptr);
    screen->_UITutorialBoosters.push_back({EBoosterType::Scissor, {}, {}, {}, {}, {}});
    screen->_UITutorialBoosters.push_back({EBoosterType::Hammer, {}, {}, {}, {}, {}});
    // The search goes by type and not by position, and it returns a pointer into the list, which
    // stays valid only until the list changes.
    EXPECT_EQ(screen->GetUITutorial(EBoosterType::Hammer), &screen->_UITutorialBoosters[1]);
    // Without the booster bar the flip-board state has nothing to change.
    screens().SetStatusBoosterShuffe(true);
    // No expectation follows: passing means that the calls return.
    screens().SetActiveHammer(true);
}

TEST_F(IngameScreenTest, LevelScreensWithoutTheScreenGoOnAtOnce) {
    // Nothing shown yet: every step that waits for the screen goes on.
    int done = 0;
    // Show() is not called in this test. The five steps with a callback run it inside the call, as
    // no frame is stepped before the count; a level waiting for a missing screen would otherwise
    // hang.
    screens().AnimationFadeIn([&] { ++done; });
    screens().AnimationFadeOut([&] { ++done; });
    screens().SetDifficulty(2, [&] { ++done; });
    screens().ShowNotiBonusTime(5, [&] { ++done; });
    screens().AnimBonusTime(0.5f, 5, false, 0.0f, -1, [&] { ++done; });
    screens().UpdateLevelTime(10.0f, true, false);
    EXPECT_EQ(done, 5);
    EXPECT_FALSE(screens().isRolling());

    // With no screens installed the controller asks the null object, which
    // shows nothing even where the game's screens would.
    ASSERT_EQ(Vornic::ILevelScreens::Installed(), nullptr);
    // The null object answers false, so a caller can tell that no screen came up.
    EXPECT_FALSE(Vornic::ILevelScreens::Current().ShowIngameScreen());
    // The same request through the game's screens succeeds in the same world, which shows that the
    // refusal came from the null object and not from a missing template.
    EXPECT_TRUE(screens().ShowIngameScreen());
}

TEST_F(IngameScreenTest, ScreenIsReusedAndShowsTheTicketBalance) {
    Show();
    EXPECT_EQ(screen->txtTicket->text(), std::to_string(DataManager::Ticket()));
    // The label takes the second value of the event, the 9, and not the 2 in front of it.
    DataManager::OnAddTicket.Raise(2, 9, 0.0f);
    EXPECT_EQ(screen->txtTicket->text(), "9");
    EXPECT_FALSE(Child<UICheatPanel>("CheatPanel")->gameObject()->activeSelf()) << "the developer panel stays hidden";
    UIIngameScreen* first = screen;
    manager_->PreloadHandleScreen({"MainScreenUI"});
    engine_.Step(kDt);
    // Showing another screen hides this one, and Current() gives null from then on although the
    // object still exists.
    ASSERT_NE(manager_->ShowScreen<MainScreenUI>(), nullptr);
    EXPECT_EQ(UIIngameScreen::Current(), nullptr) << "a hidden screen takes no calls";
    Frames(2);
    Show();
    // The pointer is the same as before, so showing again brings back the kept object and state
    // from the earlier showing has to be reset by the screen.
    EXPECT_EQ(screen, first);
}

TEST_F(IngameScreenTest, SkinRewardViewShowsOnlyNumberedSkins) {
    using zentrik::sdk::RES_type;
    // The object is made by hand outside the screen, so the test also destroys it by hand at the
    // end.
    engine::GameObject* go = engine::GameObject::Create("View");
    auto* view = go->AddComponent<ResPinRopeUI>();
    for (auto [type, shown] :
         {std::pair{RES_type::ROPE_0, true}, std::pair{RES_type::PIN_49, true}, std::pair{RES_type::GOLD, false},
          std::pair{RES_type::BOOSTER, false}, std::pair{RES_type::ROPE, false}, std::pair{RES_type::PIN, false}}) {
        // ROPE_0 and PIN_49 can be drawn, while the bare ROPE and PIN cannot: belonging to the
        // family is not enough, the type has to name a numbered skin.
        EXPECT_EQ(view->CanVisual(DataResource(type, 1)), shown) << engine::EnumName(type);
    }
    EXPECT_EQ(view->TextValue(), nullptr);
    engine::Object::DestroyImmediate(go);
}

} // namespace
