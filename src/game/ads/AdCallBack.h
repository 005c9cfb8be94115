#pragma once
// The result callback of an ad request; may be empty.

#include <functional>

#include "ads/AD_State.h"

namespace zentrik::sdk {

using AdCallBack = std::function<void(AD_State)>;

} // namespace zentrik::sdk
