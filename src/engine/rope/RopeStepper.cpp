/*
 * Forwards each physics step of the engine to the solver on the same object while enabled.
 */
#include "engine/rope/RopeStepper.h"

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/rope/RopeSolver.h"

namespace engine {

void RopeStepper::OnEnable() {
    token_ = Engine::Current().physicsStep.Subscribe([this](float dt) {
        // Looked up at every step, so no solver pointer is held between steps.
        RopeSolver* solver = GetComponent<RopeSolver>();
        if (solver && solver->isActiveAndEnabled()) solver->Step(dt);
    });
}

void RopeStepper::OnDisable() {
    if (Engine* engine = Engine::CurrentOrNull()) engine->physicsStep.Unsubscribe(token_);
    token_ = kNoEventToken;
}

} // namespace engine
