// The booster tutorials in the running game, at each booster's unlock
// level: the popup fading in and drawn, one claim granting once (logged at
// "tutorial"), the booster flying to its bar button; the scissors guided
// through the input layer with the clock held, the spotlighted rope cut
// with a tap, a rope index off the board skipping the spotlight; the other
// three boosters' hand over their button at the table's times.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "board/controllers/LevelController.h"
#include "board/ropes/AbsRope.h"
#include "board/ropes/BuddyModel.h"
#include "board/ropes/BuddyRope.h"
#include "board/knots/KnotBase.h"
#include "economy/StreakTimeManager.h"
#include "economy/UIBonusTimeStreakPopup.h"
#include "engine/prefs/PlayerPrefs.h"
#include "mechanics/boosters/UIUnlockBoosterPopup.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "core/EFeature.h"
#include "core/ItemType.h"
#include "core/Observer.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/GameManager.h"
#include "flow/GameScene.h"
#include "flow/MainScreenUI.h"
#include "flow/PlayButton.h"
#include "flow/StartPanel.h"
#include "flow/level_screens/UIBonusTimeFree.h"
#include "flow/level_screens/UIIngameScreen.h"
#include "mechanics/boosters/UIBoosterButton.h"
#include "mechanics/boosters/UIBoosterPanel.h"
#include "mechanics/tutorials/UITutorial.h"
#include "mechanics/tutorials/UITutorialBoosterPopup.h"
#include "sdk/LogEventManager.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ads_world.h"
#include "tests/support/pack_offers.h"
#include "tests/support/recording_log.h"
#include "tools/autoplay/AutoPlayer.h"
#include "ui/UIManager.h"

namespace {

// Commas split the entries and colons split their fields. The first entry is the scissors', and
// its third field arrives as TimeCancel. The scissors tutorial uses that number as an index into
// the board's ropes, so 0 here means listRope[0], the rope the test taps later.
constexpr const char* kTableRopeZero = "0:-1:0,1:30:15,2:60:45:2.4:10,3:60:45:0:3";
// Differs from the table above in one field: the scissors' rope index is 99, which no rope on the
// board has.
constexpr const char* kTableRopeOffBoard = "0:-1:99,1:30:15,2:60:45:2.4:10,3:60:45:0:3";
// Every hint by the clock alone: at 30 s left, cancelled at 15 s.
constexpr const char* kTableClockOnly = "0:-1:0,1:30:15,2:30:15,3:30:15";

// Shared fixture: EnterLevel builds the game and walks it to a playable board, StartTutorial gets
// the popup, and the small accessors read the live state. The accessors dereference game_ without
// a check, so call them after EnterLevel has succeeded.
class BoosterTutorialPlayTest : public SandboxTest {
protected:
    BoosterTutorialPlayTest() : SandboxTest(Sandbox::Options{.androidDevice = true}) {}
    // Every wait in these tests is counted in frames of this length, the step the auto player
    // uses.
    static constexpr float kDt = autoplay::AutoPlayer::kFrame;

    // The cut event is static and its handler captures this fixture, so a handler left behind
    // would be called on a destroyed object by a later test's cut. The token starts as
    // kNoEventToken for a test that failed before subscribing.
    void TearDown() override { Vornic::AbsLevelController::cutRopeAction.Unsubscribe(cutToken_); }

    bool RunUntil(const std::function<bool()>& done, int maxFrames) { return engine_.RunUntil(done, maxFrames, kDt); }
    // Adding a half rounds to the nearest frame: a quotient of 17.9999 runs 18 frames, where plain
    // truncation would run 17.
    void Idle(float seconds) { engine_.RunFrames(static_cast<int>(seconds / kDt + 0.5f), kDt); }

    // A returning player at the booster's unlock level plays it from the home
    // tab, with the tutorial's level file when the game ships one.
    bool EnterUnlockLevel(EFeature feature, int tutorial) {
        // The unlock level is passed as a function because the config is to be asked after
        // BuildGame, which happens inside EnterLevel.
        return EnterLevel([feature] { return ConfigManager::Instance()->GetLevelUnLockFeature(feature); }, tutorial);
    }

