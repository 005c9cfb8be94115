#pragma once
// Picks one of several alternative illustrations of the loading overlay each
// time it is shown: every one once, in random order, before any repeats.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class VisualTransitionController : public engine::Component {
    COMPONENT(, VisualTransitionController)
public:
    std::vector<engine::Ref<engine::GameObject>> listVisual;
    // The illustrations not shown yet in the current round.
    std::vector<engine::Ref<engine::GameObject>> listVisualWaitingShow;

protected:
    void OnEnable() override;
};
