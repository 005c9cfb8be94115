#pragma once
// The SDK's analytics helper component; it has no work of its own.

#include "engine/core/Component.h"

namespace zentrik::sdk {

class AnaLyticHelper : public engine::Component {
    COMPONENT(zentrik::sdk, AnaLyticHelper)
};

} // namespace zentrik::sdk
