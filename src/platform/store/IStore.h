#pragma once
// The phone's in-app purchase service, as the game's store service uses it:
// it restores the player's earlier transactions; the answer comes through
// the given callback (success, error text), on the main thread.
// The game reaches the installed store through Current(); tests install a
// SimulatedStore of their own (or read the built-in one).

#include <functional>
#include <string>

namespace platform::store {

class IStore {
public:
    using RestoreCallback = std::function<void(bool success, const std::string& error)>;

    virtual ~IStore() = default;

    virtual void RestoreTransactions(RestoreCallback callback) = 0;

    // The installed store; the built-in simulated one unless replaced.
    static IStore& Current();
    // Installs a store; nullptr restores the built-in one. The caller keeps
    // ownership and must outlive the installation.
    static void Install(IStore* store);
};

} // namespace platform::store
