// Buddy and geometry ropes on the real board: the buddy character watches
// its knots while the player holds one through the input layer, and a board
// holding all four kinds of compound rope is drawn.

#include <algorithm>
#include <filesystem>
#include <vector>

#include <glm/geometric.hpp>

#include "board/knots/KnotBase.h"
#include "board/ropes/BuddyModel.h"
#include "board/ropes/BuddyRope.h"
#include "board/ropes/MultiKnotRope.h"
#include "board/ropes/MultiRope.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ShownColor.h"
#include "engine/render/SdlRenderer.h"
#include "mechanics/board_mechanics/RopeGeometry.h"
#include "tests/support/autoplay_world.h"
#include "tools/autoplay/BoardPlanner.h"

namespace {

// The shipped level with a buddy rope, and the one with every kind of compound rope.
constexpr int kBuddyLevel = 22;
constexpr int kMixedLevel = 30;

class RopeKindsPlayTest : public WindowBoardWorld {
protected:
    template <typename T>
    T* FirstRope() const {
        for (const auto& rope : board_.controller->listRope)
            if (auto* found = dynamic_cast<T*>(rope.get())) return found;
        return nullptr;
    }
    glm::vec2 Screen(const glm::vec3& world) const {
        const glm::vec3 s = board_.camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // Presses on the knot and drags it a little way, still held.
    void Hold(const Vornic::KnotBase& knot) {
        const glm::vec2 at = Screen(knot.position());
        engine::Input::InjectPointerDown(at);
        run_->Idle(0.05f);
        engine::Input::InjectPointerMove(at + glm::vec2(12.0f, 0.0f));
        run_->Idle(0.1f);
    }
    void Let(const Vornic::KnotBase& knot) {
        engine::Input::InjectPointerUp(Screen(knot.position()));
        run_->Idle(0.6f);
    }
};

} // namespace

TEST_F(RopeKindsPlayTest, TheBuddyWatchesWhileOneOfItsKnotsIsHeld) {
    ASSERT_TRUE(run_->Start(kBuddyLevel));
    run_->Idle(1.5f);
    Vornic::BuddyRope* buddy = FirstRope<Vornic::BuddyRope>();
    ASSERT_NE(buddy, nullptr) << "level " << kBuddyLevel << " holds a buddy rope";
    Vornic::BuddyModel* model = buddy->Model();
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(buddy->knotCenter->gameObject()->name(), "buddy");
    EXPECT_EQ(model->expression(), "cuoi");

    // Its own free knot, then the knot it sits on.
    for (Vornic::KnotBase* knot : {buddy->Knots().front(), buddy->knotCenter.get()}) {
        Hold(*knot);
        EXPECT_EQ(board_.controller->currentKnot.get(), knot) << "the knot is in hand";
        EXPECT_EQ(model->expression(), "het");
        Let(*knot);
        EXPECT_EQ(model->expression(), "cuoi") << "released";
    }

    // Another rope's knot leaves it resting.
    Vornic::KnotBase* other = nullptr;
    for (const auto& rope : board_.controller->listRope)
        if (rope.get() != buddy && rope->IsActive())
            for (Vornic::KnotBase* knot : rope->Knots())
                if (!other && knot && !knot->isLocked && !knot->isFreeze) other = knot;
    ASSERT_NE(other, nullptr);
    Hold(*other);
    EXPECT_EQ(board_.controller->currentKnot.get(), other);
    EXPECT_EQ(model->expression(), "cuoi");
    Let(*other);
}

TEST_F(RopeKindsPlayTest, ABoardHoldingEveryKindOfCompoundRopeIsDrawn) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::SdlRenderer renderer;
    renderer.background = {0.0f, 0.0f, 0.0f, 1.0f};
    ASSERT_TRUE(run_->Start(kMixedLevel));
    run_->Idle(1.0f);
    const std::vector<Vornic::AbsRope*> kinds{FirstRope<Vornic::MultiRope>(), FirstRope<Vornic::BuddyRope>(),
                                              FirstRope<Vornic::MultiKnotRope>(), FirstRope<RopeGeometry>()};
    for (Vornic::AbsRope* rope : kinds) ASSERT_NE(rope, nullptr) << "level " << kMixedLevel << " holds every kind";
    renderer.Render(engine_.sceneManager());
    const std::filesystem::path file = sandbox.root() / "rope_kinds.png";
    ASSERT_TRUE(renderer.SaveScreenshot(file.string()));
    EXPECT_GT(std::filesystem::file_size(file), 0u);

    auto colour = [&](const glm::vec3& world) {
        const glm::vec2 s = Screen(world);
        return renderer.PixelAt(static_cast<int>(s.x), kHeight - static_cast<int>(s.y));
    };
    auto pixel = [&](const glm::vec3& world) {
        const SDL_Color c = colour(world);
        return c.r + c.g + c.b;
    };
    // Every strand of every kind shows, and so does each knot.
    autoplay::BoardPlanner planner(*board_.controller);
    for (Vornic::AbsRope* rope : kinds) {
        int strands = 0;
        for (const autoplay::RopeView& view : planner.ReadRopes()) {
            if (view.owner != rope) continue;
            ASSERT_GE(view.path.size(), 3u);
            const glm::vec2 mid = view.path[view.path.size() / 2];
            EXPECT_GT(pixel(glm::vec3(mid.x, 0.1f, mid.y)), 60) << rope->gameObject()->name();
            ++strands;
        }
        EXPECT_EQ(strands, rope->GetTotalRope()) << rope->gameObject()->name();
        for (Vornic::KnotBase* knot : rope->Knots())
            for (engine::Transform* point : knot->GetAttachments())
                EXPECT_GT(pixel(point->position()), 60) << rope->gameObject()->name();
    }
    // The buddy sits on its shared knot, covering the pin head in its own colour.
    Vornic::BuddyRope* buddy = FirstRope<Vornic::BuddyRope>();
    ASSERT_NE(buddy->Model()->materialBody, nullptr);
    const glm::vec4 body = buddy->Model()->materialBody->GetColor(engine::kColorProperty);
    const SDL_Color shown = colour(buddy->knotCenter->position() + glm::vec3(0.0f, 0.0f, 0.2f));
    EXPECT_NEAR(shown.r, body.r * 255.0f, 3.0f);
    EXPECT_NEAR(shown.g, body.g * 255.0f, 3.0f);
    EXPECT_NEAR(shown.b, body.b * 255.0f, 3.0f);
}
