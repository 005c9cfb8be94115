#pragma once
// Developer opener of the list claim panel: grants its lines (reason reward,
// place "hack") and shows them in the panel. Debug builds only.

#include <vector>

#include <glm/vec2.hpp>

#include "core/DataResource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class TestRewardPanel : public engine::Component {
    COMPONENT(, TestRewardPanel)
public:
    static constexpr const char* kWhere = "hack";

    std::vector<DataResource> dataResources;
    engine::Ref<engine::RectTransform> container;
    engine::Ref<engine::RectTransform> claimPrompt;

    // Nothing without a reward hub (one log line).
    void Open();
};
