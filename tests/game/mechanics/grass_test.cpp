// Grass on a small grid of holes: the seeds, the spread after a drop that
// pulled nothing (none when the knot went back on its own holes), the square
// search that takes a diagonal neighbour before a farther straight one, the
// loss when no hole is left, the clearing around a pulled rope's knots and
// the revive that clears everything; a level started while the last one
// still waited for its holes is seeded once.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "board/building/PinPoint.h"
#include "board/controllers/AbsLevelGenerate.h"
#include "board/knots/Knot.h"
#include "board/knots/KnotModels.h"
#include "core/Observer.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/loop/Engine.h"
#include "engine/physics/SphereCollider.h"
#include "level_data/DB_Level.pb.h"
#include "mechanics/board_mechanics/Grass.h"
#include "mechanics/board_mechanics/GrassPinManager.h"
#include "tests/support/Sandbox.h"
#include "tests/support/StubLevelController.h"

using master::Observer;
using master::ObserverName;
using Vornic::PinPoint;

namespace {

// A level controller that keeps every lose call.
class GrassLoseController : public StubLevelController {
    COMPONENT(, GrassLoseController)
public:
    struct Finish {
        bool won;
        std::string reason;
        float delay;
        ELoseBy cause;
    };
    std::vector<Finish> finishes;
    void OnFinishLevel(bool isWin, const std::string& loseBy, float delay, ELoseBy cause) override {
        finishes.push_back({isWin, loseBy, delay, cause});
    }
};

class GrassTest : public SandboxTest {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        controller_ = engine::GameObject::Create("Level")->AddComponent<GrassLoseController>();
        manager_ = engine::GameObject::Create("Grass")->AddComponent<GrassPinManager>();
        manager_->levelController = controller_;
        manager_->grassPrefab = Vornic::KnotModels::GrassTile("GrassTile");
        manager_->close_vfx = Vornic::KnotModels::GrassClear("GrassClear");
        manager_->layerMask = engine::LayerMask(~0u);
        knot_ = engine::GameObject::Create("Knot")->AddComponent<Vornic::Knot>();
    }

    // A square grid of n x n holes one unit apart; hole i sits at (i % n, 0, i / n).
    void Grid(int n) {
        for (int i = 0; i < n * n; ++i) {
            engine::GameObject* go = engine::GameObject::Create("PinPoint");
            go->transform()->set_position({static_cast<float>(i % n), 0.0f, static_cast<float>(i / n)});
            go->AddComponent<engine::SphereCollider>()->radius = 0.3f;
            auto* hole = go->AddComponent<PinPoint>();
            hole->Initialize(i);
            controller_->listPoint.emplace_back(hole);
        }
    }

    // Starts a level with these seeds, as the board builder does, and lets the seeding frame run.
    void Seed(const std::vector<int>& seeds) {
        Vornic::AbsLevelGenerate::OnGenerateMapDone.Raise();
        for (int s : seeds) manager_->db_level.mutable_grassdata()->add_listpostionindex(s);
        engine_.RunFrames(1, kFrame);
    }

    PinPoint* Hole(int i) const { return controller_->listPoint.at(static_cast<std::size_t>(i)).get(); }

    std::vector<int> Grassy() const {
        std::vector<int> out;
        for (const auto& hole : controller_->listPoint)
            if (hole->isGrass) out.push_back(hole->index);
        return out;
    }

    // The knot picked from `from` and let go on `to`, then the notice that no rope came free.
    void FailedDrop(const std::vector<int>& from, const std::vector<int>& to) {
        knot_->ListPinPoint.clear();
        for (int i : from) knot_->ListPinPoint.emplace_back(Hole(i));
        Observer::Notify(ObserverName::select_knot, knot_, true);
        knot_->ListPinPoint.clear();
        for (int i : to) knot_->ListPinPoint.emplace_back(Hole(i));
        Observer::Notify(ObserverName::select_knot, nullptr, true);
        Observer::Notify(ObserverName::release_knot, knot_, true);
        Observer::Notify(ObserverName::pull_fail, knot_, true);
    }

    static float Distance(const PinPoint* a, const PinPoint* b) {
        const glm::vec3 d = a->position() - b->position();
        return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    }

    GrassLoseController* controller_ = nullptr;
    GrassPinManager* manager_ = nullptr;
    Vornic::Knot* knot_ = nullptr;
};

} // namespace

TEST_F(GrassTest, SeedsCoverTheirHolesAndAFailedDropSpreadsOneTileUnlessTheKnotWentBack) {
    Grid(5);
    Seed({12, 99});  // an index past the holes is left out
    EXPECT_EQ(Grassy(), (std::vector<int>{12}));
    ASSERT_EQ(manager_->grassSeedPins.size(), 1u);
    EXPECT_TRUE(Hole(12)->isLocked) << "grass takes no knot";
    ASSERT_NE(Hole(12)->grass, nullptr);
    EXPECT_NE(Hole(12)->grass->GetComponent<Grass>(), nullptr);

    // Back on the very holes it came from, in another order: nothing spreads.
    FailedDrop({0, 1}, {1, 0});
    EXPECT_EQ(Grassy(), (std::vector<int>{12}));

    // Anywhere else: one tile, on a straight neighbour of the seed.
    FailedDrop({0}, {4});
    const std::vector<int> after = Grassy();
    ASSERT_EQ(after.size(), 2u);
    const int grown = after[0] == 12 ? after[1] : after[0];
    EXPECT_FLOAT_EQ(Distance(Hole(12), Hole(grown)), 1.0f);
    EXPECT_TRUE(controller_->finishes.empty());
    // Newer tiles draw above older ones.
    EXPECT_EQ(manager_->grassPins.size(), 2u);
}

