// The booster bar in the running game, through the input layer: locked
// buttons below their levels, an empty booster sold in the buy popup, the
// scissors cutting a tapped rope (and not a tap beside the ropes), freeze
// time standing the clock for its 25 s, the flip board turning the ropes
// over, a level load disarming the scissors, and the armed scissors drawn.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

#include <glm/geometric.hpp>

#include "board/controllers/ILevelScreens.h"
#include "board/controllers/LevelController.h"
#include "board/ropes/AbsRope.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "core/ItemType.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SdlRenderer.h"
#include "engine/rope/RopeActor.h"
#include "engine/rope/RopeSolver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/EGameState.h"
#include "flow/GameManager.h"
#include "flow/GameScene.h"
#include "tests/support/ads_world.h"
#include "flow/MainScreenUI.h"
#include "flow/StartPanel.h"
#include "flow/PlayButton.h"
#include "flow/level_screens/UIIngameScreen.h"
#include "mechanics/boosters/Scissors.h"
#include "mechanics/boosters/Shuffle.h"
#include "mechanics/boosters/UIBoosterButton.h"
#include "mechanics/boosters/UIBoosterPanel.h"
#include "mechanics/boosters/UIBuyBoosterPopup.h"
#include "shop/PackMiniBoosterOffer.h"
#include "shop/PacksInBuyBooster.h"
#include "tests/support/Sandbox.h"
#include "tests/support/tutorial_panels.h"
#include "tests/support/pack_offers.h"
#include "tools/autoplay/AutoPlayer.h"
#include "tests/support/scripted_ads.h"
#include "ui/UIManager.h"

namespace {

// Drives the built game through clicks and frames. The helpers below go through game_, which holds
// no built game until EnterLevel has run, so a test calls EnterLevel before it touches the bar,
// the board or a rope. State is then read straight from the controller, the bar and the data
// manager.
class BoosterBarPlayTest : public SandboxTest {
protected:
    BoosterBarPlayTest() : SandboxTest(Sandbox::Options{.androidDevice = true}) {}
    // The same frame length as the automatic player's, so frames run by Idle and frames run by
    // LiftAndPutBack advance the game by equal steps.
    static constexpr float kDt = autoplay::AutoPlayer::kFrame;

    // The cut action is static and outlives the fixture, while the handler subscribed in
    // EnterLevel captures this. Left subscribed, a cut in a later test would call into a destroyed
    // object.
    void TearDown() override { Vornic::AbsLevelController::cutRopeAction.Unsubscribe(cutToken_); }

    // The limit is a number of frames, not seconds, and the result is false when the condition was
    // not met within it.
    bool RunUntil(const std::function<bool()>& done, int maxFrames) { return engine_.RunUntil(done, maxFrames, kDt); }
    // The half added before the cast rounds to the nearest frame. A quotient that floating point
    // leaves at 17.99 would otherwise be cut to 17 frames instead of 18. A time shorter than half
    // a frame runs no frame at all.
    void Idle(float seconds) { engine_.RunFrames(static_cast<int>(seconds / kDt + 0.5f), kDt); }

    // The player at `level` starts the game and plays that level from the
    // home tab's play button.
    bool EnterLevel(int level) {
        // The first scene's ad facade, unless the test brought its own.
        if (!zentrik::sdk::AdsHelper::Instance) ads_.emplace(engine_, clock);
        game_ = GameScene::BuildGame();
        // A returning player: the level is set before the game manager starts.
        DataManager::Level(level);
        // Done before the frames below run: a booster's tutorial that opened on the level would
        // lie over the buttons the tests click.
        tutorial_panels::MarkTutorialsSeen();
        // Counts the announcements and keeps the last rope announced, so a test can tell one cut
        // from two and can look at the rope afterwards. The token is kept for TearDown.
        cutToken_ = Vornic::AbsLevelController::cutRopeAction.Subscribe([this](Vornic::AbsRope* rope) {
            ++cuts_;
            cutRope_ = rope;
        });
        // Level 1 skips the menu steps and goes straight to waiting for the board; higher levels
        // have to pass through the home tab.
        if (level > 1) {
            UIManager* ui = game_.ui;
            if (!RunUntil([ui] { return ui->GetScreenActive<MainScreenUI>() != nullptr; }, 1200)) return false;
            // The menu gets time to settle and to bring up its pack offers, which are then closed.
            // One left open would cover the play button and make the click below fail.
            Idle(1.5f);
            pack_offers::CloseAll(engine_, kDt);
            MainScreenUI* menu = ui->GetScreenActive<MainScreenUI>();
            StartPanel* home = menu ? menu->GetMenuTabPanel<StartPanel>() : nullptr;
            if (!home || !home->btnPlay) {
                // The ASSERT macros return void and cannot be used in a function that returns
                // bool. The failure is therefore recorded here with its reason, and false lets the
                // caller's ASSERT_TRUE stop the test.
                ADD_FAILURE() << "no home tab";
                return false;
            }
            if (!engine::ui::Click(home->btnPlay->Button()->gameObject(), kDt)) {
                ADD_FAILURE() << "the play button is covered";
                return false;
            }
        }
        return WaitForBoard();
    }

