/*
 * Starts the remote-configuration and analytics services, turns ad revenue into analytics events
 * and keeps the related settings in PlayerPrefs. Awake loads the stored settings, Start checks the
 * service dependencies, and InitFir then opens the event path and begins a fetch, whose result
 * passes through OnFetched and OnActivated to parserConfig. Events and user properties raised
 * before InitFir wait in listWaitLog and are replayed there. The paid-ad reports scale a revenue
 * by perPostAdVa, attribute it, add it to a stored bucket and hand the total to reportImpression,
 * which compares it with the thresholds. Push callbacks are moved to the main-thread queue before
 * they touch any state.
 */
#include "sdk/FIRhelper.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <charconv>
#include <variant>

#include "ads/AdsConfigText.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/SystemInfo.h"
#include "engine/io/AtomicFile.h"
#include "level_data/cache/DownLoadUtil.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "platform/android/AndroidPermission.h"
#include "platform/services/Analytics.h"
#include "platform/services/CustomAnalytics.h"
#include "sdk/AppConfig.h"
#include "shop/InappHelper.h"
#include "shop/InappUtil.h"
#include "sdk/AppsFlyerHelperScript.h"
#include "sdk/FIRParserOtherConfig.h"
#include "sdk/GameHelper.h"
#include "sdk/MainThreadDispatcher.h"
#include "sdk/SDKManager.h"
#include "sdk/SdkUtil.h"

