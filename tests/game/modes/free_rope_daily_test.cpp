// The daily board's free-rope rule: a rope leaves only when it touches no
// other rope and every knot of it that counts stands in a hole of its colour.

#include "tests/support/rope_world.h"

#include <string>

#include "board/building/PinPoint.h"
#include "core/Observer.h"
#include "engine/physics/CollisionFilter.h"
#include "engine/physics/PlaneCollider.h"
#include "modes/daily/FreeRopeHandleDailyChallenge.h"

using master::Observer;
using master::ObserverName;
using Vornic::FreeRopeHandleDailyChallenge;
using Vornic::KnotBase;

namespace {

// The colour id RopeWorld's ropes carry.
constexpr int kRopeColour = 2;
constexpr int kOtherColour = 5;
constexpr int kNoColour = -1;

class DailyFreeRopeTest : public RopeWorld {
protected:
    static constexpr float kPassSeconds = 0.15f;

    void SetUp() override {
        RopeWorld::SetUp();
        detector = controller->gameObject()->AddComponent<FreeRopeHandleDailyChallenge>();
        detector->Initialized(controller);
        controller->handleFreeRope = detector;
        controller->LevelTimer = 60.0f;
        controller->IsStarted = true;
        engine::GameObject* ground = engine::GameObject::Create("Board");
        ground->transform()->set_position({0.0f, -0.15f, 0.0f});
        ground->AddComponent<engine::PlaneCollider>()->filter =
            engine::CollisionFilter::FromBits(KnotBase::kModelColliderMask, KnotBase::kModelColliderCategoryBits);
    }
    void TearDown() override { detector->Clear(); }

    // A rope of the level whose two knots stand in holes of these colours.
    Strung Level(const std::string& name, glm::vec3 a, glm::vec3 b, int colourA, int colourB) {
        Strung s = String(name, a, b, static_cast<int>(controller->listRope.size()) + 1, 0, 7);
        controller->listRope.emplace_back(s.rope);
        Place(s.first, a, colourA);
        Place(s.second, b, colourB);
        return s;
    }
    // The knot stands in the hole at p, which gets the colour.
    void Place(KnotBase* knot, glm::vec3 p, int colour) {
        Vornic::PinPoint* hole = controller->GetPoint(p);
        ASSERT_NE(hole, nullptr);
        hole->idColor = colour;
        knot->ListPinPoint = {engine::Ref<Vornic::PinPoint>(hole)};
    }
    void Load() {
        detector->Setup();
        Run(0.3f);
    }
    static void PutDown() { Observer::Notify(ObserverName::select_rope, 0, true); }
    static void PickUp() { Observer::Notify(ObserverName::select_rope, 1, true); }

    FreeRopeHandleDailyChallenge* detector = nullptr;
};

TEST_F(DailyFreeRopeTest, ALooseRopeLeavesOnlyWithItsCountingKnotsInHolesOfItsColour) {
    struct Case {
        const char* name;
        int colourA, colourB;
        bool lockedB, frozenB, untiedB;
        bool leaves;
    } cases[] = {
        {"both in its colour", kRopeColour, kRopeColour, false, false, false, true},
        {"one in another colour", kRopeColour, kOtherColour, false, false, false, false},
        {"one in an uncoloured hole", kNoColour, kRopeColour, false, false, false, false},
        {"a locked knot is not tested", kRopeColour, kOtherColour, true, false, false, true},
        {"a frozen knot is not tested", kRopeColour, kOtherColour, false, true, false, true},
        {"a knot with no rope tied is not tested", kRopeColour, kOtherColour, false, false, true, true},
    };
    float z = -6.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Strung s = Level(c.name, {-2, 0, z}, {2, 0, z}, c.colourA, c.colourB);
        s.second->isLocked = c.lockedB;
        s.second->isFreeze = c.frozenB;
        if (c.untiedB) s.second->ropes.clear();
        EXPECT_EQ(FreeRopeHandleDailyChallenge::IsSorted(*s.rope), c.leaves);
        Load();
        PutDown();
        Run(kPassSeconds);
        EXPECT_EQ(!s.rope->IsActive(), c.leaves);
        s.rope->Disappear();
        z += 2.5f;
    }
}

