#pragma once
// The offer-pack manager as the rest of the game reaches it: it starts pack
// windows, tells whether an offer is live, on sale or sold out and how often
// it was bought, keeps the purchase records, and shows pack offers, one
// waiting offer at a time. The pack scheduler (IAPManager) implements it and
// lives under the game manager, which files it as "AbsIAPManager".
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "flow/IManagerComposition.h"
#include "shop/DB_Pack.h"
#include "shop/ELevelDiff.h"
#include "shop/PackType.h"

class BasePack;
class IIAPComponent;

class AbsIAPManager : public engine::Component, public IManagerComposition {
    COMPONENT(, AbsIAPManager)
public:
    // Runs once when ShowPromo finds no waiting offer left, then is cleared.
    static inline std::function<void()> OnCloseAllPopup;

    std::string GetName() override { return "AbsIAPManager"; }
    // The pack component filed under the class name, or null.
    virtual IIAPComponent* GetComponentIAP(std::string_view className) = 0;
    // Records one purchase of the catalogue id (id is the option's index).
    virtual void AddPurchase(master::PackType type, std::int32_t id, const std::string& sku) = 0;
    // The kind's definition with its configuration looked up afresh; null
    // without a definition.
    virtual DB_Pack* GetPromoData(master::PackType type) = 0;
    // Starts the pack's window now when its configuration exists, the window
    // has not started, it is not sold out and the player's level reaches its
    // activation level.
    virtual void ActivePack(master::PackType packType) = 0;
    // Runs every pack's activation rule and sale step.
    virtual void ActivePack() = 0;
    // The offer is live now.
    virtual bool IsActive(master::PackType packType) = 0;
    virtual bool IsActive(const DB_Pack& promoData) = 0;
    // The purchase cap is reached (true for a kind without definition).
    virtual bool IsMaxPurchase(master::PackType packType) = 0;
    virtual bool IsMaxPurchase(const DB_Pack& promoData) = 0;
    virtual bool IsSale(master::PackType packType) = 0;
    virtual void SetTimeActive(master::PackType promoType, std::int64_t v) = 0;
    // With isWait, adds the pack to the waiting list once; otherwise shows
    // the pack's popup with the placement (nothing for a pack without
    // definition).
    virtual void ShowPopupPromo(master::PackType promoType, const std::string& where, bool isWait) = 0;
    // The popup of the pack, made from its loaded template, or null.
    virtual BasePack* ShowPopupPart(const DB_Pack& promoData, const std::string& where) = 0;
    virtual void ShowPopup(const DB_Pack& promoData, const std::string& where) = 0;
    // Shows the first waiting offer unless a pack popup shows; with none
    // waiting, runs OnCloseAllPopup once and clears it.
    virtual void ShowPromo(const std::string& where, bool condition) = 0;
    // Ends the pack's activation (it may be activated again).
    virtual void RemovePack(master::PackType packType) = 0;
    // Forgets the pack popup this scheduler showed last.
    virtual void RemovePromoShow() = 0;
    // The end-of-level offers; stateShow 1 when an offer waits.
    virtual void ShowPack(std::int32_t level, master::ELevelDiff levelDiff, const std::string& where,
                          std::int32_t position, std::int32_t limitShow, std::uint8_t& stateShow) = 0;
    virtual void AddPromoWait(master::PackType promoType) = 0;
    virtual void AddShowAmountPackInSection(master::PackType pack, std::int32_t pos, std::int32_t level,
                                            std::int32_t value) = 0;
    virtual std::vector<DB_Pack>& GetAllPackData() = 0;
    virtual std::int64_t GetTimeActive(master::PackType promoType) = 0;
    virtual std::int64_t GetTimeStartSale(master::PackType promoType) = 0;
    // Purchases made of the pack over all its catalogue ids.
    virtual std::int32_t GetNumOfPurchase(master::PackType promoType) = 0;
    virtual std::int32_t GetShowAmountPackInSection(master::PackType pack, std::int32_t pos, std::int32_t level) = 0;

    // The component of class T, or null (an error line when another class
    // is filed under T's name).
    template <typename T>
    T* GetComponentIAP();
    // The shown popup as a T, or null.
    template <typename T>
    T* ShowPopup(const DB_Pack& promoData, const std::string& where);

protected:
    AbsIAPManager() = default;
};

#include "engine/core/Log.h"
#include "shop/IIAPComponent.h"

template <typename T>
T* AbsIAPManager::GetComponentIAP() {
    IIAPComponent* component = GetComponentIAP(T::kClassName);
    if (!component) return nullptr;
    T* typed = dynamic_cast<T*>(component);
    if (!typed) engine::Log::Error(std::string("IAP: the component filed as ") + T::kClassName + " is of another class");
    return typed;
}

template <typename T>
T* AbsIAPManager::ShowPopup(const DB_Pack& promoData, const std::string& where) {
    return dynamic_cast<T*>(ShowPopupPart(promoData, where));
}
