#pragma once
// The SDK layer's component over the install-attribution client. It keeps
// the table of short media-source aliases the ad rules use to ask whether
// the install came from a given source.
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

    // Short media-source alias and full media-source name, in table order.
    std::vector<std::pair<std::string, std::string>> dicMediaSource;

    // True when the alias is in the table and the cached media source ends
    // with its full name (case-sensitive).
    bool checkSameSource(const std::string& alias) const;

protected:
    void Awake() override;
};

} // namespace zentrik::sdk
