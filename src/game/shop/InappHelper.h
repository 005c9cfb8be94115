#pragma once
// The game's one in-app purchase service, an SDK object of the first scene.
// It connects to the phone's store at start-up, registers the products the
// store catalogue lists for the player's country, answers prices with the
// store's texts (the catalogue's until the store has answered), runs one
// purchase at a time and reports its outcome once to the caller, sends the
// revenue events of this run's purchases and applies the catalogue's
// remove-ads grant. The caller grants its own contents.
//
// A purchase is written down (catalogue id, product, placement, owner and
// what the owner bought) before the store is asked. An order the store hands back without a
// caller waiting for it (paid while the game was stopped) goes once to the
// owner that registered under that key; the transaction ids of granted
// orders are kept, so an order handed back again is only confirmed.
//
// A grant is kept whole or not at all: its preference writes (balances, and
// the mark "iap_granted_<transaction id>") form one batch, committed once the
// record files it saved are in place, and only then is the order confirmed.
// A game killed in the middle keeps nothing of the grant; the store hands
// the order back at the next start and it is granted then, once. The
// purchases file is kept with a last good copy: an unusable one is kept
// aside and the copy read in its place.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/store/IStore.h"
#include "sdk/AppConfig.h"
#include "shop/IPurchaseOwner.h"
#include "shop/InappCountryOb.h"
#include "shop/PurchaseCallback.h"

namespace zentrik::sdk {

class InappHelper : public engine::Component {
    COMPONENT(zentrik.sdk, InappHelper)
public:
    using Callback = std::function<void(const PurchaseCallback&)>;

    // The maker's privacy-policy page.
    static constexpr const char* kPolicyUrl = AppConfig::urlPolicy;
    static constexpr const char* kEnvironment = "production";
    static constexpr const char* kCatalogueFile = "/files/cf_ina_ga.txt";
    static constexpr const char* kBuiltInCatalogue = "Inapp/Android/data";
    // A downloaded catalogue this short is no catalogue.
    static constexpr std::size_t kShortestCatalogue = 10;
    static constexpr const char* kPriceCacheFile = "/files/mem_iap_price.txt";
    // The purchases asked of the store and the orders already granted.
    static constexpr const char* kPurchasesFile = "iap_purchases.json";
    static constexpr std::size_t kMaxFileBytes = 1 << 20;
    // Granted transaction ids kept (the newest).
    static constexpr std::size_t kMaxGrantedKept = 500;
    static constexpr const char* kKeyIsPurchase = "iap_isPurchase";
    // Prefixes the transaction id of an order whose grant was kept.
    static constexpr const char* kKeyGrantedPrefix = "iap_granted_";
    static constexpr const char* kKeyPerPostIap = "cf_per_post_iap";
    static constexpr int kDefaultPerPostIap = AppConfig::PerValuePostIAP;
    // From this share on, a purchase is reported to the attribution client.
    static constexpr int kAttributionPct = 50;
    static constexpr const char* kKeyCountryCode = "mem_countryCode";
    // A purchase without an outcome blocks new ones this long (s).
    static constexpr std::int64_t kBusySeconds = 1200;
    // The product tag of event names keeps this many characters at most.
    static constexpr std::size_t kTagLength = 25;

    // The live service, or null.
    static InappHelper* Instance() { return instance_.get(); }
    static int isPurchase();

    std::map<std::string, InappCountryOb> listAll;
    const InappCountryOb& listCurr() const { return listCurr_; }
    void setListCurr(InappCountryOb value) { listCurr_ = std::move(value); }
    std::string buyWhere;
    const std::string& CurrencyCode() const { return CurrencyCode_; }
    std::int32_t CurrStatePurchase = 0;
    std::int64_t tCurrPurchase = 0;
    bool isGetProductsInfo() const { return isGetProductsInfo_; }

    // Starts a purchase of the catalogue id; true when the store was asked.
    // The callback comes once with the outcome of this product's order; a
    // refused request never calls it. ownerKey names the owner that takes
    // the purchase back if the game stops before it is granted; ownerItem is
    // what the owner bought, written down with it and handed back to it.
    bool BuyPackage(const std::string& skuid, const std::string& where, Callback cb,
                    const std::string& ownerKey = {}, const std::string& ownerItem = {});

