// The ad keys of an activated remote configuration (FIRhelper::parseAdKeys):
// the region documents into the live ad configuration (or into records that
// wait for the install's campaign), the default ad-unit ids of the networks,
// the placement entries, the myTarget and Yandex ad units, the A/B key list,
// and then one rebuild of the ad facade's lists when anything reached it.
//
// A value that cannot be read as its key needs ends the ad keys with one
// "travok: fir ex=" line; what was written before stays, and the game keys
// that follow are read all the same.

#include "sdk/FIRhelper.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "ad_networks/AdsAFbMy.h"
#include "ad_networks/AdsAdmobMy.h"
#include "ad_networks/AdsAdmobMyLow.h"
#include "ads/billboards/GoogleHelper.h"
#include "ads/AdsConfigText.h"
#include "ads/AdsHelper.h"
#include "ads/ObjectAdsCf.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "engine/text/JsonParse.h"
#include "engine/text/Utf.h"
#include "sdk/AppsFlyerHelperScript.h"
#include "sdk/GameHelper.h"
#include "sdk/LogEventManager.h"
#include "sdk/SDKManager.h"

namespace zentrik::sdk {

namespace {

using engine::PlayerPrefs;
using nlohmann::ordered_json;
using Cf = ObjectAdsCf;

constexpr std::int64_t kAdKeyMsPerSecond = 1000;
constexpr const char* kAdKeyDefaultRegion = "default";

// A remote ad value that cannot be read as its key needs.
class AdKeyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Ends the reading by exception, with the key put in front of the reason, so the one log line in
// parseAdKeys names the offending key. Being noreturn, it lets callers such as AdKeyInt end a
// branch with it and return nothing.
[[noreturn]] void AdKeyFail(std::string_view key, std::string_view what) {
    throw AdKeyError(std::string(key) + " " + std::string(what));
}

// Narrows a number to 32 bits or fails; both bounds are themselves accepted. The value must not be
// NaN: both comparisons would be false and the cast would be undefined, which is why AdKeyInt
// tests for a finite number before it calls here.
std::int32_t AdKeyInRange(std::string_view key, long double value) {
    if (value < static_cast<long double>(std::numeric_limits<std::int32_t>::min()) ||
        value > static_cast<long double>(std::numeric_limits<std::int32_t>::max()))
        AdKeyFail(key, "is a number beyond 32 bits");
    return static_cast<std::int32_t>(value);
}

// A 32-bit integer: whole numbers, fractions rounded to the nearest (halves to
// even), decimal text, true 1, false and null 0. Anything else, or a number
// outside 32 bits, does not read.
std::int32_t AdKeyInt(std::string_view key, const ordered_json& value) {
    switch (value.type()) {
    // A null sets the field to 0, which differs from a missing key: AdKeyApplyRules skips a
    // missing key and the field keeps its value.
    case ordered_json::value_t::null: return 0;
    case ordered_json::value_t::boolean: return value.get<bool>() ? 1 : 0;
    case ordered_json::value_t::number_integer:
        return AdKeyInRange(key, static_cast<long double>(value.get<std::int64_t>()));
    case ordered_json::value_t::number_unsigned:
        // Unsigned values are read as 64-bit unsigned, since reading one above the signed 64-bit
        // range as signed would turn it negative and could slip past the range check.
        return AdKeyInRange(key, static_cast<long double>(value.get<std::uint64_t>()));
    case ordered_json::value_t::number_float: {
        // With the default rounding mode 1.5 becomes 2, 2.5 becomes 2 and 3.5 becomes 4.
        const double rounded = std::nearbyint(value.get<double>());
        if (!std::isfinite(rounded)) AdKeyFail(key, "is not a finite number");
        return AdKeyInRange(key, static_cast<long double>(rounded));
    }
    case ordered_json::value_t::string: {
        const auto read = ParseInt(value.get_ref<const std::string&>());
        if (!read) AdKeyFail(key, "is not a decimal 32-bit number: " + value.get<std::string>());
        return *read;
    }
    // Arrays and objects end here.
    default: AdKeyFail(key, "is not a number");
    }
}

// Seconds in the document, milliseconds in the configuration.
std::int32_t AdKeyMs(std::string_view key, const ordered_json& value) {
    // The cast comes before the multiplication, so the product cannot overflow an integer and the
    // range check sees its true size. 2147483 seconds still fit as 2147483000 ms, while 2147484
    // seconds fail. Fractions are rounded as seconds first: 1.5 gives 2000 ms, not 1500.
    return AdKeyInRange(key, static_cast<long double>(AdKeyInt(key, value)) * kAdKeyMsPerSecond);
}

// A text; a JSON null is an empty text.
std::string AdKeyText(std::string_view key, const ordered_json& value) {
    if (value.is_null()) return {};
    // Numbers and booleans are refused here and not turned into text, unlike AdKeyInt, which does
    // read decimal text as a number.
    if (!value.is_string()) AdKeyFail(key, "is not a text");
    return value.get<std::string>();
}

// Returns the very object it was given, not a copy, so callers can iterate the result directly as
// long as the parsed document lives.
const ordered_json& AdKeyObject(std::string_view key, const ordered_json& value) {
    if (!value.is_object()) AdKeyFail(key, "is not an object");
    return value;
}

// Parses a whole remote value and demands an object at its root. The caller must keep the returned
// document in a local variable, because the entries and rules that follow work on references into
// it.
ordered_json AdKeyDocument(std::string_view key, const std::string& text) {
    ordered_json document = engine::ParseJsonOrThrow<ordered_json>(text);
    AdKeyObject(key, document);
    return document;
}

// One entry of a region document being applied.
struct AdKeyEntry {
    // Either the facade's live configuration or a waiting copy made for one entry; the field rules
    // write here without knowing which.
    ObjectAdsCf& cf;
    // The entry applies to the live configuration / is the "default" entry.
    bool live = false;
    // Guards the process-wide revenue switches, which country and campaign entries must not
    // change.
    bool isDefault = false;
    // For the few rules whose setting lives in the facade or its adapters and not in the
    // configuration object.
    AdsHelper& facade;
    const AppsFlyerHelperScript& attribution;
};

// Ties one JSON key to the action that reads its value and stores it. The action also gets the
// key, so its errors can name it.
struct AdKeyRule {
    const char* key;
    std::function<void(AdKeyEntry&, const char*, const ordered_json&)> apply;
};

// Builds a rule that writes one integer field through a member pointer. The value is converted
// before the assignment, so one that does not read leaves the field as it was.
AdKeyRule AdKeyIntRule(const char* key, int Cf::*field) {
    return {key, [field](AdKeyEntry& e, const char* k, const ordered_json& v) { e.cf.*field = AdKeyInt(k, v); }};
}

// As the integer rule, for fields kept in milliseconds; picking the plain integer rule for such a
// key would store a value a thousand times too small.
AdKeyRule AdKeyMsRule(const char* key, int Cf::*field) {
    return {key, [field](AdKeyEntry& e, const char* k, const ordered_json& v) { e.cf.*field = AdKeyMs(k, v); }};
}

// A text field and the parse that turns it into its lists.
AdKeyRule AdKeyTextRule(const char* key, std::string Cf::*field, void (Cf::*parse)(std::string_view)) {
    // The text is stored first and the parse then reads it from the field, so text and lists stay
    // in step. An empty text, or a null, is parsed too and not skipped.
    return {key, [field, parse](AdKeyEntry& e, const char* k, const ordered_json& v) {
                e.cf.*field = AdKeyText(k, v);
                (e.cf.*parse)(e.cf.*field);
            }};
}

// One parser serves two interval texts, and isFull tells it which one it has: false for
// "interval_showcl", true for "interval_showfull".
AdKeyRule AdKeyIntervalRule(const char* key, std::string Cf::*field, bool isFull) {
    return {key, [field, isFull](AdKeyEntry& e, const char* k, const ordered_json& v) {
                e.cf.*field = AdKeyText(k, v);
                e.cf.parserIntervalnumoverShow(e.cf.*field, isFull);
            }};
}

// A switch of the revenue reporting, kept in a preference: only from the
// "default" entry.
AdKeyRule AdKeyRevenueRule(const char* key, int& target) {
    // The target is captured by reference, which holds because the callers pass static members
    // that outlive the static rule table. The key doubles as the preference name.
    return {key, [key, &target](AdKeyEntry& e, const char* k, const ordered_json& v) {
                // Tested before the value is read, so an unreadable value in a country or campaign
                // entry is ignored and does not end the ad keys.
                if (!e.isDefault) return;
                target = AdKeyInt(k, v);
                PlayerPrefs::SetInt(key, target);
            }};
}

// The ad keys of one entry of the first region document, in the order they apply.
const std::vector<AdKeyRule>& AdKeyRegion1Rules() {
    // Built once, at the first call. The order of this table, not the order of keys in the
    // document, decides which key is applied first, and so also which ones are already in place
    // when a later key turns out unreadable.
    static const std::vector<AdKeyRule> rules{
        AdKeyIntRule("maskAdsStatus", &Cf::maskAdsStatus),
        AdKeyIntRule("bnReload", &Cf::timeReloadBanner),
        AdKeyIntRule("bnChangeCl", &Cf::timeChangeCl2Banner),
        AdKeyIntRule("bnAutoReload", &Cf::timeAutoReloadBanner),
        AdKeyIntRule("bnclAutoReload", &Cf::timeAutoReloadBannerCl),
        AdKeyIntRule("bnclTypeAutoReload", &Cf::typeAutoReloadBannerCl),
        AdKeyIntRule("Sdk_version_show_banner", &Cf::verShowBanner),
        AdKeyTextRule("step_show_banner", &Cf::stepShowBanner, &Cf::parSerStepBN),
        AdKeyIntRule("bn_session_start", &Cf::bnSessionShow),
        AdKeyIntRule("bn_time_start", &Cf::bnTimeStartShow),
        AdKeyIntervalRule("interval_showcl", &Cf::clIntervalnumover, false),
        {"step_show_native",
         [](AdKeyEntry& e, const char* k, const ordered_json& v) { e.cf.parSerStepNative(AdKeyText(k, v)); }},
        AdKeyIntRule("fullTotalOfday", &Cf::fullTotalOfday),
        AdKeyIntRule("fullLevelStart", &Cf::fullLevelStart),
        AdKeyIntRule("fullSessionStart", &Cf::fullSessionStart),
        AdKeyIntRule("fullTimeStart", &Cf::fullTimeStart),
        AdKeyIntRule("fullFlagFor2vscl", &Cf::fullFlagFor2vscl),
        AdKeyIntRule("fullNtIsIc", &Cf::fullNtIsIc),
        AdKeyIntRule("defaultFullNumover", &Cf::fullDefaultNumover),
        AdKeyIntRule("fullShowPlaying", &Cf::fullShowPlaying),
        AdKeyTextRule("fullExcluseRun", &Cf::excluseFullrunning, &Cf::parSerExcluseFull),
        AdKeyMsRule("fullDeltatime", &Cf::fullDeltatime),
        AdKeyMsRule("fullImgDeltatime", &Cf::fullImgDeltatime),
        AdKeyIntRule("loadMaxLow", &Cf::isLoadMaxLow),
        AdKeyIntervalRule("interval_showfull", &Cf::fullIntervalnumover, true),
        AdKeyTextRule("steplevel_showfull", &Cf::fullStepLevel, &Cf::parserFullStepLevelShow),
        AdKeyTextRule("step_show_full", &Cf::stepShowFull, &Cf::parSerStepFull),
        AdKeyTextRule("logic_fullrw", &Cf::cfFullRw, &Cf::parserFullRw),
        AdKeyIntRule("deltaLose", &Cf::fullDeltaLose),
        AdKeyMsRule("deltaTimeFullGift", &Cf::fullDeltaTime4Gift),
        {"cf_day_active",
         [](AdKeyEntry& e, const char* k, const ordered_json& v) {
             // A null goes to the parser as it is; any other value must be an object or the ad
             // keys end here.
             e.cf.parserDayActive(v.is_null() ? v : AdKeyObject(k, v));
         }},
        AdKeyIntRule("giftTotalOfday", &Cf::giftTotalOfday),
        AdKeyMsRule("giftDeltatime", &Cf::giftDeltatime),
        AdKeyTextRule("step_show_gift", &Cf::stepShowGift, &Cf::parSerStepGift),
        {"special_con",
         [](AdKeyEntry& e, const char* k, const ordered_json& v) {
             e.cf.parSerSpecial(v.is_null() ? v : AdKeyObject(k, v));
         }},
        AdKeyIntRule("cf_open_ad_typen", &Cf::OpenAdShowtype),
        AdKeyIntRule("cf_open_ad_showat", &Cf::OpenAdShowat),
        AdKeyIntRule("cf_open_ad_show_firstopen", &Cf::OpenAdIsShowFirstOpen),
        AdKeyIntRule("cf_open_ad_deltime", &Cf::OpenAdDelTimeOpen),
        AdKeyIntRule("cf_open_ad_timestart", &Cf::OpenAdTimeShowStart),
        AdKeyIntRule("cf_open_ad_level_show", &Cf::OpenadLvshow),
        AdKeyIntRule("cf_open_ad_wait_first", &Cf::OpenAdTimeWaitShowFirst),
        AdKeyIntRule("cf_open_ad_timebg", &Cf::OpenAdTimeBg),
        {"cf_open_newlogicn",
         [](AdKeyEntry& e, const char* k, const ordered_json& v) {
             // This setting belongs to the facade and a preference, so there is no per-entry copy
             // to write it to. An entry that is merely waiting for the campaign must leave it
             // alone.
             if (!e.live) return;
             const int value = AdKeyInt(k, v);
             PlayerPrefs::SetInt(AdsHelper::kKeyOpenNewLogic, value);
             e.facade.isNewlogFirtOpen = value;
         }},
        AdKeyIntRule("cf_type_myopenad", &Cf::typeMyopenAd),
        {"cf_logic_iron",
         [](AdKeyEntry& e, const char* k, const ordered_json& v) {
             if (!e.live) return;
             const int value = AdKeyInt(k, v);
             // The remote value counts only when the install's source matches "ir"; otherwise the
             // status is forced to 0. A remote 2 for an install of another source is therefore
             // kept as 0, and the preference below receives this outcome, not the remote number.
             e.facade.statusLogicIron = e.attribution.checkSameSource("ir") ? value : 0;
             PlayerPrefs::SetInt("mem_cf_login_iron", e.facade.statusLogicIron);
         }},
        AdKeyRevenueRule(FIRhelper::kKeyLogAdmobToAf, FIRhelper::isLogAdmobRevenueAppsFlyer),
        AdKeyRevenueRule(FIRhelper::kKeyLogAdmobToAfInMe, FIRhelper::isLogAdmobRevenueAppsFlyerinMe),
        {FIRhelper::kKeyAdmobDivide,
         [](AdKeyEntry& e, const char* k, const ordered_json& v) {
             // The divisor is shared by the whole process, so just the "default" entry may set it.
             if (!e.isDefault) return;
             const int value = AdKeyInt(k, v);
             PlayerPrefs::SetInt(FIRhelper::kKeyAdmobDivide, value);
             // A divisor of zero or less would make every AdMob revenue
             // infinite or negative: the built-in one stays.
             if (value > 0)
                 FIRhelper::AdmobRevenewDivide = value;
             else
                 engine::Log::Warning(engine::Format("travok: fir ad_va_divide={0} is no divisor; kept {1}", value,
                                                     FIRhelper::AdmobRevenewDivide));
         }},
    };
    return rules;
}

// The ad keys of one entry of the second region document (the second interstitial).
const std::vector<AdKeyRule>& AdKeyRegion2Rules() {
    // Uses the same rule type as the first document, but there is no test of live in these rules:
    // AdKeyRegion2 passes them nothing except the live configuration, so they may reach the
    // adapters directly.
    static const std::vector<AdKeyRule> rules{
        AdKeyIntRule("full2LevelStartn", &Cf::full2LevelStart),
        AdKeyIntRule("full2StartTime", &Cf::full2Starttime),
        AdKeyIntRule("full2SessionTime", &Cf::full2Sessiontime),
        AdKeyIntRule("full2CountFull", &Cf::full2CountFull),
        AdKeyMsRule("full2Deltatime", &Cf::full2Deltatime),
        AdKeyIntRule("full2TypeShow", &Cf::full2TypeShow),
        AdKeyIntRule("full2FlagVn", &Cf::full2Flag4VN),
        AdKeyIntRule("full2Numover", &Cf::full2Numover),
        AdKeyTextRule("full2Step", &Cf::full2StepShow, &Cf::parSerStepFull2),
        {"cf_ntfull_click",
         [](AdKeyEntry& e, const char* k, const ordered_json& v) {
             const std::string text = AdKeyText(k, v);
             PlayerPrefs::SetString("mem_cf_ntfull_lic", text);
             // The preference is written in either case; the running adapter gets the text as well
             // when it exists and is of this type. The cast gives null for a missing adapter,
             // which skips the call.
             if (auto* admob = dynamic_cast<AdsAdmobMy*>(e.facade.adsAdmobMy.get())) admob->setCfNtFull(text);
         }},
        {"cf_ntfbfull_click",
         [](AdKeyEntry& e, const char* k, const ordered_json& v) {
             const std::string text = AdKeyText(k, v);
             PlayerPrefs::SetString("mem_cf_ntfbfull_lic", text);
             if (auto* meta = dynamic_cast<AdsAFbMy*>(e.facade.adsFb.get())) meta->setCfNtFull(text);
         }},
        {"cf_nt_dayclick",
         [](AdKeyEntry& e, const char* k, const ordered_json& v) {
             const std::string text = AdKeyText(k, v);
             PlayerPrefs::SetString("mem_cf_nt_dayflic", text);
             if (auto* admob = dynamic_cast<AdsAdmobMy*>(e.facade.adsAdmobMy.get())) admob->setCfNtdayClick(text);
         }},
    };
    return rules;
}

// Applies the keys an entry has and leaves the fields of absent ones untouched, which is what lets
// a country entry list just its differences from the default. Keys without a rule are ignored. An
// unreadable value throws from the middle of the loop, with the earlier rules already applied.
void AdKeyApplyRules(const std::vector<AdKeyRule>& rules, AdKeyEntry& entry, const ordered_json& keys) {
    for (const AdKeyRule& rule : rules) {
        const auto found = keys.find(rule.key);
        if (found != keys.end()) rule.apply(entry, rule.key, *found);
    }
}

// What the ad keys of one activation share.
struct AdKeyRun {
    // The references must outlive the run; parseAdKeys creates it on its stack and uses it within
    // that one call.
    AdsHelper& facade;
    const AppsFlyerHelperScript& attribution;
    // The device's lower-case country code; empty when not known.
    std::string countryCode;
    // The install's campaign as the SDK manager keeps it.
    std::string campain;
    // Something reached the live configuration.
    bool changed = false;
    // The waiting entries that stand for the live configuration itself.
    std::vector<std::string> liveWaiting;

