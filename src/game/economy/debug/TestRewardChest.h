#pragma once
// Developer opener of the chest claim panel: a chest drops in where it
// stands and opens onto its lines. Debug builds only.

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "core/DataResource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "economy/ChestSkeleton.h"

class TestRewardChest : public engine::Component {
    COMPONENT(, TestRewardChest)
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

    // Nothing without a reward hub (one log line).
    void Open();
};
