#pragma once
// Shows "+N" text pops on the reward canvas, pooled.

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

class PopText;

class PopTextController : public engine::Component {
    COMPONENT(, PopTextController)
public:
    std::vector<engine::Ref<PopText>> listPopText;
    engine::Prefab popTextPrefab;
    engine::Ref<engine::RectTransform> rectTransform;

    // A pop of the text at the screen point, drawn at the sorting order.
    void ShowPopText(const std::string& text, glm::vec2 screenPoint, int sortingOrder);
    // A free pop from the pool, active.
    PopText* GetPopText();
};
