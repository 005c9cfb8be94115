#pragma once
// One named placement of one format in one ad network adapter: its unique
// id, the caller's names of the current load and show, its load state and
// its waterfall of ad-unit ids.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ads/AdCallBack.h"
#include "ads/AdECPMs.h"

namespace zentrik::sdk {

class AdPlacementBase {
public:
    // The last placement id given out, shared by every placement.
    static inline std::int64_t maxid = 0;

    // Unique and strictly rising in creation order: the UTC milliseconds of
    // the creation, or one more than the last id given out.
    std::int64_t idPl = 0;
    std::string placement;
    bool isLoading = false;
    bool isloaded = false;
    // Passes over the waterfall made by the current load.
    int countLoad = 0;
    // The ad being loaded, or loaded, comes from a high-priority id.
    bool isAdHigh = false;
    bool isCheckNewIds = false;
    AdECPMs adECPM;
    AdCallBack cbLoad;

    AdPlacementBase();
    virtual ~AdPlacementBase() = default;
    AdPlacementBase(const AdPlacementBase&) = delete;
    AdPlacementBase& operator=(const AdPlacementBase&) = delete;

    const std::string& loadPl() const { return loadPl_; }
    const std::string& showPl() const { return showPl_; }
    void setSetPlacementLoad(std::string pl) { loadPl_ = std::move(pl); }
    void setSetPlacementShow(std::string pl) { showPl_ = std::move(pl); }

    // Sets the load state (and the revenue, when given) of every item with
    // the id; an empty id does nothing.
    void setStateAd4Id(std::string_view idAd, bool isloading, bool isloaded, const std::string& nameNet,
                       std::optional<double> revenue = std::nullopt);
    bool containAdsId(std::string_view idAd) const;

private:
    std::string loadPl_;
    std::string showPl_;
};

} // namespace zentrik::sdk