    // Serves both the first entry and a replay. The result tells whether the board was ready
    // within 1200 frames; the settling time and the closing of the time panel run in either case.
    bool WaitForBoard() {
        Vornic::LevelController* controller = game_.board.controller;
        // Ropes in the list are not enough: the board must also accept picks. CanHandleSelect is
        // false while armed scissors block the board, so after a replay this wait passes once the
        // load has lifted that block.
        const bool built = RunUntil(
            [controller] { return !controller->isEnded && !controller->listRope.empty() && controller->CanHandleSelect(); },
            1200);
        Idle(1.5f);
        // Level 2 opens with the time panel: the player taps it away.
        if (tutorial_panels::CloseTimePanel(kDt)) Idle(0.2f);
        return built;
    }

    Vornic::LevelController& Controller() { return *game_.board.controller; }
    // Looks the current screen up on each call, so a test that loads another level gets the bar of
    // the screen shown then.
    UIBoosterPanel& Bar() {
        UIIngameScreen* screen = UIIngameScreen::Current();
        EXPECT_NE(screen, nullptr);
        return *screen->boosterPanel;
    }
    UIBoosterButton& Button(EBoosterType type) { return *Bar().GetBoosterButton(type); }
    bool TapButton(EBoosterType type) { return engine::ui::Click(Button(type).gameObject(), kDt); }

    static int Count(EBoosterType type) {
        return DataManager::Instance()->GetItemData(ItemType::Booster, static_cast<int>(type)).quantity;
    }
    // Sets the stock rather than adding to it: Give(type, 0) empties a booster whatever the player
    // owned, which the buy popup tests depend on.
    static void Give(EBoosterType type, int count) {
        ItemData line(ItemType::Booster, static_cast<int>(type));
        line.quantity = count;
        DataManager::Instance()->ModifyItemData(line);
    }

    // A popup object may still be found after it was closed, so one that is not showing counts as
    // none. Tests can then compare with nullptr to ask whether the popup is open.
    static UIBuyBoosterPopup* BuyPopup() {
        UIBuyBoosterPopup* popup = engine::FindObjectOfType<UIBuyBoosterPopup>();
        return popup && popup->isShowing() ? popup : nullptr;
    }

    // A tap on the board at a world point.
    void TapWorld(const glm::vec3& world) {
        // The depth is dropped because the tap is made at a screen position, as a finger would:
        // the game itself has to work out which rope, if any, lies under it.
        const glm::vec3 screen = game_.board.camera->WorldToScreenPoint(world);
        engine::ui::ClickAt(glm::vec2(screen.x, screen.y), kDt);
    }

    // The world position of the middle particle of the first active rope.
    std::optional<glm::vec3> PointOnARope() {
        for (const auto& ref : Controller().listRope) {
            Vornic::AbsRope* rope = ref.get();
            if (!rope || !rope->IsActive()) continue;
            for (engine::RopeActor* actor : Actors(*rope)) {
                const auto& elements = actor->elements();
                // With at least three elements the middle one is not an end piece: 3 elements give
                // index 1, 8 give index 4. The tap so lands away from the rope's ends. Shorter
                // actors are passed over, and with no fitting actor the result is empty.
                if (elements.size() < 3) continue;
                const int particle = elements[elements.size() / 2].particle1;
                return SolverPoint(particle);
            }
        }
        return std::nullopt;
    }

