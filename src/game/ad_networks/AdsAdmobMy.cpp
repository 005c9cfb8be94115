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
    const auto micros = static_cast<std::int64_t>(std::llround(paidValue * kMicrosPerUnit));
    const std::string source = FIRhelper::getAdsourceAdmob(network);
    FIRhelper::logEventAdsPaidAdmob(placement, format, source, unit, micros, micros, kPaidCurrency);
    AdsHelper::onAdImpresstion(placement, unit, format, "admob", source,
                               static_cast<float>(micros) / kAdmobRevenueDivide, micros);
}

namespace {

// Whether an entry list names a placement or an id the dictionary lacks.
template <typename T>
bool NamesSomethingNew(const PlacementDic<T>& dic, const std::string& entries) {
    for (const std::string& entry : SplitText(entries, '#', false)) {
        const std::vector<std::string> parts = SplitText(entry, ',', true);
        if (parts.size() != 3) continue;
        for (const std::string& name : SplitText(parts[0], ';', false)) {
            const T* held = dic.find(name);
            if (!held) return true;
            for (const std::string& id : SplitText(parts[2], ';', false))
                if (id.size() > 3 && !held->adECPM.isContain(id)) return true;
        }
    }
    return false;
}

int IntOr(const std::string& text, int fallback) { return ParseInt(text).value_or(fallback); }

} // namespace

void AdsAdmobMy::InitAds() {
    const AdsHelper* facade = advhelper ? advhelper.get() : AdsHelper::Instance.get();
    if (facade) {
        const ObjectAdsCf& cf = facade->currConfig;
        auto build = [this](auto& dic, const std::string& entries, const std::string& builtIn, const char* format) {
            dic.clear();
            applyEntries(dic, entries, true, format);
            applyEntries(dic, builtIn, false, format);
        };
        build(dicPLOpenAd, cf.adCfPlacementOpen, ObjectAdsCf::kDefaultPlacementOpenad, "openad");
        build(dicPLBanner, cf.adCfPlacementBanner, std::string(PLBnDefault) + ",-1," + bannerId, "banner");
        build(dicPLCl, cf.adCfPlacementCollapse, "", "collapse");
        build(dicPLRect, cf.adCfPlacementRect, ObjectAdsCf::kDefaultPlacementRect, "rect");
        build(dicPLNative, cf.adCfPlacementNative, ObjectAdsCf::kDefaultPlacementNative, "native");
        build(dicPLBnNt, cf.adCfPlacementBnNt, ObjectAdsCf::kDefaultPlacementBnNt, "bnnt");
        build(dicPLNativeCl, cf.adCfPlacementNattiveCl, ObjectAdsCf::kDefaultPlacementNtCl, "ntcl");
        build(dicPLRectNt, cf.adCfPlacementRectNt, ObjectAdsCf::kDefaultPlacementRectNt, "rectnt");
        build(dicPLNtFull, cf.adCfPlacementNtFull, ObjectAdsCf::kDefaultPlacementNtFull, "ntfull");
        build(dicPLNtIcFull, cf.adCfPlacementNtIcFull, ObjectAdsCf::kDefaultPlacementNtIcFull, "nticfull");
        build(dicPLFull, cf.adCfPlacementFull, std::string(PLFullDefault) + ",-1," + fullId, "full");
        build(dicPLFullRwInter, cf.adCfPlacementFullRwInter, "", "fullrwinter");
        build(dicPLFullRwRw, cf.adCfPlacementFullRwRw, "", "fullrwrw");
        build(dicPLGift, cf.adCfPlacementGift, std::string(PLGiftDefault) + ",-1," + giftId, "gift");
    } else {
        AdsSimulatedNetwork::InitAds();
    }
    markReady();
}

void AdsAdmobMy::checkFloorInitRemote() {
    AdsHelper* facade = advhelper ? advhelper.get() : AdsHelper::Instance.get();
    if (!facade) return;
    const ObjectAdsCf& cf = facade->currConfig;
    formatsWithNewIds.clear();
    auto check = [this](const auto& dic, const std::string& entries, const char* format) {
        if (NamesSomethingNew(dic, entries)) formatsWithNewIds.insert(format);
    };
    check(dicPLBanner, cf.adCfPlacementBanner, "banner");
    check(dicPLFull, cf.adCfPlacementFull, "full");
    check(dicPLGift, cf.adCfPlacementGift, "gift");
    check(dicPLNative, cf.adCfPlacementNative, "native");
    check(dicPLNtIcFull, cf.adCfPlacementNtIcFull, "nticfull");
    facade->isNtfullNewId = 0;
    if (NamesSomethingNew(dicPLNtFull, cf.adCfPlacementNtFull)) {
        formatsWithNewIds.insert("ntfull");
        facade->isNtfullNewId = 1;
    }
    for (const std::string& format : formatsWithNewIds)
        engine::Log::Info("travok: ads admobmy new ids in " + format);
}

void AdsAdmobMy::setCfNtCl(const std::string& text) {
    const std::vector<std::string> parts = SplitText(text, ',', true);
    if (parts.size() < 4) return;
    const std::array<int, 4> fallbacks{20, 85, 2, 50};
    for (std::size_t i = 0; i < cfNtCl.size(); ++i) cfNtCl[i] = IntOr(parts[i], fallbacks[i]);
}

void AdsAdmobMy::setCfNtClFbExcluse(const std::string& text) {
    const std::vector<std::string> parts = SplitText(text, ';', true);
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
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = i < parts.size() ? IntOr(parts[i], fallbacks[i]) : fallbacks[i];
    return true;
}

bool AdsAdmobMy::ParseFbExcluse(const std::string& text, int& rows, int& columns, std::string& rest) {
    const std::vector<std::string> parts = SplitText(text, ';', true);
    if (parts.size() < 3) return false;
    rows = IntOr(parts[0], rows);
    columns = IntOr(parts[1], columns);
    rest = parts[2];
    return true;
}

void AdsAdmobMy::setCfNtFull(const std::string& text) { ParseCfNtFull(text, cfNtFull); }

void AdsAdmobMy::setCfNtFullFbExcluse(const std::string& text) {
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
    tagChildDirected = IntOr(parts[0], 0) == 1;
    tagUnderAge = IntOr(parts[1], 0) == 1;
    maxContentRating = IntOr(parts[2], 0);
}

} // namespace zentrik::sdk