    // The player at the level `levelOf` gives once the game is built.
    bool EnterLevel(const std::function<int()>& levelOf, int tutorial) {
        // The ads world is made before the game is built, and skipped when a helper instance
        // already exists.
        if (!zentrik::sdk::AdsHelper::Instance) ads_.emplace(engine_, clock);
        game_ = GameScene::BuildGame();
        level_ = levelOf();
        // Zero or less means the config gave no usable unlock level. Failing here gives a clear
        // message in place of a long wait for a board.
        if (level_ <= 0) {
            ADD_FAILURE() << "no level to play";
            return false;
        }
        // The level has to be in the player's data before the play button is tapped, since that
        // tap starts it.
        DataManager::Level(level_);
        cutToken_ = Vornic::AbsLevelController::cutRopeAction.Subscribe([this](Vornic::AbsRope*) { ++cuts_; });
        UIManager* ui = game_.ui;
        if (!RunUntil([ui] { return ui->GetScreenActive<MainScreenUI>() != nullptr; }, 1200)) return false;
        // The menu gets time to bring up its offers, which are then closed so that none of them
        // covers the play button.
        Idle(1.5f);
        pack_offers::CloseAll(engine_, kDt);
        auto* log = zentrik::sdk::LogEventManager::Instance();
        // TutorialGrants reads what the log manager records, so one is created when the game has
        // not made its own.
        if (!log) log = engine::GameObject::Create("LogEventManager")->AddComponent<zentrik::sdk::LogEventManager>();
        KeepRecordsOnly(*log, records_);
        // Set ahead of the tap so the level load sees it. Callers that want no booster tutorial
        // pass -1.
        GameManager::CurrentTutorial = static_cast<std::int8_t>(tutorial);
        // True for the scissors' id 2 alone. It is written in the other cases too, because the
        // flag is static and would otherwise keep the value of an earlier test.
        GameManager::IsLoadLevelTutorial = tutorial == 2;
        MainScreenUI* menu = ui->GetScreenActive<MainScreenUI>();
        StartPanel* home = menu ? menu->GetMenuTabPanel<StartPanel>() : nullptr;
        if (!home || !home->btnPlay || !engine::ui::Click(home->btnPlay->Button()->gameObject(), kDt)) {
            ADD_FAILURE() << "no play button to tap";
            return false;
        }
        Vornic::LevelController* controller = game_.board.controller;
        // A board counts as ready when it has ropes, is not ended and accepts a selection; ropes
        // alone would be too early for a tap. On a timeout the extra second still runs and false
        // is returned.
        const bool built = RunUntil(
            [controller] { return !controller->isEnded && !controller->listRope.empty() && controller->CanHandleSelect(); },
            1200);
        Idle(1.0f);
        return built;
    }

    // The tutorial's popup, started by the driver or else by the test.
    UITutorialBoosterPopup* StartTutorial(void (UITutorial::*tutorial)()) {
        // A popup that is already open is taken as it is, since running the tutorial again would
        // present it twice. The result can still be null, so callers assert on it.
        UITutorialBoosterPopup* popup = game_.ui->GetPopupActive<UITutorialBoosterPopup>();
        openedByDriver_ = popup != nullptr;
        if (!popup) {
            (Driver().*tutorial)();
            popup = game_.ui->GetPopupActive<UITutorialBoosterPopup>();
        }
        return popup;
    }
    // The driver opened the popup as the level loaded (it has faded in by now).
    bool openedByDriver_ = false;

    UITutorial& Driver() { return *game_.ui->UITutorial; }
    Vornic::LevelController& Controller() { return *game_.board.controller; }
    UIBoosterPanel& Bar() { return *UIIngameScreen::Current()->boosterPanel; }
    engine::Button& BarButton(EBoosterType type) { return *Bar().GetBoosterButton(type)->button; }
    static int Count(EBoosterType type) {
        return DataManager::Instance()->GetItemData(ItemType::Booster, static_cast<int>(type)).quantity;
    }
    // Asks for the whole hierarchy, so a hand whose parent is switched off counts as hidden. The
    // blocker below is judged by its own flag.
    bool HandShown() { return Driver().handRectTransform->gameObject()->activeInHierarchy(); }
    bool IrisShown() { return Driver().irisShot->activeInHierarchy(); }
    bool UiBlocked() { return game_.ui->blockerUI->activeSelf(); }

