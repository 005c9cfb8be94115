/*
 * Declares a component that hands out reward pops from a reusable list and places them relative to
 * a rectangle.
 */
#pragma once
// Shows reward pops (icon and "+N") on the reward canvas, pooled.

#include <vector>

#include <glm/vec2.hpp>

#include "core/DataResource.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

class PopTextReward;

class PopTextRewardController : public engine::Component {
    COMPONENT(, PopTextRewardController)
public:
    std::vector<engine::Ref<PopTextReward>> listPopText;
    engine::Prefab popTextPrefab;
    engine::Ref<engine::RectTransform> rectTransform;

    void ShowPopText(const DataResource& line, glm::vec2 screenPoint, float scale);
    // Returns a pop that is already activated, or null, which callers must check for.
    PopTextReward* GetPopText();
};
