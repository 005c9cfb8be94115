#pragma once
// A scene component of the low-floor AdMob group with no data and no
// behaviour of its own.

#include "engine/core/Component.h"

namespace zentrik::sdk {

class MediationCf : public engine::Component {
    COMPONENT(zentrik::sdk, MediationCf)
};

} // namespace zentrik::sdk