namespace zentrik::sdk {

namespace {

using platform::services::AnalyticsParameter;
using platform::services::AnalyticsParams;
using platform::services::AnalyticsValue;

// Weight of a year in the day number that checkShowUpdate builds. The number serves for
// differences between two days, not as a calendar date.
constexpr int kFirDaysPerCalendarYear = 365;
// Update prompt times are stored in minutes because PlayerPrefs holds them as int:
// 1,700,000,000,000 ms would overflow 32 bits, while the 28,333,333 minutes it makes fit easily.
constexpr std::int64_t kFirMsPerMinute = 60'000;
constexpr std::int64_t kFirMsPerSecond = 1000;

// The client's parameter of one map entry: doubles and floats as doubles,
// 32- and 64-bit integers as 64-bit integers, anything else as its text.
AnalyticsParameter::Value ToParameterValue(const AnalyticsValue& value) {
    if (const auto* d = std::get_if<double>(&value)) return *d;
    if (const auto* f = std::get_if<float>(&value)) return static_cast<double>(*f);
    if (const auto* i = std::get_if<std::int32_t>(&value)) return static_cast<std::int64_t>(*i);
    if (const auto* l = std::get_if<std::int64_t>(&value)) return *l;
    return platform::services::ToText(value);
}

// Converts a parameter set for the analytics client, keeping the order in which the set iterates.
// logEvent uses it for direct sends and InitFir for replayed ones, so both reach the service with
// the same value types.
std::vector<AnalyticsParameter> ToParameters(const AnalyticsParams& params) {
    std::vector<AnalyticsParameter> out;
    out.reserve(params.size());
    for (const auto& [name, value] : params) out.push_back({name, ToParameterValue(value)});
    return out;
}


// The parts of a threshold text, empty parts dropped.
std::vector<std::string> ThresholdParts(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The bound includes text.size() so that the last part, which has no comma after it, is still
    // taken. A trailing comma gives an empty part that is dropped, and start then passes the end.
    // "10,,20," yields "10" and "20".
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Fills the thresholds from the first parts; an unreadable part ends the fill there.
template <std::size_t N>
bool ParseThresholds(const std::string& text, std::array<float, N>& thresholds) {
    // With fewer than N usable parts nothing is written and the caller keeps its current
    // thresholds. Parts beyond the first N are ignored.
    const std::vector<std::string> parts = ThresholdParts(text);
    if (parts.size() < N) return false;
    for (std::size_t i = 0; i < N; ++i) {
        int value = 0;
        const std::string& part = parts[i];
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The whole part has to be a number. from_chars skips no blanks, so " 12" stops the fill
        // just as "12a" does. Slots already filled keep their new values, later slots keep their
        // old ones, and the result is still true.
        if (ec != std::errc() || end != part.data() + part.size()) break;
        thresholds[i] = static_cast<float>(value) / FIRhelper::kThresholdUnit;
    }
    return true;
}

// One naming rule: if any of the tests occurs in the lower-cased network name, the source is
// reported under name. Tests must therefore be written in lower case.
struct SourceRule {
    std::vector<const char*> tests;
    const char* name;
};

// Maps a network's display name to the short source name used in reports. Rules are tried from the
// top and the first hit wins, so a name that holds two tests takes the earlier rule. A name with
// no rule is returned in lower case, and an empty one becomes "adsource_null".
std::string ShortSource(std::string_view network, bool withMediationNames) {
    if (network.empty()) return "adsource_null";
    const std::string lower = engine::ToLowerInvariant(network);
    static const std::vector<SourceRule> admob = {
        {{"pangle"}, "pangle"},       {{"applovin"}, "applovin"},   {{"chartboost"}, "chartboost"},
        {{"facebook"}, "facebook"},   {{"fyber"}, "fyber"},         {{"mytarget"}, "mytarget"},
        {{"unity"}, "unity"},         {{"vungle"}, "vungle"},       {{"ironsource"}, "ironsource"},
        {{"mintegral"}, "mintegral"}, {{"google ad manager"}, "gam"}, {{"admob"}, "admob"}};
    // The wider table adds names under which mediation reports the same networks. "Liftoff
    // Monetize" becomes "vungle" here, whereas the table above has no rule for it and would give
    // "liftoff monetize".
    static const std::vector<SourceRule> mediation = {
        {{"pangle"}, "pangle"},
        {{"applovin", "applovin_exchange"}, "applovin"},
        {{"chartboost"}, "chartboost"},
        {{"facebook"}, "facebook"},
        {{"fyber", "dt exchange"}, "fyber"},
        {{"mytarget", "vk ad network"}, "mytarget"},
        {{"unity"}, "unity"},
        {{"vungle", "liftoff"}, "vungle"},
        {{"ironsource"}, "ironsource"},
        {{"mintegral"}, "mintegral"},
        {{"google ad manager"}, "gam"},
        {{"admob"}, "admob"},
        {{"bigo", "b\xc4\xb1go"}, "bigo"}};
    for (const SourceRule& rule : withMediationNames ? mediation : admob)
        for (const char* test : rule.tests)
            if (lower.find(test) != std::string::npos) return rule.name;
    return lower;
}

// The common way from the four paid-ad reports to AppsFlyer. Whether a revenue is attributed at
// all, and under which mediation network, is decided by the caller.
void AttributeRevenue(const std::string& placement, platform::services::MediationNetwork mediation,
                      const std::string& adSource, const std::string& adformat, const std::string& adunitId,
                      const std::string& countrycode, double revenue, const std::string& currency) {
    AppsFlyerHelperScript::logAdRevenue(placement, mediation, adSource, adformat, adunitId, countrycode, revenue,
                                        currency);
}

// Builds the parameters of the "ad_impression" event. The names are what the analytics side sees,
// so renaming one changes the reported data. The value is expected to be already scaled by the
// caller.
AnalyticsParams ImpressionParams(const std::string& platformName, const std::string& adformat,
                                 const std::string& adSource, const std::string& adunitId, double revenue,
                                 const std::string& currency) {
    AnalyticsParams params;
    params.Set("ad_platform", platformName);
    params.Set("ad_format", adformat);
    params.Set("ad_source", adSource);
    params.Set("ad_unit_name", adunitId);
    params.Set("value", revenue);
    params.Set("currency", currency);
    return params;
}

// Parameters for the threshold events, which carry their amount in USD.
AnalyticsParams ValueParams(double value) {
    AnalyticsParams params;
    params.Set("value", value);
    params.Set("currency", std::string("USD"));
    return params;
}

} // namespace

void FIRhelper::Awake() {
    // The first component to wake becomes the instance. A later one leaves here without touching
    // the shared settings, and Start turns it away as well.
    if (Instance) return;
    Instance = this;
    using engine::PlayerPrefs;
    gcm_id = PlayerPrefs::GetString(kKeyGcmId, "");
    isLogAdmobRevenueAppsFlyer = PlayerPrefs::GetInt(kKeyLogAdmobToAf, 1);
    isLogAdmobRevenueAppsFlyerinMe = PlayerPrefs::GetInt(kKeyLogAdmobToAfInMe, 0);
    flagLog4CheckErr = PlayerPrefs::GetInt(kKeyFlagLog4CheckErr, 0);
    perPostAdsNtSplash = PlayerPrefs::GetFloat(kKeyPostAdNtSplash, AppConfig::PerPostNtSplash);
    perPostAdsNtFull2 = PlayerPrefs::GetFloat(kKeyPostAdNtFull2, AppConfig::PerPostNt2);
    const int divide = PlayerPrefs::GetInt(kKeyAdmobDivide, 1'000'000'000);
    // A zero divisor would make every AdMob revenue infinite.
    AdmobRevenewDivide = divide > 0 ? divide : 1'000'000'000;
    // The threshold is stored as a whole number and divided by kThresholdUnit. This starting value
    // holds until checkGroupTier runs, which replaces it by a tier value when no threshold of 1 or
    // more is stored.
    ValueDailyAdRevenew =
        static_cast<float>(PlayerPrefs::GetInt(kKeyThresholdTroas, kDefaultThresholdTroasValue)) / kThresholdUnit;
    // Both threshold groups are read from their stored text here, so reports that come before a
    // successful fetch already work with the last known values or the defaults.
    parThresholdTroas(PlayerPrefs::GetString(kKeyThresholdTroasGroup, kDefaultThresholdTroas));
    parThresholdTop(PlayerPrefs::GetString(kKeyThresholdTop, kDefaultThresholdTop));
    AnalyticsParams login;
    login.Set("Login", 1);
    // Goes straight to the custom analytics rather than through logEvent, so it neither waits in
    // listWaitLog nor reaches the other analytics service.
    platform::services::CustomAnalytics::Current().CustomEvent("Login", login);
    checkExpirePromoClick();
    // Calls made before the component existed are not sent to the service.
    listWaitLog.clear();
    // Starting point of the "init" and "init_fetch" timings that FetchConfig and OnActivated
    // report.
    t4tLoadrm = SdkUtil::CurrentTimeMilis();
}

void FIRhelper::Start() {
    // A component that lost the race in Awake must not initialise the services a second time.
    if (Instance.get() != this) return;
    checkShowUpdate();
    // Both flags are cleared before the asynchronous check: until statusInitFir is 1 events are
    // queued, and until isFetchConfig is 1 FirConfigGet returns its defaults.
    statusInitFir = 0;
    isFetchConfig = 0;
    // Percentage applied to each ad revenue before it is reported; the default of 100 leaves the
    // amount unchanged.
    perPostAdVa = engine::PlayerPrefs::GetInt(kKeyPerPostAdVa, 100);
    // The callback holds this reference and tests it before use, because the answer may come after
    // the component has gone.
    engine::Ref<FIRhelper> self = this;
    platform::services::RemoteConfig::Current().CheckAndFixDependenciesAsync(
        [self](platform::services::DependencyStatus status) {
            if (!self) return;
            if (status != platform::services::DependencyStatus::Available) {
                engine::Log::Error(std::string("travok: fir Could not resolve all dependencies: ") +
                                   platform::services::ToText(status));
                return;
            }
            self->InitFir();
        });
    // Does not wait for the dependency check, so the permission is requested even when the
    // services turn out to be unavailable.
    requestNotificationPermission();
}

void FIRhelper::OnDestroy() {
    // The client was given the address of pushNotices_, a member of this object, so it must be
    // detached before the object goes. The instance test keeps a rejected duplicate from detaching
    // the live listener.
    if (Instance.get() == this) platform::services::RemoteConfig::Current().SetMessagingListener(nullptr);
}

void FIRhelper::InitFir() {
    using engine::PlayerPrefs;
    auto& client = platform::services::RemoteConfig::Current();
    // Set before FetchConfig so that its timing event and those that follow are sent directly
    // instead of being queued.
    statusInitFir = 1;
    client.SetTokenRegistrationOnInitEnabled(true);
    client.SetMessagingListener(&pushNotices_);
    client.Initialize();
    const bool active = PlayerPrefs::GetInt(kKeyEnablePush, 1) == 1;
    // Writes the choice back in normalised form: a missing key is stored as 1, and any value other
    // than 1 as 0.
    PlayerPrefs::SetInt(kKeyEnablePush, active ? 1 : 0);
    if (active)
        client.SubscribeAsync(kTopicAll, [] { engine::Log::Info("travok: fir Subscribed to notifications"); });
    else
        client.UnsubscribeAsync(kTopicAll, [] { engine::Log::Info("travok: fir Unsubscribed from notifications"); });
    FetchConfig();
    platform::services::Analytics::Current().LogEvent("login", {});
    std::vector<QueueLogFir> waiting;
    // The queue is moved into a local list before the replay, so that an entry added meanwhile
    // cannot disturb the loop and nothing is sent twice. Queued entries go out after the "init"
    // timing and "login" events above.
    waiting.swap(listWaitLog);
    for (const QueueLogFir& entry : waiting) {
        if (entry.extral.size() > 1)
            platform::services::Analytics::Current().SetUserProperty(entry.eventName, entry.extral);
        else
            platform::services::Analytics::Current().LogEvent(entry.eventName, ToParameters(entry.memParams));
    }
}

void FIRhelper::FetchConfig() {
    // Second time stamp, next to the one taken in Awake. It lets OnActivated report the fetch
    // alone as "rm_fetch", apart from the time since Awake.
    tStartFetch = SdkUtil::CurrentTimeMilis();
    logEvent(TimingEventName("init", tStartFetch - t4tLoadrm));
    engine::Ref<FIRhelper> self = this;
    platform::services::RemoteConfig::Current().FetchAsync(0, [self](bool completed) {
        if (self) self->OnFetched(completed);
    });
}

// Either early return leaves isFetchConfig as it is and skips the activation, so the settings
// loaded from PlayerPrefs stay in force. FetchConfig is not called again from here.
void FIRhelper::OnFetched(bool completed) {
    if (!completed) {
        engine::Log::Info("travok: fir FetchAsync Retrieval hasn't finished");
        return;
    }
    const auto status = platform::services::RemoteConfig::Current().lastFetchStatus();
    if (status != platform::services::LastFetchStatus::Success) {
        engine::Log::Info(std::string("travok: fir fetch not success status=") + platform::services::ToText(status));
        return;
    }
    engine::Ref<FIRhelper> self = this;
    // The flag handed to the callback is not used: OnActivated parses the active values whichever
    // way it is set.
    platform::services::RemoteConfig::Current().ActivateAsync([self](bool) {
        if (self) self->OnActivated();
    });
}

void FIRhelper::OnActivated() {
    const std::int64_t now = SdkUtil::CurrentTimeMilis();
    logEvent(TimingEventName("init_fetch", now - t4tLoadrm));
    logEvent(TimingEventName("rm_fetch", now - tStartFetch));
    parserConfig();
    // Raised after parserConfig so that listeners find the new settings in place.
    CBGetconfig.Raise();
    engine::Log::Info(std::string("travok: fir last fetch status=") +
                      platform::services::ToText(platform::services::RemoteConfig::Current().lastFetchStatus()));
}

void FIRhelper::parserConfig() {
    engine::Log::Info("travok: fir parserConfig0");
    isFetchConfig = 1;
    // The parsers take the source of values as a function from key to text. That lets this
    // overload and the one with a map share them.
    const platform::services::RemoteConfig& client = platform::services::RemoteConfig::Current();
    const auto read = [&client](std::string_view key) { return client.GetValue(key).StringValue; };
    parseAdKeys(read);
    parseSdkKeys(read);
    // Runs last because it also announces that the remote data is in, and by then the ad and SDK
    // keys should have been applied.
    FIRParserOtherConfig::parserInGameConfig();
    engine::Log::Info("travok: fir parserConfig1");
}

// Applies a given set of values instead of the client's. FirConfigGet still asks the client, so a
// later lookup there does not see this map.
void FIRhelper::parserConfig(const FIRParserOtherConfig::ActivatedValues& values) {
    engine::Log::Info("travok: fir parserConfig0");
    isFetchConfig = 1;
    const auto read = [&values](std::string_view key) {
        // The map's transparent comparison allows a search by string_view without building a
        // string. A missing key is read as empty text, the same form as a key without a value.
        const auto it = values.find(key);
        return it == values.end() ? std::string() : it->second;
    };
    parseAdKeys(read);
    parseSdkKeys(read);
    FIRParserOtherConfig::parserInGameConfig(values);
    engine::Log::Info("travok: fir parserConfig1");
}

// Decides from stored settings whether to offer an update. The offered version must not be below
// this build, enough days must have passed since the first recorded run, and the status must not
// be 0. An optional update is further limited by its own memory of the last prompt, while other
// non-zero statuses are shown whenever the first conditions hold.
void FIRhelper::checkShowUpdate() {
    using engine::PlayerPrefs;
    try {
        const int version = PlayerPrefs::GetInt(kKeyUpdateVer, kBuildVersion);
        int status = PlayerPrefs::GetInt(kKeyUpdateStatus, 0);
        const int dayCf = PlayerPrefs::GetInt(kKeyUpdateDayCf, 0);
        const std::string gameId = PlayerPrefs::GetString(kKeyUpdateGameId, engine::Application::identifier());
        const std::string link = PlayerPrefs::GetString(kKeyUpdateLink, "");
        const std::string title = PlayerPrefs::GetString(kKeyUpdateTitle, "");
        const std::string des = PlayerPrefs::GetString(kKeyUpdateDes, "");
        const int verShow = PlayerPrefs::GetInt(kKeyUpdateVerShow, 0);
        const int dayInstall = PlayerPrefs::GetInt(kKeyUpdateDayInstall, -1);
        const int memTimeShow = PlayerPrefs::GetInt(kKeyUpdateMemTimeShow, 0);

        // The time is shifted by the device's base UTC offset before it is split into a date, so
        // that the day changes by local time.
        const engine::DateTime local =
            SdkUtil::timeStamp2DateTime(SdkUtil::CurrentTimeMilis() + engine::SystemInfo::baseUtcOffsetMs());
        const int today = local.Year() * kFirDaysPerCalendarYear + local.DayOfYear();
        int days = 0;
        // The first run stores today as the install day and leaves days at 0, so any positive
        // delay holds the prompt back on that run.
        if (dayInstall < 0)
            PlayerPrefs::SetInt(kKeyUpdateDayInstall, today);
        else
            days = today - dayInstall;
        // With a delay of 3, an install day number of 738,100 and today at 738,102, days is 2 and
        // nothing is shown; one day later it is 3 and the check goes on.
        if (version < kBuildVersion || days < dayCf) return;

        int minuteNow = 0;
        if (status == kUpdateOptional) {
            minuteNow = static_cast<int>(GameHelper::CurrentTimeMilisReal() / kFirMsPerMinute);
            // An optional update is shown if the last prompt came from an older build or lies more
            // than the gap in the past. Otherwise the local status drops to 0, while the stored
            // one stays so that a later start can try again.
            if (!(verShow < kBuildVersion || minuteNow - memTimeShow > kUpdateOptionalGapMinutes)) status = 0;
        }
        if (status == 0) return;
        // The prompt needs one usable target, a game id or a link, so it is given up when both are
        // too short. The game id defaults to this application's own identifier.
        if (gameId.size() < kShortestUpdateGameId && link.size() < kShortestUpdateLink) return;
        if (SDKManager* sdk = SDKManager::Instance.get()) sdk->showUpdate(version, status, gameId, link, title, des);
        if (status == kUpdateOptional) {
            // Clearing the stored status makes an optional offer a single prompt until a new
            // status is stored. The build and the minute saved next to it feed the gap test above.
            // Other statuses are left stored and so return at the next start.
            PlayerPrefs::SetInt(kKeyUpdateStatus, 0);
            PlayerPrefs::SetInt(kKeyUpdateVerShow, kBuildVersion);
            PlayerPrefs::SetInt(kKeyUpdateMemTimeShow, minuteNow);
        }
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("travok: fir checkShowUpdate ex=") + error.what());
    }
}

void FIRhelper::requestNotificationPermission() {
    using engine::PlayerPrefs;
    using platform::android::AndroidPermission;
    // Below this API level there is no runtime notification permission to ask for.
    if (SdkUtil::getAndroidBuildVersion() < kLowestNotificationApi) return;
    try {
        if (AndroidPermission::HasUserAuthorizedPermission(AndroidPermission::kPostNotifications)) return;
        const std::int64_t now = SdkUtil::CurrentTimeMilis() / kFirMsPerSecond;
        const std::int64_t last = PlayerPrefs::GetInt(kKeyTimeReqNoti, 0);
        const int count = PlayerPrefs::GetInt(kKeyCountReqNoti, 0);
        // The wait grows with the number of earlier requests: counts 0 and 1 use the first gap, 2
        // and 3 the second, and 4 or more the last.
        const std::int64_t gap = count < 2 ? kNotiGapFirstSeconds : count < 4 ? kNotiGapSecondSeconds
                                                                               : kNotiGapLaterSeconds;
        if (now - last < gap) return;
        // The attempt is recorded before the request is made, so a request that throws still
        // counts and is not repeated at the next start.
        PlayerPrefs::SetInt(kKeyTimeReqNoti, static_cast<int>(now));
        PlayerPrefs::SetInt(kKeyCountReqNoti, count + 1);
        AndroidPermission::RequestUserPermission(AndroidPermission::kPostNotifications);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("travok: fir requestNotificationPermission ex=") + error.what());
    }
}

// Drops remembered promo clicks older than kPromoClickMemoryMs. The memory is a list such as
// "a,1000;b,9000", with a name and a click time in milliseconds per entry. If the first has
// expired, "b,9000" is written back.
void FIRhelper::checkExpirePromoClick() {
    const std::string memory = engine::PlayerPrefs::GetString(kKeyGamePromoClick, "");
    if (memory.empty()) return;
    std::int64_t now = 0;
    try {
        now = GameHelper::CurrentTimeMilisReal();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("travok: fir the promo clicks keep: no device clock: ") + error.what());
        // Without a clock no age can be worked out, so the memory is left untouched rather than
        // emptied.
        return;
    }
    std::string kept;
    bool expired = false;
    for (const std::string& entry : SplitText(memory, ';', true)) {
        const std::vector<std::string> parts = SplitText(entry, ',', true);
        // Entries that do not have two parts or a fully numeric time are not copied to kept. They
        // leave the stored text with the next write.
        if (parts.size() != 2) continue;
        std::int64_t clicked = 0;
        const std::string& time = parts[1];
        auto [end, ec] = std::from_chars(time.data(), time.data() + time.size(), clicked);
        if (ec != std::errc() || end != time.data() + time.size()) continue;
        if (now - clicked > kPromoClickMemoryMs) {
            expired = true;
            continue;
        }
        if (!kept.empty()) kept += ";";
        kept += entry;
    }
    // The text is rewritten only if something expired, which spares a write at most starts.
    if (expired) engine::PlayerPrefs::SetString(kKeyGamePromoClick, kept);
}

