/*
 * Holds the ad settings for one country code and media campaign, and moves them between the stored
 * preferences, the parsed lists and other objects of the type. Scalar settings go through key
 * tables that pair a preference with a member. List settings are mostly kept twice, as the raw
 * text that is saved or copied and as vectors parsed from it, so the text must be set before its
 * parser runs. The region check in checkFlagVn overrides two loaded values and therefore has to
 * follow any load or copy of them.
 */
#include "ads/ObjectAdsCf.h"

#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "ads/AdsConfigText.h"
#include "ads/AdsHelper.h"
#include "core/JsonFields.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "engine/text/JsonParse.h"
#include "engine/text/Utf.h"
#include "sdk/GameHelper.h"
#include "sdk/SDKManager.h"

namespace zentrik::sdk {

namespace {

using engine::PlayerPrefs;

// A stored integer or text field with its preference and load default.
struct IntField {
    const char* key;
    // A pointer to member lets one table row serve loading, saving and copying alike, applied to
    // whichever object is passed in.
    int ObjectAdsCf::*field;
    int fallback;
};
// The text counterpart of IntField, used by LoadTexts, SaveTexts and CopyTexts.
struct TextField {
    const char* key;
    std::string ObjectAdsCf::*field;
    const char* fallback;
};

using Cf = ObjectAdsCf;
// The interstitial gaps are stored in ms; the built-in defaults are in seconds.
constexpr int kMsPerSecond = 1000;

// Banner integers, in load order.
constexpr std::array<IntField, 7> kBannerInts{{
    {"cf_bn_sesion_show", &Cf::bnSessionShow, 1},
    {"cf_bn_tstart_show", &Cf::bnTimeStartShow, 0},
    {"cf_time_reload_banner", &Cf::timeReloadBanner, 36000},
    {"cf_time_change_banner", &Cf::timeChangeCl2Banner, 15},
    {"cf_time_autoreload_banner", &Cf::timeAutoReloadBanner, -1},
    {"cf_time_autoreload_bannercl", &Cf::timeAutoReloadBannerCl, -1},
    {"cf_type_autoreload_bannercl", &Cf::typeAutoReloadBannerCl, 0},
}};
// The lowest Android build that shows banners; saved and loaded under this key.
constexpr IntField kVerShowBanner{"android_build_ver_show_bn", &Cf::verShowBanner, 0};

// Interstitial integers read before the interval text, and after the level steps.
constexpr std::array<IntField, 7> kFullIntsHead{{
    {"cf_fullTotalOfday", &Cf::fullTotalOfday, 200},
    {"cf_fullLevelStart", &Cf::fullLevelStart, AppConfig::full_lv_start},
    {"cf_fullSessionStart", &Cf::fullSessionStart, 1},
    {"cf_fullFlagFor2vscl", &Cf::fullFlagFor2vscl, 7},
    {"cf_fullNtIsIc", &Cf::fullNtIsIc, 1},
    {"cf_fullTimeStart", &Cf::fullTimeStart, 0},
    {"cf_fulldefaultnumover", &Cf::fullDefaultNumover, 1},
}};
// Only loading goes through this table. saveFullConfig and copyCfFullFromOther name these five
// settings one by one, so a row added here has to be added in both of them too.
constexpr std::array<IntField, 5> kFullIntsMid{{
    {"cf_fullDeltatime", &Cf::fullDeltatime, AppConfig::full_deltime * kMsPerSecond},
    {"cf_fullImgDeltatime", &Cf::fullImgDeltatime, 90000},
    {"cf_type_full_start", &Cf::typeLoadStart, 1},
    {"cf_fullShowPlaying", &Cf::fullShowPlaying, 0},
    {"cf_load_maxlow", &Cf::isLoadMaxLow, 0},
}};
// Loading, saving and copying all walk this table, so a new row needs no further code.
constexpr std::array<IntField, 2> kFullIntsTail{{
    {"cf_full_deltalose", &Cf::fullDeltaLose, 1},
    {"cf_full_deltatfugift", &Cf::fullDeltaTime4Gift, 0},
}};
// full2TypeShow and full2Sessiontime can be overridden by checkFlagVn after they are loaded or
// copied, and full2Flag4VN is the mask that decides it.
constexpr std::array<IntField, 8> kFull2Ints{{
    {"cf_full2LevelStart", &Cf::full2LevelStart, AppConfig::full2_lv_start},
    {"cf_full2numover", &Cf::full2Numover, 1},
    {"cf_full2Deltatime", &Cf::full2Deltatime, AppConfig::full2_deltime * kMsPerSecond},
    {"cf_full2TypeShow", &Cf::full2TypeShow, AppConfig::full2_type},
    {"cf_full2Starttime", &Cf::full2Starttime, 0},
    {"cf_full2Sessiontime", &Cf::full2Sessiontime, 3600},
    {"cf_full2CountFull", &Cf::full2CountFull, 0},
    {"cf_full2Flag4VN", &Cf::full2Flag4VN, 0},
}};
constexpr std::array<IntField, 2> kGiftInts{{
    {"cf_giftTotalOfday", &Cf::giftTotalOfday, 200},
    {"cf_giftDeltatime", &Cf::giftDeltatime, 5000},
}};
// App-open integers; typeMyopenAd is read after the placement text.
constexpr std::array<IntField, 8> kOpenInts{{
    {"cf_open_ad_type", &Cf::OpenAdShowtype, AppConfig::open_type},
    {"cf_open_ad_showat", &Cf::OpenAdShowat, 1},
    {"cf_open_ad_show_firstopen", &Cf::OpenAdIsShowFirstOpen, 1},
    {"cf_open_ad_deltime", &Cf::OpenAdDelTimeOpen, 30},
    {"cf_open_ad_timestart", &Cf::OpenAdTimeShowStart, 0},
    {"cf_open_ad_level_show", &Cf::OpenadLvshow, AppConfig::open_lv},
    {"cf_open_ad_wait_first", &Cf::OpenAdTimeWaitShowFirst, 60},
    {"cf_open_ad_tbg", &Cf::OpenAdTimeBg, 20},
}};
constexpr TextField kOpenPlacement{"cf_placement_openad", &Cf::adCfPlacementOpen, Cf::kDefaultPlacementOpenad};
constexpr IntField kTypeMyopenAd{"cf_type_myopenad", &Cf::typeMyopenAd, 0};
// The thirteen placement texts, in load order.
constexpr std::array<TextField, 13> kPlacements{{
    {"cf_placement_native", &Cf::adCfPlacementNative, Cf::kDefaultPlacementNative},
    {"cf_placement_banner", &Cf::adCfPlacementBanner, Cf::kDefaultPlacementBanner},
    {"cf_placement_bnnt", &Cf::adCfPlacementBnNt, Cf::kDefaultPlacementBnNt},
    {"cf_placement_rectnt", &Cf::adCfPlacementRectNt, Cf::kDefaultPlacementRectNt},
    {"cf_placement_ntcl", &Cf::adCfPlacementNattiveCl, Cf::kDefaultPlacementNtCl},
    {"cf_placement_collapse", &Cf::adCfPlacementCollapse, Cf::kDefaultPlacementCollapse},
    {"cf_placement_rect", &Cf::adCfPlacementRect, Cf::kDefaultPlacementRect},
    {"cf_placement_ntfull", &Cf::adCfPlacementNtFull, Cf::kDefaultPlacementNtFull},
    {"cf_placement_nticfull", &Cf::adCfPlacementNtIcFull, Cf::kDefaultPlacementNtIcFull},
    {"cf_placement_full", &Cf::adCfPlacementFull, Cf::kDefaultPlacementFull},
    {"cf_placement_fullrwinter", &Cf::adCfPlacementFullRwInter, AdIdsConfig::AdmobPlFullRwInter},
    {"cf_placement_fullrwrw", &Cf::adCfPlacementFullRwRw, AdIdsConfig::AdmobPlFullRwRw},
    {"cf_placement_gift", &Cf::adCfPlacementGift, Cf::kDefaultPlacementGift},
}};
constexpr std::array<TextField, 6> kNetworkUnits{{
    {"mytarget_banner_floor_ecpm", &Cf::mytargetStepFloorECPMBanner, Cf::kDefaultMytargetBanner},
    {"mytarget_full_floor_ecpm", &Cf::mytargetStepFloorECPMFull, Cf::kDefaultMytargetFull},
    {"mytarget_gift_floor_ecpm", &Cf::mytargetStepFloorECPMGift, Cf::kDefaultMytargetGift},
    {"yandex_banner_floor_ecpm", &Cf::yandexStepFloorECPMBanner, Cf::kDefaultYandexBanner},
    {"yandex_full_floor_ecpm", &Cf::yandexStepFloorECPMFull, Cf::kDefaultYandexFull},
    {"yandex_gift_floor_ecpm", &Cf::yandexStepFloorECPMGift, Cf::kDefaultYandexGift},
}};
constexpr IntField kSpecialType{"cf_special_type", &Cf::specialType, 0};

constexpr const char* kKeyStepBanner = "cf_step_banner";
constexpr const char* kKeyStepNative = "cf_step_native";
constexpr const char* kDefaultStepNative = "0,10";
constexpr const char* kKeyStepFull = "cf_step_full";
constexpr const char* kKeyStepFull2 = "cf_full2StepShow";
// Parsed by ParseStepList into the circle {20} and the re list {60, 61, 21, 10}.
constexpr const char* kDefaultStepFull2 = "cir:20#re:60,61,21,10";
constexpr const char* kKeyStepGift = "cf_step_gift";
constexpr const char* kKeyClInterval = "cf_clNumover";
constexpr const char* kKeyFullInterval = "cf_fullNumover";
constexpr const char* kKeyFullStepLevel = "cf_fullsteplevel";
constexpr const char* kKeyExcluseFull = "cf_full_excluse_run";
constexpr const char* kKeyFullRw = "cf_fullrw";
constexpr const char* kKeyDayActive = "cf_full_dayactive";
constexpr const char* kKeySpecialData = "cf_special_data";

// The device-region rule turns the second interstitial off and asks this
// long a session (s) of it.
constexpr int kFull2SessionInRegion = 1800;
// Texts this long or shorter hold no special entries.
constexpr std::size_t kShortestSpecialText = 4;
// A day-active piece must be longer than this to be read.
constexpr std::size_t kShortestDayPiece = 4;

template <std::size_t N>
void LoadInts(Cf& cf, const std::array<IntField, N>& fields) {
    for (const IntField& f : fields) cf.*f.field = PlayerPrefs::GetInt(f.key, f.fallback);
}
// Values equal to their fallback are stored as well, so once saved, a key no longer follows a
// change of its built-in default.
template <std::size_t N>
void SaveInts(const Cf& cf, const std::array<IntField, N>& fields) {
    for (const IntField& f : fields) PlayerPrefs::SetInt(f.key, cf.*f.field);
}
template <std::size_t N>
void CopyInts(Cf& cf, const Cf& other, const std::array<IntField, N>& fields) {
    for (const IntField& f : fields) cf.*f.field = other.*f.field;
}
template <std::size_t N>
void LoadTexts(Cf& cf, const std::array<TextField, N>& fields) {
    for (const TextField& f : fields) cf.*f.field = PlayerPrefs::GetString(f.key, f.fallback);
}
template <std::size_t N>
void SaveTexts(const Cf& cf, const std::array<TextField, N>& fields) {
    for (const TextField& f : fields) PlayerPrefs::SetString(f.key, cf.*f.field);
}
template <std::size_t N>
void CopyTexts(Cf& cf, const Cf& other, const std::array<TextField, N>& fields) {
    for (const TextField& f : fields) cf.*f.field = other.*f.field;
}

// Appends to the list, so a caller that wants a replacement clears it first. Pieces that are not
// numbers are dropped: "8,x,3" adds 8 and 3.
void ParseIds(std::string_view text, std::vector<int>& list) {
    for (const std::string& piece : SplitText(text, ',', false))
        if (const auto id = ParseInt(piece)) list.push_back(*id);
}

} // namespace

// Reads "cir:…#re:…" with the two parts in either order. A list is replaced only when its part is
// present: "cir:20" alone sets the circle to {20} and leaves re as it was. Parts with another
// prefix are ignored.
void ParseStepList(std::string_view data, std::vector<int>& circle, std::vector<int>& re) {
    for (const std::string& part : SplitText(data, '#', false)) {
        const std::string_view view(part);
        if (view.starts_with("cir:")) {
            circle.clear();
            ParseIds(view.substr(4), circle);
        } else if (view.starts_with("re:")) {
            re.clear();
            ParseIds(view.substr(3), re);
        }
    }
}

// An empty media name becomes "default" and any other is lower-cased, so names differing only in
// case give the same campaign. The country code is kept as passed, and parseSteps compares it with
// lower-case "ru".
ObjectAdsCf::ObjectAdsCf(std::string_view code, std::string_view media)
    : countrycode(code), mediaCampain(media.empty() ? "default" : engine::ToLowerInvariant(media)) {
    listSpecialShow.clear();
}

// ---- Parsers ----

void ObjectAdsCf::parseSteps(std::string_view data, const char* logName, bool rewrite, std::vector<int>& circle,
                             std::vector<int>& re) {
    // An empty text means no change: both lists keep what they hold.
    if (data.empty()) return;
    // The rewrite below works on this copy. The member text the caller passed stays raw, and that
    // raw form is what gets saved and copied to other objects.
    std::string text(data);
    if (rewrite) {
        // In Russia, with the ironSource logic on, myTarget leaves the circle
        // for ironSource and goes to the end of the list.
        const AdsHelper* facade = AdsHelper::Instance.get();
        // The facade is looked at when the text is parsed, so a later change of statusLogicIron
        // has no effect on these lists until the steps are parsed again.
        if (facade && facade->statusLogicIron == 1 && countrycode == "ru" && text.starts_with("cir:8")) {
            engine::ReplaceAll(text, "cir:8", "cir:3");
            // The id is appended to the end of the text and so joins the last part:
            // "cir:8#re:3,10" becomes "cir:3#re:3,10,8", giving the circle {3} and the re list {3,
            // 10, 8}.
            if (text.find('8') == std::string::npos) text += ",8";
        }
    }
    engine::Log::Info(std::string("travok: ") + logName + "=" + text);
    ParseStepList(text, circle, re);
}

void ObjectAdsCf::parSerStepBN(std::string_view data) {
    parseSteps(data, "parSerStepBN", true, bnStepShowCircle, bnStepShowRe);
}

void ObjectAdsCf::parSerStepFull(std::string_view data) {
    parseSteps(data, "parSerStepFull", true, fullStepShowCircle, fullStepShowRe);
}

void ObjectAdsCf::parSerStepGift(std::string_view data) {
    parseSteps(data, "parSerStepGift", true, giftStepShowCircle, giftStepShowRe);
}

// The second interstitial's steps skip the country rewrite, so they are parsed exactly as written.
void ObjectAdsCf::parSerStepFull2(std::string_view data) {
    parseSteps(data, "parSerStepFull2", false, full2StepShowCircle, full2StepShowRe);
}

// The flags choose which formats to parse, so loading and copying can handle each one right after
// setting its step text.
void ObjectAdsCf::parseStepsWithFallbacks(bool banner, bool full, bool gift) {
    if (banner) {
        parSerStepBN(stepShowBanner);
        // The fallback is used only when both lists are empty after parsing. Lists filled earlier
        // survive a text without step parts, and in that case the fallback is not taken.
        if (bnStepShowCircle.empty() && bnStepShowRe.empty()) parSerStepBN(kFallbackStepBanner);
    }
    if (full) {
        parSerStepFull(stepShowFull);
        if (fullStepShowCircle.empty() && fullStepShowRe.empty()) parSerStepFull(kFallbackStepFull);
    }
    if (gift) {
        parSerStepGift(stepShowGift);
        if (giftStepShowCircle.empty() && giftStepShowRe.empty()) parSerStepGift(kFallbackStepGift);
    }
}

// Native steps are one plain id list without "cir:" or "re:" parts: "0,10" gives {0, 10}. An empty
// text keeps the current list.
void ObjectAdsCf::parSerStepNative(std::string_view data) {
    if (data.empty()) return;
    nativeStepShow.clear();
    ParseIds(data, nativeStepShow);
}

void ObjectAdsCf::parSerExcluseFull(std::string_view data) {
    if (data.empty()) return;
    engine::Log::Info(std::string("travok: parSerExcluseFull=").append(data));
    // Cleared only once the text is known not to be empty; a text without a readable id therefore
    // leaves the list empty.
    fullExcluseShowRunning.clear();
    ParseIds(data, fullExcluseShowRunning);
}

// Fills the interstitial list when isFull is set, else the collapsible one. Unlike the step
// parsers, it clears the list for an empty text too.
void ObjectAdsCf::parserIntervalnumoverShow(std::string_view data, bool isFull) {
    std::vector<IntervalLevelShowfull>& list = isFull ? fullListIntervalShow : clListIntervalShow;
    list.clear();
    for (const std::string& piece : SplitText(data, ';', true)) {
        IntervalLevelShowfull entry;
        // Both tests are needed: fromStringData returns true for a wrong part count and marks the
        // entry with -1 instead. From "1,10,2;10,10,3" only the first entry is kept, as the second
        // has no range. A count of 0 passes.
        if (entry.fromStringData(piece) && entry.deltal4Show >= 0) list.push_back(entry);
    }
}

void ObjectAdsCf::parserFullStepLevelShow(std::string_view data) {
    fullListStepLevelShow.clear();
    for (const std::string& piece : SplitText(data, '&', true)) {
        StepLevelShowfull entry(piece);
        // An entry without any steps is dropped, so a level in its range can still match a later
        // entry in GetStepLevelShowfull.
        if (!entry.fullStepShowCircle.empty() || !entry.fullStepShowRe.empty())
            fullListStepLevelShow.push_back(std::move(entry));
    }
}

void ObjectAdsCf::parserFullRw(std::string_view data) {
    const std::vector<std::string> parts = SplitText(data, ',', true);
    // Six numbers are needed. A shorter text changes nothing, and parts after the sixth are
    // ignored.
    if (parts.size() <= 5) return;
    // The order here is the order of the numbers in the text; moving an entry changes the meaning
    // of stored settings.
    const std::array<int*, 6> fields{&fullRwType,      &fullRwNumSession,  &fullRwNumTotal,
                                     &fullRwTimeStart, &fullRwTimeSession, &fullRwDeltatime};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto value = ParseInt(parts[i]);
        if (!value) {
            engine::Log::Info("travok: ObjectAdsCf parserFullStepLevelShow ex=\"" + parts[i] +
                              "\" is not a decimal number");
            // Fields before the unreadable number have already been written, and the rest keep
            // their values: "1,2,x,4,5,6" sets only fullRwType and fullRwNumSession.
            return;
        }
        *fields[i] = *value;
    }
}

