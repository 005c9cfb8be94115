#pragma once
// The pack scheduler: the one authority on whether a pack kind is active, on
// sale or sold out; the keeper of every kind's purchase record
// ("data_package_{0}.pa" with the kind's number); the queue through which
// offers show one after another; the loader of the pack popup templates;
// and the host of the pack components. A child of the game manager.
//
// It also takes back, once, the pack purchases the store hands back after
// the game stopped before granting them: the pack whose option has the
// catalogue id completes the purchase.
//
// Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/RectTransform.h"
#include "shop/AbsIAPManager.h"
#include "shop/DataPackage.h"
#include "shop/Db_PackDataSO.h"
#include "shop/FactoryGetIAPComposition.h"
#include "shop/FactoryShowPack.h"
#include "shop/IConfigIAPController.h"
#include "shop/IPurchaseOwner.h"
#include "shop/PopupPackRef.h"
#include "ui/EScreenName.h"

class BasePack;
class DataUser;

class IAPManager : public AbsIAPManager, public IPurchaseOwner {
    COMPONENT(, IAPManager)
public:
    // The owner key of pack purchases with the store service.
    static constexpr const char* kPurchaseOwner = "packs";
    static constexpr const char* kFilePattern = "data_package_{0}.pa";

    class DataCountShowPack {
    public:
        master::PackType type = master::PackType::StarterPack;
        // Counts keyed "{position}_{level}".
        std::map<std::string, std::int32_t> dicLevelShow;
    };

    // Raised by every completed pack purchase.
    static inline engine::Event<master::PackType> OnBuyPackageDone;
    // The offers waiting to be shown, first in first out, without repeats.
    static inline std::vector<master::PackType> listPromoWaitShow;

    // The pack definitions (the built-in table when none is set before the
    // scheduler wakes).
    std::shared_ptr<Db_PackDataSO> dbPack;
    // Where the popups this scheduler shows are made.
    engine::Ref<engine::RectTransform> holdPopupPack;
    // The configuration source (the configuration manager when none is set
    // before the scheduler wakes).
    IConfigIAPController* configController = nullptr;
    // The loadable pack popups (the definition table's when none are set).
    std::vector<PopupPackRef> PopupRefs;
    std::map<std::string, engine::AddressablesHandle, std::less<>> popupPreloadHandles;
    std::vector<DataCountShowPack> countShowPack;

    // The record file of a kind.
    static std::string FileName(master::PackType type);
    // Now, Unix ms, from the game clock.
    static std::int64_t Now();
    // The purchase records loaded or made so far.
    const std::map<master::PackType, DataPackage>& dataPackage() const { return dataPackage_; }
    // The popup this scheduler showed last, while it is open.
    BasePack* CurrentPromoShow() const;

    IIAPComponent* GetComponentIAP(std::string_view className) override;
    using AbsIAPManager::GetComponentIAP;
    void AddPurchase(master::PackType type, std::int32_t id, const std::string& sku) override;
    DB_Pack* GetPromoData(master::PackType type) override;
    void ActivePack(master::PackType packType) override;
    void ActivePack() override;
    bool IsActive(master::PackType packType) override;
    bool IsActive(const DB_Pack& promoData) override;
    bool IsMaxPurchase(master::PackType packType) override;
    bool IsMaxPurchase(const DB_Pack& promoData) override;
    bool IsSale(master::PackType packType) override;
    void SetTimeActive(master::PackType promoType, std::int64_t v) override;
    void ShowPopupPromo(master::PackType promoType, const std::string& where, bool isWait) override;
    BasePack* ShowPopupPart(const DB_Pack& promoData, const std::string& where) override;
    void ShowPopup(const DB_Pack& promoData, const std::string& where) override;
    using AbsIAPManager::ShowPopup;
    void ShowPromo(const std::string& where, bool condition) override;
    void RemovePack(master::PackType packType) override;
    void RemovePromoShow() override;
    void ShowPack(std::int32_t level, master::ELevelDiff levelDiff, const std::string& where, std::int32_t position,
                  std::int32_t limitShow, std::uint8_t& stateShow) override;
    void AddPromoWait(master::PackType promoType) override;
    void AddShowAmountPackInSection(master::PackType pack, std::int32_t pos, std::int32_t level,
                                    std::int32_t value) override;
    std::vector<DB_Pack>& GetAllPackData() override;
    std::int64_t GetTimeActive(master::PackType promoType) override;
    std::int64_t GetTimeStartSale(master::PackType promoType) override;
    std::int32_t GetNumOfPurchase(master::PackType promoType) override;
    std::int32_t GetShowAmountPackInSection(master::PackType pack, std::int32_t pos, std::int32_t level) override;

    void SetNumOfPuschase(master::PackType promoType, const std::string& sku, std::int32_t v, bool isAdd);
    void ShowPackControl(std::int32_t level, master::ELevelDiff levelDiff, const std::string& where,
                         std::int32_t position, std::function<void()> onCloseAll);
    // Packs ordered by priority (without windows) or by window length.
    static bool ComparePriorityPackData(const DB_Pack& d1, const DB_Pack& d2);

    void PreloadHandlePopupInScreen(EScreenName screen);
    void PreloadPopupCacheHandle();
    void PreloadHandlePopup(const std::vector<std::string>& popupNames);
    void ReleaseAllHandlePopups();

    void RegisterListener();
    void RemoveListener();
    void OnStart();
    void OnNewDay();
    // After a classic win: the level-pack chain advances, and a pack it
    // starts waits to be offered.
    void OnClassicWin(int level);
    // At game start and on a new day: the weekend window of this week, and
    // its offer while it is open and not bought.
    void OpenWeekend();

    // The pack whose option sells the catalogue id (normal or sale), or null.
    DB_Pack* FindPackOfSku(const std::string& sku, std::int32_t& optionIndex);
    void OnPurchaseHandedBack(const std::string& catalogueId, const std::string& where,
                              const PurchaseCallback& result) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void LoadRecords();
    void SaveRecord(master::PackType type);
    DataPackage& Record(master::PackType type);
    const DataPackage* FindRecord(master::PackType type) const;
    // Refreshes the pack's configuration; false when it has none.
    bool RefreshConfig(DB_Pack& pack);
    IShowPack* RuleOf(const DB_Pack& pack);
    void SalePack(const DB_Pack& pack);
    bool isSale(const DB_Pack& pack);
    const PopupPackRef* FindPopupRef(std::string_view name) const;
    // The loaded template of the popup, or null.
    const engine::Prefab* LoadedTemplate(std::string_view name) const;
    // Leaves out the definitions without configuration or popup, one line each.
    void CheckDefinitions();
    // Starts the windows and sales of every pack its rule allows; on a new day
    // also queues the live packs that open with the day.
    void ActivateAll(bool newDay);
    std::unique_ptr<FactoryShowPack> fac_ShowPack;
    bool hasRegisterEvent = false;
    std::unique_ptr<FactoryGetIAPComposition> fac_getIAPComposition;
    std::map<master::PackType, DataPackage> dataPackage_;
    engine::Ref<BasePack> _curPromoShow;
    bool isOwner_ = false;
    engine::EventToken startToken_{};
    engine::EventToken newDayToken_{};
    engine::EventToken receivedToken_{};
    engine::EventToken sendToken_{};
    engine::EventToken finishToken_{};
    engine::EventToken boughtToken_{};
};