// Groups a duration into a numbered bucket so that the event names stay few. The division rounds
// up: a duration of exactly kTimingBucketMs gives bucket 1, and one millisecond more gives 2. Zero
// or negative durations count as 1, and long ones stop at kLastTimingBucket.
std::string FIRhelper::TimingEventName(std::string_view key, std::int64_t elapsedMs) {
    std::int64_t bucket = 1;
    if (elapsedMs > 0) bucket = (elapsedMs + kTimingBucketMs - 1) / kTimingBucketMs;
    if (bucket > kLastTimingBucket) bucket = kLastTimingBucket;
    return engine::Format("fir_{0}_{1}", key, bucket);
}

std::string FIRhelper::FirConfigGet(std::string_view key, const std::string& defaultValue) {
    // Before a configuration has been parsed the caller's default is returned without asking the
    // client. The two numeric overloads follow the same rule.
    if (isFetchConfig != 1) return defaultValue;
    std::string text = platform::services::RemoteConfig::Current().GetValue(key).StringValue;
    return text.empty() ? defaultValue : text;
}

std::int64_t FIRhelper::FirConfigGet(std::string_view key, std::int64_t defaultValue) {
    if (isFetchConfig != 1) return defaultValue;
    const platform::services::ConfigValue value = platform::services::RemoteConfig::Current().GetValue(key);
    // An empty text means that the key has no value, so the default is used. A stored "0" is a
    // real value and is returned as 0.
    return value.StringValue.empty() ? defaultValue : value.LongValue();
}

