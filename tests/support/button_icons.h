#pragma once
// What a screen test checks of a dressed button: the picture beside its
// label (or in its middle) is a drawing the game ships.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteDrawings.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/Image.h"

namespace button_icons {

// The sprite name of the button's icon: empty when it has none or its
// sprite has no drawing.
inline std::string DrawnIconOf(engine::GameObject* button) {
    const engine::Image* icon = button ? engine::ui::FindChild<engine::Image>(button, "Icon") : nullptr;
    if (!icon || !engine::FindSpriteDrawing(icon->sprite().name)) return {};
    return icon->sprite().name;
}

inline std::string DrawnIconOf(const engine::Component* button) {
    return button ? DrawnIconOf(button->gameObject()) : std::string();
}

} // namespace button_icons
