// Ropes of several strands on the real board, played through the input
// layer: a knot on two holes goes only where both of its holes are free, a
// freed rope of several strands leaves with every strand, and the board
// with these ropes is drawn.

#include <algorithm>
#include <filesystem>
#include <vector>

#include <glm/geometric.hpp>

#include "board/building/PinPoint.h"
#include "board/knots/KnotBase.h"
#include "board/knots/MultiKnot.h"
#include "board/ropes/AbsRope.h"
#include "board/ropes/MultiKnotRope.h"
#include "board/ropes/MultiRope.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SdlRenderer.h"
#include "tests/support/autoplay_world.h"
#include "tools/autoplay/AutoPlayer.h"
#include "tools/autoplay/BoardPlanner.h"

namespace {

// The shipped levels with a rope on a two-hole knot and a rope of two strands on a shared knot.
constexpr int kTwoHoleKnotLevel = 14;
constexpr int kSharedKnotLevel = 18;

using HoleSet = std::vector<Vornic::PinPoint*>;

HoleSet HolesOf(const Vornic::KnotBase& knot) {
    HoleSet holes;
    for (const auto& hole : knot.ListPinPoint) holes.push_back(hole.get());
    std::sort(holes.begin(), holes.end());
    return holes;
}

bool Neighbours(const Vornic::PinPoint* a, const Vornic::PinPoint* b) {
    const glm::vec3 d = b->position() - a->position();
    return std::abs(d.z) < 0.05f && std::abs(std::abs(d.x) - 1.0f) < 0.05f;
}

class CompoundRopePlayTest : public WindowBoardWorld {
protected:

    template <typename T>
    T* FirstRope() const {
        for (const auto& rope : board_.controller->listRope)
            if (auto* found = dynamic_cast<T*>(rope.get())) return found;
        return nullptr;
    }

    // The two-hole knot of the level's multi-knot rope.
    Vornic::MultiKnot* TwoHoleKnot() const {
        Vornic::MultiKnotRope* rope = FirstRope<Vornic::MultiKnotRope>();
        if (!rope) return nullptr;
        for (Vornic::KnotBase* knot : rope->Knots())
            if (auto* multi = dynamic_cast<Vornic::MultiKnot*>(knot)) return multi;
        return nullptr;
    }

    // The nearest pair of neighbouring holes in a row that the test asks for:
    // both free, or the first free and the second under another rope's knot.
    std::pair<Vornic::PinPoint*, Vornic::PinPoint*> PairNear(const Vornic::KnotBase& knot, bool secondTaken) const {
        const autoplay::BoardPlanner planner(*board_.controller);
        const std::vector<Vornic::PinPoint*> free = planner.FreeHoles();
        const HoleSet own = HolesOf(knot);
        std::pair<Vornic::PinPoint*, Vornic::PinPoint*> best{nullptr, nullptr};
        float bestDistance = 1e9f;
        for (Vornic::PinPoint* a : free) {
            for (const auto& ref : board_.controller->listPoint) {
                Vornic::PinPoint* b = ref.get();
                if (!b || b == a || !Neighbours(a, b) || b->isLocked) continue;
                if (std::find(own.begin(), own.end(), b) != own.end()) continue;
                const bool taken = !b->IsEmpty();
                const bool isFree = std::find(free.begin(), free.end(), b) != free.end();
                if (secondTaken ? !taken : !isFree) continue;
                const float d = glm::distance((a->position() + b->position()) * 0.5f, knot.position());
                if (d < bestDistance) {
                    bestDistance = d;
                    best = {a, b};
                }
            }
        }
        return best;
    }

    autoplay::AutoPlayer Player() { return autoplay::AutoPlayer(*board_.controller, run_->Hooks()); }

};

} // namespace

TEST_F(CompoundRopePlayTest, ATwoHoleKnotMovesOntoTwoFreeHolesAndSlidesBackFromATakenOne) {
    ASSERT_TRUE(run_->Start(kTwoHoleKnotLevel));
    // The knots' pick colliders grow in during the first second.
    run_->Idle(1.5f);
    Vornic::MultiKnot* knot = TwoHoleKnot();
    ASSERT_NE(knot, nullptr) << "level " << kTwoHoleKnotLevel << " holds a rope on a two-hole knot";
    ASSERT_EQ(knot->ListPinPoint.size(), 2u);
    autoplay::AutoPlayer player = Player();

    // One free hole and one under another knot: the drop is refused and the knot slides back.
    const HoleSet before = HolesOf(*knot);
    const glm::vec3 home = knot->position();
    const auto [freeHole, takenHole] = PairNear(*knot, true);
    ASSERT_NE(freeHole, nullptr) << "a free hole beside a taken one";
    player.Drag(knot->position(), (freeHole->position() + takenHole->position()) * 0.5f);
    run_->Idle(1.0f);
    EXPECT_EQ(HolesOf(*knot), before);
    EXPECT_LT(glm::distance(knot->position(), home), 0.05f) << "the knot slid back over its holes";
    EXPECT_TRUE(freeHole->IsEmpty());
    EXPECT_EQ(moves_, 0) << "a refused drop is no move";

    // Two free holes side by side: the knot moves onto both.
    const auto [first, second] = PairNear(*knot, false);
    ASSERT_NE(first, nullptr) << "two free holes side by side";
    player.Drag(knot->position(), (first->position() + second->position()) * 0.5f);
    HoleSet wanted{first, second};
    std::sort(wanted.begin(), wanted.end());
    EXPECT_EQ(HolesOf(*knot), wanted);
    EXPECT_EQ(moves_, 1);
    for (Vornic::PinPoint* hole : before) EXPECT_TRUE(!hole || hole->IsEmpty()) << "the old holes are left";
    EXPECT_FALSE(first->IsEmpty());
    EXPECT_FALSE(second->IsEmpty());
}

