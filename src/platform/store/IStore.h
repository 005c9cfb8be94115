#pragma once
// The phone's in-app purchase service, as the game's store service uses it.
// It is initialised with an environment name and connected; it then fetches
// the products of a list of definitions and reports each with its localised
// price text, ISO currency code, numeric price, availability and
// transaction id. It purchases a product, confirms a pending order, fetches
// the player's existing orders and restores earlier transactions. Its
// answers come through the handlers the game registers, on the main thread,
// some time after the request (or never, as a store can be silent).
//
// An order the store has been paid for stays pending until the game
// confirms it; a pending order that was never confirmed is handed back as
// pending again after the next fetch of existing orders.
//
// The game reaches the installed store through Current(); tests install a
// SimulatedStore of their own (or script the built-in one).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::store {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

struct ProductMetadata {
    std::string localizedPriceString;
    std::string isoCurrencyCode;
    double localizedPrice = 0.0;
};

struct Product {
    ProductDefinition definition;
    bool availableToPurchase = false;
    std::string transactionID;
    ProductMetadata metadata;
};

// One line of an order; its product as the store reported it (null when the
// store could not tell which product the line was for).
struct CartItem {
    std::optional<Product> product;
};

struct Order {
    std::string transactionID;
    std::vector<CartItem> cart;
    // A test purchase (a tester's account or a sandbox).
    bool isTestPurchase = false;
    // The store's description of the order, for the log.
    std::string info;
};

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};
std::string_view NameOf(PurchaseFailureReason reason);

struct FailedOrder {
    Order order;
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
};

// The outcome of a confirmation.
struct ConfirmedOrder {
    enum class Result { Confirmed, Failed, Unknown };
    Result result = Result::Confirmed;
    Order order;
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
};

struct StoreHandlers {
    std::function<void(const std::string& message)> disconnected;
    std::function<void(const std::vector<Product>& products)> productsFetched;
    std::function<void(const std::string& reason)> productsFetchFailed;
    std::function<void(const std::vector<Order>& orders)> purchasesFetched;
    std::function<void(const std::string& reason)> purchasesFetchFailed;
    std::function<void(const Order& order)> purchasePending;
    std::function<void(const ConfirmedOrder& order)> purchaseConfirmed;
    std::function<void(const FailedOrder& order)> purchaseFailed;
    std::function<void(const Order& order)> purchaseDeferred;
};

class IStore {
public:
    // An error text, or nothing when the step succeeded.
    using DoneCallback = std::function<void(const std::optional<std::string>& error)>;
    using RestoreCallback = std::function<void(bool success, const std::string& error)>;

    virtual ~IStore() = default;

    // Replaces every handler (empty ones hear nothing).
    virtual void SetHandlers(StoreHandlers handlers) = 0;
    virtual void Initialize(const std::string& environment, DoneCallback done) = 0;
    virtual void Connect(DoneCallback done) = 0;
    virtual void FetchProducts(const std::vector<ProductDefinition>& definitions) = 0;
    // The products of the last successful fetch; null before one.
    virtual const std::vector<Product>* FetchedProducts() const = 0;
    virtual void Purchase(const std::string& productId) = 0;
    virtual void Confirm(const Order& order) = 0;
    virtual void FetchPurchases() = 0;
    virtual void RestoreTransactions(RestoreCallback callback) = 0;

    // The installed store; the built-in simulated one unless replaced.
    static IStore& Current();
    // Installs a store; nullptr restores the built-in one. The caller keeps
    // ownership and must outlive the installation.
    static void Install(IStore* store);
};

} // namespace platform::store