double FIRhelper::FirConfigGet(std::string_view key, double defaultValue) {
    if (isFetchConfig != 1) return defaultValue;
    const platform::services::ConfigValue value = platform::services::RemoteConfig::Current().GetValue(key);
    return value.StringValue.empty() ? defaultValue : value.DoubleValue();
}

void FIRhelper::PushNotices::OnTokenReceived(const std::string& token) {
    try {
        // The token is captured by copy because the queued call runs after this callback has
        // returned. OnToken then changes the instance and PlayerPrefs from the queue.
        MainThreadDispatcher::Instance().Enqueue([token] { OnToken(token); });
    } catch (const std::runtime_error&) {
        engine::Log::Warning("travok: fir Token arrived with no main-thread queue; dropped");
    }
}

void FIRhelper::PushNotices::OnMessageReceived(const std::string& from, const std::string& data) {
    try {
        // The message is written to the log and has no other effect. Without a main-thread queue
        // it is dropped silently.
        MainThreadDispatcher::Instance().Enqueue(
            [from, data] { engine::Log::Debug("travok: fir Message from=" + from + " data=" + data); });
    } catch (const std::runtime_error&) {
    }
}

void FIRhelper::OnToken(const std::string& token) {
    engine::Log::Info("travok: fir Token: " + token);
    if (token.empty()) return;
    // The token is stored even without an instance, and Awake reads it back from PlayerPrefs.
    if (Instance) Instance->gcm_id = token;
    engine::PlayerPrefs::SetString(kKeyGcmId, token);
}