    // Counts the logged earnings of one booster at the position "tutorial". The resource name
    // comes from adding the booster's number to BOOSTER_Scissor, which relies on both enums
    // listing the boosters in the same order.
    int TutorialGrants(EBoosterType type) const {
        const std::string name = std::string(engine::EnumToString(static_cast<zentrik::sdk::RES_type>(
            static_cast<int>(zentrik::sdk::RES_type::BOOSTER_Scissor) + static_cast<int>(type))));
        int n = 0;
        // Names and amounts are searched in their dumped text, so a value is found whether it is
        // stored bare or inside a list.
        for (const auto& r : records_)
            if (r.log["eventName"] == "resource_earn" && r.log["eventData"]["position"] == "tutorial" &&
                r.log["eventData"]["resource_name"].dump().find(name) != std::string::npos &&
                r.log["eventData"]["resource_amount"].dump().find('1') != std::string::npos)
                ++n;
        return n;
    }

    // Four world corners together show a change of place, size or rotation, which a comparison of
    // the position alone would miss.
    static std::array<glm::vec3, 4> Corners(engine::Button& button) {
        return engine::RectTransformOf(&button)->GetWorldCorners();
    }

    // The popup fades in from nothing and shows the booster.
    void ExpectPresented(UITutorialBoosterPopup& popup, const char* name, bool shuffle) {
        // A popup the test has just opened has run no frame yet, so its alpha must be exactly 0.
        // One opened by the driver is past that moment, and the check is skipped.
        if (!openedByDriver_) {
            EXPECT_FLOAT_EQ(popup.canvas->alpha, 0.0f);
        }
        Idle(0.4f);
        EXPECT_FLOAT_EQ(engine::CanvasGroup::EffectiveAlpha(popup.btnClaim->gameObject()), 1.0f)
            << "every presentation fades in";
        EXPECT_EQ(popup.txtNameBooster->text(), name);
        EXPECT_EQ(popup.objectTutorialShuffle->activeSelf(), shuffle);
        EXPECT_EQ(popup.objectOtherBooster->activeSelf(), !shuffle);
    }

    // The first tap on claim counts; a second one in the same showing (while
    // the popup is still there) does not.
    void ClaimTwice(UITutorialBoosterPopup& popup) {
        // The click runs frames in which the popup may be destroyed; the Ref then tests false,
        // where the plain reference would dangle.
        engine::Ref<UITutorialBoosterPopup> ref(&popup);
        ASSERT_TRUE(engine::ui::Click(popup.btnClaim->gameObject(), kDt));
        // Calls the handler directly, past the input layer, so a blocker lying over the button
        // cannot hide a second grant.
        if (ref) ref->OnClickClaim();
    }

    GameScene::Game game_;
    // Stays empty until EnterLevel needs it.
    std::optional<ads_world::AdsWorld> ads_;
    std::vector<zentrik::sdk::ObjectLog> records_;
    engine::EventToken cutToken_ = engine::kNoEventToken;
    // Rope cuts seen since EnterLevel subscribed.
    int cuts_ = 0;
    int level_ = 0;
};

// One booster's row for Play. The id is the number given to CurrentTutorial and later asked of
// IsCompletedTutorial; cancelByTap picks which of the two endings is played.
struct HintTutorialCase {
    EFeature feature;
    EBoosterType type;
    int id;
    void (UITutorial::*tutorial)();
    const char* name;
    bool cancelByTap;
};

class BoosterHintTutorialPlayTest : public BoosterTutorialPlayTest {
protected:
    // The claim flies the booster in and grants it on landing; the hand pops
    // up over the button below 31 s and goes below 16 s or at a tap.
    void Play(const HintTutorialCase& c) {
        // The table is set before the level is entered so the tutorial starts with it. Its three
        // hint entries share the times 30 and 15, which lets one script serve all three boosters.
        UITutorialBoosterPopup::ValueBooster(kTableClockOnly);
        ASSERT_TRUE(EnterUnlockLevel(c.feature, c.id));
        UITutorialBoosterPopup* popup = StartTutorial(c.tutorial);
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(UITutorialBoosterPopup::IsActionTutorial);
        EXPECT_TRUE(UITutorialBoosterPopup::IsActionCancelTutorial);
        ExpectPresented(*popup, c.name, c.type == EBoosterType::FlipBoard);
        const int before = Count(c.type);
        ClaimTwice(*popup);
        EXPECT_TRUE(UITutorial::IsCompletedTutorial(c.id));
        // The fly-in is still under way here, so the count must not have moved although the
        // tutorial is already marked complete.
        EXPECT_EQ(Count(c.type), before) << "granted when the booster lands";
        Idle(1.5f);
        EXPECT_EQ(Count(c.type), before + 1);
        EXPECT_EQ(TutorialGrants(c.type), 1);
        EXPECT_FALSE(HandShown());

        Controller().StartTime();
        // 31.5 s less 0.3 s leaves 31.2, still too early for the hand. Another 0.6 s leaves 30.6,
        // below 31, and the hand must be up. The clock has to be started first or the timer would
        // not fall.
        Controller().LevelTimer = 31.5f;
        Idle(0.3f);
        EXPECT_FALSE(HandShown());
        Idle(0.6f);
        ASSERT_TRUE(HandShown());
        // The hand's anchored position is compared with the button's place as the driver itself
        // converts it, so both are in the same space.
        const glm::vec2 over = Driver().WorldToScreenPoint(engine::RectTransformOf(&BarButton(c.type)));
        EXPECT_NEAR(Driver().handRectTransform->anchoredPosition().x, over.x, 0.5f);
        EXPECT_NEAR(Driver().handRectTransform->anchoredPosition().y, over.y, 0.5f);
        if (c.cancelByTap) {
            ASSERT_TRUE(engine::ui::Click(BarButton(c.type).gameObject(), kDt));
            Idle(0.5f);
            EXPECT_FALSE(HandShown()) << "the first tap takes the hint away";
            // Still true, which tells this ending from the clock's: the branch below expects the
            // flag to be cleared when the time runs out.
            EXPECT_TRUE(UITutorialBoosterPopup::IsActionCancelTutorial);
        } else {
            // 16.2 s less 0.5 s leaves 15.7, just past the limit of 16.
            Controller().LevelTimer = 16.2f;
            Idle(0.5f);
            EXPECT_FALSE(UITutorialBoosterPopup::IsActionCancelTutorial);
            EXPECT_FALSE(HandShown()) << "gone below 16 s";
        }
    }
};

} // namespace

