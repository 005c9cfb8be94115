// The solver keeps what it made of each collider (its shape in solver space,
// the particles near it) while nothing changed. Whatever changes after the
// board came to rest, the collider report must stay what the colliders and
// particles are now: every active particle whose surface lies within the
// contact margin of a collider its filter meets, and no other.

#include "RopeBoardFixture.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/core/Object.h"
#include "engine/physics/ColliderTable.h"
#include "engine/physics/SphereCollider.h"

namespace rope_test {
namespace {

// Well inside the contact margin, and well past it (units).
constexpr float kNearGap = 0.05f;
constexpr float kFarGap = 0.3f;
constexpr float kBallRadius = 0.4f;
// Where the rope's two knots are laid, on the ground along X.
constexpr glm::vec3 kRopeStart{-2.0f, kThickness, 0.0f};
constexpr glm::vec3 kRopeEnd{2.0f, kThickness, 0.0f};

class RopeColliderTrackingTest : public RopeBoard {
protected:
    using ContactKey = std::pair<int, int>;  // simplex, collider table index

    // The collider contacts of the last step, leaving out the ground.
    std::vector<ContactKey> ReportedOffGround() const {
        std::vector<ContactKey> keys;
        for (const Contact& c : solver->colliderContacts())
            if (c.bodyB != ground->tableIndex()) keys.push_back({c.bodyA, c.bodyB});
        std::sort(keys.begin(), keys.end());
        return keys;
    }

    // What the report should hold, from the scene as it is now.
    std::vector<ContactKey> ExpectedOffGround() const {
        std::vector<ContactKey> keys;
        const std::vector<int>& simplices = solver->simplices();
        for (Collider* c : ColliderTable::Slots()) {
            if (!c || !c->participates() || c == ground) continue;
            const ColliderShape shape = c->WorldShape();
            for (std::size_t k = 0; k < simplices.size(); ++k) {
                const std::size_t particle = static_cast<std::size_t>(simplices[k]);
                if (!CollisionFilter::CanCollide(solver->filters()[particle], c->filter)) continue;
                const glm::vec3 world = solver->transform()->TransformPoint(solver->positions()[particle]);
                if (shape.SignedDistance(world) - solver->radii()[particle] <= RopeSolver::contactMargin())
                    keys.push_back({static_cast<int>(k), c->tableIndex()});
            }
        }
        std::sort(keys.begin(), keys.end());
        return keys;
    }

    // A ball whose surface is `gap` above the middle of rope `r`.
    SphereCollider* AddBall(const TestRope& r, float gap, Transform* parent = nullptr) {
        GameObject* holder = GameObject::Create("Ball", parent);
        holder->transform()->set_position(BallPlace(r, gap));
        auto* ball = holder->AddComponent<SphereCollider>();
        ball->radius = kBallRadius;
        ball->filter = kKnot;
        return ball;
    }
    glm::vec3 BallPlace(const TestRope& r, float gap) const {
        const int middle = NearestParticle(r, {0.0f, 0.0f, 0.0f});
        const float radius = solver->radii()[static_cast<std::size_t>(middle)];
        return Position(middle) + glm::vec3(0.0f, radius + kBallRadius + gap, 0.0f);
    }

    // Moves both knots of a rope laid from kRopeStart to kRopeEnd from offset `from` to `to`
    // over half a second, a step at a time.
    void DragRope(const TestRope& r, glm::vec3 from, glm::vec3 to) {
        constexpr int kSteps = 30;
        for (int i = 1; i <= kSteps; ++i) {
            const glm::vec3 offset = from + (to - from) * (float(i) / float(kSteps));
            r.startKnot->set_position(kRopeStart + offset);
            r.endKnot->set_position(kRopeEnd + offset);
            solver->Step(kDt);
        }
    }

    PlaneCollider* ground = nullptr;
};

TEST_F(RopeColliderTrackingTest, ContactsFollowEveryChangeToCollidersAndRopesAfterARest) {
    ground = AddGround();
    TestRope rope = AddRope("R", kRopeStart, kRopeEnd);
    Run(1.0f);
    GameObject* stand = GameObject::Create("Stand");
    SphereCollider* ball = AddBall(rope, kNearGap, stand->transform());
    const glm::vec3 over = ball->transform()->position();
    ball->transform()->set_position(over + glm::vec3(5.0f, 0.0f, 0.0f));

    struct Change {
        const char* what;
        std::function<void()> apply;
        bool touching;  // whether the rope should then lie within the ball's margin
    };
    const std::vector<Change> changes = {
        {"ball moved over the rope", [&] { ball->transform()->set_position(over); }, true},
        {"ball grown smaller", [&] { ball->radius = kBallRadius - (kFarGap - kNearGap); }, false},
        {"ball grown back", [&] { ball->radius = kBallRadius; }, true},
        {"ball's centre moved up", [&] { ball->center = {0.0f, kFarGap, 0.0f}; }, false},
        {"ball's centre moved back", [&] { ball->center = glm::vec3(0.0f); }, true},
        {"ball filtered away from ropes", [&] { ball->filter = CollisionFilter::Make(0x0000, 3); }, false},
        {"ball filtered back", [&] { ball->filter = kKnot; }, true},
        {"ball disabled", [&] { ball->set_enabled(false); }, false},
        {"ball enabled", [&] { ball->set_enabled(true); }, true},
        {"its stand moved aside", [&] { stand->transform()->set_position({0.0f, 0.0f, 5.0f}); }, false},
        {"its stand moved back", [&] { stand->transform()->set_position(glm::vec3(0.0f)); }, true},
        {"rope filtered away from knots", [&] { rope.actor->SetCollisionFilter(kPulled); }, false},
        {"rope filtered back", [&] { rope.actor->SetCollisionFilter(kBody); }, true},
        {"solver moved aside", [&] { solverObject->transform()->set_position({0.0f, 0.0f, 5.0f}); }, false},
        {"solver moved back", [&] { solverObject->transform()->set_position(glm::vec3(0.0f)); }, true},
        {"ball destroyed", [&] { Object::DestroyImmediate(ball->gameObject()); }, false},
        {"another ball added", [&] { AddBall(rope, kNearGap); }, true},
        {"rope dragged out from under it", [&] { DragRope(rope, glm::vec3(0.0f), {0.0f, 0.0f, 3.0f}); }, false},
        {"rope dragged back a unit further along", [&] { DragRope(rope, {0.0f, 0.0f, 3.0f}, {1.0f, 0.0f, 0.0f}); },
         true},
    };
    solver->Step(kDt);
    ASSERT_TRUE(ReportedOffGround().empty());
    for (const Change& change : changes) {
        Run(0.5f);  // at rest again, so nothing is binned anew
        change.apply();
        // The first step sees the change; the rope then settles and the
        // report keeps matching the scene step by step.
        for (int s = 0; s < 30; ++s) {
            solver->Step(kDt);
            const std::vector<ContactKey> reported = ReportedOffGround();
            if (s == 0 || s == 29) {
                EXPECT_EQ(!reported.empty(), change.touching) << change.what << ", step " << s;
            }
            EXPECT_EQ(reported, ExpectedOffGround()) << change.what << ", step " << s;
        }
    }
}

} // namespace
} // namespace rope_test
