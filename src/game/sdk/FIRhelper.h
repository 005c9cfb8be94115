#pragma once
// The SDK layer's component over the analytics, push-messaging and
// remote-configuration client. It sits on an object of the first scene and
// lives for the whole process. It carries the analytics road every SDK-side
// event takes (logEvent, with its wait queue while the client is not ready)
// and the country tier that picks the daily ad-revenue threshold.
//
// Main thread only.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/services/AnalyticsParams.h"
#include "sdk/QueueLogFir.h"

namespace zentrik::sdk {

class FIRhelper : public engine::Component {
    COMPONENT(zentrik::sdk, FIRhelper)
public:
    static constexpr const char* kKeyThresholdTroas = "cf_threshold_troas";
    // The address of the store catalogue to download, behind a three-character
    // mark; "105" marks an address already downloaded.
    static constexpr const char* kKeyLinkInapp = "mem_link_inapp";
    static constexpr const char* kLinkInappDoneMark = "105";
    static constexpr std::size_t kLinkInappMarkLength = 3;
    static constexpr std::size_t kShortestLinkInapp = 10;
    // Where the download lands (in the download cache) before it is checked.
    static constexpr const char* kCatalogueDownloadName = "cf_ina_ga.download";

    // The live component; null before one is created.
    static inline engine::Ref<FIRhelper> Instance;
    // The push-messaging token, once the service has given one.
    std::string gcm_id;
    // Analytics calls made while the client is not initialised, in order.
    static inline std::vector<QueueLogFir> listWaitLog;

    // Daily ad-revenue threshold in US dollars, and its value per country tier.
    static inline float ValueDailyAdRevenew = 0.04f;
    static inline std::array<float, 3> TroasTier{0.1f, 0.04f, 0.01f};
    // Country tier index 0..2; 1 until the first country check.
    static inline int IdxTier = 1;
    // Tier 1 and tier 2 countries, upper-case codes each between commas.
    static inline std::string GroupTier1Code = ",AT,AU,CA,CH,DE,DK,FR,GB,JP,KR,NO,NZ,SE,TW,US,";
    static inline std::string GroupTier2Code = ",AE,BE,CN,CZ,ES,FI,HK,IE,IL,IS,IT,KW,LU,NL,PL,PR,SA,ZA,";

    // 0 until the analytics client is initialised, then 1.
    int statusInitFir = 0;

    // Sends the event to the analytics client, or queues it while the client
    // is not ready, and always also as the engine's custom analytics event.
    // An empty map sends the event without parameters.
    static void logEvent(std::string_view eventName);
    static void logEvent(std::string_view eventName, const platform::services::AnalyticsParams& params);

    // Picks the country tier of a device country code and, unless remote
    // configuration set its own threshold, that tier's daily threshold.
    static void checkGroupTier(std::string_view countryCode);

    // Downloads the store catalogue at the address in "mem_link_inapp" into
    // the catalogue file the store reads at its next load. Only a catalogue
    // the store can use replaces the file; the address is then marked done.
    static void getListSkuApp();

protected:
    void Awake() override;
};

} // namespace zentrik::sdk
