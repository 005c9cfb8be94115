/*
 * Answers the two Java callbacks of the listener interface by raising the matching event with this
 * object as sender and empty arguments.
 */
#include "plugin_bridge/AdsAdmobMy.h"

namespace zentrik::plugin::Android {

AdsAdmobMy::AdsAdmobMy() : AndroidJavaProxy(kListenerInterface) {
    using platform::android::JValue;
    DeclareMethod("onNativeLoaded", {}, [this](const std::vector<JValue>&) {
        HandleOnNativeLoaded.Raise(this, zentrik::sdk::EventArgs{});
        return JValue();
    });
    // The string is declared because it is part of the Java method's signature, but its text is
    // dropped: subscribers learn only that the load failed.
    DeclareMethod("onNativeLoadFail", {platform::android::JType::String}, [this](const std::vector<JValue>&) {
        HandleOnNativeLoadFail.Raise(this, zentrik::sdk::EventArgs{});
        return JValue();
    });
}

std::shared_ptr<AdsAdmobMy> AdsAdmobMy::Create() { return std::shared_ptr<AdsAdmobMy>(new AdsAdmobMy()); }

void AdsAdmobMy::showNative([[maybe_unused]] const zentrik::sdk::PluginText& nativeId, [[maybe_unused]] float x,
                            [[maybe_unused]] float y, [[maybe_unused]] float w, [[maybe_unused]] float h) {}

void AdsAdmobMy::hideNative() {}

} // namespace zentrik::plugin::Android