namespace {

// The last range that holds the player's active day wins.
void NoteDayEntry(ObjectAdsCf& cf) {
    // The active day comes from SDKManager. While there is no instance the index is left alone,
    // and checkDayActive can pick the range later from the finished list.
    const SDKManager* sdk = SDKManager::Instance.get();
    // back() needs a non-empty list, so callers push the entry before calling this.
    const DayActiveCondition& entry = cf.fullDayActiveCon.back();
    if (sdk && entry.dayStart <= sdk->activeDay && sdk->activeDay <= entry.dayEnd)
        cf.fullDayActiveIdx = static_cast<int>(cf.fullDayActiveCon.size()) - 1;
}

} // namespace

void ObjectAdsCf::parserDayActive(std::string_view data) {
    fullDayActiveCon.clear();
    for (const std::string& piece : SplitText(data, ';', false)) {
        // A piece of four or more characters is read, and shorter ones are skipped.
        if (piece.size() < kShortestDayPiece) continue;
        DayActiveCondition entry;
        entry.fromStringData(piece);
        fullDayActiveCon.push_back(entry);
        NoteDayEntry(*this);
    }
}

// Here each member name holds one or more ranges and its value the settings they share: "1,3;7,9"
// with a dtShow of 30 makes two entries that both get 30. Data that is empty or not an object
// keeps the current list.
void ObjectAdsCf::parserDayActive(const nlohmann::ordered_json& data) {
    if (!data.is_object() || data.empty()) return;
    fullDayActiveCon.clear();
    for (const auto& [name, value] : data.items()) {
        // Marks where this member's entries begin, so the settings below reach only the ranges
        // made from its own name.
        const std::size_t first = fullDayActiveCon.size();
        for (const std::string& range : SplitText(name, ';', false)) {
            const std::vector<std::string> ends = SplitText(range, ',', false);
            if (ends.size() != 2) continue;
            const auto d1 = ParseInt(ends[0]);
            const auto d2 = ParseInt(ends[1]);
            // Skips a range whose ends do not read, that runs backwards, or that ends at day 0 or
            // earlier. "0,5" is kept.
            if (!d1 || !d2 || *d2 < *d1 || *d2 <= 0) continue;
            DayActiveCondition entry;
            entry.dayStart = *d1;
            entry.dayEnd = *d2;
            fullDayActiveCon.push_back(entry);
            // Only the index is recorded, so the settings filled in further down still belong to
            // the chosen entry.
            NoteDayEntry(*this);
        }
        // The throw comes after the old list was cleared and this member's ranges were added, so a
        // caller that catches it is left with a partly built list.
        if (!value.is_object())
            throw nlohmann::ordered_json::type_error::create(302, "active-day value of \"" + name + "\" is not an object",
                                                     &value);
        for (std::size_t i = first; i < fullDayActiveCon.size(); ++i) {
            // Both settings are optional; an absent one leaves the entry's own default.
            if (value.contains("dtShow"))
                fullDayActiveCon[i].setDeltaTime(JsonFields::Get<int>(value.at("dtShow"), "dtShow"));
            if (value.contains("dCall"))
                fullDayActiveCon[i].deltaCall = JsonFields::Get<int>(value.at("dCall"), "dCall");
        }
    }
}

