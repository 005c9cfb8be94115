#pragma once
// Level play tracking. All of its state is class-wide; no instance is needed.

#include "engine/core/Component.h"

class TrackingController : public engine::Component {
    COMPONENT(, TrackingController)
public:
    // The predicted challenge score of the level-challenge level being
    // played; -1 while no such level is loaded.
    static inline float PeriodLevelChallenge = -1.0f;
};
