#pragma once
// The developer panel of the in-level screen. The in-level screen keeps it
// hidden; its developer tools are not part of this build yet.

#include "engine/core/Component.h"

class UICheatPanel : public engine::Component {
    COMPONENT(, UICheatPanel)
};
