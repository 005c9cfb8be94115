/*
 * Turns the ad configuration into the placements this adapter holds, parses its click and
 * targeting settings, and reports paid impressions. InitAds fills the dictionaries from the
 * facade's currConfig, and checkFloorInitRemote later compares the current configuration with what
 * is held and merges the formats that name something new. Both walk forEachFormat, so they share
 * one order, one set of keys and one set of built-in entries. The setters split delimited text and
 * leave their fields alone when it has too few parts.
 */
#include "ad_networks/AdsAdmobMy.h"

#include <cmath>
#include <cstdint>

#include "ads/AdsConfigText.h"
#include "ads/AdsHelper.h"
#include "engine/core/Log.h"
#include "sdk/FIRhelper.h"

namespace zentrik::sdk {

void AdsAdmobMy::ReportPaidAdmob(const std::string& placement, const std::string& unit, const std::string& format,
                                 const std::string& network, double paidValue) {
    // Rounds to the nearest micro instead of truncating, so floating-point noise just below a
    // whole micro does not lose one.
    const auto micros = static_cast<std::int64_t>(std::llround(paidValue * kMicrosPerUnit));
    const std::string source = FIRhelper::getAdsourceAdmob(network);
    FIRhelper::logEventAdsPaidAdmob(placement, format, source, unit, micros, micros, kPaidCurrency);
    // The hook gets the scaled value and the raw micros: 5,000 micros arrive as 0.000005 together
    // with 5000.
    AdsHelper::onAdImpresstion(placement, unit, format, "admob", source,
                               static_cast<float>(micros) / kAdmobRevenueDivide, micros);
}

namespace {

// Whether an entry list brings a placement or an id the dictionary lacks.
// Every test overwrites the verdict, so the last one counts: an entry
// whose names and ids are all held turns an earlier new verdict back.
template <typename T>
bool NamesSomethingNew(const PlacementDic<T>& dic, const std::string& entries) {
    bool isNew = false;
    if (entries.empty()) return false;
    for (const std::string& entry : SplitText(entries, '#', false)) {
        const std::vector<std::string> parts = SplitText(entry, ',', true);
        // An entry counts only with exactly three comma parts and an id part longer than 5
        // characters; a skipped entry leaves the verdict as it was.
        if (parts.size() != 3 || parts[2].size() <= 5) continue;
        for (const std::string& name : SplitText(parts[0], ';', false)) {
            if (const T* held = dic.find(name)) {
                for (const std::string& id : SplitText(parts[2], ';', true)) {
                    // For a held placement only its ids matter: the first id its waterfall lacks
                    // ends the id loop, while the entry's other names are still tested.
                    isNew = !held->adECPM.isContain(id);
                    if (isNew) break;
                }
            } else if (name.size() > 2) {
                // An unknown name of one or two characters is ignored; a longer one is new
                // whatever its ids are, and ends this entry.
                isNew = true;
                break;
            }
        }
    }
    return isNew;
}

// Text that does not parse as a number gives the fallback, so one bad part does not discard the
// others.
int IntOr(const std::string& text, int fallback) { return ParseInt(text).value_or(fallback); }

} // namespace

// The formats in the order of the remote check, each with its dictionary
// key, its log word, its configured and built-in entries.
template <typename F>
void AdsAdmobMy::forEachFormat(const ObjectAdsCf& cf, F&& f) {
    // The built-in entries are temporaries that live only for this call of f, so a callback must
    // copy what it wants to keep. A null flag marks a format without a new-ids flag.
    f(dicPLOpenAd, "openad", "open", cf.adCfPlacementOpen, std::string(ObjectAdsCf::kDefaultPlacementOpenad),
      &openadisnew);
    // The built-in entry is put together at call time from the default name, -1 and the current
    // bannerId; full and gift do the same with their own ids.
    f(dicPLBanner, "banner", "bn", cf.adCfPlacementBanner, std::string(PLBnDefault) + ",-1," + bannerId, nullptr);
    f(dicPLBnNt, "bnnt", "bnnt", cf.adCfPlacementBnNt, std::string(ObjectAdsCf::kDefaultPlacementBnNt), nullptr);
    f(dicPLNativeCl, "ntcl", "ntcl", cf.adCfPlacementNattiveCl, std::string(ObjectAdsCf::kDefaultPlacementNtCl),
      nullptr);
    // Formats with an empty built-in entry get their placements from the configuration alone.
    f(dicPLCl, "collapse", "open cl", cf.adCfPlacementCollapse, std::string(), nullptr);
    f(dicPLRect, "rect", "rect", cf.adCfPlacementRect, std::string(ObjectAdsCf::kDefaultPlacementRect), nullptr);
    f(dicPLRectNt, "rectnt", "rect native", cf.adCfPlacementRectNt, std::string(ObjectAdsCf::kDefaultPlacementRectNt),
      nullptr);
    // checkFloorInitRemote compares this key by its text to set up plain native first and to set
    // isNtfullNewId, so the key must change in both places.
    f(dicPLNtFull, "ntfull", "ntfull", cf.adCfPlacementNtFull, std::string(ObjectAdsCf::kDefaultPlacementNtFull),
      &nativefullisnew);
    f(dicPLNtIcFull, "nticfull", "nticfull", cf.adCfPlacementNtIcFull,
      std::string(ObjectAdsCf::kDefaultPlacementNtIcFull), &nativeicfullisnew);
    f(dicPLFull, "full", "full", cf.adCfPlacementFull, std::string(PLFullDefault) + ",-1," + fullId, &fullisnew);
    f(dicPLFullRwInter, "fullrwinter", "full Rw Inter", cf.adCfPlacementFullRwInter, std::string(),
      &fullRwInterisnew);
    f(dicPLFullRwRw, "fullrwrw", "full Rw Rw", cf.adCfPlacementFullRwRw, std::string(), &fullRwRwisnew);
    f(dicPLGift, "gift", "gift", cf.adCfPlacementGift, std::string(PLGiftDefault) + ",-1," + giftId, &giftisnew);
}

void AdsAdmobMy::InitAds() {
    // Only the first call of the process builds the placements.
    if (!isdoinit) {
        // A later call builds nothing and leaves the dictionaries as they stand, but still marks
        // the adapter ready.
        markReady();
        return;
    }
    isdoinit = false;
    // The facade assigned to this adapter goes before the global instance.
    const AdsHelper* facade = advhelper ? advhelper.get() : AdsHelper::Instance.get();
    if (facade) {
        const ObjectAdsCf& cf = facade->currConfig;
        forEachFormat(cf, [this](auto& dic, const char* key, const char*, const std::string& entries,
                                 const std::string& builtIn, bool*) {
            // Each dictionary is emptied first, then takes the configured entries and after them
            // the built-in one.
            dic.clear();
            applyEntries(dic, entries, true, key);
            applyEntries(dic, builtIn, false, key);
        });
        // dicPLNative is not among the formats of forEachFormat, so it is filled separately.
        applyEntries(dicPLNative, cf.adCfPlacementNative, true, "native");
        applyEntries(dicPLNative, ObjectAdsCf::kDefaultPlacementNative, false, "native");
    } else {
        // Without a facade there is no configuration to read, so the base class does the set-up.
        AdsSimulatedNetwork::InitAds();
    }
    markReady();
}

void AdsAdmobMy::checkFloorInitRemote() {
    AdsHelper* facade = advhelper ? advhelper.get() : AdsHelper::Instance.get();
    if (!facade) return;
    const ObjectAdsCf& cf = facade->currConfig;
    // Both results describe the latest check only, so they are reset before any verdict.
    formatsWithNewIds.clear();
    facade->isNtfullNewId = 0;
    // The verdicts first, then the set-ups of the formats found new, which
    // merge the entries into the placements held.
    forEachFormat(cf, [this, facade](auto& dic, const char* key, const char*, const std::string& entries,
                                     const std::string&, bool* flag) {
        const bool isNew = NamesSomethingNew(dic, entries);
        // The flag is written for either verdict, so a format with nothing new also loses an
        // earlier true.
        if (flag) *flag = isNew;
        if (!isNew) return;
        formatsWithNewIds.insert(key);
        if (std::string(key) == "ntfull") facade->isNtfullNewId = 1;
    });
    forEachFormat(cf, [this, &cf](auto& dic, const char* key, const char* word, const std::string& entries,
                                  const std::string& builtIn, bool*) {
        // The plain native set-up runs every time, just before native full-screen.
        if (std::string(key) == "ntfull") {
            applyEntries(dicPLNative, cf.adCfPlacementNative, true, "native");
            applyEntries(dicPLNative, ObjectAdsCf::kDefaultPlacementNative, false, "native");
        }
        // Formats without news keep their placements untouched. Those with news are merged without
        // the clear that InitAds does, so held placements stay.
        if (!formatsWithNewIds.contains(key)) return;
        engine::Log::Info(std::string("travok: ads admob rcv new ") + word);
        applyEntries(dic, entries, true, key);
        applyEntries(dic, builtIn, false, key);
    });
}

void AdsAdmobMy::setCfNtCl(const std::string& text) {
    const std::vector<std::string> parts = SplitText(text, ',', true);
    if (parts.size() < 4) return;
    const std::array<int, 4> fallbacks{20, 85, 2, 50};
    // An unreadable part takes its fixed fallback, not the value held before: "30,x,4,60" gives
    // 30, 85, 4, 60. Parts after the fourth are ignored.
    for (std::size_t i = 0; i < cfNtCl.size(); ++i) cfNtCl[i] = IntOr(parts[i], fallbacks[i]);
}

void AdsAdmobMy::setCfNtClFbExcluse(const std::string& text) {
    const std::vector<std::string> parts = SplitText(text, ';', true);
    // With fewer than four parts nothing changes, so a partial text cannot mix old and new
    // settings.
    if (parts.size() < 4) return;
    cfNtClFbRows = IntOr(parts[0], 6);
    cfNtClFbColumns = IntOr(parts[1], 5);
    cfNtClFbText = parts[2];
    cfNtClFbFlag = IntOr(parts[3], 2);
}

bool AdsAdmobMy::ParseCfNtFull(const std::string& text, std::array<int, 6>& values) {
    if (text.empty()) return false;
    const std::vector<std::string> parts = SplitText(text, ',', true);
    if (parts.size() <= 4) return false;
    const std::array<int, 6> fallbacks{30, 105, 70, 2, 10, 1};
    // Five parts are enough, the sixth then taking its fallback: "30,100,60,3,12" ends in 1.
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = i < parts.size() ? IntOr(parts[i], fallbacks[i]) : fallbacks[i];
    return true;
}

bool AdsAdmobMy::ParseFbExcluse(const std::string& text, int& rows, int& columns, std::string& rest) {
    const std::vector<std::string> parts = SplitText(text, ';', true);
    if (parts.size() < 3) return false;
    // A number that does not parse keeps what the caller passed in, so rows and columns must hold
    // their fallbacks before the call.
    rows = IntOr(parts[0], rows);
    columns = IntOr(parts[1], columns);
    rest = parts[2];
    return true;
}

// The result is not needed: a text that is too short leaves cfNtFull unchanged.
void AdsAdmobMy::setCfNtFull(const std::string& text) { ParseCfNtFull(text, cfNtFull); }

void AdsAdmobMy::setCfNtFullFbExcluse(const std::string& text) {
    // Parsing into locals that start at 4 and 5 makes an unreadable number fall back to these, not
    // to the current fields, which are written only on success.
    int rows = 4, columns = 5;
    std::string rest;
    if (!ParseFbExcluse(text, rows, columns, rest)) return;
    cfNtFullFbRows = rows;
    cfNtFullFbColumns = columns;
    cfNtFullFbText = rest;
}

void AdsAdmobMy::targetTing(const std::string& text) {
    if (text.size() <= 3) return;
    const std::vector<std::string> parts = SplitText(text, ',', false);
    if (parts.size() != 3) return;
    // Only the number 1 switches a tag on; other or unreadable values switch it off. "1,0,2" gives
    // child-directed true, under-age false and rating 2.
    tagChildDirected = IntOr(parts[0], 0) == 1;
    tagUnderAge = IntOr(parts[1], 0) == 1;
    maxContentRating = IntOr(parts[2], 0);
}

} // namespace zentrik::sdk
