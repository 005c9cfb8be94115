/*
 * Traffic with one Java object runs both ways here: the getters call out through deviceUtil, and
 * the listener method declared in the constructor turns the plugin's answer into onGetCountryCode.
 * The constructor is private, so a client comes from Create, which also gives it its Java object.
 */
#include "plugin_bridge/DeviceUtilClient.h"

#include "engine/core/Log.h"
#include "plugin_bridge/PluginObject.h"

namespace zentrik::sdk {

DeviceUtilClient::DeviceUtilClient() : AndroidJavaProxy(kListenerInterface) {
    using platform::android::JValue;
    DeclareMethod("ongetCountry", {platform::android::JType::String}, [this](const std::vector<JValue>& a) {
        GetCountryCodeArgs args;
        args.CountryCode = a[0].AsString();
        onGetCountryCode.Raise(this, args);
        return JValue();
    });
}

std::shared_ptr<DeviceUtilClient> DeviceUtilClient::Create() {
    engine::Log::Info("travok: DeviceUtilClient 1");
    std::shared_ptr<DeviceUtilClient> client(new DeviceUtilClient());
    // This step can't move into the constructor: the listener is passed as a shared_ptr, and none
    // owns the client until the line above has run.
    client->deviceUtil = MakePluginObject(kDeviceUtilClass, client);
    engine::Log::Info("travok: DeviceUtilClient 2");
    return client;
}

PluginText DeviceUtilClient::getCountryCode(bool isRequestPermission) {
    return deviceUtil.Call<PluginText>("getCountryCode", isRequestPermission);
}

PluginText DeviceUtilClient::getLanguageCode() { return deviceUtil.Call<PluginText>("getLanguageCode"); }

void DeviceUtilClient::getAdsIdentify() { deviceUtil.Call("getAdsIdentify"); }

} // namespace zentrik::sdk
