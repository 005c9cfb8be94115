/*
 * Forwards paid ad values to two reporting helpers and fills its settings from config text using
 * the parsers of AdsAdmobMy.
 */
#include "ad_networks/AdsAFbMy.h"

#include "ad_networks/AdsAdmobMy.h"
#include "ads/AdsHelper.h"
#include "sdk/FIRhelper.h"

namespace zentrik::sdk {

void AdsAFbMy::reportPaid(const std::string& placement, const std::string& unit, const std::string& format,
                          double paidValue) {
    FIRhelper::logEventAdsPaidFb(placement, format, unit, paidValue);
    // Takes unit before format, unlike the call above.
    AdsHelper::onAdImpresstion(placement, unit, format, mediation, "facebook", static_cast<float>(paidValue), -1);
}

void AdsAFbMy::setCfNtFull(const std::string& text) { AdsAdmobMy::ParseCfNtFull(text, cfNtFull); }

void AdsAFbMy::setCfNtFullFbExcluse(const std::string& text) {
    int rows = 4, columns = 5;
    std::string rest;
    // Parsing into locals leaves the stored settings unchanged when it fails.
    if (!AdsAdmobMy::ParseFbExcluse(text, rows, columns, rest)) return;
    cfNtFullFbRows = rows;
    cfNtFullFbColumns = columns;
    cfNtFullFbText = rest;
}

} // namespace zentrik::sdk
