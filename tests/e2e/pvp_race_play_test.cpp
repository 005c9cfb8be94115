// The PvP race played through the input layer: the menu's PvP tab, its play
// button, the matching popup, three boards against the simulated opponent,
// the end popup and its continue back to the menu. A player the streaks
// favour wins by dragging knots; an idle player whom the streaks disfavour
// sees the opponent win; the streaks survive a restart. The race's screen
// is drawn with the board below the players' cards, also while the next
// board slides in. An emoji tapped in the picker shows on the player's card.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "board/building/CameraManager.h"
#include "board/knots/KnotBase.h"
#include "board/ropes/AbsRope.h"
#include "core/SaveFiles.h"
#include "core/SaveLoadUtil.h"
#include "engine/core/Find.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/GameManager.h"
#include "flow/MainScreenUI.h"
#include "flow/PvPPanel.h"
#include "modes/DataPvP.h"
#include "modes/PvPManager.h"
#include "modes/pvp/Emoji.h"
#include "modes/pvp/HandleOpponentPvPBehavior.h"
#include "modes/pvp/LevelControllerPvP.h"
#include "modes/pvp/UIPvPEndLevel.h"
#include "modes/pvp/UIPvPIngameScreen.h"
#include "modes/pvp/UIPvPMatching.h"
#include "tests/support/app_world.h"
#include "tests/support/golden_join.h"
#include "tests/support/pack_offers.h"
#include "tools/autoplay/AutoPlayer.h"

namespace {

using Vornic::LevelControllerPvP;

class PvPRacePlayTest : public AppWorld {
protected:
    static constexpr int kShotWidth = 540;
    static constexpr int kShotHeight = 960;

    void SetUp() override {
        AppWorld::SetUp();
        engine::Screen::SetResolution(kShotWidth, kShotHeight, false);
        engine::Random::InitState(63);
    }

    // The streaks of earlier matches, as the last session left them.
    static void StoreStreaks(int wins, int losses) {
        DataPvP streaks;
        streaks.consecutiveWin = wins;
        streaks.consecutiveLose = losses;
        master::SaveLoadUtil::SaveData(streaks, master::SaveFiles::kPvP, false, master::TypeSave::Encryption);
    }

    static PvPManager* Manager() { return GameManager::Instance()->GetManagerComponent<PvPManager>(); }

    MainScreenUI* OpenMenu() {
        StartApp();
        if (!RunThroughSplash()) return nullptr;
        MainScreenUI* menu = WaitForMenu();
        if (!menu) return nullptr;
        golden_join::Close(engine_, kDt);
        engine_.RunFrames(60, kDt);
        pack_offers::CloseAll(engine_, kDt);
        return menu;
    }

    // The PvP tab, then its play button; the race once its first board's clock runs.
    LevelControllerPvP* TapIntoRace(MainScreenUI* menu) {
        engine::Transform* tab = menu->gameObject()->transform()->Find("TabBar/Tab_PvP");
        if (!tab || !engine::ui::Click(tab->gameObject(), kDt)) return nullptr;
        engine_.RunFrames(60, kDt);
        menu = engine::FindObjectOfType<MainScreenUI>();
        if (!menu) return nullptr;
        PvPPanel* page = menu->GetMenuTabPanel<PvPPanel>();
        if (!page || !page->pvpTab || !page->pvpTab->btnPlay) return nullptr;
        EXPECT_EQ(Manager()->GetDataRanking(false).players.size(), 100u) << "showing the tab starts a season";
        if (!engine::ui::Click(page->pvpTab->btnPlay->gameObject(), kDt)) return nullptr;
        EXPECT_NE(engine::FindObjectOfType<UIPvPMatching>(), nullptr) << "the matching popup opens";
        LevelControllerPvP* race = nullptr;
        engine_.RunUntil(
            [&race] {
                race = engine::FindObjectOfType<LevelControllerPvP>();
                return race && race->IsStarted && race->CanHandleSelect();
            },
            1200, kDt);
        return race && race->IsStarted ? race : nullptr;
    }

    UIPvPEndLevel* WaitForEndPopup(int frames) {
        UIPvPEndLevel* popup = nullptr;
        engine_.RunUntil(
            [&popup] {
                popup = UIManager::Instance()->GetPopup<UIPvPEndLevel>();
                return popup && popup->isShowing();
            },
            frames, kDt);
        return popup && popup->isShowing() ? popup : nullptr;
    }

    // Continue on the end popup: back on the menu's journey page.
    void ContinueToMenu(UIPvPEndLevel* popup) {
        ASSERT_TRUE(engine::ui::Click(popup->btnContinue->gameObject(), kDt));
        MainScreenUI* menu = WaitForMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(GameManager::CurrentMode, EGameMode::Classic);
        EXPECT_EQ(engine::FindObjectOfType<LevelControllerPvP>(), nullptr);
    }