TEST_F(GrassTest, TheSquareSearchTakesADiagonalNeighbourBeforeAFartherStraightHole) {
    Grid(5);
    Seed({12});
    for (int straight : {7, 11, 13, 17}) Hole(straight)->SetLock(true, false);
    FailedDrop({0}, {4});
    const std::vector<int> after = Grassy();
    ASSERT_EQ(after.size(), 2u);
    const int grown = after[0] == 12 ? after[1] : after[0];
    EXPECT_NEAR(Distance(Hole(12), Hole(grown)), std::sqrt(2.0f), 1e-4f) << "hole " << grown;
}

TEST_F(GrassTest, TwoSeedsEachGrowNextToThemselvesOnOneFailedDrop) {
    Grid(5);
    Seed({0, 24});
    FailedDrop({12}, {6});
    const std::vector<int> after = Grassy();
    ASSERT_EQ(after.size(), 4u);
    for (int hole : after) {
        if (hole == 0 || hole == 24) continue;
        const float near = std::min(Distance(Hole(hole), Hole(0)), Distance(Hole(hole), Hole(24)));
        EXPECT_FLOAT_EQ(near, 1.0f) << "hole " << hole;
    }
    // One tile near each seed.
    int nearFirst = 0;
    for (int hole : after)
        if (hole != 0 && hole != 24 && Distance(Hole(hole), Hole(0)) == 1.0f) ++nearFirst;
    EXPECT_EQ(nearFirst, 1);
}

TEST_F(GrassTest, NoFreeHoleLosesByGrassAndTheReviveClearsEveryTileForGood) {
    Grid(2);
    Seed({0});
    // A hole with a knot counts as taken, yet grass may still cover it.
    Hole(3)->PlaceKnot(knot_);
    FailedDrop({3}, {3, 2});
    EXPECT_EQ(Grassy().size(), 2u);
    EXPECT_TRUE(controller_->finishes.empty());
    FailedDrop({3}, {2});
    EXPECT_EQ(Grassy(), (std::vector<int>{0, 1, 2}));
    ASSERT_EQ(controller_->finishes.size(), 1u) << "grass and the knot take every hole";
    FailedDrop({3}, {2});
    EXPECT_EQ(Grassy(), (std::vector<int>{0, 1, 2, 3})) << "the grass grows under the knot";
    ASSERT_EQ(controller_->finishes.size(), 2u) << "the lose test runs after every spread";
    EXPECT_FALSE(controller_->finishes[0].won);
    EXPECT_EQ(controller_->finishes[0].reason, "grass");
    EXPECT_EQ(controller_->finishes[0].delay, 0.0f);
    EXPECT_EQ(controller_->finishes[0].cause, ELoseBy::GRASS);

    // A full board finds no hole: the warning, and no further loss.
    FailedDrop({3}, {1});
    EXPECT_EQ(controller_->finishes.size(), 2u);

    manager_->ClearAllGrass();
    EXPECT_TRUE(Grassy().empty());
    EXPECT_TRUE(manager_->grassPins.empty());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Hole(i)->isLocked) << "hole " << i;
    FailedDrop({3}, {1});
    EXPECT_TRUE(Grassy().empty()) << "no tile is left to spread from";
}

TEST_F(GrassTest, APulledRopesKnotsClearTheGrassAroundThemEachOnce) {
    Grid(3);
    Seed({4});
    // With the straight neighbours locked the grass takes two corners.
    for (int straight : {1, 3, 5, 7}) Hole(straight)->SetLock(true, false);
    FailedDrop({0}, {8});
    FailedDrop({0}, {8});
    for (int straight : {1, 3, 5, 7}) Hole(straight)->SetLock(false, false);
    ASSERT_EQ(Grassy().size(), 3u);
    // Two knots on the seed: its tile goes once; the corners, 1.41 away, stay.
    Vornic::Knot* other = engine::GameObject::Create("Other")->AddComponent<Vornic::Knot>();
    knot_->transform()->set_position(Hole(4)->position());
    other->transform()->set_position(Hole(4)->position() + glm::vec3(0.1f, 0.0f, 0.0f));
    manager_->RemoveGrass({knot_, other});
    EXPECT_EQ(Grassy().size(), 2u);
    EXPECT_FALSE(Hole(4)->isGrass);
    EXPECT_FALSE(Hole(4)->isLocked);
    EXPECT_EQ(manager_->grassPins.size(), 2u);
    // The seed, free again, is the first hole of its own next spread.
    FailedDrop({0}, {8});
    EXPECT_TRUE(Hole(4)->isGrass);
    EXPECT_EQ(Grassy().size(), 3u);
    engine_.RunFrames(150, kFrame);  // the clearing effect ends
}

TEST_F(GrassTest, ALevelStartedWhileTheLastOneWaitedForItsHolesIsSeededOnce) {
    // The first level's wait has no holes yet; the next level starts over it.
    Vornic::AbsLevelGenerate::OnGenerateMapDone.Raise();
    manager_->db_level.mutable_grassdata()->add_listpostionindex(0);
    engine_.RunFrames(2, kFrame);
    EXPECT_TRUE(manager_->WaitingForHoles());
    Vornic::AbsLevelGenerate::OnGenerateMapDone.Raise();
    manager_->db_level.mutable_grassdata()->add_listpostionindex(1);
    Grid(2);
    engine_.RunFrames(3, kFrame);
    EXPECT_FALSE(manager_->WaitingForHoles());
    EXPECT_EQ(Grassy(), (std::vector<int>{1})) << "the new level's seeds, once";
    EXPECT_EQ(manager_->grassPins.size(), 1u);

    // A level without grass seeds nothing, and failed drops do nothing.
    Seed({});
    FailedDrop({0}, {2});
    EXPECT_TRUE(manager_->grassPins.empty());
}