TEST_F(BoosterTutorialPlayTest, TheScissorsAreGuidedThroughAFirstCutWithTheClockHeld) {
    // SDL's dummy driver lets the screenshot renderer work without a display, so it must be chosen
    // before the renderer is created.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    UITutorialBoosterPopup::ValueBooster(kTableRopeZero);
    ASSERT_TRUE(EnterUnlockLevel(EFeature::Scissor, 2));
    EXPECT_EQ(level_, 3);
    UITutorialBoosterPopup* popup = StartTutorial(&UITutorial::TutBoosterScissor);
    ASSERT_NE(popup, nullptr);
    // Asserted before the next line reads through it.
    ASSERT_TRUE(GameManager::ConfigTutorialCurrent);
    EXPECT_EQ(GameManager::ConfigTutorialCurrent->TimeCancel, 0);
    ExpectPresented(*popup, "Scissor", false);
    {
        // The inner block ends the renderer's life before play goes on.
        engine::SdlRenderer shot;
        shot.Render(engine_.sceneManager());
        const std::filesystem::path file = sandbox.root() / "booster_tutorial_popup.png";
        ASSERT_TRUE(shot.SaveScreenshot(file.string()));
        EXPECT_GT(std::filesystem::file_size(file), 2000u);
        // The sandbox holds the picture by default; naming a directory in this variable copies it
        // there, replacing an earlier one.
        if (const char* keep = std::getenv("APP_SCREENS_KEEP"))
            std::filesystem::copy_file(file, std::filesystem::path(keep) / file.filename(),
                                       std::filesystem::copy_options::overwrite_existing);
    }

    engine::Button& scissors = BarButton(EBoosterType::Scissor);
    // Taken before the claim, because the guide later moves the button to another parent and back,
    // and both moves are compared with this.
    const std::array<glm::vec3, 4> place = Corners(scissors);
    const int before = Count(EBoosterType::Scissor);
    ClaimTwice(*popup);
    // Unlike the hint boosters, which are granted on landing, the scissors are counted before the
    // fly-in ends.
    EXPECT_EQ(Count(EBoosterType::Scissor), before + 1) << "granted at the claim, once";
    EXPECT_EQ(TutorialGrants(EBoosterType::Scissor), 1);
    EXPECT_TRUE(UITutorial::IsCompletedTutorial(2));
    EXPECT_TRUE(Driver().blockUI->activeSelf()) << "the fly-in holds the input";

    // A booster that finished before the guide is not the awaited cut.
    master::Observer::Notify(master::ObserverName::OnFinishBooster, static_cast<int>(EBoosterType::FlipBoard), true);
    Idle(1.5f);
    EXPECT_FALSE(Driver().blockUI->activeSelf());
    ASSERT_EQ(Driver().currentGuidingButton.get(), &scissors);
    // The guide reparents the real button instead of showing a copy, so the tap further down
    // reaches the bar's own scissors.
    EXPECT_EQ(scissors.transform()->parent(), Driver().guideButtonClick->transform());
    EXPECT_EQ(Corners(scissors), place) << "the lifted button stays where it was";
    EXPECT_TRUE(HandShown());
    EXPECT_TRUE(GameManager::IsStopTime);
    Controller().StartTime();
    // The clock has been started at this point, so if the timer stands still over the next 3 s,
    // IsStopTime is what holds it.
    const float held = Controller().LevelTimer;
    Idle(3.0f);
    EXPECT_FLOAT_EQ(Controller().LevelTimer, held) << "the clock stands while the button is guided";

    ASSERT_TRUE(engine::ui::Click(scissors.gameObject(), kDt));
    EXPECT_TRUE(Bar().usingScissor);
    EXPECT_EQ(Driver().currentGuidingButton.get(), nullptr);
    EXPECT_TRUE(IrisShown()) << "the stale flip-board value did not end the guide";
    EXPECT_TRUE(UiBlocked());
    Idle(1.2f);
    // Once the press has sprung back.
    EXPECT_EQ(Corners(scissors), place) << "back in the bar";
    EXPECT_FALSE(UiBlocked()) << "the hole has closed onto the rope";
    EXPECT_TRUE(HandShown());
    EXPECT_FLOAT_EQ(Controller().LevelTimer, held);

    // The player taps the spotlighted rope.
    Vornic::AbsRope* rope = Controller().listRope[0].get();
    const glm::vec3 screen = game_.board.camera->WorldToScreenPoint(rope->GetParticle());
    engine::ui::ClickAt(glm::vec2(screen.x, screen.y), kDt);
    // Exactly one cut, and it is what releases the clock, the spotlight and the hand together.
    EXPECT_EQ(cuts_, 1);
    EXPECT_FALSE(GameManager::IsStopTime);
    EXPECT_FALSE(IrisShown());
    EXPECT_FALSE(HandShown());
    Idle(2.0f);
    EXPECT_LT(Controller().LevelTimer, held) << "the clock runs again";

    // Later boosters do not run the tutorial's end again.
    GameManager::IsStopTime = true;
    master::Observer::Notify(master::ObserverName::OnFinishBooster, static_cast<int>(EBoosterType::FreezeTime), true);
    EXPECT_TRUE(GameManager::IsStopTime);
    GameManager::IsStopTime = false;
}

