/*
 * Sells the catalogue's products through the platform store and turns each paid order into one
 * grant, even when the game stops halfway. Awake loads the purchases file and installs the store
 * handlers; Start connects, chooses the player's country catalogue, fetches its products and then
 * the purchases still open. BuyPackage writes a pending purchase to the file before it asks the
 * store. The paid order comes back through OnPurchasePending, is granted by the waiting callback
 * or by a registered owner, is marked as granted, and only then is confirmed. The pending and
 * granted lists, together with a preference key per order, tell a repeated order from a new one.
 */
#include "shop/InappHelper.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <span>
#include <utility>

#include <nlohmann/json.hpp>

#include "ads/AdsHelper.h"
#include "core/CountryCodeUtil.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/GoodCopy.h"
#include "engine/io/QueuedWrites.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "engine/text/JsonParse.h"
#include "online/LogEventApi.h"
#include "platform/services/UrlOpener.h"
#include "sdk/AdjustHelper.h"
#include "sdk/AppsFlyerHelperScript.h"
#include "sdk/FIRhelper.h"
#include "sdk/GameHelper.h"
#include "sdk/SDKManager.h"
#include "shop/InappUtil.h"

namespace zentrik::sdk {

namespace {

using platform::store::IStore;
using platform::store::Order;
using platform::store::Product;
using platform::store::ProductType;

const std::string kLog = "travok: IAP ";

// Puts a slash between the folder and the name unless the name brings its own, so "a.json" and
// "/a.json" give the same path.
std::string DataFile(const std::string& name) {
    std::string path = engine::Application::persistentDataPath();
    if (!name.empty() && name.front() != '/') path += '/';
    return path + name;
}

std::optional<std::string> ReadText(const std::string& path, std::size_t maxBytes) {
    const auto bytes = engine::ReadFile(path, maxBytes);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool WriteText(const std::string& path, const std::string& text) {
    return engine::WriteFileAtomic(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

// Null when the cart is empty or its first item has no product. The pointer leads into the order,
// so it must not outlive it.
const Product* FirstCartProduct(const Order& order) {
    if (order.cart.empty() || !order.cart.front().product) return nullptr;
    return &*order.cart.front().product;
}

// Whole seconds, rounded down: 1999 ms gives 1. BuyPackage compares two of these to measure how
// long a purchase has been waiting.
std::int64_t NowSeconds() { return GameHelper::CurrentTimeMilisReal() / 1000; }

} // namespace

// 0 until the first grant; GrantPurchaseSuccess sets it to 1, also for products the catalogue does
// not list.
int InappHelper::isPurchase() { return engine::PlayerPrefs::GetInt(kKeyIsPurchase, 0); }

// A second instance leaves at once, so the handlers and the purchase lists belong to the first one
// alone.
void InappHelper::Awake() {
    if (instance_) return;
    instance_ = GetComponent<InappHelper>();
    CurrStatePurchase = 0;
    tCurrPurchase = 0;
    isGetProductsInfo_ = false;
    // Must come before the handlers are set: an order that arrives early is judged against the
    // pending and granted lists read here.
    LoadPurchases();
    platform::store::StoreHandlers handlers;
    handlers.disconnected = [](const std::string& message) {
        engine::Log::Info(kLog + "OnStoreDisconnected details: " + message);
    };
    handlers.productsFetched = [this](const std::vector<Product>& products) { OnProductsFetched(products); };
    handlers.productsFetchFailed = [this](const std::string&) {
        engine::Log::Info(kLog + "OnProductsFetchFailed:");
        // The flag says that the store has answered, not that there are products; a failed fetch
        // sets it as well.
        isGetProductsInfo_ = true;
    };
    handlers.purchasesFetched = [](const std::vector<Order>&) { engine::Log::Info(kLog + "OnPurchasesFetched:"); };
    handlers.purchasesFetchFailed = [](const std::string&) {
        engine::Log::Info(kLog + "OnPurchasesFetchFailed:");
    };
    handlers.purchasePending = [this](const Order& order) { OnPurchasePending(order); };
    handlers.purchaseConfirmed = [this](const platform::store::ConfirmedOrder& order) { OnPurchaseConfirmed(order); };
    handlers.purchaseFailed = [this](const platform::store::FailedOrder& order) { OnPurchaseFailed(order); };
    handlers.purchaseDeferred = [](const Order& order) {
        for (const auto& item : order.cart)
            engine::Log::Info(engine::Format(kLog + "OnPurchaseDeferred: cartItem.Product={0}",
                                             item.product ? item.product->definition.id : std::string()));
    };
    IStore::Current().SetHandlers(std::move(handlers));
}

// The handlers capture this object, so they are replaced with empty ones before it goes. A
// duplicate that never became the instance must not clear the handlers of the live one.
void InappHelper::OnDestroy() {
    if (instance_.get() != this) return;
    // The store answers nobody once the service is gone.
    IStore::Current().SetHandlers({});
}

void InappHelper::Start() {
    if (instance_.get() != this) return;
    // A catalogue published at the player's download address replaces the
    // catalogue file for the store's next load.
    FIRhelper::getListSkuApp();
    IStore& store = IStore::Current();
    // The connection may be answered after this object is gone; the callback looks it up through
    // the reference and gives up when it is null.
    engine::Ref<InappHelper> self = GetComponent<InappHelper>();
    store.Initialize(kEnvironment, [](const std::optional<std::string>& error) {
        if (error) engine::Log::Error(engine::Format(kLog + "InitializeIapService ex={0}", *error));
    });
    engine::Log::Info(kLog + "Store Connecting to store.");
    store.Connect([self](const std::optional<std::string>& error) {
        InappHelper* helper = self.get();
        if (!helper) return;
        if (error) {
            engine::Log::Error(kLog + "Store connection failed: " + *error);
            return;
        }
        engine::Log::Info(kLog + "Store Connected.");
        helper->LoadCatalogueAndFetch();
    });
}

// A missing file reads as empty text, which is shorter than kShortestCatalogue, so a missing file
// and a stunted one both lead to the built-in catalogue. The result is empty when that cannot be
// loaded either.
std::string InappHelper::CatalogueText() {
    std::string text = ReadText(DataFile(kCatalogueFile), kMaxFileBytes).value_or(std::string());
    if (text.size() < kShortestCatalogue) text = engine::Resources::LoadText(kBuiltInCatalogue).value_or(std::string());
    return text;
}

// The exact country wins, then the "default" entry, then null. The result points into the map
// passed in and holds only while that map is unchanged, which is why the caller copies it.
const InappCountryOb* InappHelper::ChooseCountry(const std::map<std::string, InappCountryOb>& all,
                                                 const std::string& countryCode) {
    const std::string code = CountryCodeUtil::convertToCountryCode(countryCode);
    if (const auto it = all.find(code); it != all.end()) return &it->second;
    if (const auto it = all.find("default"); it != all.end()) return &it->second;
    return nullptr;
}

void InappHelper::LoadCatalogueAndFetch() {
    const std::string countryCode = engine::PlayerPrefs::GetString(kKeyCountryCode, "");
    const InappCountryOb* country = nullptr;
    // Two things can fail here: the text does not parse, or it parses but has neither the player's
    // country nor a default. Both leave country null and lead to the built-in catalogue.
    if (InappUtil::parserDataSkus(CatalogueText(), listAll)) country = ChooseCountry(listAll, countryCode);
    if (!country) {
        // A downloaded catalogue that cannot serve this player: the built-in
        // one keeps the products on sale.
        engine::Log::Error(kLog + "catalogue unusable; the built-in catalogue is used");
        const std::string builtIn = engine::Resources::LoadText(kBuiltInCatalogue).value_or(std::string());
        if (InappUtil::parserDataSkus(builtIn, listAll)) country = ChooseCountry(listAll, countryCode);
    }
    if (!country) {
        engine::Log::Error(kLog + "no catalogue; no products are fetched");
        return;
    }
    // Until this copy is made listCurr_ has no entries, so BuyPackage refuses every id and the
    // price getters return their empty values. The copy shares its entries with listAll, because
    // the catalogue holds them by shared pointer.
    listCurr_ = *country;
    catalogueReady_ = true;
    std::vector<platform::store::ProductDefinition> definitions;
    for (const auto& entry : listCurr_.entries) {
        // Type 1 is bought once, type 2 is a subscription, and every other number, 0 included, is
        // sold as a consumable.
        const ProductType type = entry->typeInapp == 1   ? ProductType::NonConsumable
                                 : entry->typeInapp == 2 ? ProductType::Subscription
                                                         : ProductType::Consumable;
        engine::Log::Info(engine::Format(kLog + "fetchInitialProducts sku={0} -type={1}", entry->sku,
                                         static_cast<int>(type)));
        definitions.push_back({entry->sku, type});
    }
    IStore::Current().FetchProducts(definitions);
}

void InappHelper::OnProductsFetched(const std::vector<Product>& products) {
    engine::Log::Info(kLog + "OnProductsFetched:");
    isGetProductsInfo_ = true;
    if (products.empty()) engine::Log::Info(kLog + "No Products Fetched.");
    for (const Product& product : products) {
        engine::Log::Info(kLog + "Fetched sku=" + product.definition.id +
                          " price=" + product.metadata.localizedPriceString);
        // Overwritten for each product, so the last one in the list decides the currency kept.
        CurrencyCode_ = product.metadata.isoCurrencyCode;
        const PkgObject* entry = listCurr_.findBySku(product.definition.id);
        // Entries with memPrice 1 leave their localized price in the preferences under the store
        // product id, where it can be read without asking the store.
        if (entry && entry->memPrice == 1)
            engine::PlayerPrefs::SetString(product.definition.id, product.metadata.localizedPriceString);
    }
    // Asked for only after the products have arrived, by which time listCurr_ is filled and a
    // handed-back order can be matched to its catalogue entry.
    IStore::Current().FetchPurchases();
}

// Returns true only when the store has been asked; the outcome then reaches the callback, or the
// owner if no callback was given or the game restarted in between. On false the callback is
// dropped without being called, so the caller must handle the refusal itself.
bool InappHelper::BuyPackage(const std::string& skuid, const std::string& where, Callback cb,
                             const std::string& ownerKey, const std::string& ownerItem) {
    buyWhere = where;
    const PkgObject* entry = listCurr_.findById(skuid);
    if (!entry) {
        if (!skuid.empty()) engine::Log::Error(kLog + "err " + skuid);
        return false;
    }
    const std::string sku = entry->sku;
    const std::int64_t now = NowSeconds();
    // A purchase under way blocks another one only for kBusySeconds. After that a new request goes
    // through although the state is still 1, so a store that never answers cannot block the shop
    // for the rest of the run.
    if (CurrStatePurchase != 0 && now - tCurrPurchase < kBusySeconds) {
        engine::Log::Error(kLog + "err in pre processing");
        return false;
    }
    FIRhelper::logEvent("IAP_click_" + ProductTag(sku));
    const Product* product = FindProduct(sku);
    if (!product || !product->availableToPurchase) {
        // A refused request keeps no callback: a later order must not reach it.
        engine::Log::Error(kLog + "BuyProductID: FAIL. Not purchasing product, either is not found or is not "
                                  "available for purchase");
        return false;
    }
    _callback = std::move(cb);
    waitingSku_ = sku;
    engine::Log::Info(kLog + "Purchasing product asychronously: " + product->definition.id);
    tCurrPurchase = now;
    CurrStatePurchase = 1;
    // Written down before the store is asked, so a purchase paid while the
    // game stops is not lost.
    pending_.push_back({skuid, sku, where, ownerKey, ownerItem, {}});
    SavePurchases();
    if (SDKManager* sdk = SDKManager::Instance.get()) sdk->showWaitCommon();
    // Comes last because the answer may arrive at any time from here on: the callback,
    // waitingSku_, the state and the saved pending purchase are all in place to meet it.
    IStore::Current().Purchase(sku);
    return true;
}

// An order ends in one of four ways: confirmed without a grant when it names no product, confirmed
// again when it was granted before, passed to its owner, or granted here directly. Orders of this
// run and those left from an earlier one both come through this method.
void InappHelper::OnPurchasePending(const Order& order) {
    const Product* product = FirstCartProduct(order);
    if (!product) {
        engine::Log::Error(kLog + "OnPurchasePending Could not find product in pending order " + order.transactionID);
        IStore::Current().Confirm(order);
        return;
    }
    if (IsGranted(order.transactionID)) {
        // Granted before the game stopped; only the confirmation was missing.
        engine::Log::Info(kLog + "order already granted, confirmed again: " + order.transactionID);
        FinishGrant(order, product->definition.id);
        return;
    }
    // Worked out before HandlePurchaseSuccess, which sets CurrStatePurchase back to 0 and would
    // make this test false. An order for another product than the one waiting counts as handed
    // back, not as the answer to the current request.
    const bool thisRun = CurrStatePurchase == 1 && waitingSku_ == product->definition.id;
    HandlePurchaseSuccess(*product, order.isTestPurchase, thisRun);
    Callback callback;
    if (thisRun) {
        // Moved out of the member before it runs, so a callback that starts another purchase can
        // store its own callback without having it cleared afterwards.
        callback = std::move(_callback);
        _callback = nullptr;
        waitingSku_.clear();
    }
    PendingPurchase* pending = FindPending(product->definition.id, {});
    // The callback has precedence over the owner. The owner gets the order when no callback is
    // left, as after a restart, or when the purchase was made without one.
    if (!callback && pending && !pending->owner.empty()) {
        GrantToOwner(*pending, order, *product);
        return;
    }
    Grant(order, *product, pending, callback);
}

// The reference may be an entry of pending_ or the copy kept in a waiting order; RegisterOwner
// passes either. Without a registered owner nothing is granted or confirmed, and the order stays
// open at the store.
void InappHelper::GrantToOwner(PendingPurchase& pending, const Order& order, const Product& product) {
    const auto it = owners_.find(pending.owner);
    if (it == owners_.end() || !it->second) {
        engine::Log::Info(kLog + "order " + order.transactionID + " waits for its owner " + pending.owner);
        // Kept in the purchases file until the owner has granted it.
        pending.heldFor = order.transactionID;
        // The copy is taken after heldFor is set, so it carries the transaction id as well.
        // RegisterOwner uses the id of the order to find the entry again.
        waitingForOwner_.push_back({pending, order, product});
        return;
    }
    engine::Log::Info(kLog + "order " + order.transactionID + " handed back to " + pending.owner);
    Grant(order, product, &pending, nullptr);
}

// Grants in a fixed order: the product's own effects, then the callback or the owner, then the
// granted mark, then the commit. With neither callback nor owner, only the product's own effects
// are applied. The caller must not use its pending pointer afterwards, since FinishGrant removes
// the entry.
void InappHelper::Grant(const Order& order, const Product& product, const PendingPurchase* pending,
                        const Callback& callback) {
    const std::string& tx = order.transactionID;
    // The leading 1 reports success; HandlePurchaseFail sends 0 in the same place.
    const PurchaseCallback bought{1, product.definition.id, order.isTestPurchase};
    // The owner may buy again while it grants, which moves the pending list.
    const std::optional<PendingPurchase> owned =
        pending && !pending->owner.empty() ? std::optional<PendingPurchase>(*pending) : std::nullopt;
    {
        // The grant's balances and the mark that the order is granted land
        // together or not at all: a grant cut short by a kill leaves neither,
        // and the store hands the order back at the next start.
        engine::PlayerPrefs::Batch batch;
        GrantPurchaseSuccess(product);
        if (callback) {
            callback(bought);
        } else if (owned) {
            if (const auto it = owners_.find(owned->owner); it != owners_.end() && it->second)
                it->second->OnItemPurchaseHandedBack(owned->id, owned->where, owned->item, bought);
        }
        // Written inside the batch so that the mark and the balances share one fate. IsGranted
        // looks for this key when the order comes back.
        engine::PlayerPrefs::SetInt(kKeyGrantedPrefix + tx, 1);
        // The record files the grant saved are in place before its balances.
        engine::FinishQueuedWrites();
        if (!batch.Commit()) {
            engine::Log::Error(kLog + "the grant of order " + tx +
                               " was not kept; it is not confirmed, and is granted again when handed back");
            // Leaves before FinishGrant, so the pending purchase stays in the list and the store
            // still regards the order as open.
            return;
        }
    }
    // Outside the batch's scope: the order is taken off the pending list and confirmed only once
    // the grant has been committed.
    FinishGrant(order, product.definition.id);
}

// Both places are needed. The key is committed with the grant, while the list reaches the file
// only later in FinishGrant; a stop between the two leaves just the key, and the order must still
// count as granted.
bool InappHelper::IsGranted(const std::string& transactionId) const {
    return std::find(granted_.begin(), granted_.end(), transactionId) != granted_.end() ||
           engine::PlayerPrefs::HasKey(kKeyGrantedPrefix + transactionId);
}

void InappHelper::FinishGrant(const Order& order, const std::string& sku) {
    const std::string& tx = order.transactionID;
    // A purchases file that already lists the order was saved with its
    // pending purchase taken; otherwise the grant was kept but the file was
    // not saved after it, and its pending purchase goes now.
    if (std::find(granted_.begin(), granted_.end(), tx) == granted_.end()) {
        TakePending(sku, tx);
        granted_.push_back(tx);
        // The list is in order of granting, so the oldest are at the front. With one entry above
        // kMaxGrantedKept, dropped is begin() + 1 and exactly the oldest goes, along with its
        // preference key; otherwise the keys would pile up in the preferences.
        if (granted_.size() > kMaxGrantedKept) {
            const auto dropped = granted_.begin() + static_cast<std::ptrdiff_t>(granted_.size() - kMaxGrantedKept);
            for (auto it = granted_.begin(); it != dropped; ++it)
                engine::PlayerPrefs::DeleteKey(kKeyGrantedPrefix + *it);
            granted_.erase(granted_.begin(), dropped);
        }
        // Saved before the confirmation. If the game stops between the two, the order comes back,
        // is recognised as granted and is merely confirmed again.
        SavePurchases();
    }
    IStore::Current().Confirm(order);
}

// An entry held for the transaction wins; otherwise it is the first entry of the product held for
// no order. With one entry held for "t1" and one free, "t1" finds the first, while "t2" or an
// empty id finds the second. The pointer leads into pending_ and is void once an entry is added or
// removed.
InappHelper::PendingPurchase* InappHelper::FindPending(const std::string& sku, const std::string& transactionId) {
    PendingPurchase* free = nullptr;
    for (PendingPurchase& p : pending_) {
        if (p.sku != sku) continue;
        if (!transactionId.empty() && p.heldFor == transactionId) return &p;
        if (!free && p.heldFor.empty()) free = &p;
    }
    return free;
}

std::optional<InappHelper::PendingPurchase> InappHelper::TakePending(const std::string& sku,
                                                                     const std::string& transactionId) {
    PendingPurchase* found = FindPending(sku, transactionId);
    if (!found) return std::nullopt;
    // Copied before the erase, which destroys the entry or moves another one into its place.
    PendingPurchase taken = *found;
    pending_.erase(pending_.begin() + (found - pending_.data()));
    return taken;
}

void InappHelper::HideWait() {
    SDKManager* sdk = SDKManager::Instance.get();
    if (sdk && sdk->PopupShowFirstAds) sdk->PopupShowFirstAds->SetActive(false);
}

// Ends the waiting state and reports the sale; it grants nothing. Sales on test devices, test
// orders and orders handed back from an earlier request are not reported.
void InappHelper::HandlePurchaseSuccess(const Product& product, bool isTest, bool thisRun) {
    const std::string& id = product.definition.id;
    engine::Log::Info(kLog + "handlePurchaseSuc: " + id);
    HideWait();
    if (!SDKManager::isDeviceTest() && !isTest && thisRun) {
        const int pct = engine::PlayerPrefs::GetInt(kKeyPerPostIap, kDefaultPerPostIap);
        // The reported value is a percentage of the price: 4.99 at 70 percent is reported as
        // 3.493. The percentage comes from the preferences, with kDefaultPerPostIap when none is
        // set.
        const float value = static_cast<float>(product.metadata.localizedPrice) * static_cast<float>(pct) / 100.0f;
        const std::string& currency = product.metadata.isoCurrencyCode;
        const std::string tag = ProductTag(id);
        FIRhelper::logEvent("IAP_suc_purchase", platform::services::AnalyticsParams{{"product_id", id},
                                                                                   {"quantity", id},
                                                                                   {"price", value},
                                                                                   {"currency", currency},
                                                                                   {"value", value}});
        FIRhelper::logEvent("IAP_suc_" + tag);
        const AppsFlyerHelperScript* attribution = AppsFlyerHelperScript::Instance.get();
        const SDKManager* sdk = SDKManager::Instance.get();
        // rfind with position 0 tests the beginning only: "iap_x" passes, "x_iap_" does not.
        if (attribution && attribution->checkSameSource("fb") && sdk && sdk->mediaCampain.rfind("iap_", 0) == 0)
            FIRhelper::logEvent("IAP_suc_fb_" + tag);
        // The attribution service hears of the sale only when the percentage is at least
        // kAttributionPct.
        if (pct >= kAttributionPct) {
            char text[64];
            std::snprintf(text, sizeof text, "%.4f", static_cast<double>(value));
            std::string formatted = text;
            // snprintf follows the locale and may write "3,4930"; the receiver gets "3.4930"
            // everywhere.
            std::replace(formatted.begin(), formatted.end(), ',', '.');
            AppsFlyerHelperScript::logPurchase(id, formatted, currency);
        }
        Myapi::LogEventApi::Instance().logInApp(id, product.transactionID, "", currency, value, buyWhere);
        AdjustHelper::LogEvent(AdjustEventName::Inapp, {{"producId", id}});
    }
    // Reset before the callback runs, so the callback may buy again at once. A handed-back order
    // leaves the state alone, because another purchase may still be waiting for its answer.
    if (thisRun) CurrStatePurchase = 0;
}

// Called within Grant's batch, so the flag set here is kept only if the whole grant is. For a
// product missing from the catalogue the flag is still set and the callback or owner still runs;
// only the ad removal is skipped.
void InappHelper::GrantPurchaseSuccess(const Product& product) {
    const std::string& id = product.definition.id;
    engine::PlayerPrefs::SetInt(kKeyIsPurchase, 1);
    const PkgObject* entry = listCurr_.findBySku(id);
    if (!entry) {
        engine::Log::Info(kLog + "buy success but list not contain sku = " + id);
        return;
    }
    if (entry->rcv.removeads > 0) AdsHelper::setRemoveAds(entry->rcv.removeads, 0, 0);
}

void InappHelper::OnPurchaseFailed(const platform::store::FailedOrder& failed) {
    const Product* product = FirstCartProduct(failed.order);
    const std::string reason(platform::store::NameOf(failed.reason));
    std::string id;
    if (product) {
        id = product->definition.id;
        engine::Log::Info(engine::Format(kLog + "OnPurchaseFailed product={0} reason={1}", id, reason));
    } else {
        engine::Log::Info(engine::Format(kLog + "OnPurchaseFailed Could not find product in failed order, reason={0}",
                                         reason));
    }
    HandlePurchaseFail(id, reason);
}

// The wait popup is hidden for every failure, but the rest applies to the waiting purchase alone.
// An empty id, from an order without a product, is taken as its failure; with "a" waiting, a
// failure of "b" changes nothing more.
void InappHelper::HandlePurchaseFail(const std::string& id, const std::string& reason) {
    engine::Log::Info(kLog + "handlePurchaseFaild: ProductId:=" + id + "', PurchaseFailureReason:=" + reason);
    HideWait();
    // An order that names another product than the waiting purchase is not
    // its outcome.
    const bool ours = CurrStatePurchase == 1 && (id.empty() || id == waitingSku_);
    if (ours) FIRhelper::logEvent("IAP_fail_" + ProductTag(id));
    if (!ours) return;
    CurrStatePurchase = 0;
    // The purchase was never paid, so its record goes; left behind, it could be matched to a later
    // order of the same product. The file is rewritten only if an entry was found.
    if (!waitingSku_.empty() && TakePending(waitingSku_, {})) SavePurchases();
    waitingSku_.clear();
    if (_callback) {
        // The member is emptied before the call, so the callback can start a new purchase and set
        // its own. A purchase made without a callback fails silently here; owners are not told.
        Callback callback = std::move(_callback);
        _callback = nullptr;
        callback(PurchaseCallback{0, id, false});
    }
}

// Only logs, because the grant is already complete by now. After a failed confirmation the order
// keeps its granted mark, and if the store hands it over again OnPurchasePending confirms it
// without a second grant.
void InappHelper::OnPurchaseConfirmed(const platform::store::ConfirmedOrder& confirmed) {
    using Result = platform::store::ConfirmedOrder::Result;
    const std::string& tx = confirmed.order.transactionID;
    switch (confirmed.result) {
    case Result::Failed:
        engine::Log::Info(engine::Format(kLog + "OnPurchaseConfirmed={0}", tx));
        for (const auto& item : confirmed.order.cart)
            engine::Log::Info(engine::Format(kLog + "OnConfirmationFailed: Product={0} {1}",
                                             item.product ? item.product->definition.id : std::string(),
                                             std::string(platform::store::NameOf(confirmed.reason))));
        break;
    case Result::Confirmed:
        engine::Log::Info(engine::Format(kLog + "OnPurchaseConfirmed={0}", tx));
        for (const auto& item : confirmed.order.cart)
            engine::Log::Info(engine::Format(kLog + "OnConfirmationOk: product={0} {1}",
                                             item.product ? item.product->definition.id : std::string(),
                                             confirmed.order.info));
        break;
    case Result::Unknown: engine::Log::Info(kLog + "OnPurchaseConfirmed Unknown result."); break;
    }
}

// Registering is also what releases the orders that arrived before the owner did; they are granted
// within this call, so the owner must be ready to grant when it registers. A second registration
// under the same key replaces the first.
void InappHelper::RegisterOwner(const std::string& key, IPurchaseOwner* owner) {
    if (key.empty() || !owner) return;
    owners_[key] = owner;
    std::vector<WaitingOrder> waiting;
    // The list is emptied before the loop because the loop, and the grants it runs, may add to
    // waitingForOwner_ again.
    waiting.swap(waitingForOwner_);
    for (WaitingOrder& w : waiting) {
        if (w.pending.owner != key) {
            waitingForOwner_.push_back(std::move(w));
            continue;
        }
        // Looked up afresh for each order, since every grant removes an entry from pending_ and
        // may add others. If the entry is gone, the copy kept with the order still names the
        // owner, placement and item.
        PendingPurchase* pending = FindPending(w.product.definition.id, w.order.transactionID);
        GrantToOwner(pending ? *pending : w.pending, w.order, w.product);
    }
}

// Orders for the key that arrive after this wait in waitingForOwner_ until it is registered again.
void InappHelper::UnregisterOwner(const std::string& key) { owners_.erase(key); }

// Starts from empty lists, which is also the result when neither the file nor its good copy can be
// used. A malformed entry is skipped by itself and does not cost the others.
void InappHelper::LoadPurchases() {
    pending_.clear();
    granted_.clear();
    // The record of the content read last: the file's, or its good copy's
    // when the file is unusable.
    nlohmann::json json;
    // An empty string means usable; anything else is the reason for refusing the content. The
    // parsed record stays in json, so it need not be parsed again after the check.
    const auto usable = [&json](std::span<const std::uint8_t> bytes) {
        std::string reason;
        json = engine::ParseJson(bytes, &reason, kMaxFileBytes);
        if (json.is_discarded()) return "not JSON: " + reason;
        if (!json.is_object()) return std::string("not a record of purchases");
        return std::string();
    };
    if (!engine::ReadFileWithGoodCopy(DataFile(kPurchasesFile), kMaxFileBytes, usable, kLog + "purchases file"))
        return;
    if (const auto it = json.find("pending"); it != json.end() && it->is_array())
        for (const auto& p : *it) {
            // Only the product id is required, as it is what an order is matched by.
            if (!p.is_object() || !p.value("sku", nlohmann::json()).is_string()) {
                engine::Log::Error(kLog + "a pending purchase of the purchases file is malformed; skipped");
                continue;
            }
            // A missing or non-text member reads as empty. An entry with an empty owner is not
            // handed to anybody: its order gets only the product's own effects.
            const auto member = [&](const char* key) {
                const auto v = p.find(key);
                return v != p.end() && v->is_string() ? v->get<std::string>() : std::string();
            };
            pending_.push_back({member("id"), member("sku"), member("where"), member("owner"), member("item"), {}});
        }
    if (const auto it = json.find("granted"); it != json.end() && it->is_array())
        for (const auto& tx : *it)
            if (tx.is_string()) granted_.push_back(tx.get<std::string>());
}

// heldFor is deliberately absent from the record: waiting orders live in memory only, so after a
// restart each entry must be free again for the order the store hands back.
void InappHelper::SavePurchases() const {
    nlohmann::json pending = nlohmann::json::array();
    for (const PendingPurchase& p : pending_)
        pending.push_back({{"id", p.id}, {"sku", p.sku}, {"where", p.where}, {"owner", p.owner}, {"item", p.item}});
    const nlohmann::json json = {{"pending", pending}, {"granted", granted_}};
    const std::string text = json.dump();
    engine::WriteFileWithGoodCopy(DataFile(kPurchasesFile),
                                  {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

// Dots become underscores and only the last kTagLength characters are kept, the end being where
// ids with a shared prefix differ. If the limit were 9, "com.game.pack" would give "game_pack".
std::string InappHelper::ProductTag(const std::string& productId) {
    std::string tag = productId;
    std::replace(tag.begin(), tag.end(), '.', '_');
    if (tag.size() > kTagLength) tag = tag.substr(tag.size() - kTagLength);
    return tag;
}

const std::vector<Product>* InappHelper::GetFetchedProducts() const { return IStore::Current().FetchedProducts(); }

// Null while the store has no product list, and also for an id it did not return. The pointer
// leads into the store's list and should not be kept.
const Product* InappHelper::FindProduct(const std::string& productId) const {
    const std::vector<Product>* products = GetFetchedProducts();
    if (!products) return nullptr;
    for (const Product& product : *products)
        if (product.definition.id == productId) return &product;
    return nullptr;
}

// The store's localized price comes first, the catalogue's own text stands in while the product is
// not fetched, and an unknown id gives an empty string.
std::string InappHelper::getPrice(const std::string& skuid) const {
    const PkgObject* entry = listCurr_.findById(skuid);
    if (!entry) return {};
    if (const Product* product = FindProduct(entry->sku)) return product->metadata.localizedPriceString;
    return entry->price;
}

// 0.0 means that the price is not known, either because the id is unknown or because the store has
// not returned the product.
double InappHelper::getDecimalPrice(const std::string& skuid) const {
    const PkgObject* entry = listCurr_.findById(skuid);
    const Product* product = entry ? FindProduct(entry->sku) : nullptr;
    return product ? product->metadata.localizedPrice : 0.0;
}

// Tests the bits worth 2 and 4: a removeads of 1 gives false here but true in getRemoveAdsFull,
// while 2, 4 or 6 gives true in both.
bool InappHelper::getRemoveAllAds(const std::string& skuId) const {
    const PkgObject* entry = listCurr_.findById(skuId);
    return entry && (entry->rcv.removeads & 6) != 0;
}

bool InappHelper::getRemoveAdsFull(const std::string& skuId) const {
    const PkgObject* entry = listCurr_.findById(skuId);
    return entry && entry->rcv.removeads > 0;
}

int InappHelper::getPointVip(const std::string& skuId) const {
    const PkgObject* entry = listCurr_.findById(skuId);
    return entry ? entry->vip : 0;
}

std::string InappHelper::getCurrency(const std::string& skuid) const {
    const PkgObject* entry = listCurr_.findById(skuid);
    if (!entry) return {};
    if (const Product* product = FindProduct(entry->sku)) return product->metadata.isoCurrencyCode;
    return entry->currency;
}

double InappHelper::getPriceDecimal(const std::string& skuid) const {
    const PkgObject* entry = listCurr_.findById(skuid);
    if (!entry) return 0.0;
    if (const Product* product = FindProduct(entry->sku)) return product->metadata.localizedPrice;
    return static_cast<double>(entry->vip);
}

// Points at the live catalogue entry, not at a copy, so a change made through it is seen by every
// later reader. Null for an unknown id.
InappRcvObject* InappHelper::getReceiver(const std::string& skuid) {
    PkgObject* entry = listCurr_.findById(skuid);
    return entry ? &entry->rcv : nullptr;
}

// An unknown catalogue id gives 0, so the result alone does not show whether the product exists.
int InappHelper::getMoneyRcv(const std::string& skuid, const std::string& key) {
    InappRcvObject* rcv = getReceiver(skuid);
    return rcv ? rcv->getMoney(key) : 0;
}

int InappHelper::getItemRcv(const std::string& skuid, const std::string& key) {
    InappRcvObject* rcv = getReceiver(skuid);
    return rcv ? rcv->getItem(key) : 0;
}

const InappRcvItemsObject* InappHelper::getEquipmentRcv(const std::string& skuid, const std::string& key) {
    InappRcvObject* rcv = getReceiver(skuid);
    return rcv ? rcv->getEquipment(key) : nullptr;
}

void InappHelper::FetchExistingPurchases() { IStore::Current().FetchPurchases(); }

// Stores the catalogue entries' price texts by store product id, the form getMemPrice reads back.
void InappHelper::savePrice() {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [sku, entry] : listCurr_.listWithSku) json[sku] = entry->price;
    if (!WriteText(DataFile(kPriceCacheFile), json.dump())) engine::Log::Error(kLog + "ex=price cache not written");
}

void InappHelper::getMemPrice() {
    const std::optional<std::string> text = ReadText(DataFile(kPriceCacheFile), kMaxFileBytes);
    if (!text) return;
    const nlohmann::json json = engine::ParseJson(*text);
    if (!json.is_object()) {
        engine::Log::Error(kLog + "ex=price cache unreadable");
        return;
    }
    // Call it after the catalogue is chosen: prices of products not in listCurr_ are ignored. It
    // replaces the entry's own price text, which getPrice shows only while the store's price is
    // unavailable.
    for (const auto& [sku, price] : json.items())
        if (PkgObject* entry = listCurr_.findBySku(sku); entry && price.is_string()) entry->price = price.get<std::string>();
}

void InappHelper::RestorePurchases() { RestorePurchases(nullptr); }

// The callback is optional and is moved into the store's handler, because the answer may come
// after this call has returned.
void InappHelper::RestorePurchases(IStore::RestoreCallback done) {
    engine::Log::Info(kLog + "RestorePurchases Click");
    IStore::Current().RestoreTransactions([done = std::move(done)](bool success, const std::string& error) {
        engine::Log::Info(engine::Format(kLog + "OnTransactionsRestored={0} error={1}", success, error));
        if (done) done(success, error);
    });
}

void InappHelper::onclickPolicy() { platform::services::UrlOpener::Current().OpenURL(kPolicyUrl); }

void InappHelper::onclickTermsofuse() { platform::services::UrlOpener::Current().OpenURL(kPolicyUrl); }

} // namespace zentrik::sdk
