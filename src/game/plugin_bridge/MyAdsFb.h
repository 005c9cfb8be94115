#pragma once
// The plugin's native ad in a rectangle (nothing in the game builds one):
// show and hide; its load is reported on the plugin's thread as
// HandleOnNativeLoaded or HandleOnNativeLoadFail (the error text is not
// passed on).

#include <memory>

#include "platform/android/AndroidJavaObject.h"
#include "platform/android/AndroidJavaProxy.h"
#include "plugin_bridge/EventArgs.h"
#include "plugin_bridge/PluginEvents.h"

namespace zentrik::sdk {

class MyAdsFb : public platform::android::AndroidJavaProxy {
public:
    static constexpr const char* kMyAdsFbClass = "zentrik.plugin.util.MyAdsFb";
    static constexpr const char* kListenerInterface = "zentrik.plugin.util.IFMyAdsFb";

    static std::shared_ptr<MyAdsFb> Create();

    void showNative(const PluginText& nativeId, float x, float y, float w, float h);
    void hideNative();

    engine::SharedEvent<MyAdsFb*, const EventArgs&> HandleOnNativeLoaded;
    engine::SharedEvent<MyAdsFb*, const EventArgs&> HandleOnNativeLoadFail;

    platform::android::AndroidJavaObject myAdsFb;

private:
    MyAdsFb();
};

} // namespace zentrik::sdk