// Sends directly to the analytics service, past the waiting list and the custom analytics, and
// does so only while the stored flag is switched on.
void FIRhelper::logEvent4CheckErr(std::string_view eventName) {
    if (flagLog4CheckErr != kFlagLog4CheckErrOn) return;
    platform::services::Analytics::Current().LogEvent(eventName, {});
}

void FIRhelper::setUserProperty(const std::string& name, const std::string& value) {
    if (Instance && Instance->statusInitFir == 1) {
        platform::services::Analytics::Current().SetUserProperty(name, value);
        return;
    }
    // The value sits in the entry's second field, which InitFir looks at to tell a user property
    // from an event.
    listWaitLog.push_back({name, value, {}});
}

// Refills the per-tier values that checkGroupTier picks from. ValueDailyAdRevenew is not changed
// here, so a new group takes effect at the next checkGroupTier call.
void FIRhelper::parThresholdTroas(const std::string& text) {
    if (ParseThresholds(text, TroasTier)) engine::Log::Info("travok: fir parThresholdGroup data=" + text);
}

void FIRhelper::parThresholdTop(const std::string& text) {
    if (ParseThresholds(text, AdTopThreshold)) engine::Log::Info("travok: fir parThresholdTop data=" + text);
}

std::string FIRhelper::getAdformatAdmob(int adType) {
    // The position in the table is the ad type number, so entries must not be reordered. Types 3
    // and 9 share the name "native_full". A number outside 0 to 12 is reported as, for example,
    // "unknow_13".
    static constexpr std::array<const char*, 13> kNames = {
        "banner",        "banner_collapse", "banner_rect",  "native_full", "interstitial",
        "rewarded",      "native_collapse", "openad",       "native_rect", "native_full",
        "native_banner", "rewarded_interstitial", "native_custome"};
    if (adType >= 0 && adType < static_cast<int>(kNames.size())) return kNames[static_cast<std::size_t>(adType)];
    return engine::Format("unknow_{0}", adType);
}

