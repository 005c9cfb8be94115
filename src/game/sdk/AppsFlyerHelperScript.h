#pragma once
// The SDK layer's component over the install-attribution client: its table
// of short media-source aliases, whether the install came from the source
// an alias names, and the purchase event. It sits on an object of the first
// scene and lives for the process.
//
// Main thread only.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zentrik::sdk {

class AppsFlyerHelperScript : public engine::Component {
    COMPONENT(zentrik::sdk, AppsFlyerHelperScript)
public:
    static inline engine::Ref<AppsFlyerHelperScript> Instance;

    // Short media-source alias -> full media-source name, in table order.
    std::vector<std::pair<std::string, std::string>> dicMediaSource;

    // True when the alias is in the table and the install's media source
    // (SDKManager.mediaSource) ends with its full name.
    bool checkSameSource(const std::string& alias) const;
    // The attribution purchase event "af_purchase".
    static void logPurchase(const std::string& sku, const std::string& value, const std::string& currency);

protected:
    void Awake() override;
};

} // namespace zentrik::sdk
