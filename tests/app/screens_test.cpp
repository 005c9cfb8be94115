// Pictures of the game's screens as a person sees them: the splash bar the
// app opens on and the board it hands over to, the board of a new player's
// first level with its ropes and knots in their colours, a
// returning player's home tab and the win screen after level 1, each saved
// as a PNG file and checked to hold a real picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "AppScreens.h"
#include "board/building/BackgroundChanger.h"
#include "board/building/PinPoint.h"
#include "board/building/SpriteID.h"
#include "engine/render/CanvasPass.h"
#include "board/knots/KnotBase.h"
#include "board/knots/KnotModels.h"
#include "board/ropes/AbsRope.h"
#include "core/DataManager.h"
#include "core/MutilLanguage.h"
#include "engine/render/Camera.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SpritePalette.h"
#include "engine/ui/Image.h"
#include "flow/GameScene.h"
#include "flow/MainScreenUI.h"
#include "flow/SplashLoadingCtr.h"
#include "flow/SplashScene.h"
#include "flow/StartPanel.h"
#include "flow/level_screens/UIWinScreen.h"
#include "tools/autoplay/AutoPlayer.h"
#include "tools/autoplay/LevelRun.h"

namespace {

using app_test::AppScreens;
using app_test::Describe;

// A real screen has more than a handful of colours and covers a fair share
// of the frame.
constexpr int kMinDistinctColours = 12;
constexpr double kMinCoveredShare = 0.05;
// Slack per channel when a pixel should show a given colour.
constexpr int kColourSlack = 12;
// Pixels a rope of level 1 covers at this screen size, at the least.
constexpr int kMinRopePixels = 150;

bool NearScreenColour(SDL_Color c, const glm::vec4& colour) { return app_test::Near(c, colour, kColourSlack); }

class ScreensTest : public AppScreens {
protected:
    // The game scene as the app reaches it: the device's string table is
    // loaded before (by the start scene's device component).
    void StartGame() {
        MutilLanguage::Instance().initRes();
        game_ = GameScene::BuildGame();
    }

    // Steps until the level's board is built and its knots can be picked,
    // then lets the ropes settle.
    bool WaitForBoard() {
        Vornic::LevelController* controller = game_.board.controller;
        const bool built = RunUntil(
            [controller] { return !controller->listRope.empty() && controller->CanHandleSelect(); }, 1200);
        Frames(60);
        return built;
    }

    // Surface pixel (from the top-left corner) of a board point.
    glm::ivec2 OnScreen(const glm::vec3& world) const {
        const glm::vec3 s = game_.board.camera->WorldToScreenPoint(world);
        return {static_cast<int>(s.x), app_test::kHeight - 1 - static_cast<int>(s.y)};
    }

    // Pixels near colour in the square of half side `half` around a point.
    int CountNearAround(glm::ivec2 at, int half, const glm::vec4& colour) const {
        int count = 0;
        for (int y = at.y - half; y <= at.y + half; ++y)
            for (int x = at.x - half; x <= at.x + half; ++x)
                if (NearScreenColour(Pixel(x, y), colour)) ++count;
        return count;
    }

    void ExpectRealPicture(const char* what) const {
        const app_test::PictureStats stats = Stats();
        EXPECT_GE(stats.distinctColours, kMinDistinctColours) << what;
        EXPECT_GT(stats.coveredShare, kMinCoveredShare) << what;
    }

