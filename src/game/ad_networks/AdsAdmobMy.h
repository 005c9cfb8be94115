#pragma once
// The AdMob adapter (network id 0): its placements of every format come from
// the ad configuration's placement entries, each format's list applied over
// its own built-in entry. It also holds the native click and targeting
// settings that the remote configuration hands it for the AdMob plugin.

#include <array>
#include <set>
#include <string>

#include "ad_networks/AdsSimulatedNetwork.h"

namespace zentrik::sdk {

class AdsAdmobMy : public AdsSimulatedNetwork {
    COMPONENT(zentrik::sdk, AdsAdmobMy)
public:
    // AdMob's paid micros become the revenue hook's value through this divisor.
    static constexpr float kAdmobRevenueDivide = 1000000000.0f;

    AdsAdmobMy() {
        networkName = "admob";
        mediation = "admob";
    }

    // Formats whose configured placements or ids the adapter did not hold at
    // the last check (by dictionary name: "full", "gift", "banner", ...).
    std::set<std::string> formatsWithNewIds;
    // Native click settings for the plugin, with their fallbacks.
    std::array<int, 4> cfNtCl{20, 85, 2, 50};
    std::array<int, 6> cfNtFull{30, 105, 70, 2, 10, 1};
    int cfNtClFbRows = 6, cfNtClFbColumns = 5, cfNtClFbFlag = 2;
    std::string cfNtClFbText;
    int cfNtFullFbRows = 4, cfNtFullFbColumns = 5;
    std::string cfNtFullFbText;
    std::string cfNtdayClick;
    bool typeBnnt = false;
    // Targeting: child-directed, under-age consent, content rating.
    bool tagChildDirected = false, tagUnderAge = false;
    int maxContentRating = 0;

    void InitAds() override;
    // A paid AdMob impression: to the analytics' revenue reporting in micros,
    // then to the facade's revenue hook (micros / 10^9, as AdMob values go).
    static void ReportPaidAdmob(const std::string& placement, const std::string& unit, const std::string& format,
                                const std::string& network, double paidValue);
    // Compares the configured placements with the ones held and marks the
    // formats that name new placements or ids; for the native full-screen
    // format it also sets the facade's isNtfullNewId.
    void checkFloorInitRemote();
    void setCfNtCl(const std::string& text);
    void setCfNtClFbExcluse(const std::string& text);
    void setCfNtdayClick(const std::string& text) { cfNtdayClick = text; }
    void setCfNtFull(const std::string& text);
    void setCfNtFullFbExcluse(const std::string& text);
    void setTypeBnnt(int value) { typeBnnt = value == 1; }
    void targetTing(const std::string& text);

    // The "x,y,..." native-full click text into six values with their
    // fallbacks; false when the text has 4 parts or fewer.
    static bool ParseCfNtFull(const std::string& text, std::array<int, 6>& values);
    // "rows;columns;text" with the given fallbacks; false with fewer than 3 parts.
    static bool ParseFbExcluse(const std::string& text, int& rows, int& columns, std::string& rest);

protected:
    void reportPaid(const std::string& placement, const std::string& unit, const std::string& format,
                    double paidValue) override {
        ReportPaidAdmob(placement, unit, format, networkName, paidValue);
    }
};

} // namespace zentrik::sdk
