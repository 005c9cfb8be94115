#pragma once
// Steps the RopeSolver on its object once per fixed step of the frame loop
// (after FixedUpdate) while it is enabled; disable it to hold the ropes
// still without switching the solver's simulation off.

#include "engine/core/Component.h"
#include "engine/event/Event.h"

namespace engine {

class RopeStepper : public Component {
    COMPONENT(engine, RopeStepper)
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    EventToken token_ = kNoEventToken;
};

} // namespace engine