void ObjectAdsCf::parSerSpecial(const nlohmann::ordered_json& data) {
    // The old entries go before the data is checked, so data that is empty or not an object leaves
    // no special entries.
    listSpecialShow.clear();
    if (!data.is_object() || data.empty()) return;
    // Data without a "type" member resets the type to 0; it does not keep the earlier one.
    specialType = 0;
    if (data.contains("type")) specialType = JsonFields::Get<int>(data.at("type"), "type");
    if (!data.contains("data")) return;
    const nlohmann::ordered_json& entries = data.at("data");
    if (!entries.is_array() || entries.empty()) return;
    // The text is rebuilt from the parsed entries as a JSON array, because that is what
    // saveAllConfig stores and parSerSpecialStep reads on the next load.
    specialData = "[";
    for (const nlohmann::ordered_json& element : entries) {
        if (!element.is_object())
            throw nlohmann::ordered_json::type_error::create(302, "special entry is not an object", &element);
        listSpecialShow.emplace_back(element);
        // The entry is already in the list at this point, so a size above 1 means another one
        // precedes it and a comma is due.
        if (listSpecialShow.size() > 1) specialData += ",";
        specialData += listSpecialShow.back().toJsonOb();
    }
    specialData += "]";
}

void ObjectAdsCf::parSerSpecialStep(std::string_view data) {
    // Returns before the clear, so a text of up to three characters, such as "[]", keeps the
    // entries already held.
    if (data.size() < kShortestSpecialText) return;
    listSpecialShow.clear();
    const nlohmann::json entries = engine::ParseJson(data);
    if (!entries.is_array()) {
        engine::Log::Warning(std::string("travok: ObjectAdsCf special data is not a JSON array: ").append(data));
        return;
    }
    // Reads a bare array of entries. The type is stored under its own key and is not part of this
    // text.
    for (const nlohmann::json& element : entries) listSpecialShow.emplace_back(element);
}