    // A point of the board at least `clearance` from every rope particle.
    std::optional<glm::vec3> PointBesideTheRopes(float clearance) {
        // Tries an 11 by 11 grid at the height of the board's centre. Steps 1 to 11 of 12 map to
        // about -0.42 to +0.42 of the size, so the border itself is left out, and step 6 is the
        // centre. The first point that is clear enough wins; none gives an empty result.
        const engine::Bounds& bounds = Controller().bounds;
        const glm::vec3 size = bounds.size();
        for (int i = 1; i < 12; ++i)
            for (int j = 1; j < 12; ++j) {
                const glm::vec3 point = bounds.center + glm::vec3(size.x * (static_cast<float>(i) / 12.0f - 0.5f), 0.0f,
                                                                  size.z * (static_cast<float>(j) / 12.0f - 0.5f));
                if (NearestParticle(point) > clearance) return point;
            }
        return std::nullopt;
    }

    // Distance is measured on the board's plane, x and z, so a rope raised above a point still
    // counts as near it. With no active rope the result is the largest float, and any clearance
    // below that is met.
    float NearestParticle(const glm::vec3& point) {
        float best = std::numeric_limits<float>::max();
        for (const auto& ref : Controller().listRope)
            if (Vornic::AbsRope* rope = ref.get(); rope && rope->IsActive())
                for (engine::RopeActor* actor : Actors(*rope))
                    for (const auto& element : actor->elements()) {
                        const glm::vec3 p = SolverPoint(element.particle1);
                        best = std::min(best, glm::length(glm::vec2(p.x - point.x, p.z - point.z)));
                    }
        return best;
    }

    // The solver keeps positions in its own space, so they go through its transform to become
    // world points. The index is one into the solver's shared array, not a position within a
    // single rope.
    glm::vec3 SolverPoint(int particle) {
        engine::RopeSolver* solver = Controller().ropeSolver.get();
        return solver->transform()->TransformPoint(solver->positions()[static_cast<std::size_t>(particle)]);
    }

    // A rope can consist of several strands, each with its own actor among the children. Actors
    // that are not loaded are left out, since callers use the elements as indices into the
    // solver's positions.
    static std::vector<engine::RopeActor*> Actors(Vornic::AbsRope& rope) {
        std::vector<engine::RopeActor*> actors;
        for (engine::RopeActor* actor : rope.gameObject()->GetComponentsInChildren<engine::RopeActor>())
            if (actor && actor->isLoaded()) actors.push_back(actor);
        return actors;
    }

    // Counts by IsActive because the length of the list does not tell how many ropes are still in
    // play: entries may be null or belong to ropes that are no longer active.
    int ActiveRopes() {
        int active = 0;
        for (const auto& ref : Controller().listRope)
            if (ref && ref->IsActive()) ++active;
        return active;
    }

    GameScene::Game game_;

    // The first scene's ad facade over the phone's simulated ad network.

    std::optional<ads_world::AdsWorld> ads_;
    engine::EventToken cutToken_ = engine::kNoEventToken;
    int cuts_ = 0;
    engine::Ref<Vornic::AbsRope> cutRope_;
};

} // namespace