    // The highest screen row (SDL rows count from the top) any knot of the
    // current board is drawn on.
    static float TopKnotRow(const LevelControllerPvP& race, const engine::Camera& camera) {
        float top = static_cast<float>(kShotHeight);
        for (const auto& rope : race.listRope)
            if (rope && rope->IsActive())
                for (Vornic::KnotBase* knot : rope->Knots())
                    if (knot) top = std::min(top, kShotHeight - camera.WorldToScreenPoint(knot->transform()->position()).y);
        return top;
    }

    static float CardsBottomRow(const UIPvPIngameScreen& screen) {
        const auto corners = screen.playerInfor->GetComponent<engine::RectTransform>()->GetWorldCorners();
        const glm::vec2 bottom = engine::RectTransformUtility::WorldToScreenPoint(corners[0]);
        return kShotHeight - bottom.y;
    }
};

} // namespace

TEST_F(PvPRacePlayTest, AFavouredPlayerWinsThreeBoardsByDragsAndTheIdleOneLosesToTheOpponent) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ReturningPlayer(30);
    // Three losses in a row: this match the opponent lets the player win.
    StoreStreaks(0, 3);
    MainScreenUI* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    engine::Ref<LevelControllerPvP> race(TapIntoRace(menu));
    ASSERT_TRUE(race) << "play on the PvP tab starts a race";
    ASSERT_EQ(Manager()->StatePredictPlayerWin(), PvPManager::kPredictWin);
    UIPvPIngameScreen* screen = engine::FindObjectOfType<UIPvPIngameScreen>();
    ASSERT_NE(screen, nullptr);
    engine::Camera* camera = engine::FindObjectOfType<Vornic::CameraManager>()->mainCamera.get();

    // Mid-board: the board is framed below the two cards.
    {
        engine::SdlRenderer renderer;
        renderer.Render(engine_.sceneManager());
        const std::filesystem::path file = sandbox.root() / "pvp_race_board.png";
        ASSERT_TRUE(renderer.SaveScreenshot(file.string()));
        EXPECT_GT(TopKnotRow(*race, *camera), CardsBottomRow(*screen)) << "the cards are off the board";
        // The player's bar is drawn in its own blue, empty yet; the card's
        // background stands behind it.
        const glm::vec2 card = engine::ui::ScreenCenterOf(screen->playerInfor->gameObject());
        const SDL_Color back = renderer.PixelAt(static_cast<int>(card.x), kShotHeight - static_cast<int>(card.y));
        EXPECT_GT(back.r + back.g + back.b, 0) << "the card is drawn";
    }

    // The picker button opens the picker; a tapped emoji grows on the
    // player's card, and the picker button closes the picker again.
    {
        ASSERT_TRUE(screen->btnEmoji && screen->emojiHolder);
        ASSERT_TRUE(engine::ui::Click(screen->btnEmoji->gameObject(), kDt));
        engine_.RunFrames(15, kDt);
        ASSERT_EQ(screen->emojiHolder->emojiList.size(), 6u);
        Emoji* chosen = screen->emojiHolder->emojiList[2];
        ASSERT_TRUE(engine::ui::Click(chosen->btn->gameObject(), kDt));
        engine_.RunFrames(15, kDt);
        ASSERT_TRUE(engine::ui::Click(screen->btnEmoji->gameObject(), kDt));
        engine_.RunFrames(15, kDt);
        EXPECT_FALSE(screen->isOpenEmoji);
        engine::GameObject* bubble = screen->playerInfor->objEmoji.get();
        EXPECT_EQ(screen->playerInfor->imgEmoji->sprite().name, "emoji_pvp_2");
        EXPECT_NEAR(bubble->transform()->localScale().x, screen->playerInfor->scaleEmoji, 0.01f);
        EXPECT_EQ(screen->botInfor->objEmoji->transform()->localScale().x, 0.0f);
        engine::SdlRenderer renderer;
        renderer.Render(engine_.sceneManager());
        const std::filesystem::path file = sandbox.root() / "pvp_race_emoji.png";
        ASSERT_TRUE(renderer.SaveScreenshot(file.string()));
        // The sad face's light blue fills the bubble's middle, brighter than
        // the card's dark blue behind it.
        const glm::vec2 centre = engine::ui::ScreenCenterOf(screen->playerInfor->imgEmoji->gameObject());
        const SDL_Color face = renderer.PixelAt(static_cast<int>(centre.x), kShotHeight - static_cast<int>(centre.y));
        EXPECT_GT(face.b, 180) << "the emoji is drawn on the card";
        EXPECT_GT(face.b, face.r);
        engine_.RunFrames(static_cast<int>(2.3f / kDt), kDt);
        EXPECT_EQ(bubble->transform()->localScale().x, 0.0f) << "the bubble shrinks away 2 s after it grew";
    }

    // Board 0 by drags, until its last rope leaves and the next board comes in.
    autoplay::AutoPlayer::Hooks hooks;
    hooks.step = [this](float dt) { engine_.Step(dt); };
    hooks.camera = [camera] { return camera; };
    hooks.finished = [race]() -> std::optional<bool> {
        if (!race || race->StatePlay != StatePlayPvP::Playing) return race && race->StatePlay == StatePlayPvP::Win;
        if (GameManager::CurrentStageLevel != 0) return true;
        return std::nullopt;
    };
    const autoplay::PlayResult first = autoplay::AutoPlayer(*race, hooks).Play(400.0f);
    ASSERT_EQ(first.outcome, autoplay::Outcome::Won)
        << "after " << first.seconds << " s and " << first.moves << " moves; race " << (race ? "alive" : "gone")
        << ", state " << (race ? static_cast<int>(race->StatePlay) : -1) << ", time left " << (race ? race->LevelTimer : -1.0f);
    ASSERT_EQ(GameManager::CurrentStageLevel, 1);
    ASSERT_TRUE(race->IsSliding());
    engine_.RunFrames(240, kDt);
    {
        // Mid-slide: the incoming board is on its way in from the right.
        engine::SdlRenderer renderer;
        renderer.Render(engine_.sceneManager());
        const std::filesystem::path file = sandbox.root() / "pvp_race_slide.png";
        ASSERT_TRUE(renderer.SaveScreenshot(file.string()));
        const float x = race->currentStateHolder->transform()->position().x;
        EXPECT_GT(x, 0.0f);
        EXPECT_LT(x, LevelControllerPvP::kIncomingX);
        EXPECT_GT(TopKnotRow(*race, *camera), CardsBottomRow(*screen)) << "the cards are off the sliding board";
    }
    // Boards 1 and 2: the race's outcome hook waits out the slides.
    const autoplay::PlayResult rest =
        autoplay::AutoPlayer::OnPvPRace(engine_, *race, [camera] { return camera; }).Play(800.0f);
    ASSERT_EQ(rest.outcome, autoplay::Outcome::Won)
        << "after " << rest.seconds << " s and " << rest.moves << " moves on board " << GameManager::CurrentStageLevel;
    EXPECT_GT(rest.moves, 0);
    EXPECT_EQ(GameManager::CurrentStageLevel, 2);
    UIPvPEndLevel* end = WaitForEndPopup(300);
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE(end->panelWin->activeSelf());
    EXPECT_EQ(Manager()->data.consecutiveWin, 1);
    EXPECT_EQ(Manager()->data.consecutiveLose, 0);
    ContinueToMenu(end);

    // Four wins in a row: this match the opponent plays to win, and the
    // player does nothing.
    Manager()->data.consecutiveWin = 4;
    menu = engine::FindObjectOfType<MainScreenUI>();
    race = engine::Ref<LevelControllerPvP>(TapIntoRace(menu));
    ASSERT_TRUE(race);
    ASSERT_EQ(Manager()->StatePredictPlayerWin(), PvPManager::kPredictLose);
    screen = engine::FindObjectOfType<UIPvPIngameScreen>();
    bool opponentWonShown = false;
    ASSERT_TRUE(engine_.RunUntil(
        [&] {
            if (screen && screen->panelOpponentWin && screen->panelOpponentWin->activeSelf()) opponentWonShown = true;
            UIPvPEndLevel* popup = UIManager::Instance()->GetPopup<UIPvPEndLevel>();
            return popup && popup->isShowing();
        },
        60 * 60 * 12, kDt));
    end = WaitForEndPopup(10);
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE(end->panelLose->activeSelf());
    EXPECT_TRUE(opponentWonShown) << "the opponent cleared its three boards first; opponent state "
                                  << (race ? static_cast<int>(race->opponentPvP->StatePlay) : -1) << " on board "
                                  << (race ? race->opponentPvP->CurrentState : -1) << ", player's time "
                                  << (race ? race->LevelTimer : -1.0f) << ", screen " << (screen != nullptr);
    EXPECT_EQ(Manager()->data.consecutiveLose, 1);
    ContinueToMenu(end);

    // The streaks survive a restart.
    StopApp();
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    ASSERT_NE(WaitForMenu(), nullptr);
    EXPECT_EQ(Manager()->data.consecutiveWin, 0);
    EXPECT_EQ(Manager()->data.consecutiveLose, 1);
}