// Must run after the second interstitial's integers are loaded or copied, since those steps would
// overwrite the two values set here.
void ObjectAdsCf::checkFlagVn() {
    const int flag = GameHelper::getFlagVn();
    // The region flags and the configured mask must share a bit: flag 5 with mask 4 gives 4 and
    // applies the rule, flag 5 with mask 2 gives 0 and returns. A mask of 0 switches the rule off.
    if ((flag & full2Flag4VN) < 1) return;
    full2TypeShow = 0;
    full2Sessiontime = kFull2SessionInRegion;
    engine::Log::Info(engine::Format("travok: ads full in nc ta={0}, cf={1}", flag, full2Flag4VN));
}

// Picks the range again from the list as it stands, without parsing. The first match wins here:
// with ranges 1 to 10 and 5 to 20, day 7 selects index 0.
void ObjectAdsCf::checkDayActive() {
    const SDKManager* sdk = SDKManager::Instance.get();
    if (!sdk) return;
    for (std::size_t i = 0; i < fullDayActiveCon.size(); ++i)
        if (fullDayActiveCon[i].dayStart <= sdk->activeDay && sdk->activeDay <= fullDayActiveCon[i].dayEnd) {
            fullDayActiveIdx = static_cast<int>(i);
            return;
        }
}

const DayActiveCondition* ObjectAdsCf::getDayImpact() const {
    // An index outside the current list means that no range applies. The returned pointer goes
    // into the vector, so it is valid only until the list is parsed or copied again.
    if (fullDayActiveIdx < 0 || fullDayActiveIdx >= static_cast<int>(fullDayActiveCon.size())) return nullptr;
    return &fullDayActiveCon[static_cast<std::size_t>(fullDayActiveIdx)];
}