TEST_F(BoosterBarPlayTest, AtLevelTwoEveryButtonShowsItsUnlockLevelAndRefusesTaps) {
    ASSERT_TRUE(EnterLevel(2));
    const struct {
        EBoosterType type;
        int index;
        const char* text;
    } buttons[] = {{EBoosterType::FreezeTime, 0, "Lv.5"},
                   {EBoosterType::Scissor, 1, "Lv.3"},
                   {EBoosterType::FlipBoard, 2, "Lv.7"},
                   {EBoosterType::Hammer, 3, "Lv.9"}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(std::string(engine::EnumName(b.type)));
        UIBoosterButton& button = Button(b.type);
        EXPECT_EQ(Bar().boosterButtons[static_cast<std::size_t>(b.index)].get(), &button) << "fixed order";
        EXPECT_TRUE(button.lockObj->activeSelf());
        EXPECT_FALSE(button.amountHolder->activeSelf());
        EXPECT_EQ(button.levelText->text(), b.text);
        // The hammer's button stands only on levels with locked knots.
        if (!button.gameObject()->activeInHierarchy()) continue;
        // With nothing owned, an unlocked booster would answer the tap with the buy popup and a
        // pause. The checks below can therefore tell a refused tap from one that got through.
        Give(b.type, 0);
        ASSERT_TRUE(TapButton(b.type));
        Idle(0.3f);
        EXPECT_EQ(GameManager::GameState, EGameState::RUNNING);
        EXPECT_EQ(BuyPopup(), nullptr);
        EXPECT_FALSE(Bar().usingScissor);
        EXPECT_FALSE(Bar().freezeTimePanel->activeSelf());
        EXPECT_FALSE(Bar().shufflePanel->activeSelf());
        EXPECT_FALSE(Controller().IsBlockAction);
    }
    // A value outside the four types above gets the first button of the bar, the freeze time one,
    // rather than null.
    EXPECT_EQ(Bar().GetBoosterButton(static_cast<EBoosterType>(7)), Bar().boosterButtons[0].get());
}

TEST_F(BoosterBarPlayTest, AnEmptyScissorsIsSoldForGoldThenArmedAndCancelledWithoutSpending) {
    ASSERT_TRUE(EnterLevel(4));
    Give(EBoosterType::Scissor, 0);
    // Adds the difference to what the player already has, so the purse holds exactly 1000 whatever
    // the start amount. The price of 300 then leaves 700.
    DataManager::Instance()->AddGold(1000 - DataManager::Gold(), "test");
    EXPECT_TRUE(Button(EBoosterType::Scissor).emptyIcon->activeSelf());
    EXPECT_EQ(Button(EBoosterType::Scissor).amountText->text(), "0");
    EXPECT_FALSE(Controller().IsStarted);

    ASSERT_TRUE(TapButton(EBoosterType::Scissor));
    Idle(0.6f);
    UIBuyBoosterPopup* popup = BuyPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(GameManager::GameState, EGameState::PAUSE);
    EXPECT_EQ(popup->numberGold->text(), "300");
    EXPECT_EQ(popup->titleText->text(), "Scissor");
    EXPECT_TRUE(popup->adsBuyBtn->gameObject()->activeSelf()) << "the first purchase of a level may be an ad";
    // Under the popup, the card of the scissors' offer pack with its price.
    PackMiniBoosterOffer* offer = popup->packsInBuyBooster->packMiniBoosterOffer.get();
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->gameObject()->activeInHierarchy());
    EXPECT_EQ(offer->type, master::PackType::PackBoosterOfferScissor);
    {
        engine::SdlRenderer shot;
        shot.Render(engine_.sceneManager());
        const std::filesystem::path file = sandbox.root() / "buy_booster_offer.png";
        ASSERT_TRUE(shot.SaveScreenshot(file.string()));
        EXPECT_GT(std::filesystem::file_size(file), 2000u);
        // When set, the variable names a folder that receives a copy of the picture, which
        // otherwise stays in the sandbox. The folder must exist: copy_file throws if it cannot
        // write there, which fails the test.
        if (const char* keep = std::getenv("APP_SCREENS_KEEP"))
            std::filesystem::copy_file(file, std::filesystem::path(keep) / file.filename(),
                                       std::filesystem::copy_options::overwrite_existing);
    }
    ASSERT_TRUE(engine::ui::Click(popup->goldBuyBtn->gameObject(), kDt));
    Idle(0.6f);
    EXPECT_EQ(BuyPopup(), nullptr);
    EXPECT_EQ(GameManager::GameState, EGameState::RUNNING);
    EXPECT_EQ(Count(EBoosterType::Scissor), 1);
    EXPECT_EQ(DataManager::Gold(), 700);
    EXPECT_EQ(DataManager::CountBuyBooster[EBoosterType::Scissor], 1);
    EXPECT_FALSE(Bar().usingScissor) << "nothing is armed by a purchase";
    EXPECT_FALSE(Button(EBoosterType::Scissor).emptyIcon->activeSelf());
    EXPECT_EQ(Button(EBoosterType::Scissor).amountText->text(), "1");

    // A second tap arms them; the cancel button puts them away, spending nothing.
    ASSERT_TRUE(TapButton(EBoosterType::Scissor));
    Idle(0.5f);
    EXPECT_TRUE(Bar().usingScissor);
    EXPECT_TRUE(Bar().scissorPanel->activeSelf());
    // While the scissors are armed the board refuses knot picks, so a tap is free to mean a cut.
    // Cancelling has to undo both the armed state and this block, or no knot could be picked
    // afterwards.
    EXPECT_TRUE(Controller().IsBlockAction);
    EXPECT_FALSE(Controller().CanHandleSelect());
    ASSERT_TRUE(engine::ui::Click(Bar().cancelScissorButton->gameObject(), kDt));
    Idle(0.2f);
    EXPECT_FALSE(Bar().usingScissor);
    EXPECT_FALSE(Bar().scissorPanel->activeSelf());
    EXPECT_FALSE(Controller().IsBlockAction);
    EXPECT_TRUE(Controller().CanHandleSelect());
    EXPECT_EQ(Count(EBoosterType::Scissor), 1);

    // Closing the popup of another empty booster resumes and adds nothing;
    // a second purchase of the type is offered for gold only.
    Give(EBoosterType::Scissor, 0);
    ASSERT_TRUE(TapButton(EBoosterType::Scissor));
    Idle(0.6f);
    popup = BuyPopup();
    ASSERT_NE(popup, nullptr);
    // The scissors were already bought once on this level, so the ad button shown in the first
    // popup is gone, even though that purchase was paid in gold.
    EXPECT_FALSE(popup->adsBuyBtn->gameObject()->activeSelf());
    ASSERT_TRUE(engine::ui::Click(popup->closeBtn->gameObject(), kDt));
    Idle(0.3f);
    EXPECT_EQ(GameManager::GameState, EGameState::RUNNING);
    EXPECT_EQ(Count(EBoosterType::Scissor), 0);
    EXPECT_EQ(DataManager::Gold(), 700);
}