    // A region name of a country entry holds the device's code. An unknown
    // code matches no entry.
    bool IsCountry(const std::string& name) const {
        // A substring test, so one entry named "us,ca" serves both countries. It is
        // case-sensitive, so region names need lower-case codes. Without the empty check an
        // unknown country would match every name, because an empty text is found in any text.
        return !countryCode.empty() && name.find(countryCode) != std::string::npos;
    }
};

// The part of a campaign entry's name that matches the install's campaign:
// "prefix", "prefix_sub", "prefix_any" or "cany", each optionally followed
// by "_" and a media-source alias the install must come from.
std::optional<std::string> AdKeyCampainMatch(const AdKeyRun& run, const std::string& name) {
    // A name may list several alternatives between commas; the first one that matches is returned.
    for (const std::string& part : SplitText(name, ',', false)) {
        const std::vector<std::string> tokens = SplitText(engine::ToLowerInvariant(part), '_', true);
        std::string prefix = tokens[0];
        // Part "abc_x_ir" gives the prefix "abc_x" and the alias "ir", while "abc_any" leaves the
        // prefix at "abc". The alias is read from the third token, so a wildcard bound to a source
        // is written "cany_any_ir"; "cany_ir" gives the prefix "cany_ir", which is no longer the
        // wildcard.
        if (tokens.size() >= 2 && tokens[1] != "any") prefix += "_" + tokens[1];
        // The added underscore makes the prefix end at a token boundary: "abc" matches the
        // campaign "abc_x_12" but not "abcd_1". The prefix is lower-cased and the campaign is
        // compared as it stands. With an empty campaign just "cany" can match.
        if (!run.campain.starts_with(prefix + "_") && prefix != "cany") continue;
        if (tokens.size() >= 3 && !run.attribution.checkSameSource(tokens[2])) continue;
        // The part is returned in its original spelling; the caller uses it for its log line and
        // otherwise cares only that there was a match.
        return part;
    }
    return std::nullopt;
}

// Region document 1: the default, country and campaign entries. Before the
// install's conversion data has come, every entry read is also kept in the
// facade's waiting map; with the data there, a campaign entry ends the reading.
void AdKeyRegion1(AdKeyRun& run, const std::string& text) {
    const ordered_json document = AdKeyDocument("ads_region_android", text);
    ObjectAdsCf& live = run.facade.currConfig;
    // Entries are applied in document order and later ones overwrite earlier ones, so the default
    // entry has to come before the country and campaign entries that refine it.
    for (const auto& [name, value] : document.items()) {
        ObjectAdsCf* target = nullptr;
        bool appliesLive = false;
        if (name == kAdKeyDefaultRegion) {
            target = &live;
            appliesLive = true;
            engine::Log::Info("travok: fir parserConfig ads curr cf country1=" + name);
        } else if (run.IsCountry(name)) {
            target = &live;
            live.countrycode = run.countryCode;
            appliesLive = true;
            engine::Log::Info("travok: fir parserConfig ads curr cf country2=" + name +
                              " GameHelper_countryCode=" + run.countryCode);
        }
        // Tested for every entry, including one already taken as the default or the country,
        // because a match also records the campaign and can end the loop below.
        const std::optional<std::string> campar = AdKeyCampainMatch(run, name);
        if (campar) {
            target = &live;
            live.mediaCampain = run.campain;
            appliesLive = true;
            engine::Log::Info("travok: fir parserConfig ads curr cf country3=" + name + " campar=" + *campar);
        }
        // Declared outside the branch so that target, which may point into it, stays valid until
        // the entry has been applied and kept.
        std::optional<ObjectAdsCf> waiting;
        if (!target) {
            // With the conversion data present the campaign is settled, so an entry that matches
            // nothing now is skipped without its value being read.
            if (run.attribution.isGetData) continue;
            waiting.emplace(kAdKeyDefaultRegion, kAdKeyDefaultRegion);
            // The waiting entry starts from the live configuration as it stands at this point, so
            // the keys it lacks take whatever the entries before it in the document have set.
            waiting->coppyFromOther(&live);
            target = &*waiting;
            engine::Log::Info("travok: fir parserConfig ads curr cf country4=" + name + " obads=null");
        }
        const ordered_json& keys = AdKeyObject("ads_region_android." + name, value);
        engine::Log::Info(engine::Format(
            "travok: fir parserConfig ads willrcvCf={0} country={1} sdk_campain={2} campar={3} obads.countrycode={4}",
            appliesLive ? "True" : "False", name, target->mediaCampain, target->mediaCampain, target->countrycode));
        AdKeyEntry entry{*target, appliesLive, name == kAdKeyDefaultRegion, run.facade, run.attribution};
        AdKeyApplyRules(AdKeyRegion1Rules(), entry, keys);
        if (appliesLive) run.changed = true;

        if (!run.attribution.isGetData) {
            auto& wait = run.facade.dicRegionWait4Campain;
            // The list is created by the first entry that is not the default. A default entry read
            // before that is not kept in it, while one that comes after another region is.
            if (!wait && name != kAdKeyDefaultRegion) wait.emplace();
            if (wait) {
                for (const auto& [key, cf] : *wait)
                    if (key == name) AdKeyFail("ads_region_android." + name, "is already waiting for the campaign");
                // Names in the list must be unique, hence the check above, which ends the ad keys
                // on a repeat. What is kept is the configuration after this entry's keys were
                // applied.
                wait->emplace_back(name, *target);
                // The copy just kept lacks what the later documents will add to the live
                // configuration; parseAdKeys uses these names to refresh it at the end.
                if (appliesLive) run.liveWaiting.push_back(name);
            }
        } else if (campar) {
            // The first campaign match in document order wins. Entries after it, a country or
            // default entry included, are not read.
            break;
        }
    }
}

// Region document 2: the second interstitial's keys of the default and the
// country entry, always into the live configuration.
void AdKeyRegion2(AdKeyRun& run, const std::string& text) {
    const ordered_json document = AdKeyDocument("ads_region2_android", text);
    ObjectAdsCf& live = run.facade.currConfig;
    for (const auto& [name, value] : document.items()) {
        if (name == kAdKeyDefaultRegion) {
            run.changed = true;
        } else if (run.IsCountry(name)) {
            live.countrycode = run.countryCode;
        } else {
            // Campaign names are not matched in this document, so an entry named for a campaign is
            // passed over.
            continue;
        }
        engine::Log::Info("travok: fir parserfull2 country=" + name);
        AdKeyEntry entry{live, true, name == kAdKeyDefaultRegion, run.facade, run.attribution};
        AdKeyApplyRules(AdKeyRegion2Rules(), entry, AdKeyObject("ads_region2_android." + name, value));
    }
}

// The default ad-unit ids of the AdMob, MAX and ironSource adapters.
void AdKeyDefaultIds(AdKeyRun& run, const std::string& text) {
    const ordered_json document = AdKeyDocument("admob_defaultid_android", text);
    struct Network {
        const char* name;
        AdsBase* adapter;
        // Goes into the preference name of the app-open id: "mem_df0_open_id", "mem_df6_open_id"
        // and "mem_df3_open_id" for the three networks below.
        int id;
        // Whether "cf_full_img" has a meaning of its own. For a network without it that name falls
        // through to the "cf_full" test and sets the ordinary full-screen id.
        bool hasImageFull;
    };
    // The adapter pointers may be null, so each setter call below is guarded. The ids kept in
    // preferences are stored even without an adapter.
    const Network networks[] = {{"admob", run.facade.adsAdmobMy.get(), 0, true},
                                {"applovin", run.facade.adsApplovinMax.get(), 6, false},
                                {"iron", run.facade.adsIron.get(), 3, false}};
    for (const auto& [name, value] : document.items()) {
        const Network* network = nullptr;
        for (const Network& candidate : networks)
            if (name == candidate.name) network = &candidate;
        // An unknown network name is ignored and does not count as a change.
        if (!network) continue;
        for (const auto& [idName, idValue] : AdKeyObject("admob_defaultid_android." + name, value).items()) {
            const std::string id = AdKeyText("admob_defaultid_android." + name + "." + idName, idValue);
            // Matches a part of the id's name, so a longer name such as "cf_banner_2" also counts
            // as a banner id.
            auto has = [&idName](const char* part) { return idName.find(part) != std::string::npos; };
            if (has("cf_banner")) {
                if (network->adapter) network->adapter->setBannerId(id);
            } else if (has("cf_open")) {
                PlayerPrefs::SetString(engine::Format("mem_df{0}_open_id", network->id), id);
            } else if (network->hasImageFull && has("cf_full_img")) {
                // Must be tested before "cf_full", which is contained in "cf_full_img" and would
                // otherwise take the image id as the ordinary full-screen id.
                PlayerPrefs::SetString("mem_df_full_img_id", id);
            } else if (has("cf_full")) {
                if (network->adapter) network->adapter->setFullId(id);
            } else if (has("cf_gift")) {
                if (network->adapter) network->adapter->setGiftId(id);
            }
        }
        run.changed = true;
    }
}

// The placement entries of each format: "name,index,ids" joined by '#'.
void AdKeyPlacements(AdKeyRun& run, const std::string& text) {
    const ordered_json document = AdKeyDocument("cf_ids_placement", text);
    ObjectAdsCf& live = run.facade.currConfig;
    // Maps a format name to its text field. Two formats, "cf_full_img" and "cf_immersive", are
    // missing here on purpose of the branches below, which handle them apart.
    const std::pair<const char*, std::string Cf::*> fields[] = {
        {"cf_openad", &Cf::adCfPlacementOpen},
        {"cf_banner", &Cf::adCfPlacementBanner},
        {"cf_native_bn", &Cf::adCfPlacementBnNt},
        {"cf_native_cl", &Cf::adCfPlacementNattiveCl},
        {"cf_banner_collapse", &Cf::adCfPlacementCollapse},
        {"cf_banner_rect", &Cf::adCfPlacementRect},
        {"cf_rect_native", &Cf::adCfPlacementRectNt},
        {"cf_native", &Cf::adCfPlacementNative},
        {"cf_nativefull", &Cf::adCfPlacementNtFull},
        {"cf_nativeicfull", &Cf::adCfPlacementNtIcFull},
        {"cf_full", &Cf::adCfPlacementFull},
        {"cf_fullRwInter", &Cf::adCfPlacementFullRwInter},
        {"cf_fullRwRw", &Cf::adCfPlacementFullRwRw},
        {"cf_gift", &Cf::adCfPlacementGift},
    };
    for (const auto& [format, placements] : document.items()) {
        const std::string where = "cf_ids_placement." + format;
        std::string entries;
        std::string lastList;
        for (const auto& [placement, rule] : AdKeyObject(where, placements).items()) {
            const ordered_json& fieldsOf = AdKeyObject(where + "." + placement, rule);
            const auto index = fieldsOf.find("idx_high_priority");
            // -1 stands for a placement that names no index.
            const int high = index == fieldsOf.end() ? -1 : AdKeyInt(where + "." + placement, *index);
            const auto list = fieldsOf.find("list");
            // A missing list ends the ad keys, whereas a null list reads as an empty text. The
            // format's field is written only after its whole loop, so a failure here leaves that
            // field as it was, while formats earlier in the document are already stored.
            if (list == fieldsOf.end()) AdKeyFail(where + "." + placement, "has no list");
            lastList = AdKeyText(where + "." + placement + ".list", *list);
            if (!entries.empty()) entries += "#";
            // Placement "home" with index 1 and list "a", followed by "shop" with no index and
            // list "b", gives "home,1,a#shop,-1,b".
            entries += engine::Format("{0},{1},{2}", placement, high, lastList);
        }
        run.changed = true;
        if (format == "cf_full_img") {
            // Stored and also handed to the adapter when it is already there.
            PlayerPrefs::SetString(AdsAdmobMyLow::kKeyPlacementLow, entries);
            if (auto* low = dynamic_cast<AdsAdmobMyLow*>(run.facade.adsAdmobMyLower.get())) low->initIdLow(entries);
        } else if (format == "cf_immersive") {
            // The in-scene billboards read their ids at their start; a live
            // native-ad billboard takes them now.
            PlayerPrefs::SetString(GoogleHelper::kKeyListIds, lastList);
            // This format uses the bare id list, without placement name or index. With several
            // placements the last one's list counts, and with none the list is empty.
            if (GoogleHelper* google = GoogleHelper::Instance.get()) google->initListIds(lastList);
        } else {
            // The joined text replaces the field as a whole and is not merged with the earlier
            // one; an empty format object therefore empties it. A format name not in the table
            // writes no field.
            for (const auto& [name, field] : fields)
                if (format == name) live.*field = entries;
        }
    }
}

// The myTarget or Yandex ad-unit lists of the default and the country entry.
void AdKeyNetworkUnits(AdKeyRun& run, const char* key, const std::string& text, const char* logName,
                       const std::array<std::string Cf::*, 3>& fields) {
    // Both networks share this code. The key serves for parsing and error texts, logName just for
    // the log.
    const ordered_json document = AdKeyDocument(key, text);
    ObjectAdsCf& live = run.facade.currConfig;
    for (const auto& [name, value] : document.items()) {
        if (name != kAdKeyDefaultRegion) {
            // An entry for another country is skipped before its value is looked at, so a
            // malformed one does no harm here.
            if (!run.IsCountry(name)) continue;
            live.countrycode = run.countryCode;
        }
        engine::Log::Info(std::string("travok: fir parserConfig ") + logName + " ecpm floor country=" + name);
        const std::string where = std::string(key) + "." + name;
        const ordered_json& units = AdKeyObject(where, value);
        const char* members[] = {"cf_banner", "cf_full", "cf_gift"};
        // members and fields are matched by position, so callers must pass the fields in the order
        // banner, full, gift. A swapped pair would compile and put one format's ad units into
        // another's field. Members absent from the entry keep their present text.
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const auto found = units.find(members[i]);
            if (found != units.end()) live.*fields[i] = AdKeyText(where + "." + members[i], *found);
        }
        run.changed = true;
    }
}

} // namespace