// Both ends of a range are inclusive and the first matching entry wins, so the order in the config
// text decides overlaps. nullptr means the level has no steps of its own. The pointer lasts until
// the list is next rebuilt.
const StepLevelShowfull* ObjectAdsCf::GetStepLevelShowfull(int level) const {
    for (const StepLevelShowfull& entry : fullListStepLevelShow)
        if (entry.startlevel <= level && level <= entry.endLevel) return &entry;
    return nullptr;
}

// The reverse of parserIntervalnumoverShow: two entries give a text like "1,10,2;11,20,3". Entries
// dropped in parsing do not come back.
std::string ObjectAdsCf::listIntervaltoString(const std::vector<IntervalLevelShowfull>& list) {
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) text += ';';
        text += std::to_string(list[i].startlevel) + "," + std::to_string(list[i].endLevel) + "," +
                std::to_string(list[i].deltal4Show);
    }
    return text;
}

// Joins the entries with ";", the separator the text form of parserDayActive splits at, so ranges
// that arrived as JSON are also stored as text.
std::string ObjectAdsCf::dayActiveToString() {
    std::string text;
    for (std::size_t i = 0; i < fullDayActiveCon.size(); ++i) {
        if (i > 0) text += ';';
        text += fullDayActiveCon[i].toString();
    }
    return text;
}

