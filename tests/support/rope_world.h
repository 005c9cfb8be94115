/*
 * Builds real ropes on a bare board and lets a test run them through time. String does the whole
 * job for one rope: it adds two holes and two knots, makes the rope from its template, writes a
 * level record for the path and initializes the rope with it. Knots and ropes sit under the solver
 * object, which SetUp places under the level. Run then steps the engine.
 */
#pragma once
// A small rope board: an engine, the level's rope solver stepped every fixed
// step, a classic level controller with holes, and ropes built from level
// records made in the test, each strung between two knots.

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "board/building/PinPoint.h"
#include "board/controllers/LevelController.h"
#include "board/knots/Knot.h"
#include "board/ropes/AbsRope.h"
#include "board/ropes/Rope.h"
#include "board/ropes/RopeLengthController.h"
#include "engine/core/GameObject.h"
#include "engine/rope/RopeActor.h"
#include "engine/rope/RopeCursor.h"
#include "engine/rope/RopePathSmoother.h"
#include "engine/rope/RopeSolver.h"
#include "engine/rope/RopeStepper.h"
#include "flow/GameManager.h"
#include "level_data/DB_Level.pb.h"
#include "tests/support/Sandbox.h"

// A fixture built on this one must call RopeWorld::SetUp before its own work, because the helpers
// use controller and solver.
class RopeWorld : public SandboxTest {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        // These limits are static, so they are set again for every test, before any rope exists.
        Vornic::AbsRope::MAX_LENGTH = 5.0f;
        Vornic::AbsRope::RADIUS = 3.2f;

        engine::GameObject* level = engine::GameObject::Create("LevelController");
        controller = level->AddComponent<Vornic::LevelController>();
        controller->RootPosition = level->transform();
        engine::GameObject* solverObject = engine::GameObject::Create("Solver", level->transform());
        solver = solverObject->AddComponent<engine::RopeSolver>();
        solverObject->AddComponent<engine::RopeStepper>();
        controller->ropeSolver = solver;
    }

    // Holes are listed in the order they are added and are not merged: two ropes sharing an end
    // give two holes at one place.
    Vornic::PinPoint* AddHole(glm::vec3 position) {
        engine::GameObject* go = engine::GameObject::Create("PinPoint");
        go->transform()->set_position(position);
        auto* hole = go->AddComponent<Vornic::PinPoint>();
        controller->listPoint.emplace_back(hole);
        return hole;
    }

    // The object is moved before the Knot is added, so the component starts out in its place.
    Vornic::Knot* AddKnot(const std::string& name, glm::vec3 position) {
        engine::GameObject* go = engine::GameObject::Create(name, solver->transform());
        go->transform()->set_position(position);
        return go->AddComponent<Vornic::Knot>();
    }

    // The rope template: physics rope, length cursor, path smoother, length
    // controller and the rope.
    Vornic::Rope* MakeRope(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Create(name, solver->transform());
        go->AddComponent<engine::RopeActor>();
        go->AddComponent<engine::RopeCursor>();
        go->AddComponent<engine::RopePathSmoother>();
        go->AddComponent<Vornic::RopeLengthController>();
        auto* rope = go->AddComponent<Vornic::Rope>();
        rope->bp.thickness = 0.1f;
        rope->bp.resolution = 1.0f;
        rope->bp.pooledParticles = 60;
        // Copied after the three settings above, so both blueprints hold the same values.
        rope->bpLow = rope->bp;
        return rope;
    }

    // The ice count belongs to the single path, not to the rope; colour and skin are the same for
    // every record.
    static DB_Rope Record(const std::vector<glm::vec3>& particles, int iceCount = 0) {
        DB_Rope data;
        data.set_colorid(2);
        data.set_skinid(4);
        // The record owns the path and its particles; the pointers are only for filling them in.
        DB_ParticleWrapper* path = data.add_listparticles();
        path->set_icecount(iceCount);
        for (const glm::vec3& p : particles) {
            DB_Vector3float* v = path->add_particles()->mutable_position();
            v->set_x(p.x);
            v->set_y(p.y);
            v->set_z(p.z);
        }
        return data;
    }

    // A straight rope from a to b on two holes, with `middle` particles between.
    struct Strung {
        Vornic::Rope* rope = nullptr;
        Vornic::Knot* first = nullptr;
        Vornic::Knot* second = nullptr;
    };
    // The middle particles divide the line evenly. From x = -1 to x = 1 with middle 3, the
    // fractions 1/4, 2/4 and 3/4 give -0.5, 0 and 0.5, five particles with the ends. With middle 0
    // only the ends remain.
    Strung String(const std::string& name, glm::vec3 a, glm::vec3 b, int index = 1, int iceCount = 0,
                  int middle = 3) {
        AddHole(a);
        AddHole(b);
        Strung s;
        s.first = AddKnot(name + "_knotA", a);
        s.second = AddKnot(name + "_knotB", b);
        s.rope = MakeRope(name);
        s.rope->SetRopeProperty(s.first, s.second);
        std::vector<glm::vec3> particles{a};
        for (int i = 1; i <= middle; ++i) particles.push_back(a + (b - a) * (static_cast<float>(i) / static_cast<float>(middle + 1)));
        particles.push_back(b);
        s.rope->Initialize(index, controller, Record(particles, iceCount), nullptr, glm::vec4(0.0f, 0.5f, 1.0f, 1.0f));
        return s;
    }

    // Rounds to the nearest whole frame, since the cast alone would cut 29.99 down to 29. 0.5
    // seconds gives 30 frames, 0.02 seconds gives 1, and less than half a frame gives none.
    void Run(float seconds) { engine_.RunFrames(static_cast<int>(seconds / kDt + 0.5f), kDt); }

    Vornic::LevelController* controller = nullptr;
    engine::RopeSolver* solver = nullptr;
};
