// The scissors' cut as the player sees it: from the tap on a rope until the
// rope has left, every frame of the flight and the cut draws the scissors a
// few knots wide on the board, never a shape over half the screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <glm/common.hpp>

#include "core/DataManager.h"
#include "core/ItemType.h"
#include "board/knots/KnotModels.h"
#include "board/knots/KnotBase.h"
#include "board/ropes/AbsRope.h"
#include "engine/device/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/SdlRenderer.h"
#include "engine/rope/RopeActor.h"
#include "engine/rope/RopeSolver.h"
#include "flow/level_screens/UIIngameScreen.h"
#include "mechanics/boosters/UIBoosterButton.h"
#include "mechanics/boosters/UIBoosterPanel.h"
#include "tests/support/app_world.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

class ScissorsCutLookTest : public AppWorld {
protected:
    void SetUp() override {
        AppWorld::SetUp();
        engine::Screen::SetResolution(kWidth, kHeight, false);
    }

    // The screen point of the middle of the first rope on the board.
    static glm::vec2 RopeMiddle(Vornic::LevelController& board, const engine::Camera& camera) {
        engine::RopeActor* actor = board.listRope.front()->PhysicsRope();
        const auto& elements = actor->elements();
        const int particle = elements[elements.size() / 2].particle1;
        const engine::RopeSolver* solver = board.ropeSolver.get();
        const glm::vec3 world =
            solver->transform()->TransformPoint(solver->positions()[static_cast<std::size_t>(particle)]);
        const glm::vec3 screen = camera.WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
};

// The largest area (pixels) of a polygon of the frame's draw list, and that
// of the scissors' drawing (its colour) alone.
struct Shapes {
    float largest = 0.0f;
    float scissors = 0.0f;
};

Shapes Measure(const engine::DrawList& list) {
    Shapes shapes;
    for (const engine::DrawCommand& command : list.commands()) {
        if (command.shape != engine::DrawShape::Polygon || command.count == 0) continue;
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (std::uint32_t k = 0; k < command.count; ++k) {
            const glm::vec2 p = list.points()[command.first + k];
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        // Only what falls on the screen counts.
        lo = glm::clamp(lo, glm::vec2(0.0f), glm::vec2(kWidth, kHeight));
        hi = glm::clamp(hi, glm::vec2(0.0f), glm::vec2(kWidth, kHeight));
        const float area = (hi.x - lo.x) * (hi.y - lo.y);
        if (command.color.a < 128) continue;
        shapes.largest = std::max(shapes.largest, area);
        if (command.color.r == 217 && command.color.g == 217 && command.color.b == 230)
            shapes.scissors = std::max(shapes.scissors, area);
    }
    return shapes;
}

TEST_F(ScissorsCutLookTest, TheFlyingScissorsAreDrawnAtAKnotsSizeOnTheBoard) {
    for (int level : {3, 6}) {
        SCOPED_TRACE(level);
        ReturningPlayer(level);
        StartApp();
        ASSERT_TRUE(RunThroughSplash());
        Vornic::LevelController* board = PlayFromHome();
        ASSERT_NE(board, nullptr);
        ItemData scissors(ItemType::Booster, static_cast<int>(EBoosterType::Scissor));
        scissors.quantity = 1;
        DataManager::Instance()->ModifyItemData(scissors);
        engine_.RunFrames(10, kDt);
        UIBoosterPanel* bar = UIIngameScreen::Current()->boosterPanel.get();
        ASSERT_TRUE(engine::ui::Click(bar->GetBoosterButton(EBoosterType::Scissor)->gameObject(), kDt));
        engine_.RunFrames(30, kDt);
        ASSERT_TRUE(bar->usingScissor);

        engine::SdlRenderer renderer;
        renderer.Render(engine_.sceneManager());
        const float before = Measure(renderer.drawList()).largest;
        const engine::Camera* camera = engine::FindObjectOfType<Vornic::CameraManager>()->mainCamera.get();
        engine::ui::ClickAt(RopeMiddle(*board, *camera), kDt);
        ASSERT_TRUE(board->IsBlockAction) << "the cut has started";

        // The scissors come in at twice their landing size, a few knots
        // wide (turned, their box is up to five knots across), never a
        // wedge over the board.
        const glm::vec3 knot = board->listRope.front()->Knots().front()->position();
        const float knotWidth =
            camera->WorldToScreenPoint(knot + glm::vec3(2.0f * Vornic::KnotModels::kRimRadius, 0.0f, 0.0f)).x -
            camera->WorldToScreenPoint(knot).x;
        ASSERT_GT(knotWidth, 10.0f);
        const float knots = (5.0f * knotWidth) * (5.0f * knotWidth);
        float scissorsSeen = 0.0f;
        for (int frame = 0; frame < 120; ++frame) {
            engine_.RunFrames(1, kDt);
            renderer.Render(engine_.sceneManager());
            const Shapes shapes = Measure(renderer.drawList());
            scissorsSeen = std::max(scissorsSeen, shapes.scissors);
            EXPECT_LE(shapes.scissors, knots) << "frame " << frame;
            EXPECT_LE(shapes.largest, std::max(before, knots)) << "frame " << frame;
            if (frame == 50) Shot("scissors_flight_level_" + std::to_string(level));
        }
        EXPECT_GT(scissorsSeen, 0.0f) << "the scissors were drawn";
        EXPECT_FALSE(board->IsBlockAction) << "the cut has ended";
    }
}

} // namespace
