#pragma once
// The waterfall of one placement: its ad-unit ids in the order they are
// tried, one per price-floor step. Ids at indexes 0 to idxHighPriority are
// high-priority ids (-1: none). Ids are unique.

#include <string>
#include <string_view>
#include <vector>

#include "ads/AdECPMItem.h"

namespace zentrik::sdk {

class AdECPMs {
public:
    int idxHighPriority = -1;
    // The id being tried or last loaded.
    int idxCurrEcpm = 0;
    std::vector<AdECPMItem> list;

    // Appends the ';'-separated ids longer than 3 characters that are not in
    // the list yet.
    void listFromDstring(std::string_view secmps);
    bool isContain(std::string_view src) const;
    // Both indexes and fresh items for other's ids, without load state.
    void coppyIdSFrom(const AdECPMs& other);
};

} // namespace zentrik::sdk
