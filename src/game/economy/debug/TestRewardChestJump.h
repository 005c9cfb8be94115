#pragma once
// Developer opener of the chest claim panel with the chest jumping in from
// a screen point. Debug builds only.

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "core/DataResource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "economy/ChestSkeleton.h"

class TestRewardChestJump : public engine::Component {
    COMPONENT(, TestRewardChestJump)
public:
    std::vector<DataResource> dataResources;
    engine::Ref<engine::RectTransform> container;
    engine::Ref<engine::RectTransform> claimPrompt;
    int chestType = 0;
    // Empty: the chest type's skin.
    std::string skinName;
    float startScale = 1.0f;
    ChestSkeleton chestSkeleton = ChestSkeleton::Default;
    bool isWaiting = false;
    // Screen point the chest jumps in from.
    glm::vec2 startScreenPoint{0.0f};

    // Nothing without a reward hub (one log line).
    void Open();
};
