#pragma once
// The Meta adapter (network id 1): one placement per format from its ad-unit
// ids, and the native-full click settings the remote configuration hands it.

#include <array>
#include <string>

#include "ad_networks/AdsSimulatedNetwork.h"

namespace zentrik::sdk {

class AdsAFbMy : public AdsSimulatedNetwork {
    COMPONENT(zentrik::sdk, AdsAFbMy)
public:
    // Percentage of the estimated native revenue that is reported.
    static inline float FbPerPost = 5.0f;

    AdsAFbMy() {
        networkName = "meta";
        mediation = "facebook";
    }

    std::array<int, 6> cfNtFull{30, 105, 70, 2, 10, 1};
    int cfNtFullFbRows = 4, cfNtFullFbColumns = 5;
    std::string cfNtFullFbText;

    void setCfNtFull(const std::string& text);
    void setCfNtFullFbExcluse(const std::string& text);

protected:
    // A paid impression: to the analytics' revenue reporting, then to the
    // facade's revenue hook, in USD.
    void reportPaid(const std::string& placement, const std::string& unit, const std::string& format,
                    double paidValue) override;
};

} // namespace zentrik::sdk
