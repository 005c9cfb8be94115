#pragma once
// The operations of the maker's own open ad, addressed by a path text.

#include "plugin_bridge/PluginEvents.h"

namespace zentrik::sdk {

class MyAdsOpenIF {
public:
    virtual ~MyAdsOpenIF() = default;

    virtual void load(const PluginText& path, bool isCache) = 0;
    virtual bool show(const PluginText& path, int flagBtNo, int isFull) = 0;
    virtual void loadAndShow(const PluginText& path, bool isCache, int flagBtNo, int isFull) = 0;
};

} // namespace zentrik::sdk
