#pragma once
#include <cstdint>

#include "shop/IIAPComponent.h"

class AbsIAPManager;

namespace Vornic {

// Buying the add-time offer gives every level 30 extra seconds for the next
// 30 minutes (preference "time_end_bonus_time_level").
class ComIAP_AddTimeLevelPack : public IIAPComponent {
public:
    static constexpr const char* kClassName = "ComIAP_AddTimeLevelPack";
    static constexpr const char* kKeyTimeEnd = "time_end_bonus_time_level";
    std::int32_t BonusSecondsLevel = 30;
    std::int32_t MinuteBonus = 30;

    void Initialized(AbsIAPManager* manager) override { iapManager = manager; }
    void SetTimeEnd();
    std::int64_t GetTimeEnd() const;
    bool HasBonusTime(std::int32_t& timeBonus) const;

private:
    AbsIAPManager* iapManager = nullptr;
};

} // namespace Vornic