TEST_F(CompoundRopePlayTest, AFreedRopeOfTwoStrandsLeavesWithBothStrands) {
    ASSERT_TRUE(run_->Start(kSharedKnotLevel));
    Vornic::MultiRope* rope = FirstRope<Vornic::MultiRope>();
    ASSERT_NE(rope, nullptr) << "level " << kSharedKnotLevel << " holds a rope of several strands";
    const engine::Ref<Vornic::AbsRope> whole(rope);
    std::vector<engine::Ref<Vornic::AbsRope>> strands = rope->ActiveRopes();
    ASSERT_EQ(strands.size(), 2u);
    std::vector<const Vornic::AbsRope*> strandPointers;
    for (const auto& s : strands) strandPointers.push_back(s.get());

    // Each strand's pull-out ends once, and by then the whole rope has left the play.
    std::vector<const Vornic::AbsRope*> completed;
    bool wholeActiveAtAComplete = false;
    const engine::EventToken token = Vornic::AbsRope::OnRopePullComplete.Subscribe([&](Vornic::AbsRope* r) {
        if (std::find(strandPointers.begin(), strandPointers.end(), r) == strandPointers.end()) return;
        completed.push_back(r);
        if (whole && whole->IsActive()) wholeActiveAtAComplete = true;
    });
    const autoplay::PlayResult result = run_->Play(300.0f);
    Vornic::AbsRope::OnRopePullComplete.Unsubscribe(token);

    EXPECT_EQ(result.outcome, autoplay::Outcome::Won);
    std::sort(completed.begin(), completed.end());
    std::sort(strandPointers.begin(), strandPointers.end());
    EXPECT_EQ(completed, strandPointers) << "every strand is pulled out, each once";
    EXPECT_FALSE(wholeActiveAtAComplete);
}

TEST_F(CompoundRopePlayTest, TheBoardWithRopesOfSeveralStrandsIsDrawn) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::SdlRenderer renderer;
    renderer.background = {0.0f, 0.0f, 0.0f, 1.0f};
    const std::filesystem::path shots = sandbox.root() / "shots";
    std::filesystem::create_directories(shots);
    for (const int level : {kTwoHoleKnotLevel, kSharedKnotLevel}) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(run_->Start(level));
        run_->Idle(1.0f);
        Vornic::AbsRope* compound = level == kTwoHoleKnotLevel
                                        ? static_cast<Vornic::AbsRope*>(FirstRope<Vornic::MultiKnotRope>())
                                        : static_cast<Vornic::AbsRope*>(FirstRope<Vornic::MultiRope>());
        ASSERT_NE(compound, nullptr);
        renderer.Render(engine_.sceneManager());
        const std::filesystem::path file = shots / ("level_" + std::to_string(level) + ".png");
        ASSERT_TRUE(renderer.SaveScreenshot(file.string()));
        EXPECT_GT(std::filesystem::file_size(file), 0u);

        // Every strand shows on the board: somewhere near each knot of it the picture is not the background.
        autoplay::BoardPlanner planner(*board_.controller);
        int strandsSeen = 0;
        for (const autoplay::RopeView& view : planner.ReadRopes()) {
            if (view.owner != compound) continue;
            ASSERT_GE(view.path.size(), 3u);
            const glm::vec2 mid = view.path[view.path.size() / 4];
            const glm::vec3 s = board_.camera->WorldToScreenPoint(glm::vec3(mid.x, 0.1f, mid.y));
            const SDL_Color c = renderer.PixelAt(static_cast<int>(s.x), kHeight - static_cast<int>(s.y));
            EXPECT_GT(c.r + c.g + c.b, 60) << "strand pixel at (" << s.x << ", " << s.y << ")";
            ++strandsSeen;
        }
        EXPECT_EQ(strandsSeen, 2);
        run_->Clear();
    }
}
