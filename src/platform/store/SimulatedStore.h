#pragma once
// The simulated phone's store. It knows a table of products (the built-in
// one from the resource "Store/products": product id -> price text, ISO
// code, numeric price; tests set their own), answers every request after a
// delay of real time on the main thread, and can be scripted per test to
// fail to initialise, connect or fetch, to report a product unavailable, to
// end a purchase pending, failed with a reason, deferred or not at all, to
// fail a confirmation and to drop the connection.
//
// A purchase opens the store's payment sheet over the app (product, price,
// Buy, Cancel; the phone's screen draws it and hands the player's answer to
// AnswerSheet). Nothing is paid while the sheet waits. Cancel reports the
// purchase failed by the user's cancel. Buy pays at once: the order goes
// into the file kOrdersFile of the persistent data folder (through a
// temporary file and a rename) and stays there until it is confirmed. The
// pending report follows after purchaseSeconds, so a game stopped in
// between finds the order again: the next fetch of existing orders reports every unconfirmed
// order and then hands each back as pending, as a phone's store does. The
// file is kept with a last good copy (engine/io/GoodCopy.h): an orders file
// that is not a list of orders is kept aside and the copy read in its
// place, so paid orders are not forgotten. A sheet still open when the app
// goes (or the store connects anew) has paid nothing and is dropped. A
// malformed order is skipped,
// and a member of the wrong type ("test":1, "available":"yes" in the
// product table) reads as its default, each with one line.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/store/IStore.h"

namespace platform::store {

class SimulatedStore final : public IStore {
public:
    static constexpr const char* kOrdersFile = "store_orders.json";
    static constexpr const char* kProductsResource = "Store/products";
    // The most the orders file may hold (bytes): a few thousand orders.
    static constexpr std::size_t kMaxOrdersFileBytes = 1 << 20;
    // Delays of the answers, in seconds of real time: a phone's store takes
    // a moment to connect and list its products, to take the payment after
    // Buy, and to close its sheet after Cancel.
    static constexpr float kConnectSeconds = 0.5f;
    static constexpr float kFetchSeconds = 0.3f;
    static constexpr float kPurchaseSeconds = 1.5f;
    static constexpr float kCancelSeconds = 0.2f;
    static constexpr float kConfirmSeconds = 0.2f;

    // What the store does once the player has tapped Buy.
    enum class PurchaseOutcome { Pending, Failed, Deferred, Silent };
    // Who answers the payment sheet: the player's tap on it (the phone's
    // way), or the script at once.
    enum class SheetAnswer { Player, Buy, Cancel };

    // The payment sheet on screen.
    struct PaymentSheet {
        std::string productId;
        std::string priceText;
    };

    struct ProductInfo {
        std::string priceText;
        std::string isoCode;
        double price = 0.0;
        bool available = true;
    };

    SimulatedStore();
    ~SimulatedStore() override;
    SimulatedStore(const SimulatedStore&) = delete;
    SimulatedStore& operator=(const SimulatedStore&) = delete;

    void SetHandlers(StoreHandlers handlers) override;
    void Initialize(const std::string& environment, DoneCallback done) override;
    void Connect(DoneCallback done) override;
    void FetchProducts(const std::vector<ProductDefinition>& definitions) override;
    const std::vector<Product>* FetchedProducts() const override;
    void Purchase(const std::string& productId) override;
    void Confirm(const Order& order) override;
    void FetchPurchases() override;
    void RestoreTransactions(RestoreCallback callback) override;

    // The payment sheet waiting for the player; none when no purchase asks.
    std::optional<PaymentSheet> OpenSheet() const;
    // The player's answer on the sheet: Buy (true) or Cancel. False when no
    // sheet is open.
    bool AnswerSheet(bool buy);
    // Takes the sheet away unanswered (the app goes): nothing was paid, and
    // the game hears at once that the user cancelled. False when none is open.
    bool DismissSheet();

    // The script.
    float connectSeconds = kConnectSeconds;
    float fetchSeconds = kFetchSeconds;
    float purchaseSeconds = kPurchaseSeconds;
    float cancelSeconds = kCancelSeconds;
    float confirmSeconds = kConfirmSeconds;
    std::optional<std::string> initializeError;
    std::optional<std::string> connectError;
    std::optional<std::string> productsFetchError;
    std::optional<std::string> purchasesFetchError;
    SheetAnswer sheetAnswer = SheetAnswer::Player;
    PurchaseOutcome purchaseOutcome = PurchaseOutcome::Pending;
    PurchaseFailureReason failureReason = PurchaseFailureReason::UserCancelled;
    // A failed order names no product.
    bool failWithoutProduct = false;
    // Orders are test purchases.
    bool testPurchases = false;
    bool confirmFails = false;
    bool restoreSuccess = true;
    std::string restoreError;

    // Sets (or replaces) a product of the store's table; the first call
    // replaces the built-in table.
    void SetProduct(const std::string& id, ProductInfo info);
    // Drops the connection: the disconnection handler hears the message.
    void Disconnect(const std::string& message);
    // An order paid outside the game (or before it stopped): kept unconfirmed
    // and handed back at the next fetch of existing orders.
    void AddUnconfirmedOrder(Order order);

    // What the game asked.
    int restoreRequests() const { return restoreRequests_; }
    const std::vector<std::string>& purchaseRequests() const { return purchaseRequests_; }
    const std::vector<std::string>& confirmedTransactions() const { return confirmed_; }
    const std::vector<ProductDefinition>& fetchRequest() const { return fetchRequest_; }
    bool connected() const { return connected_; }
    // The paid orders not yet confirmed, as the orders file holds them.
    std::vector<Order> UnconfirmedOrders() const;

private:
    void After(float seconds, std::function<void()> fn);
    void LoadBuiltInProducts() const;
    Product MakeProduct(const std::string& id, ProductType type) const;
    std::string NextTransactionId();
    bool WriteOrders(const std::vector<Order>& orders) const;
    // Buy on the sheet: the scripted outcome of the order.
    void Settle(const Order& order);

    // The purchase whose sheet is open.
    std::optional<Order> sheetOrder_;

    StoreHandlers handlers_;
    // The product table, read from the resource on first use.
    mutable std::map<std::string, ProductInfo> table_;
    mutable bool tableSet_ = false;
    bool connected_ = false;
    std::optional<std::vector<Product>> fetched_;
    std::vector<ProductDefinition> fetchRequest_;
    std::vector<std::string> purchaseRequests_;
    std::vector<std::string> confirmed_;
    // Paid orders of this session whose pending report is on its way; a
    // fetch of existing orders leaves them to that report.
    std::vector<std::string> inFlight_;
    int restoreRequests_ = 0;
    std::uint64_t nextOrder_ = 1;
    // The lines already written about members of the wrong type.
    mutable std::set<std::string> said_;
    // Answers still on their way are dropped once the store is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace platform::store
