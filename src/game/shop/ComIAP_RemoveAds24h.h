#pragma once
// The 24-hour remove-ads offer: it applies while no remove-ads state is
// recorded, and at start-up it hands the ad layer a 24-hour removal whose
// purchase time its record ("data_pack_remove_ads_24h.ckw") holds.

#include <cstdint>
#include <memory>

#include "core/JsonFields.h"
#include "engine/event/Event.h"
#include "shop/IIAPComponent.h"

class AbsIAPManager;

namespace Vornic {

class DataPackRemoveAds24h {
public:
    std::int64_t time_purchase = 0;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataPackRemoveAds24h& d) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "time_purchase", d.time_purchase);
}
template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataPackRemoveAds24h& d) {
    JsonFields::ExpectObject(j, "DataPackRemoveAds24h");
    JsonFields::Read(j, "time_purchase", d.time_purchase);
}

class ComIAP_RemoveAds24h : public IIAPComponent {
public:
    static constexpr const char* kClassName = "ComIAP_RemoveAds24h";
    static constexpr const char* FILE_DATA = "data_pack_remove_ads_24h.ckw";
    static constexpr std::int64_t kPeriodMs = 86'400'000;
    static constexpr int kRemoveAdsTimedFlag = 8;
    static constexpr int kPeriodHours = 24;

    DataPackRemoveAds24h data;

    ~ComIAP_RemoveAds24h() override;
    void Initialized(AbsIAPManager* iapManager) override;
    bool IsActive() const;
    bool IsRemoveAdsFull() const;

private:
    void Load();
    AbsIAPManager* iapManager = nullptr;
    bool subscribed_ = false;
    engine::EventToken sendToken_{};
    engine::EventToken receivedToken_{};
};

} // namespace Vornic