// ---- Load, save, copy ----

void ObjectAdsCf::loadFromPlayerPrefs() {
    // From here each text is read into its member first and parsed right after. A parser moved
    // ahead of its text would work on the old value.
    maskAdsStatus = PlayerPrefs::GetInt("cf_mask_ads_status", 15);
    clIntervalnumover = PlayerPrefs::GetString(kKeyClInterval, "");
    parserIntervalnumoverShow(clIntervalnumover, false);
    stepShowBanner = PlayerPrefs::GetString(kKeyStepBanner, kFallbackStepBanner);
    LoadInts(*this, kBannerInts);
    verShowBanner = PlayerPrefs::GetInt(kVerShowBanner.key, kVerShowBanner.fallback);
    // Needs stepShowBanner from above. On a fresh object, a stored text that is empty or has no
    // steps ends up with the built-in fallback.
    parseStepsWithFallbacks(true, false, false);
    parSerStepNative(PlayerPrefs::GetString(kKeyStepNative, kDefaultStepNative));

    LoadInts(*this, kFullIntsHead);
    fullIntervalnumover = PlayerPrefs::GetString(kKeyFullInterval, "");
    parserIntervalnumoverShow(fullIntervalnumover, true);
    fullStepLevel = PlayerPrefs::GetString(kKeyFullStepLevel, "");
    parserFullStepLevelShow(fullStepLevel);
    LoadInts(*this, kFullIntsMid);
    stepShowFull = PlayerPrefs::GetString(kKeyStepFull, kFallbackStepFull);
    parseStepsWithFallbacks(false, true, false);
    excluseFullrunning = PlayerPrefs::GetString(kKeyExcluseFull, "");
    parSerExcluseFull(excluseFullrunning);
    cfFullRw = PlayerPrefs::GetString(kKeyFullRw, kDefaultFullRw);
    parserFullRw(cfFullRw);
    LoadInts(*this, kFullIntsTail);
    // Parsing also picks the range for the current active day, provided SDKManager already exists.
    parserDayActive(PlayerPrefs::GetString(kKeyDayActive, ""));

    LoadInts(*this, kFull2Ints);
    full2StepShow = PlayerPrefs::GetString(kKeyStepFull2, kDefaultStepFull2);
    parSerStepFull2(full2StepShow);
    // Comes after the integers, as it reads the mask just loaded and overrides the show type and
    // session time.
    checkFlagVn();

    LoadInts(*this, kGiftInts);
    stepShowGift = PlayerPrefs::GetString(kKeyStepGift, kFallbackStepGift);
    parseStepsWithFallbacks(false, false, true);

    LoadInts(*this, kOpenInts);
    adCfPlacementOpen = PlayerPrefs::GetString(kOpenPlacement.key, kOpenPlacement.fallback);
    typeMyopenAd = PlayerPrefs::GetInt(kTypeMyopenAd.key, kTypeMyopenAd.fallback);
    LoadTexts(*this, kPlacements);
    LoadTexts(*this, kNetworkUnits);
    specialType = PlayerPrefs::GetInt(kSpecialType.key, kSpecialType.fallback);
    specialData = PlayerPrefs::GetString(kKeySpecialData, "");
    parSerSpecialStep(specialData);
}

