#include "RopeBoardFixture.h"

#include "engine/rope/RopeTuning.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace rope_test {
namespace {

class RopeContactTest : public RopeBoard {};

// Rope A lies on the ground along X; rope B crosses it along Z, on top.
TEST_F(RopeContactTest, CrossingRopesReportContactsUntilTheyNoLongerCross) {
    AddGround();
    TestRope a = AddRope("A", {-2.0f, kThickness, 0.0f}, {2.0f, kThickness, 0.0f});
    TestRope b = AddRope("B", {0.0f, 3.0f * kThickness, -2.0f}, {0.0f, 3.0f * kThickness, 2.0f});
    Run(1.0f);
    EXPECT_GT(ContactsBetween(a, b, 0.1f), 0);
    for (const Contact& c : solver->particleContacts()) EXPECT_LE(c.distance, RopeSolver::contactMargin());

    // Drag both of B's knots past A's end: the ropes no longer cross.
    for (int i = 1; i <= 60; ++i) {
        float x = 3.0f * float(i) / 60.0f;
        b.startKnot->set_position({x, 3.0f * kThickness, -2.0f});
        b.endKnot->set_position({x, 3.0f * kThickness, 2.0f});
        solver->Step(kDt);
    }
    Run(0.5f);
    EXPECT_EQ(ContactsBetween(a, b), 0);
}

TEST_F(RopeContactTest, RopeDrapedOverAnotherRestsThereForTenSeconds) {
    AddGround();
    TestRope a = AddRope("A", {-2.0f, kThickness, 0.0f}, {2.0f, kThickness, 0.0f});
    TestRope b = AddRope("B", {0.0f, 3.0f * kThickness, -2.0f}, {0.0f, 3.0f * kThickness, 2.0f});
    Run(1.0f);
    const int topOfB = NearestParticle(b, {0.0f, 0.0f, 0.0f});
    const int underA = NearestParticle(a, {0.0f, 0.0f, 0.0f});
    const glm::vec3 start = Position(topOfB);
    EXPECT_GT(start.y, Position(underA).y + kThickness);  // B lies over A
    float highest = 0.0f, lowest = 1e9f;
    for (int s = 0; s < 600; ++s) {
        solver->Step(kDt);
        highest = std::max(highest, Position(topOfB).y);
        lowest = std::min(lowest, Position(topOfB).y);
    }
    // Still on top, not sunk through, not sliding, and at rest.
    EXPECT_GT(lowest, Position(underA).y + 1.5f * kThickness);
    EXPECT_LT(highest - lowest, 0.02f);
    EXPECT_LT(glm::distance(Position(topOfB), start), 0.05f);
    EXPECT_LT(MaxSpeed(), 0.05f);
    EXPECT_GT(ContactsBetween(a, b, 0.1f), 0);
}

// Two ropes laid exactly on one another (a level may copy a rope onto
// itself) come apart into two touching ropes: one lies on the other.
TEST_F(RopeContactTest, RopesLaidOnOneAnotherComeApart) {
    AddGround();
    TestRope a = AddRope("A", {-2.0f, kThickness, 0.0f}, {2.0f, kThickness, 0.0f});
    TestRope b = AddRope("B", {-2.0f, kThickness, 0.0f}, {2.0f, kThickness, 0.0f});
    Run(1.0f);
    const glm::vec3 middleOfA = Position(NearestParticle(a, {0.0f, 0.0f, 0.0f}));
    const glm::vec3 middleOfB = Position(NearestParticle(b, {0.0f, 0.0f, 0.0f}));
    EXPECT_GT(glm::distance(middleOfA, middleOfB), 1.5f * kThickness);
    EXPECT_GT(ContactsBetween(a, b, 0.1f), 0);
}

// The largest board a level may have, one rope copied 64 times: each
// particle lists only its nearest neighbours, yet every rope still touches
// others, so none of them would be taken for free.
TEST_F(RopeContactTest, RopeCopiedManyTimesListsItsNearestAndStillTouchesTheOthers) {
    AddGround();
    std::vector<TestRope> ropes;
    for (int i = 0; i < 64; ++i)
        ropes.push_back(AddRope("R" + std::to_string(i), {-2.0f, kThickness, 0.0f}, {2.0f, kThickness, 0.0f}));
    Run(0.5f);
    const long long particles = static_cast<long long>(solver->simplices().size());
    EXPECT_LE(static_cast<long long>(solver->nearPairCount()), particles * RopeTuning::kMostNearPairsPerParticle);
    std::vector<int> touching(ropes.size(), 0);
    for (const Contact& c : solver->particleContacts()) {
        RopeActor* x = solver->particleToActor(solver->simplices()[static_cast<std::size_t>(c.bodyA)]);
        RopeActor* y = solver->particleToActor(solver->simplices()[static_cast<std::size_t>(c.bodyB)]);
        for (std::size_t i = 0; i < ropes.size(); ++i)
            if (x != y && (ropes[i].actor == x || ropes[i].actor == y)) touching[i] = 1;
    }
    EXPECT_EQ(std::count(touching.begin(), touching.end(), 1), 64);
}

// A rope being pulled out collides with nothing, yet the ropes it still lies
// on must see it next to them: contacts are reported by nearness, answered
// by filter.
TEST_F(RopeContactTest, PulledRopeIsReportedButPassesThrough) {
    AddGround();
    TestRope a = AddRope("A", {-2.0f, kThickness, 0.0f}, {2.0f, kThickness, 0.0f});
    TestRope b = AddRope("B", {0.0f, 3.0f * kThickness, -2.0f}, {0.0f, 3.0f * kThickness, 2.0f});
    // Slack enough to sag onto A and, once nothing holds it, far below it.
    ASSERT_TRUE(b.cursor->ChangeLength(b.actor->restLength() / (1.0f - RopeTuning::kGather) + 0.5f));
    Run(1.0f);
    b.actor->SetCollisionFilter(kPulled);
    solver->Step(kDt);
    EXPECT_GT(ContactsBetween(a, b, 0.1f), 0) << "still listed while it lies on A";
    // Nothing holds it up any more: it sinks through A and the ground.
    Run(1.0f);
    const int middle = NearestParticle(b, {0.0f, 0.0f, 0.0f});
    EXPECT_LT(Position(middle).y, 0.0f);
    // Contacts with colliders follow the filter: none for the pulled rope.
    for (const Contact& c : solver->colliderContacts())
        EXPECT_NE(solver->particleToActor(solver->simplices()[static_cast<std::size_t>(c.bodyA)]), b.actor);
}

// A board at rest pushes the same pairs apart step after step; a filter
// changed there must still let the ropes through at once.
TEST_F(RopeContactTest, RopeRefilteredAtRestLetsTheRopeOnItFallThrough) {
    AddGround();
    TestRope a = AddRope("A", {-2.0f, kThickness, 0.0f}, {2.0f, kThickness, 0.0f});
    TestRope b = AddRope("B", {0.0f, 3.0f * kThickness, -2.0f}, {0.0f, 3.0f * kThickness, 2.0f},
                         CollisionFilter::Make(0x7FFF, 3));
    ASSERT_TRUE(b.cursor->ChangeLength(b.actor->restLength() / (1.0f - RopeTuning::kGather) + 0.5f));
    Run(2.0f);
    const int middle = NearestParticle(b, {0.0f, 0.0f, 0.0f});
    const int underA = NearestParticle(a, {0.0f, 0.0f, 0.0f});
    ASSERT_GT(Position(middle).y, Position(underA).y + kThickness) << "B lies on A";
    // A no longer meets B's category, but still lies on the ground.
    a.actor->SetCollisionFilter(CollisionFilter::Make(0x7FF7, 0));
    Run(1.0f);
    EXPECT_LT(Position(middle).y, Position(underA).y + 0.5f * kThickness) << "B has fallen to the ground";
    EXPECT_GT(Position(underA).y, 0.5f * kThickness) << "A still lies on the ground";
}

// Replacing one filter leaves the particles of another filter as they are
// and is undone by replacing it back: B's body passes through A while its
// ends keep theirs, then B's body collides by its own filter again.
TEST_F(RopeContactTest, AReplacedFilterChangesOnlyTheParticlesThatHadIt) {
    AddGround();
    const std::uint32_t passing = CollisionFilter::Make(0x0008, 15);
    TestRope a = AddRope("A", {-2.0f, kThickness, 0.0f}, {2.0f, kThickness, 0.0f});
    TestRope b = AddRope("B", {0.0f, 3.0f * kThickness, -2.0f}, {0.0f, 3.0f * kThickness, 2.0f});
    // Slack enough to sag onto A, and below it once it passes through.
    ASSERT_TRUE(b.cursor->ChangeLength(b.actor->restLength() / (1.0f - RopeTuning::kGather) + 0.5f));
    Run(2.0f);
    const int middle = NearestParticle(b, {0.0f, 0.0f, 0.0f});
    const int underA = NearestParticle(a, {0.0f, 0.0f, 0.0f});
    const int end = b.actor->solverIndices().front();
    ASSERT_GT(Position(middle).y, Position(underA).y + kThickness) << "B lies on A";
    auto filterOf = [this](int particle) { return solver->filters()[static_cast<std::size_t>(particle)]; };

    b.actor->ReplaceCollisionFilter(kBody, passing);
    EXPECT_EQ(filterOf(middle), passing);
    EXPECT_EQ(filterOf(end), kEnd1) << "the ends keep theirs";
    Run(1.0f);
    EXPECT_LT(Position(middle).y, Position(underA).y + 0.5f * kThickness) << "B has fallen through A";

    b.actor->ReplaceCollisionFilter(passing, kBody);
    EXPECT_EQ(filterOf(middle), kBody);
    EXPECT_EQ(filterOf(end), kEnd1);
    EXPECT_FALSE(b.actor->collisionFilter().has_value()) << "no filter laid over the whole rope";
}

// A rope let through another while they crossed is laid back on it: raised
// straight up out of it with no speed, it rests there in contact instead of
// being thrown off, and a rope lying clear of it is left where it is.
TEST_F(RopeContactTest, ARopeRaisedOutOfAnotherRestsOnIt) {
    AddGround();
    const std::uint32_t passing = CollisionFilter::Make(0x0008, 0);
    TestRope a = AddRope("A", {-2.0f, kThickness, 0.0f}, {2.0f, kThickness, 0.0f});
    TestRope b = AddRope("B", {0.0f, kThickness, -2.0f}, {0.0f, kThickness, 2.0f}, passing);
    TestRope c = AddRope("C", {3.0f, kThickness, -2.0f}, {3.0f, kThickness, 2.0f});
    Run(1.0f);
    const int middle = NearestParticle(b, {0.0f, 0.0f, 0.0f});
    const int underA = NearestParticle(a, {0.0f, 0.0f, 0.0f});
    ASSERT_LT(std::abs(Position(middle).y - Position(underA).y), 0.5f * kThickness) << "B lies through A";
    const glm::vec3 cBefore = Position(NearestParticle(c, {3.0f, 0.0f, 0.0f}));

    b.actor->ReplaceCollisionFilter(passing, kBody);
    EXPECT_GT(b.actor->RaiseOutOfOthers(kBody), 0);
    EXPECT_EQ(c.actor->RaiseOutOfOthers(kBody), 0) << "C sinks into nothing";
    EXPECT_GE(glm::distance(Position(middle), Position(underA)), 2.0f * kThickness * 0.999f) << "B no longer sinks into A";
    Run(1.0f);
    EXPECT_GT(Position(middle).y, Position(underA).y + kThickness) << "B rests on A";
    EXPECT_GT(ContactsBetween(a, b, 0.1f), 0);
    EXPECT_LT(MaxSpeed(), 0.5f) << "nothing was thrown";
    EXPECT_LT(glm::distance(Position(NearestParticle(c, {3.0f, 0.0f, 0.0f})), cBefore), 0.01f);
}

// While knots are dragged about a crossed board, parts of it are binned
// again on most steps and the near pairs change under the rest. The report
// must stay what the particles are now: each pair of particles of different
// ropes within the contact margin, once.
TEST_F(RopeContactTest, ReportMatchesTheParticlesWhileKnotsAreDraggedAbout) {
    AddGround();
    std::vector<TestRope> ropes;
    for (int k = 0; k < 3; ++k) {
        const float at = 0.3f * float(k - 1);
        ropes.push_back(AddRope("X" + std::to_string(k), {-1.5f, kThickness, at}, {1.5f, kThickness, at}));
        ropes.push_back(
            AddRope("Z" + std::to_string(k), {at, 3.0f * kThickness, -1.5f}, {at, 3.0f * kThickness, 1.5f}));
    }
    Run(1.0f);
    using Key = std::pair<int, int>;
    const auto reported = [&] {
        std::vector<Key> keys;
        for (const Contact& c : solver->particleContacts())
            keys.push_back({std::min(c.bodyA, c.bodyB), std::max(c.bodyA, c.bodyB)});
        std::sort(keys.begin(), keys.end());
        return keys;
    };
    // Pairs whose gap lies this close to the margin may go either way.
    constexpr float kRounding = 1e-4f;
    const std::vector<int>& simplices = solver->simplices();
    int checked = 0;
    for (int step = 0; step < 240; ++step) {
        const float angle = 6.2831853f * float(step) / 60.0f;
        const glm::vec3 offset(0.4f * std::cos(angle) - 0.4f, 0.0f, 0.4f * std::sin(angle));
        ropes[0].startKnot->set_position(glm::vec3(-1.5f, kThickness, -0.3f) + offset);
        ropes[3].endKnot->set_position(glm::vec3(0.0f, 3.0f * kThickness, 1.5f) - offset);
        solver->Step(kDt);
        const std::vector<Key> keys = reported();
        ASSERT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end()) << "a pair twice, step " << step;
        for (std::size_t i = 0; i < simplices.size(); ++i)
            for (std::size_t j = i + 1; j < simplices.size(); ++j) {
                const int a = simplices[i], b = simplices[j];
                if (solver->particleToActor(a) == solver->particleToActor(b)) continue;
                const float gap = glm::distance(Position(a), Position(b)) -
                                  solver->radii()[static_cast<std::size_t>(a)] -
                                  solver->radii()[static_cast<std::size_t>(b)];
                if (std::abs(gap - RopeSolver::contactMargin()) < kRounding) continue;
                const bool listed = std::binary_search(keys.begin(), keys.end(), Key{int(i), int(j)});
                EXPECT_EQ(listed, gap <= RopeSolver::contactMargin())
                    << "simplices " << i << ", " << j << " step " << step;
                checked += listed;
            }
    }
    EXPECT_GT(checked, 240) << "the ropes touch";
}

