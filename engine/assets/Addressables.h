#pragma once
// Remote asset bundles addressed by label. A folder stands in for the remote
// store (SetRemotePath): each label is a sub-folder, each file in it one text
// asset named after the file without its extension.
//
// Operations are asynchronous: they are started now and complete on the main
// thread in the routine phase of a later frame (the engine's delayed calls),
// never inside the call that starts them. A handle stays valid until it is
// released; Release drops its assets and invalidates every copy of it.
// LiveHandleCount tells how many handles hold resources, so a holder that
// forgets a release shows up.
//
// Main thread only.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/TextAsset.h"

namespace engine {

enum class AsyncOperationStatus { None, Succeeded, Failed };

class AddressablesHandle {
public:
    AddressablesHandle() = default;

    // Until released (or when never started: false).
    bool IsValid() const;
    bool IsDone() const;
    AsyncOperationStatus Status() const;
    // The loaded assets once succeeded; null otherwise (and after release).
    const std::vector<TextAsset>* Result() const;

    bool operator==(const AddressablesHandle& other) const { return state_ == other.state_; }

private:
    friend class Addressables;
    struct State {
        bool valid = true;
        bool done = false;
        AsyncOperationStatus status = AsyncOperationStatus::None;
        std::vector<TextAsset> assets;
    };
    explicit AddressablesHandle(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

class Addressables {
public:
    Addressables() = delete;

    // The folder that stands in for the remote store.
    static void SetRemotePath(const std::string& folder);
    static const std::string& RemotePath();

    // Fetches a label's content into the device cache: succeeds when the
    // store holds the label.
    static AddressablesHandle DownloadDependenciesAsync(std::string_view label);
    // Loads every text asset of a label (sorted by name); fails when the
    // store does not hold the label.
    static AddressablesHandle LoadAssetsAsync(std::string_view label);
    // Gives the handle's resources back; releasing an invalid handle logs
    // one error line and does nothing else.
    static void Release(const AddressablesHandle& handle);

    // Handles started and not yet released.
    static std::size_t LiveHandleCount();
};

} // namespace engine