TEST_F(BoosterBarPlayTest, AScissorsMissStaysArmedAndAHitCutsTheRopeOffSpendingOne) {
    ASSERT_TRUE(EnterLevel(4));
    Give(EBoosterType::Scissor, 2);
    const int ropesBefore = ActiveRopes();
    ASSERT_GT(ropesBefore, 1);
    ASSERT_TRUE(TapButton(EBoosterType::Scissor));
    Idle(0.5f);
    ASSERT_TRUE(Bar().usingScissor);

    // One world unit of clearance keeps the tap well off the ropes, so it tests a plain miss and
    // not the tolerance around a rope.
    const std::optional<glm::vec3> beside = PointBesideTheRopes(1.0f);
    ASSERT_TRUE(beside.has_value());
    TapWorld(*beside);
    Idle(0.3f);
    EXPECT_TRUE(Bar().usingScissor) << "a miss leaves the scissors armed";
    EXPECT_EQ(Count(EBoosterType::Scissor), 2);
    EXPECT_EQ(cuts_, 0) << "a miss announces no cut";
    EXPECT_FALSE(Controller().IsStarted);

    // Looked up right before the tap, since the ropes are simulated and may have moved during the
    // frames run since the miss.
    const std::optional<glm::vec3> onRope = PointOnARope();
    ASSERT_TRUE(onRope.has_value());
    TapWorld(*onRope);
    // Kept short so that the checks below still catch the scissors in flight; the booster is spent
    // and the cut announced by then, but the board is not yet released.
    Idle(0.1f);
    EXPECT_FALSE(Bar().usingScissor);
    EXPECT_EQ(Count(EBoosterType::Scissor), 1) << "spent as the cut starts";
    EXPECT_EQ(cuts_, 1);
    EXPECT_TRUE(Controller().IsBlockAction) << "the board stays blocked until the cut ends";
    EXPECT_TRUE(Controller().IsStarted) << "a booster before the first move starts the clock";
    Vornic::Scissors* scissors = game_.game->scissos->GetComponent<Vornic::Scissors>();
    ASSERT_NE(scissors, nullptr);
    EXPECT_TRUE(scissors->isFlying());
    // The path comes from the side opposite the rope: a rope at x = -0.8 takes rightPath, one at x
    // = 0.8 takes leftPath, and x = 0 counts with the left half.
    EXPECT_EQ(scissors->lastPath(), onRope->x <= 0.0f ? scissors->rightPath.get() : scissors->leftPath.get());
    // A tap during the flight changes nothing.
    ASSERT_TRUE(TapButton(EBoosterType::Scissor));
    // Together with the tap on the button, this would show as a second cut or a second booster
    // spent. The count of 1 and the single announcement are checked again after the flight.
    TapWorld(*onRope);

    ASSERT_TRUE(RunUntil([this] { return !Controller().IsBlockAction; }, 300));
    EXPECT_TRUE(scissors->isCut());
    EXPECT_FALSE(scissors->isFlying());
    Idle(2.0f);
    // Checked before use: the reference is filled by the cut handler and could be empty if the
    // rope object were gone. The two seconds before give the rope time to leave the board.
    ASSERT_TRUE(cutRope_);
    EXPECT_FALSE(cutRope_->IsActive()) << "the cut rope left the board";
    EXPECT_LT(ActiveRopes(), ropesBefore);
    EXPECT_EQ(Count(EBoosterType::Scissor), 1);
    EXPECT_EQ(cuts_, 1);
    EXPECT_TRUE(Controller().CanHandleSelect());
}

