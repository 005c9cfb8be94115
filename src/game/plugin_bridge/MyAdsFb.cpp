/*
 * One Java native-ad object is driven through myAdsFb, and its load result comes back through the
 * two listener methods, each raising its event with this object as sender. Create builds the proxy
 * first and then the Java object that reports to it.
 */
#include "plugin_bridge/MyAdsFb.h"

#include "engine/core/Log.h"
#include "plugin_bridge/PluginObject.h"

namespace zentrik::sdk {

MyAdsFb::MyAdsFb() : AndroidJavaProxy(kListenerInterface) {
    using platform::android::JValue;
    DeclareMethod("onNativeLoaded", {}, [this](const std::vector<JValue>&) {
        HandleOnNativeLoaded.Raise(this, EventArgs{});
        return JValue();
    });
    // The String parameter is declared although the handler ignores its value, because the
    // declaration describes the Java method's parameters.
    DeclareMethod("onNativeLoadFail", {platform::android::JType::String}, [this](const std::vector<JValue>&) {
        HandleOnNativeLoadFail.Raise(this, EventArgs{});
        return JValue();
    });
}

std::shared_ptr<MyAdsFb> MyAdsFb::Create() {
    engine::Log::Info("travok: MyAdsFb 1");
    // make_shared can't reach the private constructor, so the object is created with new inside
    // this member.
    std::shared_ptr<MyAdsFb> ads(new MyAdsFb());
    ads->myAdsFb = MakePluginObject(kMyAdsFbClass, ads);
    engine::Log::Info("travok: MyAdsFb 2");
    return ads;
}

void MyAdsFb::showNative(const PluginText& nativeId, float x, float y, float w, float h) {
    myAdsFb.Call("showNative", nativeId, x, y, w, h);
}

void MyAdsFb::hideNative() { myAdsFb.Call("hideNative"); }

} // namespace zentrik::sdk
