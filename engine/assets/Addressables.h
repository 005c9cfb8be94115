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
// One asset can also be loaded on its own by the key of an AssetReference:
// the key is the asset's path below the store folder, with or without the
// file's extension ("journey/bg_02" finds "journey/bg_02.png").
//
// Main thread only.

#include <any>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetReference.h"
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
    // The single asset of LoadAssetAsync<TObject> once succeeded; null
    // otherwise, after release, or when asked for another type.
    template <typename TObject>
    const TObject* Asset() const {
        return IsValid() && state_->status == AsyncOperationStatus::Succeeded ? std::any_cast<TObject>(&state_->asset)
                                                                              : nullptr;
    }

    bool operator==(const AddressablesHandle& other) const { return state_ == other.state_; }

private:
    friend class Addressables;
    struct State {
        bool valid = true;
        bool done = false;
        AsyncOperationStatus status = AsyncOperationStatus::None;
        std::vector<TextAsset> assets;
        std::any asset;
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
    // Loads the one asset a reference's key names (see the top). Fails with
    // one error line when the key is empty, leaves the store or names no
    // file. TObject is Sprite (named after the file) or TextAsset.
    template <typename TObject>
    static AddressablesHandle LoadAssetAsync(const AssetReference& reference);
    // Gives the handle's resources back; releasing an invalid handle logs
    // one error line and does nothing else.
    static void Release(const AddressablesHandle& handle);

    // Handles started and not yet released.
    static std::size_t LiveHandleCount();
};

} // namespace engine