std::string FIRhelper::getAdsourceAdmob(std::string_view network) { return ShortSource(network, false); }
std::string FIRhelper::getAdsourceMax(std::string_view network) { return ShortSource(network, true); }
std::string FIRhelper::getAdsourceIron(std::string_view network) { return ShortSource(network, true); }

// Adds a revenue to the stored bucket of its network and returns the sum over the four buckets
// with it included. Below the threshold just the bucket of this type is saved. An unknown type is
// counted in the returned total but not stored.
double FIRhelper::addRevenueBucket(int type, double revenue) {
    using engine::PlayerPrefs;
    double admob = PlayerPrefs::GetFloat(kKeyPaidAdmob, 0.0f);
    // A stored amount of 1 or more is taken as not yet divided and is scaled here: 5,000,000 with
    // a divisor of 1,000,000,000 becomes 0.005.
    if (admob >= 1.0) admob /= static_cast<double>(AdmobRevenewDivide);
    const double fb = PlayerPrefs::GetFloat(kKeyPaidFb, 0.0f);
    const double max = PlayerPrefs::GetFloat(kKeyPaidMax, 0.0f);
    const double iron = PlayerPrefs::GetFloat(kKeyPaidIron, 0.0f);
    const double total = admob + revenue + fb + max + iron;
    if (total >= ValueDailyAdRevenew) {
        // Reaching the threshold empties the four buckets, so counting starts again from zero. The
        // returned total still holds the full amount, by which reportImpression recognises that
        // the threshold was reached.
        for (const char* key : {kKeyPaidAdmob, kKeyPaidFb, kKeyPaidMax, kKeyPaidIron}) PlayerPrefs::SetFloat(key, 0.0f);
        return total;
    }
    switch (type) {
    case kBucketAdmob: PlayerPrefs::SetFloat(kKeyPaidAdmob, static_cast<float>(admob + revenue)); break;
    case kBucketFb: PlayerPrefs::SetFloat(kKeyPaidFb, static_cast<float>(fb + revenue)); break;
    case kBucketMax: PlayerPrefs::SetFloat(kKeyPaidMax, static_cast<float>(max + revenue)); break;
    case kBucketIron: PlayerPrefs::SetFloat(kKeyPaidIron, static_cast<float>(iron + revenue)); break;
    default: break;
    }
    return total;
}

void FIRhelper::checkTopThreshold(float previous, float current) {
    for (std::size_t k = 0; k < AdTopThreshold.size(); ++k) {
        const float threshold = AdTopThreshold[k];
        // A threshold fires on the step that crosses it: with 0.2, a move from 0.18 to 0.25
        // reports it, and a later move from 0.25 to 0.3 does not. A large step may cross several,
        // and each is reported.
        if (!(previous < threshold && threshold <= current)) continue;
        logEvent(kTopEventNames[k], ValueParams(static_cast<double>(threshold)));
        AppsFlyerHelperScript::logEvent(kTopEventNames[k]);
    }
}

