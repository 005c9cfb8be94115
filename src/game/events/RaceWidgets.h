#pragma once
// Pieces the two race popups' templates share: a labelled button, the close
// button, a row of reward entries and the prize preview bubble.

#include <string>

#include <glm/vec2.hpp>

#include "engine/ui/UiBuilder.h"

namespace engine {
class Button;
}

class GroupResUI;
class GroupResUI2;
class GroupResUI3;
class ListResUI;

namespace race_widgets {

// A wide button at pos from the foot of its parent with a localised label.
engine::Button* LabelButton(engine::ui::Node& parent, const std::string& name, const char* sprite, glm::vec2 pos,
                            const char* key, const char* text);
// The close button in the parent's top-right corner.
engine::Button* CloseButton(engine::ui::Node& parent);
// A horizontal row of reward entries centred at pos.
ListResUI* RewardRow(engine::ui::Node& parent, const std::string& name, glm::vec2 pos);
// A hidden preview bubble of reward lines.
GroupResUI* PrizeBubble(engine::ui::Node& parent);
// The round race's bubbles: one place's prize lines, and three places' lines.
GroupResUI2* PrizeBubble2(engine::ui::Node& parent);
GroupResUI3* PrizeBubble3(engine::ui::Node& parent);

} // namespace race_widgets
