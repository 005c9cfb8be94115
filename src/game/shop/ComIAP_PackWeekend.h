/*
 * Holds the weekend pack's start time and its list of bought starts, the JSON form of both, and
 * the component that loads and saves them.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "core/JsonFields.h"
#include "shop/IIAPComponent.h"

class AbsIAPManager;

namespace Vornic {

class DataPackWeekend {
public:
    // Milliseconds; 0 means that no weekend has been set, and IsPackActive is then false.
    std::int64_t timeStart = 0;
    // The timeStart of each weekend bought, one element added per AddPurchase.
    std::vector<std::int64_t> timeEventPurchase;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataPackWeekend& d) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "timeStart", d.timeStart);
    JsonFields::Write(j, "timeEventPurchase", d.timeEventPurchase);
}
template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataPackWeekend& d) {
    JsonFields::ExpectObject(j, "DataPackWeekend");
    JsonFields::Read(j, "timeStart", d.timeStart);
    JsonFields::Read(j, "timeEventPurchase", d.timeEventPurchase);
}

// The weekend pack: a window from Saturday 00:00 UTC lasting two days, one
// purchase per window (record "pack_weekend.aic").
class ComIAP_PackWeekend : public IIAPComponent {
public:
    static constexpr const char* kClassName = "ComIAP_PackWeekend";
    static constexpr const char* FILE_PACK_WEEKEND = "pack_weekend.aic";
    // Two days, 2 * 86'400'000 ms. The end counts, so the window is still open at exactly
    // timeStart + kTimeActive.
    static constexpr std::int64_t kTimeActive = 172'800'000;

    void Initialized(AbsIAPManager* iapManager) override;
    std::int64_t TimeStart() const { return data.timeStart; }
    std::int64_t TimeActive() const { return kTimeActive; }
    // Says nothing about purchases; combine it with IsPurchase to know whether this weekend's pack
    // is still unsold.
    bool IsPackActive() const;
    bool IsPurchase() const;
    void ActivePack();
    void AddPurchase();
    const DataPackWeekend& Data() const { return data; }

private:
    void Save() const;
    AbsIAPManager* iapManager = nullptr;
    DataPackWeekend data;
};

} // namespace Vornic
