/*
 * Plays a phone's in-app store from a product table, a connection flag and scripted outcomes. A
 * purchase goes from Purchase to a waiting sheet, then through AnswerSheet to Settle, which writes
 * a paid order to the orders file before its pending report is due. Confirm takes the order out
 * again; until then FetchPurchases rereads the file and hands it back. The game connects first and
 * then fetches products, since Purchase sells only from the last fetched list. A change to the
 * file reads the whole list, alters it and writes it back.
 */
#include "platform/store/SimulatedStore.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <span>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/io/GoodCopy.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Engine.h"
#include "engine/text/JsonParse.h"

namespace platform::store {

namespace {

std::string OrdersPath() {
    return (std::filesystem::path(engine::Application::persistentDataPath()) / SimulatedStore::kOrdersFile).string();
}

// A yes-or-no member; absent, it is the fallback, and so is one of another
// type, with one line naming what holds it (once: the orders file is read
// again at each request).
bool FlagOr(const nlohmann::json& object, const char* key, bool fallback, const std::string& holder,
            std::set<std::string>& said) {
    const auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (it->is_boolean()) return it->get<bool>();
    const std::string line = "store: " + holder + " has \"" + key + "\" as a " + it->type_name() +
                             ", not true or false; " + (fallback ? "true" : "false") + " is used";
    // The insert succeeds only for a line not yet in the set, so a repeated read of the same bad
    // member logs nothing more.
    if (said.insert(line).second) engine::Log::Error(line);
    return fallback;
}

} // namespace

SimulatedStore::SimulatedStore() = default;

SimulatedStore::~SimulatedStore() { *alive_ = false; }

void SimulatedStore::After(float seconds, std::function<void()> fn) {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    // With no engine to wait on, the answer runs inside the request, whatever the delay. Callers
    // therefore finish their own state changes before they call After.
    if (!engine) {
        fn();
        return;
    }
    // The queued functions capture a raw this. The weak pointer lets the call find out that the
    // store is gone without keeping the flag alive.
    std::weak_ptr<bool> alive = alive_;
    engine->DelayedCall(
        seconds,
        [alive, fn = std::move(fn)] {
            if (const auto a = alive.lock(); a && *a) fn();
        },
        true);
}

void SimulatedStore::SetHandlers(StoreHandlers handlers) { handlers_ = std::move(handlers); }

void SimulatedStore::Initialize(const std::string& /*environment*/, DoneCallback done) {
    After(0.0f, [this, done = std::move(done)] {
        // The scripted error is read when the answer is due, so a script may still change it after
        // the request.
        if (done) done(initializeError);
    });
}

void SimulatedStore::Connect(DoneCallback done) {
    // A new connection starts a new session of the store: nothing fetched
    // yet, and no sheet of an earlier session (which paid nothing) stays.
    connected_ = false;
    fetched_.reset();
    // Paid orders stay in the file; with this list emptied, the next fetch of purchases no longer
    // holds them back.
    inFlight_.clear();
    sheetOrder_.reset();
    After(connectSeconds, [this, done = std::move(done)] {
        // The flag is set before the callback runs, so requests made from inside it already see
        // the new connection state.
        connected_ = !connectError.has_value();
        if (done) done(connectError);
    });
}

void SimulatedStore::LoadBuiltInProducts() const {
    if (tableSet_) return;
    // Set before the load, so a missing resource is reported once and leaves an empty table
    // instead of being tried again at each request.
    tableSet_ = true;
    const std::optional<nlohmann::json> json = engine::Resources::LoadJson(kProductsResource);
    if (!json || !json->is_object()) {
        engine::Log::Error(std::string("store: no product table \"") + kProductsResource + "\"");
        return;
    }
    for (const auto& [id, value] : json->items()) {
        // An absent member reads as null here and fails its type test. The reads below depend on
        // this, as operator[] on a const object needs the key to exist.
        if (!value.is_object() || !value.value("price_text", nlohmann::json()).is_string() ||
            !value.value("currency", nlohmann::json()).is_string() ||
            !value.value("price", nlohmann::json()).is_number()) {
            engine::Log::Error("store: product \"" + id + "\" of the product table is malformed; skipped");
            continue;
        }
        const std::string holder = "product \"" + id + "\" of the product table";
        // For example, price_text "$0.99", currency "USD" and price 0.99 without an "available"
        // member give a product that can be bought.
        table_[id] = ProductInfo{value["price_text"].get<std::string>(), value["currency"].get<std::string>(),
                                 value["price"].get<double>(), FlagOr(value, "available", true, holder, said_)};
    }
}

void SimulatedStore::SetProduct(const std::string& id, ProductInfo info) {
    if (!tableSet_) {
        // Setting the flag here keeps the later lazy load from running, which would otherwise add
        // the resource's products to the scripted ones.
        tableSet_ = true;
        table_.clear();
    }
    table_[id] = std::move(info);
}

Product SimulatedStore::MakeProduct(const std::string& id, ProductType type) const {
    Product product;
    product.definition = {id, type};
    // An id the table lacks still yields a product, unavailable and with empty price data, so a
    // stored order keeps its line even when the product is no longer sold.
    if (const auto it = table_.find(id); it != table_.end()) {
        product.availableToPurchase = it->second.available;
        product.metadata = {it->second.priceText, it->second.isoCode, it->second.price};
    }
    return product;
}

// The pointer aims into fetched_, so it must not be kept across a Connect, which empties the list;
// a later successful fetch replaces what it shows.
const std::vector<Product>* SimulatedStore::FetchedProducts() const { return fetched_ ? &*fetched_ : nullptr; }

void SimulatedStore::FetchProducts(const std::vector<ProductDefinition>& definitions) {
    fetchRequest_ = definitions;
    After(fetchSeconds, [this, definitions] {
        // A scripted error supplies the text even when the store is also disconnected. A failed
        // fetch leaves the earlier product list in place.
        if (!connected_ || productsFetchError) {
            if (handlers_.productsFetchFailed)
                handlers_.productsFetchFailed(productsFetchError.value_or("store not connected"));
            return;
        }
        LoadBuiltInProducts();
        std::vector<Product> products;
        // The store reports only the products it sells.
        for (const ProductDefinition& definition : definitions)
            if (table_.count(definition.id)) products.push_back(MakeProduct(definition.id, definition.type));
        fetched_ = products;
        if (handlers_.productsFetched) handlers_.productsFetched(*fetched_);
    });
}

std::string SimulatedStore::NextTransactionId() {
    // The counter starts at 1 in each store object, so the clock reading tells sessions apart and
    // the counter tells apart ids made at the same reading. A reading of 1700 and a counter of 3
    // give "SIM.1700.3" if the clock counts in whole numbers.
    return "SIM." + std::to_string(engine::Clock::Now()) + "." + std::to_string(nextOrder_++);
}

void SimulatedStore::Purchase(const std::string& productId) {
    // Recorded before any check, so refused purchases are listed too.
    purchaseRequests_.push_back(productId);
    std::optional<Product> product;
    if (fetched_)
        for (const Product& p : *fetched_)
            if (p.definition.id == productId) product = p;
    Order order;
    order.transactionID = NextTransactionId();
    order.isTestPurchase = testPurchases;
    if (product) {
        // This is a copy, so the fetched list keeps its products without a transaction id.
        product->transactionID = order.transactionID;
        order.cart.push_back(CartItem{product});
    }
    order.info = "{\"orderId\":\"" + order.transactionID + "\",\"productId\":\"" + productId + "\"}";

    // The reasons are tried in order: connection, open sheet, product. An unknown product asked
    // for while a sheet is up is thus reported as ExistingPurchasePending, and the open sheet
    // stays as it was.
    if (!connected_ || !product || !product->availableToPurchase || sheetOrder_) {
        // Refused without a sheet; the store takes one purchase at a time.
        const PurchaseFailureReason reason = !connected_   ? PurchaseFailureReason::PurchasingUnavailable
                                             : sheetOrder_ ? PurchaseFailureReason::ExistingPurchasePending
                                                           : PurchaseFailureReason::ProductUnavailable;
        After(purchaseSeconds, [this, order, reason] {
            if (handlers_.purchaseFailed) handlers_.purchaseFailed(FailedOrder{order, reason});
        });
        return;
    }
    // The sheet goes up and waits for its answer; nothing is paid yet.
    sheetOrder_ = order;
    // The order has to be stored by now, because a scripted answer calls AnswerSheet at once and
    // that does nothing without an open sheet.
    switch (sheetAnswer) {
    case SheetAnswer::Player: break;
    case SheetAnswer::Buy: AnswerSheet(true); break;
    case SheetAnswer::Cancel: AnswerSheet(false); break;
    }
}

std::optional<SimulatedStore::PaymentSheet> SimulatedStore::OpenSheet() const {
    if (!sheetOrder_ || sheetOrder_->cart.empty() || !sheetOrder_->cart.front().product) return std::nullopt;
    const Product& product = *sheetOrder_->cart.front().product;
    return PaymentSheet{product.definition.id, product.metadata.localizedPriceString};
}

bool SimulatedStore::AnswerSheet(bool buy) {
    if (!sheetOrder_) return false;
    const Order order = std::move(*sheetOrder_);
    // Moving the order out leaves the optional engaged, so it takes this reset to close the sheet.
    // It comes before any report, so a handler that starts another purchase is not refused for
    // this one.
    sheetOrder_.reset();
    if (!buy) {
        After(cancelSeconds, [this, order] {
            if (handlers_.purchaseFailed)
                handlers_.purchaseFailed(FailedOrder{order, PurchaseFailureReason::UserCancelled});
        });
        return true;
    }
    if (!connected_) {
        // The connection dropped while the sheet was up: nothing is paid.
        After(purchaseSeconds, [this, order] {
            if (handlers_.purchaseFailed)
                handlers_.purchaseFailed(FailedOrder{order, PurchaseFailureReason::PurchasingUnavailable});
        });
        return true;
    }
    Settle(order);
    return true;
}

bool SimulatedStore::DismissSheet() {
    if (!sheetOrder_) return false;
    const Order order = std::move(*sheetOrder_);
    sheetOrder_.reset();
    // Called directly and not through After, so the game has its answer before this returns and no
    // later frame is needed.
    if (handlers_.purchaseFailed) handlers_.purchaseFailed(FailedOrder{order, PurchaseFailureReason::UserCancelled});
    return true;
}

void SimulatedStore::Settle(const Order& order) {
    switch (purchaseOutcome) {
    case PurchaseOutcome::Pending: {
        // The player has paid: the order is kept until it is confirmed.
        std::vector<Order> orders = UnconfirmedOrders();
        orders.push_back(order);
        WriteOrders(orders);
        // Until the report is sent, this id keeps FetchPurchases from handing over the same order.
        // With the default delays, a fetch made right after Buy answers at 0.3 s and the report
        // comes at 1.5 s. The id must be listed before After, which may run the report at once;
        // the erase would then come too early and the order would stay hidden.
        inFlight_.push_back(order.transactionID);
        After(purchaseSeconds, [this, order] {
            std::erase(inFlight_, order.transactionID);
            if (handlers_.purchasePending) handlers_.purchasePending(order);
        });
        break;
    }
    case PurchaseOutcome::Failed: {
        // The reason is taken at the moment of payment, so changing the script while the report is
        // on its way does not alter it.
        FailedOrder failed{order, failureReason};
        if (failWithoutProduct) failed.order.cart.clear();
        After(purchaseSeconds, [this, failed] {
            if (handlers_.purchaseFailed) handlers_.purchaseFailed(failed);
        });
        break;
    }
    // A deferred order is never written to the file, so a later fetch of purchases does not bring
    // it back.
    case PurchaseOutcome::Deferred:
        After(purchaseSeconds, [this, order] {
            if (handlers_.purchaseDeferred) handlers_.purchaseDeferred(order);
        });
        break;
    // The sheet is already closed, nothing is stored and no handler is called.
    case PurchaseOutcome::Silent: break;
    }
}

void SimulatedStore::Confirm(const Order& order) {
    After(confirmSeconds, [this, order] {
        ConfirmedOrder answer;
        answer.order = order;
        // A failed confirmation leaves the order in the file, so later fetches hand it back as
        // pending.
        if (confirmFails) {
            answer.result = ConfirmedOrder::Result::Failed;
            answer.reason = PurchaseFailureReason::Unknown;
        } else {
            std::vector<Order> orders = UnconfirmedOrders();
            const auto gone = std::remove_if(orders.begin(), orders.end(), [&](const Order& o) {
                return o.transactionID == order.transactionID;
            });
            // An id not in the file saves a rewrite, but is still recorded and answered as
            // confirmed.
            if (gone != orders.end()) {
                orders.erase(gone, orders.end());
                WriteOrders(orders);
            }
            confirmed_.push_back(order.transactionID);
        }
        if (handlers_.purchaseConfirmed) handlers_.purchaseConfirmed(answer);
    });
}

void SimulatedStore::FetchPurchases() {
    After(fetchSeconds, [this] {
        if (!connected_ || purchasesFetchError) {
            if (handlers_.purchasesFetchFailed)
                handlers_.purchasesFetchFailed(purchasesFetchError.value_or("store not connected"));
            return;
        }
        std::vector<Order> orders = UnconfirmedOrders();
        std::erase_if(orders, [this](const Order& o) {
            return std::find(inFlight_.begin(), inFlight_.end(), o.transactionID) != inFlight_.end();
        });
        // The list is reported even when empty. It is a local copy, so a handler that confirms an
        // order and so rewrites the file does not disturb the loop below.
        if (handlers_.purchasesFetched) handlers_.purchasesFetched(orders);
        for (const Order& order : orders)
            if (handlers_.purchasePending) handlers_.purchasePending(order);
    });
}

void SimulatedStore::RestoreTransactions(RestoreCallback callback) {
    ++restoreRequests_;
    // Answers inside the call, so the callback has run before this returns.
    if (callback) callback(restoreSuccess, restoreError);
}

void SimulatedStore::Disconnect(const std::string& message) {
    // Only the flag changes: an open sheet and the fetched products stay, which is why AnswerSheet
    // checks the connection again before payment.
    connected_ = false;
    if (handlers_.disconnected) handlers_.disconnected(message);
}

void SimulatedStore::AddUnconfirmedOrder(Order order) {
    // Confirm finds orders by transaction id, so an order without one is given its own.
    if (order.transactionID.empty()) order.transactionID = NextTransactionId();
    std::vector<Order> orders = UnconfirmedOrders();
    orders.push_back(std::move(order));
    WriteOrders(orders);
}

std::vector<Order> SimulatedStore::UnconfirmedOrders() const {
    std::vector<Order> orders;
    // The list of the content read last: the file's, or its good copy's when
    // the file is unusable.
    nlohmann::json json;
    // An empty text means the bytes are usable; any other text is the reason they are not.
    const auto usable = [&json](std::span<const std::uint8_t> bytes) {
        std::string reason;
        json = engine::ParseJson(bytes, &reason, kMaxOrdersFileBytes);
        if (json.is_discarded()) return "not JSON: " + reason;
        if (!json.is_array()) return std::string("not a list of orders");
        return std::string();
    };
    if (!engine::ReadFileWithGoodCopy(OrdersPath(), kMaxOrdersFileBytes, usable, "store: the orders file"))
        return orders;
    // MakeProduct looks only in the table, so without this load the orders read at startup would
    // carry no prices.
    LoadBuiltInProducts();
    for (const nlohmann::json& entry : json) {
        if (!entry.is_object() || !entry.value("transaction", nlohmann::json()).is_string() ||
            !entry.value("products", nlohmann::json()).is_array()) {
            engine::Log::Error("store: an order of the orders file is malformed; skipped");
            continue;
        }
        Order order;
        order.transactionID = entry["transaction"].get<std::string>();
        order.isTestPurchase =
            FlagOr(entry, "test", false, "order " + order.transactionID + " of the orders file", said_);
        order.info = "{\"orderId\":\"" + order.transactionID + "\"}";
        for (const nlohmann::json& id : entry["products"]) {
            // A product id that is not a string drops only its own line; the order itself is kept,
            // even with an empty cart.
            if (!id.is_string()) continue;
            // The file does not store the product type, so each line comes back as Consumable.
            Product product = MakeProduct(id.get<std::string>(), ProductType::Consumable);
            product.transactionID = order.transactionID;
            order.cart.push_back(CartItem{product});
        }
        orders.push_back(std::move(order));
    }
    return orders;
}

bool SimulatedStore::WriteOrders(const std::vector<Order>& orders) const {
    nlohmann::json json = nlohmann::json::array();
    for (const Order& order : orders) {
        nlohmann::json products = nlohmann::json::array();
        for (const CartItem& item : order.cart)
            if (item.product) products.push_back(item.product->definition.id);
        // The braces build an object such as
        // {"transaction":"SIM.5.1","products":["a"],"test":false}. Price, type and info are not
        // written; reading takes the price from the table and makes a new info text.
        json.push_back({{"transaction", order.transactionID}, {"products", products}, {"test", order.isTestPurchase}});
    }
    const std::string text = json.dump();
    return engine::WriteFileWithGoodCopy(OrdersPath(),
                                         {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

} // namespace platform::store
