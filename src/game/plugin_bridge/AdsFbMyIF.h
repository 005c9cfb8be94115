/*
 * Declares an abstract contract with no state or logic, so callers can depend on it while an
 * implementing class decides how each call is carried out.
 */
#pragma once
// The operations of the plugin's Meta native full-screen object as the
// program calls them.

#include "plugin_bridge/PluginEvents.h"

namespace zentrik::sdk {

class AdsFbMyIF {
public:
    // Virtual so that deleting an implementer through this base runs its own destructor.
    virtual ~AdsFbMyIF() = default;

    virtual void Initialize() = 0;
    virtual void setLog(bool isLog) = 0;
    virtual void setCfNtFull(int v1, int v2, int v3, int v4, int v5, int v6) = 0;
    virtual void setCfNtFullFbExcluse(int rows, int columns, const PluginText& areaExcluse) = 0;
    virtual void loadNativeFull(const PluginText& placement, const PluginText& adsId, int orient) = 0;
    virtual bool showNativeFull(const PluginText& placement, bool isNham, int timeShowBtClose, int timeDelay,
                                bool isAutoCloseWhenClick) = 0;
    // Shares its parameter list with loadNativeFull, so calling the wrong one still compiles.
    virtual void loadNativeIcFull(const PluginText& placement, const PluginText& adsId, int orient) = 0;
    virtual bool showNativeIcFull(const PluginText& placement, bool isNham, int timeShowBtClose, int timeDelay,
                                  bool isAutoCloseWhenClick) = 0;
};

} // namespace zentrik::sdk
