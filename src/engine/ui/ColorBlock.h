#pragma once
// The tints a pressable widget shows in each of its states.

#include <glm/vec4.hpp>

namespace engine {

struct ColorBlock {
    glm::vec4 normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    // Half-transparent grey: a widget that cannot be pressed looks faded.
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

} // namespace engine
