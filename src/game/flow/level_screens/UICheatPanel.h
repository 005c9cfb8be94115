#pragma once
// The developer panel of the in-level screen, which keeps it hidden. It has
// no tools.

#include "engine/core/Component.h"

class UICheatPanel : public engine::Component {
    COMPONENT(, UICheatPanel)
};
