#pragma once
// The plugin's device utility object with a listener (nothing in the game
// builds one): country and language codes and the advertising id. The country
// also comes later, on the plugin's thread, as the event onGetCountryCode.

#include <memory>

#include "platform/android/AndroidJavaObject.h"
#include "platform/android/AndroidJavaProxy.h"
#include "plugin_bridge/GetCountryCodeArgs.h"

namespace zentrik::sdk {

class DeviceUtilClient : public platform::android::AndroidJavaProxy {
public:
    static constexpr const char* kDeviceUtilClass = "zentrik.plugin.util.DeviceUtil";
    static constexpr const char* kListenerInterface = "zentrik.plugin.util.IFGetCountry";

    // Makes the client and its Java object (host activity, the client as its
    // listener); a missing class raises AndroidJavaException.
    static std::shared_ptr<DeviceUtilClient> Create();

    PluginText getCountryCode(bool isRequestPermission);
    PluginText getLanguageCode();
    void getAdsIdentify();

    // Raised on the plugin's thread, with the client as sender.
    engine::SharedEvent<DeviceUtilClient*, const GetCountryCodeArgs&> onGetCountryCode;

    platform::android::AndroidJavaObject deviceUtil;

private:
    DeviceUtilClient();
};

} // namespace zentrik::sdk
