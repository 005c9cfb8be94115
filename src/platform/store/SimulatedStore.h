#pragma once
// The simulated phone's store: it counts the restore requests and answers
// each at once with the scripted result (success, no error by default).

#include <string>

#include "platform/store/IStore.h"

namespace platform::store {

class SimulatedStore final : public IStore {
public:
    void RestoreTransactions(RestoreCallback callback) override;

    // The answer the next restore requests get.
    bool restoreSuccess = true;
    std::string restoreError;

    int restoreRequests() const { return restoreRequests_; }

private:
    int restoreRequests_ = 0;
};

} // namespace platform::store
