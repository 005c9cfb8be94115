#pragma once
// A scene component of the MAX group with no data and no behaviour.

#include "engine/core/Component.h"

namespace zentrik::sdk {

class MaxMediationCf : public engine::Component {
    COMPONENT(zentrik::sdk, MaxMediationCf)
};

} // namespace zentrik::sdk
