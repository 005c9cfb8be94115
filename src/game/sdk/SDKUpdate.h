#pragma once
// A marker the SDK objects carry for the SDK's own per-frame work; the game's
// SDK layer has none, so it holds nothing and does nothing.

#include "engine/core/Component.h"

namespace zentrik::sdk {

class SDKUpdate : public engine::Component {
    COMPONENT(zentrik::sdk, SDKUpdate)
};

} // namespace zentrik::sdk
