#pragma once
// A native-ad listener of the plugin's util interface that makes no Java
// object (nothing in the game builds one): its show and hide do nothing; its
// callbacks raise HandleOnNativeLoaded and HandleOnNativeLoadFail as MyAdsFb
// does.

#include <memory>

#include "platform/android/AndroidJavaProxy.h"
#include "plugin_bridge/EventArgs.h"
#include "plugin_bridge/PluginEvents.h"

namespace zentrik::plugin::Android {

class AdsAdmobMy : public platform::android::AndroidJavaProxy {
public:
    static constexpr const char* kListenerInterface = "zentrik.plugin.util.IFAdsAdmobMy";

    static std::shared_ptr<AdsAdmobMy> Create();

    void showNative(const zentrik::sdk::PluginText& nativeId, float x, float y, float w, float h);
    void hideNative();

    engine::SharedEvent<AdsAdmobMy*, const zentrik::sdk::EventArgs&> HandleOnNativeLoaded;
    engine::SharedEvent<AdsAdmobMy*, const zentrik::sdk::EventArgs&> HandleOnNativeLoadFail;

private:
    AdsAdmobMy();
};

} // namespace zentrik::plugin::Android
