/*
 * Fills a waterfall from text and copies its ids. Both keep the list order, which is the order the
 * ids are tried in.
 */
#include "ads/AdECPMs.h"

#include "ads/AdsConfigText.h"

namespace zentrik::sdk {

void AdECPMs::listFromDstring(std::string_view secmps) {
    // For example, "abcd;ab;abcd" adds one item: "ab" is too short and the second "abcd" is
    // already in the list.
    for (std::string& id : SplitText(secmps, ';', false))
        if (id.size() > kLongestInvalidId && !isContain(id)) list.emplace_back(std::move(id));
}

bool AdECPMs::isContain(std::string_view src) const {
    for (const AdECPMItem& item : list)
        if (item.adsId == src) return true;
    return false;
}

void AdECPMs::coppyIdSFrom(const AdECPMs& other) {
    idxHighPriority = other.idxHighPriority;
    idxCurrEcpm = other.idxCurrEcpm;
    // Clearing comes first, so other must not be this same object.
    list.clear();
    for (const AdECPMItem& item : other.list) list.emplace_back(item.adsId);
}

} // namespace zentrik::sdk
