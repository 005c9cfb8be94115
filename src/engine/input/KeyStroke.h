#pragma once
// One step of typing, as a text field takes it: a piece of typed text, or a
// press of a key (a held key's repeats count as presses), with the modifier
// keys held at that moment.

#include <string>

#include "engine/input/KeyCode.h"

namespace engine {

struct KeyStroke {
    // KeyCode::None for typed text.
    KeyCode key = KeyCode::None;
    // The typed text (UTF-8); empty for a key press.
    std::string text;
    bool shift = false;
    bool control = false;
};

} // namespace engine
