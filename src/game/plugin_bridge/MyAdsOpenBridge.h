#pragma once
// The open-ad bridge stands ready: it builds no proxy; a load with a missing
// or short path reports "Path not correct", every other operation does
// nothing and its show answers false. Its events are raised at once on the
// calling thread. Native code may address string messages to the object by
// its name (the iOSCB receivers). The first bridge created is the live one.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "platform/android/NativeMessageRouter.h"
#include "plugin_bridge/BridgeInstance.h"
#include "plugin_bridge/PluginEvents.h"

namespace zentrik::sdk {

class MyAdsOpenBridge : public engine::Component {
    COMPONENT(zentrik::sdk, MyAdsOpenBridge)
public:
    static constexpr const char* kObjectName = "MyAdsOpenBridge";
    static constexpr const char* kPathNotCorrect = "Path not correct";
    // A path of this many characters or fewer is no path.
    static constexpr std::size_t kShortestPath = 4;

    static MyAdsOpenBridge* Instance() { return instance_.Get(); }
    static bool Live() { return instance_.Live(); }
    static void ResetStatics();

    void load(const PluginText& path, bool isCache);
    bool show(const PluginText& path, int flagBtNo, int isFull);
    void loadAndShow(const PluginText& path, bool isCache, int flagBtNo, int isFull);

    static void CBLoaded();
    static void CBLoadFail(const PluginText& err);
    static void CBOpen();
    static void CBClose();

    static void iOSCBLoaded(const std::string& description);
    static void iOSCBLoadFail(const std::string& err);
    static void iOSCBOpen(const std::string& description);
    static void iOSCBClose(const std::string& description);

    static inline engine::SharedEvent<> onLoaded;
    static inline engine::SharedEvent<PluginText> onLoadFail;
    static inline engine::SharedEvent<> onOpen;
    static inline engine::SharedEvent<> onClose;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline BridgeInstance<MyAdsOpenBridge> instance_;
    std::vector<platform::android::NativeMessageRouter::Token> receivers_;
};

} // namespace zentrik::sdk
