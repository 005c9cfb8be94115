/*
 * Holds the process-wide store pointer, which falls back to a simulated store built on first use
 * while it is null, and gives purchase failure reasons their names.
 */
#include "platform/store/IStore.h"

#include "platform/store/SimulatedStore.h"

namespace platform::store {

namespace {

IStore* installed = nullptr;

IStore& BuiltIn() {
    static SimulatedStore store;
    return store;
}

} // namespace

std::string_view NameOf(PurchaseFailureReason reason) {
    switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled: return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
    // Unknown shares the final return with values outside the enumerators, so a name always comes
    // back; without a default label, a compiler can warn when a new reason is not handled.
    case PurchaseFailureReason::Unknown: break;
    }
    return "Unknown";
}

IStore& IStore::Current() { return installed ? *installed : BuiltIn(); }

void IStore::Install(IStore* store) { installed = store; }

} // namespace platform::store
