#pragma once
// A marker component kept on level-checking objects; it does nothing.

#include "engine/core/Component.h"

class ToolCheckLevel : public engine::Component {
    COMPONENT(, ToolCheckLevel)
};