// Reads the texts first, builds the shared run if a document needs it, applies the documents one
// after another to the live configuration and finishes with the waiting copies and one rebuild.
// The order matters: the media-source map precedes the campaign matching, and the rebuild must see
// the finished configuration.
void FIRhelper::parseAdKeys(const std::function<std::string(std::string_view)>& read) {
    try {
        auto* attribution = AppsFlyerHelperScript::Instance.get();
        const std::string mediaSources = read("map_media_source");
        // An empty text means the key has no value here, and the same test guards each document
        // below. The attribution client is required just when there is something to give it.
        if (!mediaSources.empty()) {
            if (!attribution) throw AdKeyError("no attribution client");
            attribution->mapNewMediaSource(mediaSources);
        }

        const std::string region1 = read("ads_region_android");
        const std::string region2 = read("ads_region2_android");
        const std::string defaultIds = read("admob_defaultid_android");
        const std::string placements = read("cf_ids_placement");
        const std::string mytarget = read("mytarget_ad_placement");
        const std::string yandex = read("yandex_ad_placement");
        // Filled exactly when at least one of the six documents has text. Each dereference below
        // stands behind the test of one of those texts, so a new document must be added to this
        // condition as well.
        std::optional<AdKeyRun> run;
        if (!region1.empty() || !region2.empty() || !defaultIds.empty() || !placements.empty() ||
            !mytarget.empty() || !yandex.empty()) {
            AdsHelper* facade = AdsHelper::Instance.get();
            if (!facade) throw AdKeyError("no ad facade");
            if (!attribution) throw AdKeyError("no attribution client");
            const GameHelper* device = GameHelper::Instance.get();
            const SDKManager* sdk = SDKManager::Instance.get();
            // Without a device helper the country code is empty and no country entry matches;
            // without an SDK manager the campaign is empty. Both cases are allowed, unlike a
            // missing facade or attribution client, which ends the ad keys.
            run.emplace(AdKeyRun{*facade, *attribution, device ? device->countryCode() : std::string(),
                                 sdk ? sdk->mediaCampain : std::string(), false, {}});
        }
        if (!region1.empty()) AdKeyRegion1(*run, region1);
        if (!region2.empty()) AdKeyRegion2(*run, region2);
        if (!defaultIds.empty()) AdKeyDefaultIds(*run, defaultIds);
        if (!placements.empty()) AdKeyPlacements(*run, placements);
        if (!mytarget.empty())
            AdKeyNetworkUnits(*run, "mytarget_ad_placement", mytarget, "mytarget",
                              {&Cf::mytargetStepFloorECPMBanner, &Cf::mytargetStepFloorECPMFull,
                               &Cf::mytargetStepFloorECPMGift});
        if (!yandex.empty())
            AdKeyNetworkUnits(*run, "yandex_ad_placement", yandex, "yandex",
                              {&Cf::yandexStepFloorECPMBanner, &Cf::yandexStepFloorECPMFull,
                               &Cf::yandexStepFloorECPMGift});

        const std::string abTestKey = read(LogEventManager::kKeyLogABTestKey);
        if (!abTestKey.empty()) LogEventManager::SetABTestKey(abTestKey);
        // The key list is set just above, so the values are read by the newest names. This part
        // does not need the run and works without an ad document, but an error in a document above
        // prevents it.
        if (LogEventManager::ABTestKeys)
            for (const std::string& name : *LogEventManager::ABTestKeys) {
                const std::string value = read(name);
                // An empty remote value leaves the stored preference in place.
                if (!value.empty()) PlayerPrefs::SetString(name, value);
            }

        // The list may also hold entries from outside this run, so just the names recorded in
        // liveWaiting are overwritten; true campaign entries keep their own values.
        if (run && run->facade.dicRegionWait4Campain) {
            // An entry that stands for the live configuration waits with all
            // the documents gave it.
            for (auto& [name, cf] : *run->facade.dicRegionWait4Campain)
                for (const std::string& live : run->liveWaiting)
                    if (name == live) cf = run->facade.currConfig;
        }
        // Called once, after the waiting copies are refreshed, however many documents changed
        // something. If nothing did, the facade is not rebuilt.
        if (run && run->changed) run->facade.configWithRegion(true);
    } catch (const std::exception& error) {
        // Parse errors and AdKeyError both arrive here and go no further, which lets the caller
        // carry on with the keys that follow. The steps after the failing one, the rebuild
        // included, do not run.
        engine::Log::Error(std::string("travok: fir ex=") + error.what());
    }
}

} // namespace zentrik::sdk