TEST_F(BoosterBarPlayTest, TheAdButtonSellsOneScissorsOnlyForAGrantedRewardWhileThePopupIsOpen) {
    // The rewarded ads of the buy popup, answered per case.
    ScriptedAdsAdapter& ads = *scripted_ads::Build(engine_);
    using Answer = ScriptedAdsAdapter::Outcome;
    ASSERT_TRUE(EnterLevel(4));
    Give(EBoosterType::Scissor, 0);
    ASSERT_TRUE(TapButton(EBoosterType::Scissor));
    Idle(0.6f);
    UIBuyBoosterPopup* popup = BuyPopup();
    ASSERT_NE(popup, nullptr);

    // No ad and an ad that fails to show change nothing; the popup stays.
    for (Answer answer : {Answer::NoAd, Answer::Failed}) {
        ads.gift = answer;
        ASSERT_TRUE(engine::ui::Click(popup->adsBuyBtn->gameObject(), kDt));
        Idle(0.2f);
        EXPECT_EQ(BuyPopup(), popup);
        EXPECT_EQ(Count(EBoosterType::Scissor), 0);
        EXPECT_EQ(GameManager::GameState, EGameState::PAUSE);
    }
    // With no ad loaded the facade asks no network.
    ASSERT_EQ(ads.giftShows.size(), 1u);
    EXPECT_EQ(ads.giftShows[0], "gift_buy_booster_Scissor");

    // A reward that arrives after the popup closed changes nothing.
    ads.gift = Answer::Held;
    ASSERT_TRUE(engine::ui::Click(popup->adsBuyBtn->gameObject(), kDt));
    // The popup is closed while the ad's answer is still outstanding, so the reward delivered
    // below finds no open popup to sell through.
    ASSERT_TRUE(engine::ui::Click(popup->closeBtn->gameObject(), kDt));
    Idle(0.3f);
    EXPECT_EQ(GameManager::GameState, EGameState::RUNNING);
    // Makes sure the request really reached the adapter and its callback was kept; otherwise the
    // unchanged counts below would prove nothing.
    ASSERT_TRUE(ads.heldGift);
    ads.heldGift(zentrik::sdk::AD_State::AD_REWARD_OK);
    Idle(0.2f);
    EXPECT_EQ(Count(EBoosterType::Scissor), 0);
    EXPECT_EQ(DataManager::CountBuyBooster[EBoosterType::Scissor], 0);

    // A granted reward sells one, counts the purchase and resumes the game.
    ads.gift = Answer::Granted;
    // The stock is still 0 here, so this tap opens the buy popup again instead of arming the
    // scissors.
    ASSERT_TRUE(TapButton(EBoosterType::Scissor));
    Idle(0.6f);
    popup = BuyPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(engine::ui::Click(popup->adsBuyBtn->gameObject(), kDt));
    Idle(0.3f);
    EXPECT_EQ(BuyPopup(), nullptr);
    EXPECT_EQ(Count(EBoosterType::Scissor), 1);
    EXPECT_EQ(DataManager::CountBuyBooster[EBoosterType::Scissor], 1);
    EXPECT_EQ(GameManager::GameState, EGameState::RUNNING);
    EXPECT_FALSE(Bar().usingScissor);
}

