#pragma once
// A marker component on event buttons of the menu templates; it does
// nothing by itself.

#include "engine/core/Component.h"

class ButtonEvent : public engine::Component {
    COMPONENT(, ButtonEvent)
};