    std::string getPrice(const std::string& skuid) const;
    double getDecimalPrice(const std::string& skuid) const;
    bool getRemoveAllAds(const std::string& skuId) const;
    bool getRemoveAdsFull(const std::string& skuId) const;
    int getPointVip(const std::string& skuId) const;
    std::string getCurrency(const std::string& skuid) const;
    double getPriceDecimal(const std::string& skuid) const;
    InappRcvObject* getReceiver(const std::string& skuid);
    int getMoneyRcv(const std::string& skuid, const std::string& key);
    int getItemRcv(const std::string& skuid, const std::string& key);
    const InappRcvItemsObject* getEquipmentRcv(const std::string& skuid, const std::string& key);
    const std::vector<platform::store::Product>* GetFetchedProducts() const;
    const platform::store::Product* FindProduct(const std::string& productId) const;
    void FetchExistingPurchases();
    void savePrice();
    void getMemPrice();

    void RestorePurchases();
    // The same; done (when set) then hears the store's answer, for the
    // screen that tells the player.
    void RestorePurchases(platform::store::IStore::RestoreCallback done);
    void onclickPolicy();
    void onclickTermsofuse();

    // An owner of purchases; it must unregister before it goes. Purchases
    // handed back for it while it was away reach it now.
    void RegisterOwner(const std::string& key, IPurchaseOwner* owner);
    void UnregisterOwner(const std::string& key);

    // The product tag of event names: "." to "_", the last 25 characters.
    static std::string ProductTag(const std::string& productId);
    // The catalogue text: the downloaded file when it is long enough, else
    // the built-in one.
    static std::string CatalogueText();
    // The catalogue of the country in listAll, else "default".
    static const InappCountryOb* ChooseCountry(const std::map<std::string, InappCountryOb>& all,
                                               const std::string& countryCode);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct PendingPurchase {
        std::string id;
        std::string sku;
        std::string where;
        std::string owner;
        std::string item;
        // The order that waits for this purchase's owner (not written down).
        std::string heldFor;
    };

    void LoadCatalogueAndFetch();
    void OnProductsFetched(const std::vector<platform::store::Product>& products);
    void OnPurchasePending(const platform::store::Order& order);
    void OnPurchaseFailed(const platform::store::FailedOrder& order);
    void OnPurchaseConfirmed(const platform::store::ConfirmedOrder& order);
    void HandlePurchaseSuccess(const platform::store::Product& product, bool isTest, bool thisRun);
    // What the service itself grants for a completed purchase.
    void GrantPurchaseSuccess(const platform::store::Product& product);
    void HandlePurchaseFail(const std::string& id, const std::string& reason);
    void HideWait();
    void LoadPurchases();
    void SavePurchases() const;
    // The pending purchase of the product: the one held for the order, else
    // the first one no order holds.
    PendingPurchase* FindPending(const std::string& sku, const std::string& transactionId);
    std::optional<PendingPurchase> TakePending(const std::string& sku, const std::string& transactionId);
    void GrantToOwner(PendingPurchase& pending, const platform::store::Order& order,
                      const platform::store::Product& product);
    // Grants the order whole (through the callback, else the pending
    // purchase's owner), then confirms it.
    void Grant(const platform::store::Order& order, const platform::store::Product& product,
               const PendingPurchase* pending, const Callback& callback);
    bool IsGranted(const std::string& transactionId) const;
    // Writes the order down as granted and confirms it.
    void FinishGrant(const platform::store::Order& order, const std::string& sku);

    static inline engine::Ref<InappHelper> instance_;
    InappCountryOb listCurr_;
    std::string CurrencyCode_;
    bool isGetProductsInfo_ = false;
    bool catalogueReady_ = false;
    Callback _callback;
    // The product the waiting callback is for.
    std::string waitingSku_;
    std::vector<PendingPurchase> pending_;
    std::vector<std::string> granted_;
    std::map<std::string, IPurchaseOwner*> owners_;
    // Handed-back orders whose owner has not registered yet.
    struct WaitingOrder {
        PendingPurchase pending;
        platform::store::Order order;
        platform::store::Product product;
    };
    std::vector<WaitingOrder> waitingForOwner_;
};

} // namespace zentrik::sdk
