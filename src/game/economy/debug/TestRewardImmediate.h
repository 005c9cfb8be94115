#pragma once
// Developer opener of the immediate claim panel: shows its lines, which fly
// to their counters without a tap. Debug builds only.

#include <vector>

#include <glm/vec2.hpp>

#include "core/DataResource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class TestRewardImmediate : public engine::Component {
    COMPONENT(, TestRewardImmediate)
public:
    std::vector<DataResource> dataResources;
    // Real seconds between the items' arrival and the panel's on-hide.
    float delay = 1.0f;

    // Nothing without a reward hub (one log line).
    void Open();
};
