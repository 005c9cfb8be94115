#pragma once
// One ad-unit id of a placement's waterfall with its load state, the
// network that filled it, the revenue reported for its ad and the banner
// on-screen bookkeeping.

#include <any>
#include <cstdint>
#include <string>
#include <utility>

namespace zentrik::sdk {

class AdECPMItem {
public:
    std::string adsId;
    std::string adnetname;
    bool isLoading = false;
    bool isLoaded = false;
    // Device UTC seconds when a banner under this id went on screen.
    std::int64_t timeShow = 0;
    std::int64_t time4Count = 0;
    std::int64_t countTimeShow = 0;
    double revenue = 0.0;
    // The network's own ad object for this id.
    std::any adObject;

    explicit AdECPMItem(std::string id) : adsId(std::move(id)) {}

    // Takes the id, its loaded flag and its show times (not the network name,
    // the loading flag, the revenue or the ad object).
    void coppyFrom(const AdECPMItem& other) {
        adsId = other.adsId;
        isLoaded = other.isLoaded;
        timeShow = other.timeShow;
        time4Count = other.time4Count;
        countTimeShow = other.countTimeShow;
    }
};

} // namespace zentrik::sdk
