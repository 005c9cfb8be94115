#pragma once
// The SDK layer's component over the analytics, push-messaging and
// remote-configuration client. It sits on an object of the first scene and
// lives for the whole process. It carries the analytics road every SDK-side
// event takes (logEvent, with its wait queue while the client is not ready)
// and the ad-revenue reporting: each paid impression becomes an
// "ad_impression" event and an attribution revenue record, fills a revenue
// bucket that fires "Daily_Ads_Revenue" at the country tier's threshold, and
// steps a lifetime counter that fires each revenue milestone once.
//
// At creation it forgets the cross-promotion clicks older than a day. At
// start-up it checks the update notice, asks for the notification permission
// (at growing gaps while it is refused), readies the client (dependency
// check, initialisation, the push token and the broadcast topic), fetches
// the remote configuration once with no cache age and, once it is activated,
// runs the parsers (the ad keys, then the game keys) and raises CBGetconfig.
// A failed fetch runs no parser: every consumer keeps its stored value for
// this run.
//
// Main thread only; the push notices of the client's thread come through
// the main-thread action queue.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "platform/services/AnalyticsParams.h"
#include "platform/services/RemoteConfig.h"
#include "sdk/FIRParserOtherConfig.h"
#include "sdk/PromoGameOb.h"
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

    static constexpr const char* kKeyGcmId = "get_gcm_id";
    static constexpr const char* kKeyEnablePush = "is_enable_push_notification";
    static constexpr const char* kTopicAll = "/topics/all";
    // The notification permission: the last request (device UTC seconds) and
    // the number of requests; the gap before the next request grows with it.
    static constexpr const char* kKeyTimeReqNoti = "mem_t_req_noti";
    static constexpr const char* kKeyCountReqNoti = "mem_count_req_noti";
    static constexpr int kLowestNotificationApi = 13;
    static constexpr std::int64_t kNotiGapFirstSeconds = 86'400;
    static constexpr std::int64_t kNotiGapSecondSeconds = 172'800;
    static constexpr std::int64_t kNotiGapLaterSeconds = 432'000;

    // The update notice, as the remote configuration leaves it.
    static constexpr const char* kKeyUpdateVer = "update_ver";
    static constexpr const char* kKeyUpdateStatus = "update_status";
    static constexpr const char* kKeyUpdateDayCf = "update_day_cf";
    static constexpr const char* kKeyUpdateGameId = "update_gameid";
    static constexpr const char* kKeyUpdateLink = "update_link";
    static constexpr const char* kKeyUpdateTitle = "update_title";
    static constexpr const char* kKeyUpdateDes = "update_des";
    static constexpr const char* kKeyUpdateVerShow = "update_ver_show";
    static constexpr const char* kKeyUpdateDayInstall = "update_day_install";
    static constexpr const char* kKeyUpdateMemTimeShow = "update_memtime_show";
    // This build's version number.
    static constexpr int kBuildVersion = 5;
    // Status 1 is an optional update, any other but 0 a forced one.
    static constexpr int kUpdateOptional = 1;
    // An optional notice shows again only this many minutes after the last.
    static constexpr int kUpdateOptionalGapMinutes = 1800;
    static constexpr std::size_t kShortestUpdateGameId = 4;
    static constexpr std::size_t kShortestUpdateLink = 11;

    // The cross-promotion clicks: ";package,plugin-clock ms" entries; a click
    // is forgotten at the next start a day after it.
    static constexpr const char* kKeyGamePromoClick = "mem_game_promo_click";
    static constexpr std::int64_t kPromoClickMemoryMs = 86'400'000;

    // Milliseconds per timing bucket, and the last bucket's number.
    static constexpr std::int64_t kTimingBucketMs = 1000;
    static constexpr int kLastTimingBucket = 10;

    // The live component; null before one is created.
    static inline engine::Ref<FIRhelper> Instance;
    // Raised after each activated configuration has been parsed.
    static inline engine::Event<> CBGetconfig;
    // 1 once an activated configuration is being parsed in this run.
    static inline int isFetchConfig = 0;
    // The push-messaging token, once the service has given one.
    std::string gcm_id;
    // Analytics calls made while the client is not initialised, in order.
    static inline std::vector<QueueLogFir> listWaitLog;

    static constexpr const char* kKeyThresholdTroasGroup = "cf_threshold_troasgr";
    static constexpr const char* kKeyThresholdTop = "cf_threshold_top";
    static constexpr const char* kDefaultThresholdTroas = "1000,40,10";
    static constexpr const char* kDefaultThresholdTop = "470,660,920,1350,2340";
    static constexpr int kDefaultThresholdTroasValue = 40;
    // Threshold texts hold ten-thousandths of a US dollar.
    static constexpr float kThresholdUnit = 10000.0f;
    static constexpr const char* kKeyPaidAdmob = "mem_paid_admob_ltv";
    static constexpr const char* kKeyPaidFb = "mem_paid_fb_ltv";
    static constexpr const char* kKeyPaidMax = "mem_paid_max_ltv";
    static constexpr const char* kKeyPaidIron = "mem_paid_iron_ltv";
    static constexpr const char* kKeyLtvTop = "mem_tcpa_ltv_top";
    static constexpr const char* kKeyPerPostAdVa = "mem_va_of_ad_postfir";
    static constexpr const char* kKeyLogAdmobToAf = "is_log_admob_va2af";
    static constexpr const char* kKeyLogAdmobToAfInMe = "is_log_admob_va2af_me";
    static constexpr const char* kKeyAdmobDivide = "ad_va_divide";
    static constexpr const char* kKeyFlagLog4CheckErr = "flag_log_4check_err";
    static constexpr int kFlagLog4CheckErrOn = 101;
    // Revenue bucket network codes.
    static constexpr int kBucketAdmob = 1, kBucketFb = 2, kBucketMax = 3, kBucketIron = 4;
    static constexpr std::array<const char*, 5> kTopEventNames = {
        "AdLTV_OnDay_Top50Peercent", "AdLTV_OnDay_Top40Peercent", "AdLTV_OnDay_Top30Peercent",
        "AdLTV_OnDay_Top20Peercent", "AdLTV_OnDay_Top10Peercent"};

    // Daily ad-revenue threshold in US dollars, and its value per country tier.
    static inline float ValueDailyAdRevenew = 0.04f;
    static inline std::array<float, 3> TroasTier{0.1f, 0.04f, 0.01f};
    // Lifetime ad-revenue milestones in US dollars.
    static inline std::array<float, 5> AdTopThreshold{0.047f, 0.066f, 0.097f, 0.135f, 0.234f};
    // Percent of ad revenue that is reported.
    static inline int perPostAdVa = 100;
    // From AdMob's revenue units to currency units.
    static inline std::int64_t AdmobRevenewDivide = 1'000'000'000;
    // AdMob revenue goes to the attribution client (1); Google revenue of
    // other mediations goes there as AdMob too (1).
    static inline int isLogAdmobRevenueAppsFlyer = 1;
    static inline int isLogAdmobRevenueAppsFlyerinMe = 0;
    // Diagnostic events are sent while this is kFlagLog4CheckErrOn.
    static inline int flagLog4CheckErr = 0;
    // Revenue factors of a paid native full-screen ad shown at the splash
    // placement and of one shown as a second full-screen ad.
    static constexpr const char* kKeyPostAdNtSplash = "cf_post_ad_ntsplash";
    static constexpr const char* kKeyPostAdNtFull2 = "cf_post_ad_ntfull2";
    static inline float perPostAdsNtSplash = 1.0f;
    static inline float perPostAdsNtFull2 = 1.0f;
    // Country tier index 0..2; 1 until the first country check.
    static inline int IdxTier = 1;
    // Tier 1 and tier 2 countries, upper-case codes each between commas.
    static inline std::string GroupTier1Code = ",AT,AU,CA,CH,DE,DK,FR,GB,JP,KR,NO,NZ,SE,TW,US,";
    static inline std::string GroupTier2Code = ",AE,BE,CN,CZ,ES,FI,HK,IE,IL,IS,IT,KW,LU,NL,PL,PR,SA,ZA,";

    // 0 until the analytics client is initialised, then 1.
    int statusInitFir = 0;
    // Device UTC milliseconds at creation and when the fetch was started.
    std::int64_t t4tLoadrm = 0;
    std::int64_t tStartFetch = 0;

    // The remote value of the key once a configuration is parsed in this run
    // and its text is not empty; else the default.
    static std::string FirConfigGet(std::string_view key, const std::string& defaultValue);
    static std::int64_t FirConfigGet(std::string_view key, std::int64_t defaultValue);
    static double FirConfigGet(std::string_view key, double defaultValue);
    // The social data sync calls it; nothing to do here.
    static void callUpdateGcm() {}

    // "fir_" + key + the bucket of the elapsed milliseconds: "_1" up to
    // 1000 ms (and below 0), "_2" up to 2000, ..., "_10" above 9000.
    static std::string TimingEventName(std::string_view key, std::int64_t elapsedMs);

    // The parsers of one activated configuration, in their order: the ad
    // keys, then the game keys with the game's remote-data-done event. A bad
    // ad value ends only the ad keys.
    static void parserConfig();
    // The same over an activation's values.
    static void parserConfig(const FIRParserOtherConfig::ActivatedValues& values);

    // Shows the update notice when the stored rules ask for it.
    static void checkShowUpdate();
    // On Android 13 or later, asks for the notification permission while it
    // is not granted, each request a longer gap after the last.
    static void requestNotificationPermission();
    // Forgets the cross-promotion clicks older than a day.
    static void checkExpirePromoClick();

    // --- Cross-promotion selection over the stored list "cf_game_promo"
    // (FIRhelperPromo.cpp): the game of the promotion button (rotating
    // through the list, unclicked games first), the games of the list of
    // other games, the game of a native slot, and the clicks on them.
    static constexpr const char* kKeyGamePromo = "cf_game_promo";
    static constexpr const char* kKeyGameNtPromoClick = "mem_game_ntpromo_click";
    static constexpr const char* kKeyGameWillPromo = "mem_game_will_promo";
    static constexpr const char* kKeyGameWillNtPromo = "mem_game_will_ntpromo";
    static constexpr const char* kKeyIdxPromo = "mem_idx_promo_ed";
    // A stored list this short is no list; a plan this short is no plan.
    static constexpr std::size_t kShortestPromoList = 10;
    static constexpr std::size_t kShortestPromoPlan = 4;
    // A link this short opens the store page instead.
    static constexpr std::size_t kShortestPromoLink = 10;
    // The longest package id a store link carries.
    static constexpr std::size_t kLongestStoreId = 255;
    // Games whose icons are fetched ahead from the shown one.
    static constexpr int kPromoIconsAhead = 5;
    static constexpr int kPromoIconSize = 100;
    // A native slot keeps its first game this long after the first ask (ms).
    static constexpr std::int64_t kNativePromoHoldMs = 10'000;
    static constexpr const char* kPromoCampaign = "cross_promo_campaign";

    enum class MyAdNativeOrient { Vertical = 0, Horizontal = 1 };

    // The current game of the button and of the native slots.
    std::optional<PromoGameOb> gamePromoCurr;
    std::optional<PromoGameOb> gameNtPromoCurr;
    // Device UTC ms of the first native selection; -1 before it.
    std::int64_t tMemPromo4Native = -1;

    std::optional<PromoGameOb> getGamePromo();
    std::optional<PromoGameOb> nextGamePromo();
    std::optional<PromoGameOb> getGameHasIcon();
    std::vector<PromoGameOb> getListGamePromo(int num);
    void onClickPromoGame(const std::optional<PromoGameOb>& game);
    std::optional<PromoGameOb> getGame4Native(MyAdNativeOrient orient);
    std::optional<PromoGameOb> nextPromo4Native();
    void onclickNativePromo(const std::optional<PromoGameOb>& game);

    // Sends the event to the analytics client, or queues it while the client
    // is not ready, and always also as the engine's custom analytics event.
    // An empty map sends the event without parameters.
    static void logEvent(std::string_view eventName);
    static void logEvent(std::string_view eventName, const platform::services::AnalyticsParams& params);

    // The event without parameters, to the analytics client only, while the
    // diagnostic flag is on.
    static void logEvent4CheckErr(std::string_view eventName);
    // A user property, queued while the client is not ready.
    static void setUserProperty(const std::string& name, const std::string& value);

    // One paid impression of each network (revenue in the network's units).
    static void logEventAdsPaidAdmob(const std::string& placement, const std::string& adformat,
                                     const std::string& adSource, const std::string& adunitId, std::int64_t vaMicros,
                                     std::int64_t originVaM, const std::string& currencyCode);
    static void logEventAdsPaidFb(const std::string& placement, const std::string& adformat,
                                  const std::string& adunitId, double revenue);
    static void logEventAdsPaidMax(const std::string& placement, const std::string& adformat,
                                   const std::string& adSource, const std::string& adunitId, double revenue,
                                   const std::string& adUnitIdentifier, const std::string& countrycode);
    static void logEventAdsPaidIron(const std::string& placement, const std::string& adformat,
                                    const std::string& adSource, const std::string& adunitId, double revenue,
                                    const std::string& countrycode);
    // Adds the revenue to its network's bucket and returns the bucket total;
    // the bucket empties when the total reaches the daily threshold.
    static double addRevenueBucket(int type, double revenue);
    // Fires the milestone events crossed between the two lifetime totals.
    static void checkTopThreshold(float previous, float current);

    // "tier1,tier2,tier3" and the five milestones, in ten-thousandths of a
    // dollar; a text with too few parts changes nothing.
    static void parThresholdTroas(const std::string& text);
    static void parThresholdTop(const std::string& text);

    // The ad format of a plugin ad-type code, and the short ad-source names.
    static std::string getAdformatAdmob(int adType);
    static std::string getAdsourceAdmob(std::string_view network);
    static std::string getAdsourceMax(std::string_view network);
    static std::string getAdsourceIron(std::string_view network);

    // Picks the country tier of a device country code and, unless remote
    // configuration set its own threshold, that tier's daily threshold.
    static void checkGroupTier(std::string_view countryCode);

    // Downloads the store catalogue at the address in "mem_link_inapp" into
    // the catalogue file the store reads at its next load. Only a catalogue
    // the store can use replaces the file; the address is then marked done.
    static void getListSkuApp();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Hands the client's push notices to the main-thread action queue.
    class PushNotices final : public platform::services::MessagingListener {
    public:
        void OnTokenReceived(const std::string& token) override;
        void OnMessageReceived(const std::string& from, const std::string& data) override;
    };

    // The ad keys of an activation, the values read through read.
    static void parseAdKeys(const std::function<std::string(std::string_view)>& read);
    // The SDK's own keys, after the ad keys and before the game keys: the
    // cross-promotion list, the update notice, the more-games list and the
    // SDK settings (FIRhelperSdkKeys.cpp).
    static void parserPromo(const std::function<std::string(std::string_view)>& read);
    static void parserUpdateGame(const std::function<std::string(std::string_view)>& read);
    static void parserMoregame(const std::function<std::string(std::string_view)>& read);
    static void parserCfGame(const std::function<std::string(std::string_view)>& read);
    static void parseSdkKeys(const std::function<std::string(std::string_view)>& read);
    void InitFir();
    void FetchConfig();
    void OnFetched(bool completed);
    void OnActivated();
    static void OnToken(const std::string& token);

    PushNotices pushNotices_;
    static void reportImpression(const platform::services::AnalyticsParams& params, double bucket, float newValue);
};

} // namespace zentrik::sdk
