#pragma once
// A show rule of the offer packs: when a pack is activated, queued at log-in
// and offered at the end of a level. Chosen by the configuration's typeShow.

#include <cstdint>
#include <string>

#include "shop/DB_Pack.h"
#include "shop/DB_PackConfig.h"
#include "shop/ELevelDiff.h"
#include "shop/EShowPack.h"

class AbsIAPManager;

class IShowPack {
public:
    virtual ~IShowPack() = default;
    virtual EShowPack GetTypeControl() = 0;
    virtual void ActivePack(AbsIAPManager& iapManager, const master::DB_PackConfig& dataConfig, std::int32_t level,
                            std::int64_t curTime) = 0;
    virtual void ShowPackOnLogin(AbsIAPManager& iapManager, const DB_Pack& promoData,
                                 const master::DB_PackConfig& dataConfig, std::int32_t level,
                                 master::ELevelDiff levelDiff, const std::string& where, std::int64_t curTime,
                                 bool isWait) = 0;
    virtual void ShowPackOnEndGame(AbsIAPManager& iapManager, const DB_Pack& promoData,
                                   const master::DB_PackConfig& dataConfig, std::int32_t level,
                                   master::ELevelDiff levelDiff, std::int32_t position, const std::string& where,
                                   std::int64_t curTime, bool isWait) = 0;
    virtual void ShowPopupPromo(AbsIAPManager& iapManager, const DB_Pack& promoData, const std::string& where) = 0;
};