TEST_F(BoosterTutorialPlayTest, AScissorsRopeOffTheBoardSkipsTheSpotlightAndTheCutStillEndsTheGuide) {
    UITutorialBoosterPopup::ValueBooster(kTableRopeOffBoard);
    ASSERT_TRUE(EnterUnlockLevel(EFeature::Scissor, 2));
    UITutorialBoosterPopup* popup = StartTutorial(&UITutorial::TutBoosterScissor);
    ASSERT_NE(popup, nullptr);
    // Lets the popup fade in, which ExpectPresented does in the other tests.
    Idle(0.4f);
    ClaimTwice(*popup);
    Idle(1.5f);
    engine::Button& scissors = BarButton(EBoosterType::Scissor);
    ASSERT_TRUE(engine::ui::Click(scissors.gameObject(), kDt));
    EXPECT_FALSE(IrisShown());
    EXPECT_FALSE(UiBlocked()) << "nothing to wait for";
    // Skipping the spotlight does not end the guide; the clock stays held until a rope is cut.
    EXPECT_TRUE(GameManager::IsStopTime);
    // Rope 0 is not the one the table names, so this shows that the cut itself ends the guide,
    // whichever rope it falls on.
    Vornic::AbsRope* rope = Controller().listRope[0].get();
    const glm::vec3 screen = game_.board.camera->WorldToScreenPoint(rope->GetParticle());
    engine::ui::ClickAt(glm::vec2(screen.x, screen.y), kDt);
    EXPECT_EQ(cuts_, 1);
    EXPECT_FALSE(GameManager::IsStopTime);
}