TEST_F(DailyFreeRopeTest, AKnotMovedIntoAHoleOfItsColourFreesItsRopeWithinASecond) {
    Strung s = Level("Stray", {-2, 0, 0}, {2, 0, 0}, kRopeColour, kOtherColour);
    Load();
    PutDown();
    Run(1.2f);
    EXPECT_TRUE(s.rope->IsActive()) << "touching nothing is not enough on a daily board";
    EXPECT_TRUE(detector->listRopeFree.empty());

    // The knot is picked up and put down in a hole of the rope's colour.
    PickUp();
    controller->GetPoint({2, 0, 0})->idColor = kRopeColour;
    PutDown();
    Run(1.0f);
    EXPECT_FALSE(s.rope->IsActive());
}

TEST_F(DailyFreeRopeTest, AStrandIsJudgedByItsCompoundRopesKnotsAndColour) {
    Strung parent = Level("Parent", {-2, 0, -3}, {2, 0, -3}, kRopeColour, kRopeColour);
    Strung strand = Level("Strand", {-2, 0, 3}, {2, 0, 3}, kOtherColour, kOtherColour);
    strand.rope->ParentRope(parent.rope);
    EXPECT_TRUE(FreeRopeHandleDailyChallenge::IsSorted(*strand.rope)) << "its own holes do not count";
    controller->GetPoint({2, 0, -3})->idColor = kOtherColour;
    EXPECT_FALSE(FreeRopeHandleDailyChallenge::IsSorted(*strand.rope)) << "its compound rope's do";
    parent.rope->ColorIndex(kOtherColour);
    controller->GetPoint({-2, 0, -3})->idColor = kOtherColour;
    EXPECT_TRUE(FreeRopeHandleDailyChallenge::IsSorted(*strand.rope)) << "judged by the compound rope's colour";
}

TEST_F(DailyFreeRopeTest, ASortedRopeCrossingAnotherOrInTheHandStays) {
    Strung x = Level("X", {-2, 0, 0}, {2, 0, 0}, kRopeColour, kRopeColour);
    Strung y = Level("Y", {0, 0, -2}, {0, 0, 2}, kRopeColour, kRopeColour);
    Strung held = Level("Held", {-2, 0, 4}, {2, 0, 4}, kRopeColour, kRopeColour);
    controller->currentKnot = held.first;
    Load();
    PutDown();
    Run(0.5f);
    EXPECT_TRUE(x.rope->IsActive());
    EXPECT_TRUE(y.rope->IsActive());
    EXPECT_TRUE(held.rope->IsActive()) << "the rope of the knot in the player's hand stays";
    controller->currentKnot = nullptr;
    y.rope->Disappear();
    PutDown();
    Run(kPassSeconds);
    EXPECT_FALSE(x.rope->IsActive());
    EXPECT_FALSE(held.rope->IsActive());
}

TEST_F(DailyFreeRopeTest, NothingLeavesInTheLastHalfSecondEvenWhileTimeIsFrozen) {
    struct Case {
        float timer;
        float slow;
        bool pulled;
    } cases[] = {{0.5f, 0.0f, false}, {0.5f, 2.0f, false}, {0.3f, 2.0f, false}, {0.51f, 0.0f, true}};
    float z = -4.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "timer " << c.timer << " slow " << c.slow);
        Strung s = Level("R" + std::to_string(z), {-2, 0, z}, {2, 0, z}, kRopeColour, kRopeColour);
        Load();
        controller->LevelTimer = c.timer;
        controller->SlowTimer = c.slow;
        PutDown();
        Run(kPassSeconds);
        EXPECT_EQ(!s.rope->IsActive(), c.pulled);
        s.rope->Disappear();
        z += 3.0f;
    }
}

TEST_F(DailyFreeRopeTest, AMoveThatFreesNothingSendsNoPullFail) {
    int fails = 0;
    const engine::EventToken token =
        Observer::GetObservable(ObserverName::pull_fail).Subscribe([&fails](const master::ObserverValue&) { ++fails; });
    fails = 0;
    Strung s = Level("Stray", {-2, 0, 0}, {2, 0, 0}, kRopeColour, kOtherColour);
    Load();
    Observer::Notify(ObserverName::release_knot, s.first, true);
    PutDown();
    Run(1.0f);
    EXPECT_EQ(fails, 0);
    Observer::GetObservable(ObserverName::pull_fail).Unsubscribe(token);
}

} // namespace