    GameScene::Game game_;
};

TEST_F(ScreensTest, ANewPlayersBoardShowsItsRopesAndKnotsInTheirColours) {
    StartGame();
    ASSERT_TRUE(WaitForBoard());
    const auto file = Shot("board");
    ASSERT_TRUE(std::filesystem::exists(file));
    ExpectRealPicture("board");

    Vornic::LevelController* controller = game_.board.controller;
    // A rope lying across a hole covers the hole's pictures.
    int lowestRopeOrder = 1 << 30;
    for (const auto& rope : controller->listRope)
        lowestRopeOrder = std::min(lowestRopeOrder, rope->gameObject()->GetComponent<engine::MeshRenderer>()->sortingOrder);
    for (const auto& hole : controller->listPoint)
        for (engine::SpriteRenderer* sprite : hole->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
            EXPECT_LT(sprite->sortingOrder, lowestRopeOrder) << sprite->gameObject()->name();

    for (const auto& rope : controller->listRope) {
        ASSERT_TRUE(rope);
        const glm::vec4 colour = rope->RopeColor();
        EXPECT_GE(CountNear(colour, kColourSlack), kMinRopePixels) << rope->gameObject()->name();
        // Both knots wear the colour of their rope.
        for (Vornic::KnotBase* knot : rope->Knots()) {
            const glm::ivec2 at = OnScreen(knot->position());
            EXPECT_TRUE(NearScreenColour(Pixel(at.x, at.y), colour))
                << knot->gameObject()->name() << " at " << at.x << "," << at.y << " is " << Describe(Pixel(at.x, at.y));
        }
    }
}

TEST_F(ScreensTest, TheBoardStandsOnItsTiledBackground) {
    StartGame();
    ASSERT_TRUE(WaitForBoard());
    ASSERT_TRUE(std::filesystem::exists(Shot("tiled_background")));
    ExpectRealPicture("tiled background");

    // The first background is tiled: down the screen's left edge, beside the
    // board, the tiles alternate between two shades of the picture, one tile
    // (at the screen's own pixel size) after the other.
    Vornic::BackgroundChanger* background = game_.board.background;
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->img->type, engine::Image::Type::Tiled);
    const int tile = static_cast<int>(GameScene::kBackgroundTile);
    const int x = 2;
    const int y = app_test::kHeight / 2 + tile / 2;
    const SDL_Color here = Pixel(x, y);
    const SDL_Color next = Pixel(x, y + tile);
    const SDL_Color afterNext = Pixel(x, y - tile);
    EXPECT_GT(std::abs(here.r - next.r) + std::abs(here.g - next.g) + std::abs(here.b - next.b), 12)
        << Describe(here) << " " << Describe(next);
    EXPECT_TRUE(app_test::Near(afterNext, glm::vec4(next.r / 255.0f, next.g / 255.0f, next.b / 255.0f, 1.0f), 2))
        << Describe(afterNext) << " " << Describe(next);
}

TEST_F(ScreensTest, AMapStageBoardShowsItsTintedPiecesAndTheEmptiedOnesFallAway) {
    GameScene::Board board = GameScene::BuildBoard();
    autoplay::LevelRun run(engine_, board);
    ASSERT_TRUE(run.Start(23));
    Frames(30);
    ASSERT_TRUE(std::filesystem::exists(Shot("map_stage")));
    ExpectRealPicture("map stage");

    // Each piece shows its tint, seen through, over the background.
    const auto pieces = engine::FindObjectsOfType<Vornic::SpriteID>();
    ASSERT_EQ(pieces.size(), 4u);
    for (Vornic::SpriteID* piece : pieces) {
        const glm::vec4 tint = piece->spriteRenderer->color;
        EXPECT_FLOAT_EQ(tint.a, 155.0f / 255.0f);
        // Near a corner of the piece, clear of its holes and of most ropes.
        const glm::vec3 size = piece->spriteRenderer->transform()->localScale();
        const glm::vec3 corner = piece->transform()->position() + glm::vec3(-0.47f * size.x, 0.0f, 0.47f * size.y);
        const glm::ivec2 at = [&] {
            const glm::vec3 s = board.camera->WorldToScreenPoint(corner);
            return glm::ivec2(static_cast<int>(s.x), app_test::kHeight - 1 - static_cast<int>(s.y));
        }();
        // The piece's own hue: its strongest channel stays its strongest on screen.
        const SDL_Color c = Pixel(at.x, at.y);
        const int shown[] = {c.r, c.g, c.b};
        const int strongest = tint.r >= tint.g && tint.r >= tint.b ? 0 : (tint.g >= tint.b ? 1 : 2);
        for (int k = 0; k < 3; ++k)
            if (k != strongest) {
                EXPECT_GE(shown[strongest], shown[k]) << Describe(c);
            }
    }

    // Played to a win, every piece has lost its knots and fallen away.
    ASSERT_EQ(run.Play(300.0f).outcome, autoplay::Outcome::Won);
    Frames(120);
    Shot("map_stage_won");
    for (Vornic::SpriteID* piece : engine::FindObjectsOfType<Vornic::SpriteID>(true))
        EXPECT_FALSE(piece->gameObject()->activeSelf());
}

TEST_F(ScreensTest, APickedKnotGrowsAndAHoveredHolePulsesTowardsItsHoverColour) {
    StartGame();
    ASSERT_TRUE(WaitForBoard());
    Vornic::LevelController* controller = game_.board.controller;
    Vornic::AbsRope* rope = controller->listRope.front().get();
    ASSERT_TRUE(rope);
    Vornic::KnotBase* knot = rope->Knots().front();
    const glm::vec4 colour = rope->RopeColor();
    // Half the side of a box that holds a grown knot (0.3 units of rim at 1.2).
    const float unit = static_cast<float>(std::abs(OnScreen({1.0f, 0.0f, 0.0f}).x - OnScreen({0.0f, 0.0f, 0.0f}).x));
    const int half = static_cast<int>(unit * 0.45f) + 2;

    Vornic::PinPoint* empty = nullptr;
    for (const auto& hole : controller->listPoint)
        if (hole && hole->gameObject()->activeInHierarchy() && hole->IsEmpty()) {
            empty = hole.get();
            break;
        }
    ASSERT_NE(empty, nullptr);
    const glm::ivec2 holeAt = OnScreen(empty->position());

    Shot("idle");
    const int idleKnotPixels = CountNearAround(OnScreen(knot->position()), half, colour);
    const SDL_Color idleHole = Pixel(holeAt.x, holeAt.y);
    ASSERT_GT(idleKnotPixels, 0);

    // Picked up: the model scales to 1.2 over the glide time (the knot stays put).
    knot->OnSelect();
    empty->SetHover(true);
    Frames(30);  // 0.5 s: the pulse has reached its hover colour
    Shot("picked");
    const int pickedKnotPixels = CountNearAround(OnScreen(knot->position()), half, colour);
    EXPECT_GT(pickedKnotPixels, idleKnotPixels * 6 / 5) << idleKnotPixels << " -> " << pickedKnotPixels;
    const SDL_Color hovered = Pixel(holeAt.x, holeAt.y);
    EXPECT_GT(hovered.g, idleHole.g + 20) << Describe(idleHole) << " -> " << Describe(hovered);

    // Let go: back to the resting size and colour.
    knot->OnScaleSelect(false);
    empty->SetHover(false);
    Frames(30);
    Shot("released");
    EXPECT_NEAR(CountNearAround(OnScreen(knot->position()), half, colour), idleKnotPixels, idleKnotPixels / 10);
    const SDL_Color rested = Pixel(holeAt.x, holeAt.y);
    EXPECT_TRUE(std::abs(rested.r - idleHole.r) <= 2 && std::abs(rested.g - idleHole.g) <= 2 && std::abs(rested.b - idleHole.b) <= 2)
        << Describe(idleHole) << " -> " << Describe(rested);
}

TEST_F(ScreensTest, AHighlightedKnotIsOutlinedInItsRopeColour) {
    StartGame();
    ASSERT_TRUE(WaitForBoard());
    Vornic::AbsRope* rope = game_.board.controller->listRope.front().get();
    ASSERT_TRUE(rope);
    Vornic::KnotBase* knot = rope->Knots().front();
    Vornic::KnotBase* other = rope->Knots().back();
    // Just outside the knot's rim, on the side away from its rope.
    const glm::vec3 away = glm::normalize(knot->position() - other->position());
    const glm::vec2 centre = glm::vec2(OnScreen(knot->position()));
    const glm::vec2 rimEdge = glm::vec2(OnScreen(knot->position() + away * Vornic::KnotModels::kRimRadius));
    const glm::vec2 step = glm::normalize(rimEdge - centre);
    const glm::ivec2 band = glm::ivec2(rimEdge + step * 2.0f);

    Shot("plain");
    EXPECT_FALSE(NearScreenColour(Pixel(band.x, band.y), rope->RopeColor())) << Describe(Pixel(band.x, band.y));
    knot->ActiveHighLight(true);
    Frames(15);  // the band widens from 1 pixel towards 6
    Shot("highlighted");
    EXPECT_TRUE(NearScreenColour(Pixel(band.x, band.y), rope->RopeColor())) << Describe(Pixel(band.x, band.y));
    knot->ActiveHighLight(false);
    Frames(1);
    Shot("unhighlighted");
    EXPECT_FALSE(NearScreenColour(Pixel(band.x, band.y), rope->RopeColor())) << Describe(Pixel(band.x, band.y));
}

TEST_F(ScreensTest, AReturningPlayerOpensOnTheHomeTab) {
    // A player who has won two levels on this device before.
    DataManager::newDataFlag(1);
    engine::PlayerPrefs::SetInt("game_res_lv_normal", 3);
    StartGame();
    ASSERT_EQ(DataManager::Level(), 3);
    MainScreenUI* menu = nullptr;
    ASSERT_TRUE(RunUntil(
        [&menu] {
            menu = engine::FindObjectOfType<MainScreenUI>();
            return menu && menu->gameObject()->activeInHierarchy() && menu->GetMenuTabPanel<StartPanel>() &&
                   menu->GetMenuTabPanel<StartPanel>()->gameObject()->activeInHierarchy();
        },
        600));
    Frames(60);
    ASSERT_TRUE(std::filesystem::exists(Shot("home")));
    ExpectRealPicture("home tab");
    EXPECT_GT(Stats().coveredShare, 0.5) << "the menu covers the board";
}

TEST_F(ScreensTest, WinningLevelOneShowsTheWinScreen) {
    StartGame();
    ASSERT_TRUE(WaitForBoard());
    ASSERT_EQ(autoplay::AutoPlayer::OnBoard(engine_, game_.board).Play(300.0f).outcome, autoplay::Outcome::Won);

    UIWinScreen* win = nullptr;
    ASSERT_TRUE(RunUntil(
        [&win] {
            win = engine::FindObjectOfType<UIWinScreen>();
            return win && win->gameObject()->activeInHierarchy();
        },
        600));
    Frames(120);
    ASSERT_TRUE(std::filesystem::exists(Shot("win")));
    ExpectRealPicture("win screen");
}

TEST_F(ScreensTest, TheAppOpensOnTheSplashBarAndHandsOverToTheBoard) {
    SplashScene::RegisterScenes(engine_.sceneManager());
    engine_.sceneManager().LoadScene(SplashScene::kSplashSceneIndex);
    // Part of the way: the bar shows and fills.
    engine::Image* bar = nullptr;
    ASSERT_TRUE(RunUntil(
        [&bar] {
            for (engine::Image* image : engine::FindObjectsOfType<engine::Image>())
                if (image->type == engine::Image::Type::Filled && image->fillAmount() > 0.3f) bar = image;
            return bar != nullptr;
        },
        300));
    ASSERT_TRUE(std::filesystem::exists(Shot("splash")));
    ExpectRealPicture("splash");
    const glm::vec4 fill = bar->color() * engine::LookOfSprite(bar->activeSprite().name).color;
    EXPECT_GT(CountNear(fill, kColourSlack), 200) << "the bar's fill shows";

    // The bar hands over to the game scene, which starts a new player in level 1.
    Vornic::LevelController* controller = nullptr;
    ASSERT_TRUE(RunUntil(
        [&controller] {
            controller = engine::FindObjectOfType<Vornic::LevelController>();
            return engine::FindObjectOfType<SplashLoadingCtr>(true) == nullptr && controller &&
                   !controller->listRope.empty() && controller->CanHandleSelect();
        },
        1200));
    Frames(60);
    Shot("after_splash");
    ExpectRealPicture("board after the splash");
    for (const auto& rope : controller->listRope)
        EXPECT_GE(CountNear(rope->RopeColor(), kColourSlack), kMinRopePixels) << rope->gameObject()->name();
}

} // namespace