TEST_F(BoosterHintTutorialPlayTest, FreezeTimeHintsBelowThirtyOneSecondsAndGoesBelowSixteen) {
    Play({EFeature::FreezeTime, EBoosterType::FreezeTime, 3, &UITutorial::TutBoosterFreeTime, "Freeze Time", false});
}

TEST_F(BoosterHintTutorialPlayTest, TheFlipBoardHintGoesAtTheFirstTapOnItsButton) {
    Play({EFeature::FlipBoard, EBoosterType::FlipBoard, 4, &UITutorial::TutBoosterShuffle, "Flip Board", true});
}

TEST_F(BoosterHintTutorialPlayTest, TheHammerHintsAtTheTablesTimes) {
    Play({EFeature::Hammer, EBoosterType::Hammer, 5, &UITutorial::TutBoosterHammer, "Hammer", false});
}

// --- the tutorials of the level start and the buddy drag ---------------------------------------

namespace {

constexpr int kPlainLevel = 4;
// The drag test needs a level with a buddy rope, more than one rope and a hole at index 12.
constexpr int kBuddyRopeLevel = 22;

// Enters a level with no tutorial chosen, then starts the tutorials by hand on the finished board.
class DormantTutorialPlayTest : public BoosterTutorialPlayTest {
protected:
    void TearDown() override {
        Vornic::AbsLevelController::OnLoadLevelComplete.Unsubscribe(readyToken_);
        BoosterTutorialPlayTest::TearDown();
    }
    // Called after EnterLevel, so the first load is not counted and ready_ starts from zero for
    // the StartLevel calls of the test.
    void CountReady() {
        readyToken_ = Vornic::AbsLevelController::OnLoadLevelComplete.Subscribe([this](Vornic::AbsLevelController*) {
            ++ready_;
        });
    }
    engine::EventToken readyToken_ = engine::kNoEventToken;
    int ready_ = 0;
};

} // namespace

TEST_F(DormantTutorialPlayTest, TheBonusTimeTutorialsOfTheLevelStartOfferTheTicketThenGuideTheGoldButton) {
    // Written before the game is built. An unlock level of 1 is below the level played, 4, so the
    // win streak is on and its popup can follow the ticket.
    engine::PlayerPrefs::SetString(StreakTimeManager::KEY_CONFIG_STREAK_TIME,
                                   R"({"levelUnlock": 1, "timeStreak": [5, 10, 15, 20]})");
    ASSERT_TRUE(EnterLevel([] { return kPlainLevel; }, -1));
    CountReady();

    // The free tutorial offers its free seconds; taking them completes it.
    const float before = Controller().LevelTimer;
    GameManager::CurrentTutorial = 6;
    Controller().StartLevel();
    Idle(0.5f);
    UIBonusTimeFree* free = game_.ui->GetPopupActive<UIBonusTimeFree>();
    ASSERT_NE(free, nullptr);
    // Showing the offer is not enough; completion comes with taking it.
    EXPECT_FALSE(UITutorial::IsCompletedTutorial(6));
    ASSERT_TRUE(engine::ui::Click(free->freeButton->gameObject(), kDt));
    Idle(0.5f);
    EXPECT_EQ(ready_, 1);
    EXPECT_GT(Controller().LevelTimer, before) << "the free seconds were added";
    EXPECT_TRUE(UITutorial::IsCompletedTutorial(6));

    // The purchase tutorial: the free ticket first, the level ready at once.
    ASSERT_FALSE(DataManager::IsClaimFreeTicket());
    GameManager::CurrentTutorial = 7;
    Controller().StartLevel();
    Idle(0.5f);
    // Already 2 with the ticket still untouched: this tutorial does not hold the level back.
    EXPECT_EQ(ready_, 2);
    UIUnlockBoosterPopup* ticket = game_.ui->GetPopupActive<UIUnlockBoosterPopup>();
    ASSERT_NE(ticket, nullptr);
    ASSERT_TRUE(engine::ui::Click(ticket->btnClaimFreeTicket->gameObject(), kDt));
    Idle(0.3f);
    EXPECT_TRUE(DataManager::IsClaimFreeTicket());
    UIBonusTimeStreakPopup* offer = game_.ui->GetPopupActive<UIBonusTimeStreakPopup>();
    ASSERT_NE(offer, nullptr) << "with the win streak on, its bonus-time popup";
    // The guide comes with a delay: nothing is lifted 0.3 s after the claim, and the gold button
    // is by 0.9 s.
    EXPECT_EQ(Driver().currentGuidingButton.get(), nullptr);
    Idle(0.6f);
    EXPECT_EQ(Driver().currentGuidingButton.get(), offer->spendGoldButton.get());
    EXPECT_TRUE(Driver().guideButtonClick->gameObject()->activeSelf());
    EXPECT_TRUE(UITutorial::IsCompletedTutorial(7));
    ASSERT_TRUE(engine::ui::Click(offer->spendGoldButton->gameObject(), kDt));
    EXPECT_EQ(Driver().currentGuidingButton.get(), nullptr);
    EXPECT_FALSE(Driver().guideButtonClick->gameObject()->activeSelf());
}

