#pragma once
// A small rope board for the solver tests: the sandbox, a solver object, a
// ground plane, and helpers that lay straight ropes with their two end
// particles pinned to knot transforms, the way the board builds them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CollisionFilter.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/rope/ParticleAttachment.h"
#include "engine/rope/RopeActor.h"
#include "engine/rope/RopeCursor.h"
#include "engine/rope/RopePathBlueprint.h"
#include "engine/rope/RopeSolver.h"
#include "tests/support/Sandbox.h"

namespace rope_test {

using namespace engine;

// The board's filters: rope bodies, the ends of strand 0 and 1, knot models
// and a rope being pulled out.
inline const std::uint32_t kBody = CollisionFilter::Make(0x7FFF, 0);
inline const std::uint32_t kEnd1 = CollisionFilter::Make(0x0001, 1);
inline const std::uint32_t kEnd2 = CollisionFilter::Make(0x0001, 2);
inline const std::uint32_t kKnot = CollisionFilter::FromBits(0xFFF9, 0x0008);
inline const std::uint32_t kPulled = CollisionFilter::Make(0x0000, 15);
inline const std::uint32_t kGround = CollisionFilter::Make(0xFFFF, 0);

constexpr float kDt = 1.0f / 60.0f;
constexpr float kThickness = 0.1f;

struct TestRope {
    GameObject* object = nullptr;
    RopeActor* actor = nullptr;
    RopeCursor* cursor = nullptr;
    Transform* startKnot = nullptr;
    Transform* endKnot = nullptr;
    ParticleAttachment* startPin = nullptr;
    ParticleAttachment* endPin = nullptr;
};

class RopeBoard : public SandboxTest {
protected:
    void SetUp() override {
        solverObject = GameObject::Create("Solver");
        solver = solverObject->AddComponent<RopeSolver>();
    }

    PlaneCollider* AddGround(float height = 0.0f) {
        GameObject* g = GameObject::Create("Ground");
        g->transform()->set_position({0.0f, height, 0.0f});
        auto* plane = g->AddComponent<PlaneCollider>();
        plane->filter = kGround;
        return plane;
    }

    // A rope from `a` to `b` (solver at the origin, so world = solver space):
    // control points at both ends with the end filter, the body between them
    // at the body filter; both ends pinned to knot objects at the ends.
    TestRope AddRope(const std::string& name, glm::vec3 a, glm::vec3 b, std::uint32_t body = kBody,
                     std::uint32_t ends = kEnd1, bool pinEnds = true, int pooled = 40) {
        TestRope r;
        r.object = GameObject::Create(name, solverObject->transform());
        r.actor = r.object->AddComponent<RopeActor>();
        r.cursor = r.object->AddComponent<RopeCursor>();
        RopePathBlueprint bp;
        bp.thickness = kThickness;
        bp.pooledParticles = pooled;
        glm::vec3 step = (b - a) * 0.1f;
        auto point = [&](glm::vec3 p, std::uint32_t filter, int n) {
            RopeControlPoint cp;
            cp.position = p;
            cp.filter = filter;
            cp.name = "point_" + std::to_string(n);
            bp.AddControlPoint(cp);
        };
        point(a, ends, 0);
        point(a + step, body, 1);
        point(b - step, body, 2);
        point(b, ends, 3);
        EXPECT_TRUE(bp.Generate());
        if (pinEnds) {
            r.startKnot = GameObject::Create(name + "_StartEnd", solverObject->transform())->transform();
            r.startKnot->set_position(a);
            r.endKnot = GameObject::Create(name + "_EndEnd", solverObject->transform())->transform();
            r.endKnot->set_position(b);
            r.startPin = r.object->AddComponent<ParticleAttachment>();
            r.startPin->set_target(r.startKnot);
            r.startPin->set_particleGroup(0);
            r.endPin = r.object->AddComponent<ParticleAttachment>();
            r.endPin->set_target(r.endKnot);
            r.endPin->set_particleGroup(3);
        }
        r.actor->SetBlueprint(bp);
        return r;
    }

    void Run(float seconds) {
        int steps = static_cast<int>(seconds / kDt + 0.5f);
        for (int i = 0; i < steps; ++i) solver->Step(kDt);
    }

    glm::vec3 Position(int particle) const { return solver->positions()[static_cast<std::size_t>(particle)]; }

    // The particle of a rope nearest to a point in the XZ plane.
    int NearestParticle(const TestRope& r, glm::vec3 p) const {
        int best = -1;
        float bestD = 1e9f;
        for (const RopeElement& e : r.actor->elements())
            for (int i : {e.particle1, e.particle2}) {
                glm::vec3 q = Position(i);
                float d = glm::distance(glm::vec2(q.x, q.z), glm::vec2(p.x, p.z));
                if (d < bestD) {
                    bestD = d;
                    best = i;
                }
            }
        return best;
    }

    // Contacts of the last particle report between two ropes.
    int ContactsBetween(const TestRope& a, const TestRope& b, float below = RopeSolver::contactMargin()) const {
        int n = 0;
        for (const Contact& c : solver->particleContacts()) {
            RopeActor* x = solver->particleToActor(solver->simplices()[static_cast<std::size_t>(c.bodyA)]);
            RopeActor* y = solver->particleToActor(solver->simplices()[static_cast<std::size_t>(c.bodyB)]);
            if (((x == a.actor && y == b.actor) || (x == b.actor && y == a.actor)) && c.distance < below) ++n;
        }
        return n;
    }

    float MaxSpeed() const {
        float v = 0.0f;
        for (int i : solver->simplices()) v = std::max(v, glm::length(solver->velocities()[static_cast<std::size_t>(i)]));
        return v;
    }

    GameObject* solverObject = nullptr;
    RopeSolver* solver = nullptr;
};

} // namespace rope_test
