/*
 * Answers the scheduler's questions so that a caller finds nothing to offer: lookups give null, no
 * pack is active or on sale, and times and counts are zero. The operations drop their arguments,
 * so activating a pack or adding a purchase does not change a later answer. A derived scheduler
 * has to override both sides, the operation and its query, to show an effect.
 */
#pragma once
// A pack scheduler that does nothing and answers no pack: the base of the
// tests' schedulers, which override what they watch.

#include <vector>

#include "shop/AbsIAPManager.h"

class NullPacks : public AbsIAPManager {
    COMPONENT(, NullPacks)
public:
    IIAPComponent* GetComponentIAP(std::string_view) override { return nullptr; }
    using AbsIAPManager::GetComponentIAP;
    void AddPurchase(master::PackType, std::int32_t, const std::string&) override {}
    DB_Pack* GetPromoData(master::PackType) override { return nullptr; }
    void ActivePack(master::PackType) override {}
    void ActivePack() override {}
    bool IsActive(master::PackType) override { return false; }
    bool IsActive(const DB_Pack&) override { return false; }
    // True where the other yes-or-no queries say false: the limit counts as reached, although
    // GetNumOfPurchase answers 0.
    bool IsMaxPurchase(master::PackType) override { return true; }
    bool IsMaxPurchase(const DB_Pack&) override { return true; }
    bool IsSale(master::PackType) override { return false; }
    void SetTimeActive(master::PackType, std::int64_t) override {}
    void ShowPopupPromo(master::PackType, const std::string&, bool) override {}
    BasePack* ShowPopupPart(const DB_Pack&, const std::string&) override { return nullptr; }
    void ShowPopup(const DB_Pack&, const std::string&) override {}
    using AbsIAPManager::ShowPopup;
    void ShowPromo(const std::string&, bool) override {}
    void RemovePack(master::PackType) override {}
    void RemovePromoShow() override {}
    void ShowPack(std::int32_t, master::ELevelDiff, const std::string&, std::int32_t, std::int32_t,
                  std::uint8_t& stateShow) override {
        // The result goes out through the reference, so it is written to keep the caller from
        // reading a leftover value.
        stateShow = 0;
    }
    void AddPromoWait(master::PackType) override {}
    void AddShowAmountPackInSection(master::PackType, std::int32_t, std::int32_t, std::int32_t) override {}
    // Hands out the member itself because a reference to a local would dangle; it is valid as long
    // as this object, and entries a caller adds stay in it.
    std::vector<DB_Pack>& GetAllPackData() override { return none_; }
    std::int64_t GetTimeActive(master::PackType) override { return 0; }
    std::int64_t GetTimeStartSale(master::PackType) override { return 0; }
    std::int32_t GetNumOfPurchase(master::PackType) override { return 0; }
    std::int32_t GetShowAmountPackInSection(master::PackType, std::int32_t, std::int32_t) override { return 0; }

private:
    std::vector<DB_Pack> none_;
};