void ObjectAdsCf::saveAllConfig() {
    // Runs before any write, so the values stored for the second interstitial are the ones left by
    // the region rule.
    checkFlagVn();
    PlayerPrefs::SetInt("cf_mask_ads_status", maskAdsStatus);
    SaveInts(*this, kOpenInts);
    PlayerPrefs::SetString(kOpenPlacement.key, adCfPlacementOpen);
    PlayerPrefs::SetInt(kTypeMyopenAd.key, typeMyopenAd);
    PlayerPrefs::SetInt(kVerShowBanner.key, verShowBanner);
    SaveTexts(*this, kPlacements);
    SaveTexts(*this, kNetworkUnits);
    PlayerPrefs::SetInt(kSpecialType.key, specialType);
    PlayerPrefs::SetString(kKeySpecialData, specialData);
    // Each ad format has its own save method, so a format whose config changed can also be stored
    // alone; those methods do not run checkFlagVn themselves.
    saveBNConfig();
    saveFullConfig();
    savefull2Cf();
    saveGiftConfig();
}

void ObjectAdsCf::saveBNConfig() {
    PlayerPrefs::SetString(kKeyStepBanner, stepShowBanner);
    SaveInts(*this, kBannerInts);
    // Written from the parsed list and not from clIntervalnumover, so only the valid entries are
    // stored.
    PlayerPrefs::SetString(kKeyClInterval, listIntervaltoString(clListIntervalShow));
}

void ObjectAdsCf::saveFullConfig() {
    SaveInts(*this, kFullIntsHead);
    PlayerPrefs::SetInt("cf_fullShowPlaying", fullShowPlaying);
    // The interstitial intervals, unlike the banner ones, are stored as their raw text.
    PlayerPrefs::SetString(kKeyFullInterval, fullIntervalnumover);
    PlayerPrefs::SetString(kKeyFullStepLevel, fullStepLevel);
    PlayerPrefs::SetInt("cf_fullDeltatime", fullDeltatime);
    PlayerPrefs::SetInt("cf_fullImgDeltatime", fullImgDeltatime);
    PlayerPrefs::SetInt("cf_type_full_start", typeLoadStart);
    PlayerPrefs::SetInt("cf_load_maxlow", isLoadMaxLow);
    PlayerPrefs::SetString(kKeyStepFull, stepShowFull);
    PlayerPrefs::SetString(kKeyExcluseFull, excluseFullrunning);
    PlayerPrefs::SetString(kKeyFullRw, cfFullRw);
    SaveInts(*this, kFullIntsTail);
    // No raw text is kept for the active-day ranges, so they are written out from the list.
    PlayerPrefs::SetString(kKeyDayActive, dayActiveToString());
}

