#include "ad_networks/AdsAFbMy.h"

#include "ad_networks/AdsAdmobMy.h"

namespace zentrik::sdk {

void AdsAFbMy::setCfNtFull(const std::string& text) { AdsAdmobMy::ParseCfNtFull(text, cfNtFull); }

void AdsAFbMy::setCfNtFullFbExcluse(const std::string& text) {
    int rows = 4, columns = 5;
    std::string rest;
    if (!AdsAdmobMy::ParseFbExcluse(text, rows, columns, rest)) return;
    cfNtFullFbRows = rows;
    cfNtFullFbColumns = columns;
    cfNtFullFbText = rest;
}

} // namespace zentrik::sdk
