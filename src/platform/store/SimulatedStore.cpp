#include "platform/store/SimulatedStore.h"

namespace platform::store {

void SimulatedStore::RestoreTransactions(RestoreCallback callback) {
    ++restoreRequests_;
    if (callback) callback(restoreSuccess, restoreError);
}

} // namespace platform::store
