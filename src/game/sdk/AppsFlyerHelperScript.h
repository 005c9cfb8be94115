#pragma once
// The SDK layer's component over the install-attribution client. It starts
// the client, turns the install's conversion data into the cached
// attribution values of the SDK manager (media source, campaign, ad set, ad,
// ad id, lower-cased and kept in "mem_af_*"), keeps the table of short
// media-source aliases the ad rules use, and forwards purchases, ad revenue
// and plain events to the client. It sits on an object of the first scene
// and lives for the process.
//
// Main thread only.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "platform/services/Attribution.h"

namespace zentrik::sdk {

class AppsFlyerHelperScript : public engine::Component, public platform::services::ConversionDataListener {
    COMPONENT(zentrik::sdk, AppsFlyerHelperScript)
public:
    static constexpr const char* kKeyMediaSource = "mem_af_media_source";
    static constexpr const char* kKeyMediaCampain = "mem_af_media_campain";
    static constexpr const char* kKeyAdset = "mem_af_adset";
    static constexpr const char* kKeyAd = "mem_af_ad";
    static constexpr const char* kKeyAdId = "mem_af_ad_id";
    static constexpr const char* kPreviousDefault = "UnKnown";
    // The vendor's standard domain.
    static constexpr const char* kHostDomain = "appsflyersdk.com";
    // Real seconds between start-up and the client's start.
    static constexpr float kStartDelaySeconds = 1.0f;
    // The longest media source or campaign text in an event name.
    static constexpr std::size_t kEventTextLength = 25;

    static inline engine::Ref<AppsFlyerHelperScript> Instance;
    // After each conversion-data notice: success, and the data or the error.
    static inline engine::Event<bool, std::string> OnConversionDataDone;

    // Scene settings: the client's credentials and switches.
    std::string devKey;
    std::string appID;
    std::string UWPAppID;
    bool isDebug = false;
    bool getConversionData = true;

    // How many more conversion-data notices go to the in-house event log.
    int isLogCon = 1;
    bool isStartAf = false;
    // Conversion data arrived in this run.
    bool isGetData = false;

    // Short media-source alias -> full media-source name, in table order.
    std::vector<std::pair<std::string, std::string>> dicMediaSource;

    // Starts the client once.
    void checkStartAF();
    // True when the alias is in the table and the install's media source
    // (SDKManager.mediaSource) ends with its full name (letter case counts).
    bool checkSameSource(const std::string& alias) const;
    // Adds or replaces aliases from "alias,name;alias,name"; parts without
    // exactly two non-empty pieces are skipped.
    void mapNewMediaSource(const std::string& text);

    // The attribution purchase event "af_purchase".
    static void logPurchase(const std::string& sku, const std::string& value, const std::string& currency);
    static void logEvent(const std::string& name, const platform::services::Attribution::TextMap& values = {});
    // One paid impression; a mediation network the client does not know is
    // sent as AdMob.
    static void logAdRevenue(const std::string& placement, platform::services::MediationNetwork mediation,
                             const std::string& adSource, const std::string& adformat, const std::string& adunitId,
                             const std::string& countrycode, double revenue, const std::string& currency);
    // "af_level_achieved", and "Level_success_0000" for the levels the rules pick.
    static void logLevelAchieve(int level, const std::string& rules);

    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

} // namespace zentrik::sdk
