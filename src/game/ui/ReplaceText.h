#pragma once
// Names a font for a text of a screen template; it has no behaviour of its
// own.

#include <string>

#include "engine/core/Component.h"

class ReplaceText : public engine::Component {
    COMPONENT(, ReplaceText)
public:
    // The font, by name.
    std::string font;
};