void ObjectAdsCf::savefull2Cf() {
    SaveInts(*this, kFull2Ints);
    PlayerPrefs::SetString(kKeyStepFull2, full2StepShow);
}

void ObjectAdsCf::saveGiftConfig() {
    SaveInts(*this, kGiftInts);
    PlayerPrefs::SetString(kKeyStepGift, stepShowGift);
}

// Takes over the settings but not the country code or the campaign, so this object keeps its
// identity. The step texts are copied and parsed again, not their lists, because parseSteps
// depends on the object's own country: "cir:8#re:3" from another country can become the circle {3}
// and the re list {3, 8} in a "ru" object.
void ObjectAdsCf::coppyFromOther(const ObjectAdsCf* other) {
    if (!other) return;
    engine::Log::Info("travok: object ads coppy " + other->countrycode + " to " + countrycode);
    maskAdsStatus = other->maskAdsStatus;
    clIntervalnumover = other->clIntervalnumover;
    parserIntervalnumoverShow(clIntervalnumover, false);
    stepShowBanner = other->stepShowBanner;
    // The banner integers are copied by name here, so a new row in kBannerInts also needs a line
    // in this group.
    bnSessionShow = other->bnSessionShow;
    bnTimeStartShow = other->bnTimeStartShow;
    typeAutoReloadBannerCl = other->typeAutoReloadBannerCl;
    timeReloadBanner = other->timeReloadBanner;
    timeChangeCl2Banner = other->timeChangeCl2Banner;
    timeAutoReloadBanner = other->timeAutoReloadBanner;
    timeAutoReloadBannerCl = other->timeAutoReloadBannerCl;
    parseStepsWithFallbacks(true, false, false);
    parSerStepNative(PlayerPrefs::GetString(kKeyStepNative, kDefaultStepNative));
    copyCfFullFromOther(other);
    CopyInts(*this, *other, kFull2Ints);
    full2StepShow = other->full2StepShow;
    parSerStepFull2(full2StepShow);
    // The mask has just come from the other object, so the region rule is applied again with that
    // mask.
    checkFlagVn();
    CopyInts(*this, *other, kGiftInts);
    stepShowGift = other->stepShowGift;
    parseStepsWithFallbacks(false, false, true);
    CopyInts(*this, *other, kOpenInts);
    typeMyopenAd = other->typeMyopenAd;
    adCfPlacementOpen = other->adCfPlacementOpen;
    CopyTexts(*this, *other, kPlacements);
    CopyTexts(*this, *other, kNetworkUnits);
    specialType = other->specialType;
    specialData = other->specialData;
    // Builds this object's own entries from the copied text, under the same length rule as a load.
    parSerSpecialStep(specialData);
}

// The interstitial part of coppyFromOther, usable alone to take over just these settings. It
// leaves banners, rewarded ads and the second interstitial untouched.
void ObjectAdsCf::copyCfFullFromOther(const ObjectAdsCf* other) {
    if (!other) return;
    engine::Log::Info("travok: ads full coppy cf from  " + other->countrycode + " to " + countrycode);
    CopyInts(*this, *other, kFullIntsHead);
    fullShowPlaying = other->fullShowPlaying;
    fullIntervalnumover = other->fullIntervalnumover;
    parserIntervalnumoverShow(fullIntervalnumover, true);
    fullStepLevel = other->fullStepLevel;
    parserFullStepLevelShow(fullStepLevel);
    fullDeltatime = other->fullDeltatime;
    fullImgDeltatime = other->fullImgDeltatime;
    typeLoadStart = other->typeLoadStart;
    stepShowFull = other->stepShowFull;
    isLoadMaxLow = other->isLoadMaxLow;
    // Needs stepShowFull from above and applies this object's country rewrite to it.
    parseStepsWithFallbacks(false, true, false);
    excluseFullrunning = other->excluseFullrunning;
    parSerExcluseFull(excluseFullrunning);
    CopyInts(*this, *other, kFullIntsTail);
    // The index and the list belong together: an index copied without its list would point at a
    // different range.
    fullDayActiveIdx = other->fullDayActiveIdx;
    fullDayActiveCon = other->fullDayActiveCon;
    cfFullRw = other->cfFullRw;
    // The six parsed numbers are copied directly, so they match the other object even where its
    // text was only partly readable; cfFullRw is carried along for saving.
    fullRwType = other->fullRwType;
    fullRwNumSession = other->fullRwNumSession;
    fullRwNumTotal = other->fullRwNumTotal;
    fullRwTimeStart = other->fullRwTimeStart;
    fullRwTimeSession = other->fullRwTimeSession;
    fullRwDeltatime = other->fullRwDeltatime;
}

} // namespace zentrik::sdk