TEST_F(DormantTutorialPlayTest, TheBuddyDragLocksTheOtherKnotsLoopsTheHandAndEndsAtTheMove) {
    ASSERT_TRUE(EnterLevel([] { return kBuddyRopeLevel; }, -1));
    Vornic::LevelController& controller = Controller();
    ASSERT_GT(controller.listRope.size(), 1u);
    // Hole 12 is read below, so at least 13 points are needed.
    ASSERT_GT(controller.listPoint.size(), 12u);
    // The second knot of the first rope is the one the player is to move, and the one knot left
    // unlocked.
    Vornic::KnotBase* shown = controller.listRope[0]->Knots().at(1);
    Driver().Tutorial8(&controller);
    int locked = 0;
    int total = 0;
    for (const auto& rope : controller.listRope)
        for (Vornic::KnotBase* knot : rope->Knots()) {
            ++total;
            if (knot->isLocked) ++locked;
        }
    EXPECT_FALSE(shown->isLocked);
    EXPECT_EQ(locked, total - 1);
    ASSERT_TRUE(HandShown());

    // One loop: a second at the character, half a second to hole 12, a second there.
    Vornic::BuddyRope* buddy = nullptr;
    for (const auto& rope : controller.listRope)
        if (auto* b = dynamic_cast<Vornic::BuddyRope*>(rope.get())) buddy = b;
    ASSERT_NE(buddy, nullptr);
    const glm::vec2 source = Driver().WorldToScreenPoint(buddy->Model()->transform()->position());
    const glm::vec2 target = Driver().WorldToScreenPoint(controller.listPoint[12]->position());
    const auto handAt = [this] { return Driver().handRectTransform->anchoredPosition(); };
    // Times count from Tutorial8: at 0.9 s the hand still rests on the character, at 1.6 s it has
    // reached the hole, and at 2.7 s, past the 2.5 s loop, it is back at the character.
    EXPECT_NEAR(handAt().x, source.x, 0.5f);
    Idle(0.9f);
    EXPECT_NEAR(handAt().y, source.y, 0.5f);
    Idle(0.7f);
    EXPECT_NEAR(handAt().x, target.x, 0.5f);
    EXPECT_NEAR(handAt().y, target.y, 0.5f);
    Idle(1.1f);
    EXPECT_NEAR(handAt().x, source.x, 0.5f) << "the next press";

    game_.game->Pause();
    EXPECT_FALSE(HandShown());
    game_.game->Resume();
    EXPECT_TRUE(HandShown());

    // Stands in for the player's move, which ends the tutorial: the hand goes, the knots open and
    // the replay callback is emptied.
    controller.DecreaseMoveCount();
    EXPECT_FALSE(HandShown());
    for (const auto& rope : controller.listRope)
        for (Vornic::KnotBase* knot : rope->Knots()) EXPECT_FALSE(knot->isLocked);
    EXPECT_FALSE(GameManager::OnReplay);

    // Left by a replay, the drag ends without touching the knots again.
    Driver().Tutorial8(&controller);
    // The tutorial fills this callback when it starts; it is checked first because calling an
    // empty one would fail.
    ASSERT_TRUE(GameManager::OnReplay);
    GameManager::OnReplay();
    EXPECT_FALSE(HandShown());
    // This knot was locked by the second start, so finding it still locked shows that the replay
    // path skipped the unlocking. The move after it must not unlock it either.
    EXPECT_TRUE(controller.listRope[1]->Knots().front()->isLocked);
    controller.DecreaseMoveCount();
    EXPECT_TRUE(controller.listRope[1]->Knots().front()->isLocked) << "no listener left";
}