// Last step of the paid-ad reports. The bucket must come from addRevenueBucket under the same
// ValueDailyAdRevenew, because the test is repeated here to decide on the daily revenue events.
void FIRhelper::reportImpression(const AnalyticsParams& params, double bucket, float newValue) {
    logEvent("ad_impression", params);
    if (bucket >= ValueDailyAdRevenew) {
        logEvent("Daily_Ads_Revenue", ValueParams(bucket));
        // IdxTier counts from 0 and the event names from 1, so tier 0 reports
        // "Daily_Ads_Revenue_1".
        logEvent(engine::Format("Daily_Ads_Revenue_{0}", IdxTier + 1), ValueParams(bucket));
    }
    const float previous = engine::PlayerPrefs::GetFloat(kKeyLtvTop, 0.0f);
    // A running sum of reported revenue, separate from the buckets and not reset when they are.
    // Its values before and after this impression are what the top thresholds are compared with.
    engine::PlayerPrefs::SetFloat(kKeyLtvTop, previous + newValue);
    checkTopThreshold(previous, previous + newValue);
}

void FIRhelper::logEventAdsPaidAdmob(const std::string& placement, const std::string& adformat,
                                     const std::string& adSource, const std::string& adunitId, std::int64_t vaMicros,
                                     std::int64_t originVaM, const std::string& currencyCode) {
    engine::Log::Debug(engine::Format("travok: fir logEventAdsPaidAdmob pl={0} fm={1} src={2} unit={3} va={4} "
                                      "origin={5} cur={6} per={7}",
                                      placement, adformat, adSource, adunitId, vaMicros, originVaM, currencyCode,
                                      perPostAdVa));
    // Multiplying before the integer division keeps the precision: 12,345 at 80 percent gives
    // 987,600 / 100 = 9,876. Dividing first would give 123 * 80 = 9,840.
    const std::int64_t reported = (vaMicros * perPostAdVa) / 100;
    const double revenue = static_cast<double>(reported) / static_cast<double>(AdmobRevenewDivide);
    // The flag governs the AppsFlyer report alone; the bucket and the impression event below
    // follow in either case.
    if (isLogAdmobRevenueAppsFlyer == 1)
        AttributeRevenue(placement, platform::services::MediationNetwork::GoogleAdMob, adSource, adformat, adunitId,
                         "", revenue, currencyCode);
    else
        engine::Log::Info("travok: fir logEventAdsPaidAdmob not post to AF");
    const double bucket = addRevenueBucket(kBucketAdmob, revenue);
    reportImpression(ImpressionParams("admob", adformat, adSource, adunitId, revenue, currencyCode), bucket,
                     static_cast<float>(reported) / static_cast<float>(AdmobRevenewDivide));
}

void FIRhelper::logEventAdsPaidFb(const std::string& placement, const std::string& adformat,
                                  const std::string& adunitId, double revenue) {
    const std::string format = engine::ToLowerInvariant(adformat);
    // The percentage is applied once here, and the attribution, the bucket and the event share the
    // result. At 80 percent a revenue of 0.05 is reported as 0.04.
    const double reported = perPostAdVa * revenue / 100.0;
    AttributeRevenue(placement, platform::services::MediationNetwork::Custom, "facebook", format, adunitId, "",
                     reported, "USD");
    const double bucket = addRevenueBucket(kBucketFb, reported);
    reportImpression(ImpressionParams("facebook", format, "facebook", adunitId, reported, "USD"), bucket,
                     static_cast<float>(reported));
}

void FIRhelper::logEventAdsPaidMax(const std::string& placement, const std::string& adformat,
                                   const std::string& adSource, const std::string& adunitId, double revenue,
                                   const std::string& adUnitIdentifier, const std::string& countrycode) {
    engine::Log::Debug("travok: fir logEventAdsPaidMax unit=" + adUnitIdentifier);
    const std::string format = engine::ToLowerInvariant(adformat);
    const double reported = perPostAdVa * revenue / 100.0;
    AttributeRevenue(placement, platform::services::MediationNetwork::ApplovinMax, adSource, format, adunitId,
                     countrycode, reported, "USD");
    const std::string source = engine::ToLowerInvariant(adSource);
    // When this flag is on, revenue that mediation earned through a Google source is also
    // attributed under the AdMob network, in addition to the report above. The bucket and the
    // impression event still count it once.
    if (isLogAdmobRevenueAppsFlyerinMe == 1 &&
        (source.find("google") != std::string::npos || source.find("admob") != std::string::npos))
        AttributeRevenue(placement, platform::services::MediationNetwork::GoogleAdMob, adSource, format, adunitId,
                         countrycode, reported, "USD");
    const double bucket = addRevenueBucket(kBucketMax, reported);
    reportImpression(ImpressionParams("AppLovin", format, adSource, adunitId, reported, "USD"), bucket,
                     static_cast<float>(reported));
}

