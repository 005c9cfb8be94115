#pragma once
// One step of a timed chain of actions: what it does, and how many seconds
// after the step before it it runs.

#include <string>

#include "engine/ui/UIEvent.h"

struct DB_ActionTween {
    // A label for the step, shown to whoever edits the chain.
    std::string nameAction;
    engine::UIEvent<> action;
    float delay = 0.0f;
    // The step has run.
    bool isCallBack = false;
};
