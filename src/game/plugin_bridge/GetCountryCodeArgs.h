#pragma once
// The arguments of DeviceUtilClient's country event: the code the plugin found.

#include "plugin_bridge/EventArgs.h"
#include "plugin_bridge/PluginEvents.h"

namespace zentrik::sdk {

struct GetCountryCodeArgs : EventArgs {
    PluginText CountryCode;
};

} // namespace zentrik::sdk
