#pragma once
// The open ad's Android side: it makes no Java object, its loads do nothing
// and its show answers false. Its callbacks reach the live open-ad bridge.

#include "plugin_bridge/MyAdsOpenIF.h"

namespace zentrik::plugin::Android {

using zentrik::sdk::PluginText;

class MyAdsOpenAndroid : public zentrik::sdk::MyAdsOpenIF {
public:
    static constexpr const char* MyAdsOpenName = "zentrik.plugin.myopenads.MyAdsOpen";
    static constexpr const char* IFMyAdsOpenName = "zentrik.plugin.myopenads.IFMyAdsOpen";

    void load(const PluginText& path, bool isCache) override;
    bool show(const PluginText& path, int flagBtNo, int isFull) override;
    void loadAndShow(const PluginText& path, bool isCache, int flagBtNo, int isFull) override;

    void onLoaded();
    void onLoadFail(const PluginText& err);
    void onStart();
    void onClose();
};

} // namespace zentrik::plugin::Android
