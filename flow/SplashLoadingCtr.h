#pragma once
// The start-up loading bar. So far only the flag with which the game scene
// holds the bar at its first stop until the kept screen templates are
// loaded; the bar itself comes with the splash.

#include "engine/core/Component.h"

class SplashLoadingCtr : public engine::Component {
    COMPONENT(, SplashLoadingCtr)
public:
    // While true the bar waits; the UI manager clears it once its kept
    // screens are loaded.
    static inline bool WaitUIState = true;
};
