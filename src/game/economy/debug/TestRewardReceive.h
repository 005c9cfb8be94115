#pragma once
// Developer opener of the received-reward pop: grants its lines (reason
// reward, place "hack") and pops them up at a screen point. Debug builds only.

#include <vector>

#include <glm/vec2.hpp>

#include "core/DataResource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class TestRewardReceive : public engine::Component {
    COMPONENT(, TestRewardReceive)
public:
    static constexpr const char* kWhere = "hack";

    std::vector<DataResource> dataResources;
    glm::vec2 screenPoint{0.0f};
    float scale = 1.0f;

    // Nothing without a reward hub (one log line).
    void Open();
};