void FIRhelper::logEventAdsPaidIron(const std::string& placement, const std::string& adformat,
                                    const std::string& adSource, const std::string& adunitId, double revenue,
                                    const std::string& countrycode) {
    // Same steps as the MAX report, except that the ad format is passed on in the spelling it came
    // in.
    const double reported = perPostAdVa * revenue / 100.0;
    AttributeRevenue(placement, platform::services::MediationNetwork::IronSource, adSource, adformat, adunitId,
                     countrycode, reported, "USD");
    const std::string source = engine::ToLowerInvariant(adSource);
    if (isLogAdmobRevenueAppsFlyerinMe == 1 &&
        (source.find("google") != std::string::npos || source.find("admob") != std::string::npos))
        AttributeRevenue(placement, platform::services::MediationNetwork::GoogleAdMob, adSource, adformat, adunitId,
                         countrycode, reported, "USD");
    const double bucket = addRevenueBucket(kBucketIron, reported);
    reportImpression(ImpressionParams("ironSource", adformat, adSource, adunitId, reported, "USD"), bucket,
                     static_cast<float>(reported));
}

void FIRhelper::logEvent(std::string_view eventName) { logEvent(eventName, AnalyticsParams{}); }

// Sends an event now or, before InitFir has run, puts it in listWaitLog with a copy of its
// parameters for the replay there.
void FIRhelper::logEvent(std::string_view eventName, const AnalyticsParams& params) {
    if (Instance && Instance->statusInitFir == 1) {
        platform::services::Analytics::Current().LogEvent(eventName, ToParameters(params));
        engine::Log::Debug(std::string("travok: fir log event=").append(eventName));
    } else {
        listWaitLog.push_back({std::string(eventName), "", params});
        engine::Log::Debug(std::string("travok: fir memlog=").append(eventName));
    }
    // The custom analytics gets the event at once on both paths. The replay in InitFir therefore
    // leaves it out, or it would receive queued events twice.
    platform::services::CustomAnalytics::Current().CustomEvent(eventName, params);
}

// Places the player's country in a tier by searching for its upper-case code in the group texts.
// The first group is tested first, and a code found in neither gets the last tier. IdxTier is
// updated in any case, since the daily revenue event is named after it.
void FIRhelper::checkGroupTier(std::string_view countryCode) {
    const std::string code = engine::ToUpperInvariant(countryCode);
    if (GroupTier1Code.find(code) != std::string::npos)
        IdxTier = 0;
    else if (GroupTier2Code.find(code) != std::string::npos)
        IdxTier = 1;
    else
        IdxTier = 2;

    // A threshold of 1 or more stored from the remote settings takes precedence over the tier's
    // value.
    if (engine::PlayerPrefs::GetInt(kKeyThresholdTroas, 0) < 1) {
        ValueDailyAdRevenew = TroasTier[static_cast<std::size_t>(IdxTier)];
        engine::Log::Info(engine::Format("travok: fir check troas get from group IdxTroasTier={0} countrycode={1}",
                                         IdxTier, code));
    } else {
        engine::Log::Info(engine::Format(
            "travok: fir check troas has va from remote IdxTroasTier={0} countrycode={1}", IdxTier, code));
    }
}

// Downloads a new shop catalogue when a link is stored that has not been handled yet. The stored
// text is a mark of fixed length followed by the address. The done mark is written after the
// catalogue has been saved, so a failure at any earlier step leaves the link to be tried again at
// a later call.
void FIRhelper::getListSkuApp() {
    const std::string link = engine::PlayerPrefs::GetString(kKeyLinkInapp, "");
    if (link.size() < kShortestLinkInapp || link.rfind(kLinkInappDoneMark, 0) == 0) return;
    const std::string url = link.substr(kLinkInappMarkLength);
    const std::string downloaded = DownLoadUtil::pathCache() + "/" + kCatalogueDownloadName;
    // The lambda captures copies of both strings because the download may finish after this method
    // has returned.
    DownLoadUtil::downloadText(url, downloaded, [url, downloaded](int state) {
        if (state != 1) {
            engine::Log::Info("travok: fir getListSkuApp download failed " + url);
            return;
        }
        // The size limit is applied on reading. If the file cannot be read, the text stays empty
        // and goes to the parser like any other content.
        const auto bytes = engine::ReadFile(downloaded, InappHelper::kMaxFileBytes);
        std::error_code ec;
        // The temporary file is removed before its content is judged, so that a rejected download
        // does not stay in the cache. The error code form keeps a failed removal from throwing.
        std::filesystem::remove(downloaded, ec);
        const std::string text = bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
        // Parsed only as a check: the map is discarded and the raw text is saved. A catalogue
        // without a "default" entry is refused.
        std::map<std::string, InappCountryOb> all;
        if (!InappUtil::parserDataSkus(text, all) || !all.contains("default")) {
            // The store keeps the catalogue it has.
            engine::Log::Error("travok: fir getListSkuApp the downloaded catalogue is unusable " + url);
            return;
        }
        const std::string folder = engine::Application::persistentDataPath() + "/files/";
        // The result is not tested here; the write below tells whether the catalogue could be
        // stored.
        std::filesystem::create_directories(folder, ec);
        const std::string target = engine::Application::persistentDataPath() + InappHelper::kCatalogueFile;
        // The atomic write means that an interrupted save does not leave a half-written catalogue
        // in place of the old one.
        if (!engine::WriteFileAtomic(target, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()})) {
            engine::Log::Error("travok: fir getListSkuApp cannot write " + target);
            return;
        }
        engine::PlayerPrefs::SetString(kKeyLinkInapp, std::string(kLinkInappDoneMark) + url);
    });
}

} // namespace zentrik::sdk
