#pragma once
// The show rule every pack follows unless a rule of its own replaces a step:
// activate once the level is reached, queue at log-in when configured, offer
// at level end by the level and position lists.

#include "shop/IShowPack.h"

class ShowPackBase : public IShowPack {
public:
    void ActivePack(AbsIAPManager& iapManager, const master::DB_PackConfig& dataConfig, std::int32_t level,
                    std::int64_t curTime) override;
    void ShowPackOnLogin(AbsIAPManager& iapManager, const DB_Pack& promoData, const master::DB_PackConfig& dataConfig,
                         std::int32_t level, master::ELevelDiff levelDiff, const std::string& where,
                         std::int64_t curTime, bool isWait) override;
    void ShowPackOnEndGame(AbsIAPManager& iapManager, const DB_Pack& promoData,
                           const master::DB_PackConfig& dataConfig, std::int32_t level, master::ELevelDiff levelDiff,
                           std::int32_t position, const std::string& where, std::int64_t curTime,
                           bool isWait) override;
    void ShowPopupPromo(AbsIAPManager& iapManager, const DB_Pack& promoData, const std::string& where) override;
};

// The rule of EShowPack::Normal.
class ShowPackNormal : public ShowPackBase {
public:
    EShowPack GetTypeControl() override { return EShowPack::Normal; }
};