TEST_F(RopeContactTest, RopeThatOptsOutOfReportsIsNotListedButStillCollides) {
    AddGround();
    TestRope a = AddRope("A", {-2.0f, kThickness, 0.0f}, {2.0f, kThickness, 0.0f});
    TestRope b = AddRope("B", {0.0f, 3.0f * kThickness, -2.0f}, {0.0f, 3.0f * kThickness, 2.0f});
    b.actor->reportContacts = false;
    Run(1.0f);
    EXPECT_EQ(ContactsBetween(a, b), 0);
    EXPECT_GT(Position(NearestParticle(b, {0.0f, 0.0f, 0.0f})).y, 2.5f * kThickness) << "still lies on A";
}

TEST_F(RopeContactTest, ReportsAreRaisedAfterEveryStepAlsoWhenEmpty) {
    int particleReports = 0, colliderReports = 0;
    std::size_t lastSize = 99;
    solver->OnParticleCollision += [&](RopeSolver& s, const ContactList& list) {
        EXPECT_EQ(&s, solver);
        EXPECT_EQ(&list, &solver->particleContacts());
        lastSize = list.size();
        ++particleReports;
    };
    auto token = solver->OnCollision.Subscribe([&](RopeSolver&, const ContactList&) { ++colliderReports; });
    solver->Step(kDt);
    solver->Step(kDt);
    EXPECT_EQ(particleReports, 2);
    EXPECT_EQ(colliderReports, 2);
    EXPECT_EQ(lastSize, 0u);
    solver->OnCollision -= token;
    solver->Step(kDt);
    EXPECT_EQ(colliderReports, 2);
}

// A ground contact names the collider's index in the collider table.
TEST_F(RopeContactTest, ColliderReportNamesTheColliderTableIndex) {
    PlaneCollider* ground = AddGround();
    TestRope a = AddRope("A", {-1.0f, kThickness, 0.0f}, {1.0f, kThickness, 0.0f});
    Run(0.2f);
    ASSERT_FALSE(solver->colliderContacts().empty());
    for (const Contact& c : solver->colliderContacts()) {
        EXPECT_EQ(c.bodyB, ground->tableIndex());
        EXPECT_LE(c.distance, RopeSolver::contactMargin());
        EXPECT_EQ(solver->particleToActor(solver->simplices()[static_cast<std::size_t>(c.bodyA)]), a.actor);
    }
}

} // namespace
} // namespace rope_test
