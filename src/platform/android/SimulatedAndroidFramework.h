#pragma once
// The few Android framework classes the game builds itself, for its share
// sheet: android.content.Intent (action, type, extras, chooser) and
// android.net.Uri (parse). An intent keeps its state in instance fields:
// "action", "type" and "extra:" followed by the extra's key. Also the
// platform's build-version class android.os.Build$VERSION, whose static
// field SDK_INT is the Android API level (tests may set another).

#include <memory>

#include "platform/android/SimulatedJavaClass.h"

namespace platform::android {

class SimulatedAndroidFramework {
public:
    static constexpr const char* kIntentClass = "android.content.Intent";
    static constexpr const char* kUriClass = "android.net.Uri";
    static constexpr const char* kActionSend = "android.intent.action.SEND";
    static constexpr const char* kActionChooser = "android.intent.action.CHOOSER";
    static constexpr const char* kExtraSubject = "android.intent.extra.SUBJECT";
    static constexpr const char* kExtraText = "android.intent.extra.TEXT";
    static constexpr const char* kExtraStream = "android.intent.extra.STREAM";
    static constexpr const char* kExtraIntent = "android.intent.extra.INTENT";
    static constexpr const char* kExtraTitle = "android.intent.extra.TITLE";
    static constexpr const char* kExtraFieldPrefix = "extra:";
    static constexpr const char* kUriField = "uriString";
    static constexpr const char* kBuildVersionClass = "android.os.Build$VERSION";
    static constexpr const char* kSdkIntField = "SDK_INT";
    static constexpr int kDefaultSdkInt = 34;

    SimulatedAndroidFramework();

    void Register();
    void Unregister();

    const std::shared_ptr<SimulatedJavaClass>& intentClass() const { return intent_; }
    const std::shared_ptr<SimulatedJavaClass>& uriClass() const { return uri_; }
    SimulatedJavaClass& buildVersion() { return *buildVersion_; }

private:
    std::shared_ptr<SimulatedJavaClass> intent_;
    std::shared_ptr<SimulatedJavaClass> uri_;
    std::shared_ptr<SimulatedJavaClass> buildVersion_;
};

} // namespace platform::android
