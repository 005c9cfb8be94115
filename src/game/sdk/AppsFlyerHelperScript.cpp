/*
 * Connects the attribution client to the game. Awake fills the alias table, Start sets up the
 * client and starts it after a delay, and the client then reports back through the on... methods.
 * A successful notice is the main path: its values go to SDKManager and the preferences, are
 * compared with the earlier ones, and are then announced to AdsHelper and the OnConversionDataDone
 * listeners. checkSameSource reads the media source stored there, so its answer depends on that
 * path having run or on a value SDKManager already holds. The log methods only build parameters
 * and send them on.
 */
#include "sdk/AppsFlyerHelperScript.h"

#include <algorithm>
#include <charconv>

#include "ads/AdsHelper.h"
#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "online/LogEventApi.h"
#include "platform/services/AnalyticsParams.h"
#include "sdk/FIRhelper.h"
#include "sdk/PlayerPrefsBase.h"
#include "sdk/SDKManager.h"

namespace zentrik::sdk {

namespace {

using platform::services::Attribution;
using platform::services::MediationNetwork;

// Keeps empty pieces and returns at least one: "a,,b" gives "a", "" and "b", and an empty text
// gives one empty piece. Callers can therefore read element 0 unchecked.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// The whole text as an integer; -1 when it is missing or unreadable.
int IntOrMinusOne(const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text left over after the number counts as unreadable, so "12a" gives -1, as does a number
    // too large for int.
    return ec == std::errc() && end == text.data() + text.size() && !text.empty() ? value : -1;
}

// Whether the level-achieved rules pick the level: the first entry whose
// range holds the level decides.
bool LevelMatches(int level, const std::string& rules) {
    // With "10-50:5", levels 10 and 50 match as bounds, 15 matches because 15 % 5 is 0, and 12
    // does not. The step divides the level itself, not its distance from the start. With "21:-1",
    // every level from 21 up matches.
    for (const std::string& entry : Split(rules, ',')) {
        const std::vector<std::string> rangeAndStep = Split(entry, ':');
        if (rangeAndStep.size() != 2) continue;
        const std::vector<std::string> range = Split(rangeAndStep[0], '-');
        const int start = IntOrMinusOne(range[0]);
        // An end below 1, whether absent, unreadable or 0, leaves the range open upwards.
        const int end = range.size() > 1 ? IntOrMinusOne(range[1]) : -1;
        if (start < 1 || start > level || (end >= 1 && level > end)) continue;
        // The bounds match before the step is read, so they count even with a step of 0.
        if (level == start || level == end) return true;
        const std::string& stepText = rangeAndStep[1];
        int step = 0;
        auto [last, ec] = std::from_chars(stepText.data(), stepText.data() + stepText.size(), step);
        // An unreadable step ends the search with no match; later entries are not tried.
        if (ec != std::errc() || last != stepText.data() + stepText.size() || stepText.empty()) return false;
        if (step == -1) return true;
        // Testing for 0 first keeps the remainder from dividing by zero.
        return step != 0 && level % step == 0;
    }
    return false;
}

} // namespace

void AppsFlyerHelperScript::Awake() {
    if (Instance) return;
    Instance = this;
    // The assignment replaces the whole table, so aliases added by mapNewMediaSource must come
    // after Awake. A second component returns above and keeps its own table empty.
    dicMediaSource = {{"gg", "googleadwords_int"}, {"tik1", "bytedanceglobal_int"}, {"min", "mintegral_int"},
                      {"ret", "restricted"},       {"apl", "applovin_int"},         {"asa", "Apple Search Ads"},
                      {"fb", "Facebook Ads"},      {"mvis", "mobvista_int"},        {"uni", "unityads_int"},
                      {"tik2", "tiktokglobal_int"}, {"cpr", "af_cross_promotion"},  {"tap", "tapjoy_int"},
                      {"ir", "ironsource_int"}};
}

void AppsFlyerHelperScript::Start() {
    // A component that did not become Instance must not set up the shared client again.
    if (Instance.get() != this) return;
    Attribution& client = Attribution::Current();
    client.setIsDebug(isDebug);
    client.setHost("", kHostDomain);
    isGetData = false;
    // The client is given this object as its listener only when conversion data is wanted.
    // OnDestroy takes it out again, so the client is not left calling a destroyed component.
    client.initSDK(devKey, appID, getConversionData ? this : nullptr);
    isStartAf = false;
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    // Without an engine nothing is scheduled: the client is set up but stays unstarted until
    // something calls checkStartAF.
    if (!engine) return;
    engine::Ref<AppsFlyerHelperScript> self(this);
    engine->DelayedCall(
        kStartDelaySeconds, [self] {
            // The component may be destroyed during the delay, so the reference is tested before
            // use.
            if (self) self->checkStartAF();
        },
        true, self);
}

void AppsFlyerHelperScript::OnDestroy() { Attribution::Current().removeListener(this); }

void AppsFlyerHelperScript::checkStartAF() {
    if (isStartAf) {
        engine::Log::Info("travok: AF checkStartAF is started");
        return;
    }
    engine::Log::Info("travok: AF checkStartAF start");
    // Set before the client starts, so any further call only logs.
    isStartAf = true;
    Attribution::Current().startSDK();
}

void AppsFlyerHelperScript::onConversionDataSuccess(const std::string& conversionData) {
    // This exit and the one for a notice without values leave isGetData as it was and raise no
    // event.
    if (conversionData.empty()) return;
    const Attribution::ValueList members = Attribution::Current().CallbackStringToDictionary(conversionData);
    if (members.empty()) {
        engine::Log::Warning("travok: AF conversion data holds no values; ignored");
        return;
    }
    PlayerPrefsBase& prefs = PlayerPrefsBase::Instance();
    // The old values must be read before the loop below overwrites them, or no change could be
    // detected.
    const std::string previousSource = prefs.getString(kKeyMediaSource, kPreviousDefault);
    const std::string previousCampain = prefs.getString(kKeyMediaCampain, kPreviousDefault);
    SDKManager* sdk = SDKManager::Instance.get();

    std::string logText;
    for (const auto& [key, value] : members) {
        if (key.empty()) continue;
        const std::string lower = engine::ToLowerInvariant(value);
        // Writes the value to SDKManager when there is one, and to the preferences either way, so
        // it is kept even without a manager.
        auto keep = [&](std::string SDKManager::*field, const char* prefKey) {
            if (sdk) sdk->*field = lower;
            prefs.setString(prefKey, lower);
        };
        // Keys outside this chain are not stored; they appear only in the log text.
        if (key == "media_source") keep(&SDKManager::mediaSource, kKeyMediaSource);
        else if (key == "campaign") keep(&SDKManager::mediaCampain, kKeyMediaCampain);
        else if (key == "af_adset") keep(&SDKManager::afAdset, kKeyAdset);
        else if (key == "af_ad") keep(&SDKManager::afAd, kKeyAd);
        else if (key == "af_ad_id") keep(&SDKManager::afAdId, kKeyAdId);
        if (isLogCon > 0) {
            engine::Log::Info(engine::Format("travok: AF data conversion key={0}, value={1}", key, value));
            logText += (logText.empty() ? "{\"" : ",\"") + key + " \":\"" + value + "\"";
        }
    }

    // Without a manager the values come back from the preferences the loop has just written. If
    // the notice lacked a key, its earlier value is still there and counts as unchanged.
    const std::string mediaSource = sdk ? sdk->mediaSource : prefs.getString(kKeyMediaSource, kPreviousDefault);
    const std::string mediaCampain = sdk ? sdk->mediaCampain : prefs.getString(kKeyMediaCampain, kPreviousDefault);
    // Must follow the loop, since checkSameSource looks at the new media source. It also answers
    // false when there is no SDKManager, and the status is then set to 0 too.
    if (AdsHelper* ads = AdsHelper::Instance.get(); ads && !checkSameSource("ir")) ads->statusLogicIron = 0;
    if (isLogCon > 0) {
        Myapi::LogEventApi::Instance().LogEvent(Myapi::MyEventLog::AdsMaxConversionData, logText + "}", true);
        --isLogCon;
    }
    bool changed = false;
    // Texts of three characters or fewer are not reported. A change from "UnKnown" to
    // "googleadwords_int" logs "af_source_googleadwords_int"; a source such as "facebook ads" has
    // its space turned into an underscore. With the 25-character cut, the name is at most 35
    // characters long.
    if (previousSource != mediaSource && mediaSource.size() > 3) {
        std::string name = mediaSource;
        std::replace(name.begin(), name.end(), ' ', '_');
        FIRhelper::logEvent("af_source_" + name.substr(0, kEventTextLength));
        engine::Log::Info("travok: AF Rcv new mediaSource=" + mediaSource);
        changed = true;
    }
    if (previousCampain != mediaCampain && mediaCampain.size() > 3) {
        FIRhelper::logEvent("af_cam_" + mediaCampain.substr(0, kEventTextLength));
        engine::Log::Info("travok: AF Rcv new meiaCampain=" + mediaCampain);
        changed = true;
    }
    // Set before AdsHelper and the listeners are called, so they already see the data as received.
    isGetData = true;
    // Called on every notice with values; the flag says whether the source or the campaign was
    // reported as new.
    if (AdsHelper* ads = AdsHelper::Instance.get()) ads->checkCampain(changed);
    engine::Log::Info("travok: AF mediaSource=" + mediaSource + ", meiaCampain=" + mediaCampain);
    OnConversionDataDone.Raise(true, conversionData);
}

void AppsFlyerHelperScript::onConversionDataFail(const std::string& error) {
    Attribution::Current().AFLog("didReceiveConversionDataWithError", error);
    OnConversionDataDone.Raise(false, error);
}

void AppsFlyerHelperScript::onAppOpenAttribution(const std::string& attributionData) {
    Attribution::Current().AFLog("onAppOpenAttribution", attributionData);
}

void AppsFlyerHelperScript::onAppOpenAttributionFailure(const std::string& error) {
    Attribution::Current().AFLog("onAppOpenAttributionFailure", error);
}

bool AppsFlyerHelperScript::checkSameSource(const std::string& alias) const {
    const SDKManager* sdk = SDKManager::Instance.get();
    if (alias.empty() || !sdk) return false;
    for (const auto& [key, source] : dicMediaSource) {
        if (key != alias) continue;
        // Only the end is compared, so "ironsource_int" with any text before it still matches
        // "ir". An empty name would match every source, which is why mapNewMediaSource refuses
        // empty pieces.
        return sdk->mediaSource.ends_with(source);
    }
    return false;
}

void AppsFlyerHelperScript::mapNewMediaSource(const std::string& text) {
    // "fb,new_name;xx,other_int" replaces the name of "fb" in its place and appends "xx" at the
    // end. A trailing semicolon gives one empty part, which is skipped, as is "a,b,c".
    for (const std::string& part : Split(text, ';')) {
        const std::vector<std::string> pieces = Split(part, ',');
        if (pieces.size() != 2 || pieces[0].empty() || pieces[1].empty()) continue;
        auto found = std::find_if(dicMediaSource.begin(), dicMediaSource.end(),
                                  [&](const auto& entry) { return entry.first == pieces[0]; });
        if (found != dicMediaSource.end())
            found->second = pieces[1];
        else
            dicMediaSource.emplace_back(pieces[0], pieces[1]);
    }
}

void AppsFlyerHelperScript::logPurchase(const std::string& sku, const std::string& value, const std::string& currency) {
    engine::Log::Debug("AF logPurchase=" + sku + "-va=" + value);
    Attribution::Current().SendEvent("af_purchase",
                                     {{"af_content_id", sku}, {"af_currency", currency}, {"af_revenue", value}});
}

void AppsFlyerHelperScript::logEvent(const std::string& name, const Attribution::TextMap& values) {
    Attribution::Current().SendEvent(name, values);
}

void AppsFlyerHelperScript::logAdRevenue(const std::string& placement, MediationNetwork mediation,
                                         const std::string& adSource, const std::string& adformat,
                                         const std::string& adunitId, const std::string& countrycode, double revenue,
                                         const std::string& currency) {
    // The country is added only when known, so the event carries no empty entry for it.
    Attribution::TextMap extra = {{"placement", placement}, {"ad_type", adformat}, {"ad_unit", adunitId}};
    if (!countrycode.empty()) extra["country"] = countrycode;
    // The networks listed here keep their value; the default branch rewrites the rest before the
    // revenue is sent.
    switch (mediation) {
    case MediationNetwork::IronSource:
    case MediationNetwork::ApplovinMax:
    case MediationNetwork::Custom:
    case MediationNetwork::DirectMonetization: break;
    default: mediation = MediationNetwork::GoogleAdMob;
    }
    Attribution::Current().logAdRevenue({adSource, mediation, currency, revenue}, extra);
}

void AppsFlyerHelperScript::logLevelAchieve(int level, const std::string& rules) {
    const Attribution::TextMap values = {{"af_level", std::to_string(level)}};
    Attribution::Current().SendEvent("af_level_achieved", values);
    // The general event has already gone out, so the rules decide only about the second one.
    if (!LevelMatches(level, rules)) return;
    char name[32];
    // Level 7 gives "Level_success_0007"; a level above 9999 simply takes more digits. The longest
    // int needs 26 bytes with the terminator, so the buffer holds any level.
    std::snprintf(name, sizeof name, "Level_success_%04d", level);
    Attribution::Current().SendEvent(name, values);
}

} // namespace zentrik::sdk
