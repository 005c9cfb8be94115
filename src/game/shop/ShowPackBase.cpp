/*
 * Decides when a pack is activated and when its promo is offered, leaving all state to the
 * AbsIAPManager passed in. The log-in and end-of-game paths each run their own checks, then either
 * queue the pack for later (isWait) or go through ShowPopupPromo. The class stores nothing between
 * calls, so show counts, activation times and purchase limits are read from and written to the
 * manager.
 */
#include "shop/ShowPackBase.h"

#include <algorithm>

#include "shop/AbsIAPManager.h"

void ShowPackBase::ActivePack(AbsIAPManager& iapManager, const master::DB_PackConfig& dataConfig, std::int32_t level,
                              std::int64_t) {
    // An activation time below 1 counts as not started, so a pack that already has a time is not
    // activated again. A pack at its purchase limit is left alone too.
    if (level >= dataConfig.lvActive && iapManager.GetTimeActive(dataConfig.type) < 1 &&
        !iapManager.IsMaxPurchase(dataConfig.type))
        iapManager.ActivePack(dataConfig.type);
}

void ShowPackBase::ShowPackOnLogin(AbsIAPManager& iapManager, const DB_Pack& promoData,
                                   const master::DB_PackConfig& dataConfig, std::int32_t level, master::ELevelDiff,
                                   const std::string& where, std::int64_t curTime, bool isWait) {
    // Activation comes first so that the IsActive check below sees the state it leaves behind.
    ActivePack(iapManager, dataConfig, level, curTime);
    if (!dataConfig.activeOnStart || !iapManager.IsActive(promoData)) return;
    if (isWait)
        iapManager.AddPromoWait(dataConfig.type);
    else
        ShowPopupPromo(iapManager, promoData, where);
}

// The checks run from level to activity, section limit, level rule and position rule. An offer
// that fails one of them returns before the show count is raised, so it uses up none of its
// section limit.
void ShowPackBase::ShowPackOnEndGame(AbsIAPManager& iapManager, const DB_Pack& promoData,
                                     const master::DB_PackConfig& dataConfig, std::int32_t level, master::ELevelDiff,
                                     std::int32_t position, const std::string& where, std::int64_t curTime,
                                     bool isWait) {
    const master::PackType kind = dataConfig.type;
    if (level < dataConfig.lvActive) return;
    if (!iapManager.IsActive(promoData)) {
        // A pack neither live nor sold out starts its window now and shows next time.
        if (!iapManager.IsMaxPurchase(promoData)) iapManager.SetTimeActive(kind, curTime);
        return;
    }
    // A limit of zero or less means no limit. With showInSection at 2, the third offer is refused
    // because the count is already 2.
    if (dataConfig.showInSection > 0 &&
        iapManager.GetShowAmountPackInSection(kind, position, level) >= dataConfig.showInSection)
        return;
    // A levelLoop of 1 or more replaces the lvShow list: with 5, levels 10 and 15 pass, while 12
    // leaves a remainder of 2 and is refused. Below 1 the list decides, and an empty list refuses
    // every level. This split also keeps zero out of the modulo.
    if (dataConfig.levelLoop < 1) {
        if (std::find(dataConfig.lvShow.begin(), dataConfig.lvShow.end(), level) == dataConfig.lvShow.end()) return;
    } else if (level % dataConfig.levelLoop != 0) {
        return;
    }
    // showAnyWhere skips the position list; without it, an empty posShow refuses every position.
    if (!dataConfig.showAnyWhere &&
        std::find(dataConfig.posShow.begin(), dataConfig.posShow.end(), position) == dataConfig.posShow.end())
        return;
    // The offer is counted when it is queued or shown, so a queued one uses up the limit even
    // before its popup appears.
    iapManager.AddShowAmountPackInSection(kind, position, level, 1);
    if (isWait)
        iapManager.AddPromoWait(kind);
    else
        ShowPopupPromo(iapManager, promoData, where);
}

void ShowPackBase::ShowPopupPromo(AbsIAPManager& iapManager, const DB_Pack& promoData, const std::string& where) {
    iapManager.ShowPopup(promoData, where);
}
