#pragma once
// The tutorial overlay of the level screen. So far only the component that
// the UI manager holds for the rest of the game to reach; the tutorials
// themselves come with the tutorial driver.

#include "engine/core/Component.h"

class UITutorial : public engine::Component {
    COMPONENT(, UITutorial)
};
