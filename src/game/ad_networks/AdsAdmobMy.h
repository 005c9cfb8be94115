#pragma once
// The AdMob adapter (network id 0): its placements of every format come from
// the ad configuration's placement entries, each format's list applied over
// its own built-in entry. It also holds the native click and targeting
// settings that the remote configuration hands it for the AdMob plugin.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ad_networks/AdsSimulatedNetwork.h"

namespace zentrik::sdk {

class ObjectAdsCf;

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

    // The AdMob ad-unit ids all carry this prefix; a full-screen id without
    // it is never asked for.
    static constexpr const char* kAdUnitPrefix = "ca-app-pub";
    // The placements are built by the first InitAds of the process only.
    static inline bool isdoinit = true;
    static void ResetStatics() { isdoinit = true; }

    std::string getname() override { return "adsmobMy"; }

    // A load's new-ids flag per full-screen format: set by the remote check,
    // cleared at every load start and load success of that format.
    bool fullisnew = true, giftisnew = true, fullRwInterisnew = true, fullRwRwisnew = true;
    bool nativefullisnew = true, nativeicfullisnew = true, openadisnew = true;
    // The reward of the rewarded interstitial or rewarded-as-full ad on
    // screen was earned (one flag for both).
    bool isFullRewardCom = false;

    // Interstitials, rewarded interstitials, rewarded ads shown as
    // interstitials and rewarded ads go to the AdMob plugin through its
    // bridge; each load walks its placement's waterfall.
    void clearCurrFull(const std::string& placement) override;
    void tryLoadFull(AdPlacementFull& adpl) override;
    void loadFull(const std::string& placement, AdCallBack cb) override;
    bool showFull(const std::string& placement, float timeDelay, bool isShow2, AdCallBack cb) override;
    void tryLoadFullRwInter(AdPlacementFull& adpl) override;
    void loadFullRwInter(const std::string& placement, AdCallBack cb) override;
    bool showFullRwInter(const std::string& placement, float timeDelay, bool isShow2, AdCallBack cb) override;
    void tryLoadFullRwRw(AdPlacementFull& adpl) override;
    void loadFullRwRw(const std::string& placement, AdCallBack cb) override;
    bool showFullRwRw(const std::string& placement, float timeDelay, bool isShow2, AdCallBack cb) override;
    void clearCurrGift(const std::string& placement) override;
    void tryloadGift(AdPlacementFull& adpl) override;
    void loadGift(const std::string& placement, AdCallBack cb) override;
    bool showGift(const std::string& placement, float timeDelay, AdCallBack cb) override;
    int getFullLoaded(const std::string& placement) override;
    int getGiftLoaded(const std::string& placement) override;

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

    // The full-screen kinds the bridge serves.
    enum class FullKind { Full, Gift, RwInter, RwRw };

protected:
    void Start() override;
    void OnDestroy() override;
    void reportPaid(const std::string& placement, const std::string& unit, const std::string& format,
                    double paidValue) override {
        ReportPaidAdmob(placement, unit, format, networkName, paidValue);
    }

private:
    using Text = std::optional<std::string>;
    template <typename F>
    void forEachFormat(const ObjectAdsCf& cf, F&& f);
    PlacementDic<AdPlacementFull>& dicOf(FullKind kind);
    AdPlacementFull* lookup(FullKind kind, const std::string& placement, bool is4Show);
    bool& newFlagOf(FullKind kind);
    void loadKind(FullKind kind, const std::string& placement, AdCallBack cb);
    void tryKind(FullKind kind, AdPlacementFull& pl);
    bool showKind(FullKind kind, const std::string& placement, float timeDelay, bool isShow2, AdCallBack cb);
    // Sends the show to the plugin; false when it refused.
    bool askShow(FullKind kind, AdPlacementFull& pl, const std::string& caller);
    void subscribe(FullKind kind);
    void onLoaded(FullKind kind, const Text& placement, const Text& adsId, const Text& adnet);
    void onLoadFail(FullKind kind, const Text& placement, const Text& adsId);
    void onShowed(FullKind kind, const Text& placement);
    void onShowEnd(FullKind kind, const Text& placement, const Text& adsId, const Text& adnet,
                   const Text& err, bool dismissed);
    void onReward(FullKind kind);
    void onClick(FullKind kind, const Text& placement, const Text& adsId, const Text& adnet);
    void onPaid(FullKind kind, const Text& placement, const Text& adsId, const Text& adNet,
                const Text& currencyCode, std::int64_t valueMicros);
    // The caller's name of a placement's show, else the SDK manager's.
    std::string reportPlacement(FullKind kind, const std::string& placement);

    std::vector<std::function<void()>> unsubscribes_;
};

} // namespace zentrik::sdk