TEST_F(BoosterBarPlayTest, FreezeTimeStandsTheClockForItsSecondsOfRunningPlay) {
    ASSERT_TRUE(EnterLevel(5));
    Give(EBoosterType::FreezeTime, 1);
    // Freeze time holds a running clock: the player first picks a knot up.
    ASSERT_TRUE(autoplay::AutoPlayer::OnBoard(engine_, game_.board).LiftAndPutBack());
    ASSERT_TRUE(Controller().IsStarted);
    Idle(1.0f);
    ASSERT_TRUE(TapButton(EBoosterType::FreezeTime));
    Idle(0.2f);
    ASSERT_TRUE(Bar().freezeTimePanel->activeSelf());
    EXPECT_FALSE(Controller().IsBlockAction) << "the freeze panel blocks nothing";
    // The booster is used in two steps: the bar's button opens the panel, and this button in the
    // panel starts the freeze and spends one.
    ASSERT_TRUE(engine::ui::Click(Bar().freezeTimeButton->gameObject(), kDt));
    EXPECT_EQ(Count(EBoosterType::FreezeTime), 0);
    EXPECT_TRUE(Controller().IsStarted);
    const float total = static_cast<float>(ConfigManager::Instance()->GetTimeFreeze());
    EXPECT_FLOAT_EQ(total, 25.0f);
    // Compared with 24 and not 25 because the click itself runs frames, during which the timer
    // already counts down.
    EXPECT_GT(Controller().SlowTimer, 24.0f);
    const float clockBefore = Controller().LevelTimer;
    Idle(1.2f);
    EXPECT_TRUE(Bar().bgFreeze->activeSelf()) << "the ice ball has burst";

    // With the 1.2 s above this makes 12.5 s of the 25 s freeze, hence a fill of one half. The
    // tolerance of 0.02 stands for half a second.
    Idle(11.3f);
    EXPECT_NEAR(Bar().fillIceImage->fillAmount(), 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(Controller().LevelTimer, clockBefore) << "the clock stands";
    // A pause holds the fill.
    game_.game->Pause();
    const float held = Bar().freezeTimer;
    // Three seconds of running play would lower the fill by 3 / 25 = 0.12, so a timer that ignored
    // the pause would show clearly.
    Idle(3.0f);
    EXPECT_FLOAT_EQ(Bar().freezeTimer, held);
    game_.game->Resume();

    // The running time now adds up to 1.2 + 11.3 + 13 = 25.5 s, the paused seconds not counted.
    // That ends the freeze and leaves about half a second for the level clock to fall below its
    // held value.
    Idle(13.0f);
    EXPECT_LE(Bar().freezeTimer, 0.0f);
    EXPECT_FALSE(Bar().bgFreeze->activeSelf()) << "the frost goes when the freeze is over";
    EXPECT_LT(Controller().LevelTimer, clockBefore) << "the clock runs again";
}

TEST_F(BoosterBarPlayTest, TheFlipBoardDropsTheMapAndBringsItBack) {
    ASSERT_TRUE(EnterLevel(7));
    Give(EBoosterType::FlipBoard, 1);
    Shuffle* shuffle = engine::FindObjectOfType<Shuffle>();
    ASSERT_NE(shuffle, nullptr);
    ASSERT_TRUE(shuffle->mapRota);
    const float restY = shuffle->mapRota->position().y;

    // Cancelling spends nothing and frees the board.
    ASSERT_TRUE(TapButton(EBoosterType::FlipBoard));
    Idle(0.5f);
    EXPECT_TRUE(Controller().IsBlockAction);
    ASSERT_TRUE(engine::ui::Click(Bar().cancelShuffleButton->gameObject(), kDt));
    // Checked without running further frames: the cancel click itself has to release the board,
    // with no animation to wait for.
    EXPECT_FALSE(Controller().IsBlockAction);
    EXPECT_EQ(Count(EBoosterType::FlipBoard), 1);

    ASSERT_TRUE(TapButton(EBoosterType::FlipBoard));
    Idle(0.5f);
    ASSERT_TRUE(engine::ui::Click(Bar().shuffleButton->gameObject(), kDt));
    EXPECT_EQ(Count(EBoosterType::FlipBoard), 0);
    // Long enough for the map to be more than one unit below its rest height, yet before it has
    // come back. The block checked below must last through the whole movement.
    Idle(0.45f);
    EXPECT_LT(shuffle->mapRota->position().y, restY - 1.0f) << "the map drops away";
    EXPECT_TRUE(Controller().IsBlockAction);
    Idle(1.5f);
    EXPECT_NEAR(shuffle->mapRota->position().y, restY, 0.01f);
    EXPECT_FALSE(Controller().IsBlockAction);
    EXPECT_TRUE(Controller().CanHandleSelect());
}

TEST_F(BoosterBarPlayTest, ALevelLoadDisarmsTheScissorsAndABuyPopupThatCannotOpenResumes) {
    ASSERT_TRUE(EnterLevel(4));
    Give(EBoosterType::Scissor, 1);
    ASSERT_TRUE(TapButton(EBoosterType::Scissor));
    Idle(0.5f);
    ASSERT_TRUE(Bar().usingScissor);
    // Loads a level while the scissors are still armed, without cancelling them first, so the load
    // itself has to disarm them and lift the block. They were not used, so the stock stays at 1.
    Vornic::ILevelScreens::Current().Play("replay");
    ASSERT_TRUE(WaitForBoard()) << "the new level's knots can be picked";
    EXPECT_FALSE(Bar().usingScissor);
    EXPECT_EQ(Count(EBoosterType::Scissor), 1);

    // A buy popup that cannot open (here: the booster has no catalogue
    // record to sell) leaves the game running.
    const auto freeze = Bar().GetItemBooster(EBoosterType::FreezeTime);
    ASSERT_NE(freeze, nullptr);
    // Leaves the freeze time record as the sole entry, so the scissors have nothing to sell. The
    // record is fetched first because the list it comes from is replaced here.
    Bar().itemBoosters = {freeze};
    Give(EBoosterType::Scissor, 0);
    ASSERT_TRUE(TapButton(EBoosterType::Scissor));
    Idle(0.3f);
    EXPECT_EQ(GameManager::GameState, EGameState::RUNNING);
    EXPECT_EQ(BuyPopup(), nullptr);
}

TEST_F(BoosterBarPlayTest, TheArmedScissorsAreDrawnWithTheirMask) {
    // Set before the renderer is built, because SDL picks its video driver when it starts up. The
    // dummy driver needs no display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::SdlRenderer renderer;
    ASSERT_TRUE(EnterLevel(4));
    Give(EBoosterType::Scissor, 1);
    const auto brightness = [&renderer](int x, int y) {
        const SDL_Color c = renderer.PixelAt(x, y);
        return c.r + c.g + c.b;
    };
    // Points of the header and of the bar, outside the mask's hole.
    const int px = engine::Screen::width() / 2;
    // Two heights, 5 % and 95 % of the screen, are each sampled at half and at a quarter of the
    // width. A window of 540 x 960 would give x = 270 and 135, y = 48 and 912.
    const int pys[] = {engine::Screen::height() / 20, engine::Screen::height() * 19 / 20};
    const auto sampled = [&] {
        int sum = 0;
        for (int y : pys) sum += brightness(px, y) + brightness(px / 2, y);
        return sum;
    };
    renderer.Render(engine_.sceneManager());
    // The samples come from the renderer's last frame, so this sum must be taken before the second
    // Render.
    const int before = sampled();
    // A black frame could not get any darker, so the comparison at the end needs some light here.
    // Four points of at most 765 each bound the sum at 3060.
    ASSERT_GT(before, 0);
    ASSERT_TRUE(TapButton(EBoosterType::Scissor));
    Idle(0.5f);
    ASSERT_TRUE(Bar().usingScissor);
    renderer.Render(engine_.sceneManager());
    const std::filesystem::path file = sandbox.root() / "armed_scissors.png";
    ASSERT_TRUE(renderer.SaveScreenshot(file.string()));
    EXPECT_GT(std::filesystem::file_size(file), 0u);
    EXPECT_LT(sampled(), before) << "the mask darkens the board's surroundings";
}
