#pragma once
// Names the font that replaces a text's own on its object; it has no
// behaviour.

#include <string>

#include "engine/core/Component.h"

class FontReplace : public engine::Component {
    COMPONENT(, FontReplace)
public:
    // The font, by name.
    std::string newFont;
};
