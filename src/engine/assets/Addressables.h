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
// An object template is loaded the same way: the key of its reference is the
// name of a registered Prefab (Prefabs::Register), and the handle's asset is
// a copy of that prefab once the load has succeeded. InstantiateAsync builds
// an instance of such a template in a later frame; ReleaseInstance destroys
// it and releases its handle. A material is loaded by the name it was
// registered under (Materials::Register).
//
// Locations: every key and label has a location whose internal id is the
// remote load path, "/" and the key (the bare key while no remote load path
// is set). Before a load, the internal-id transform (when installed) may map
// the id elsewhere; the id is then served by the host whose address starts
// it (the store folder for the remote load path, or a host added with
// AddRemoteHost), and fails with one error line when no host serves it.
//
// The remote catalogue: a label whose id (after the hook) is an https://
// address that no folder host serves is downloaded from the asset server
// over HTTPS (RemoteCatalogue.h): DownloadDependenciesAsync fetches the
// catalogue at the location of RemoteCatalogue::kCatalogueName and the
// label's files into the download cache folder (SetCachePath), where they
// stay across starts; LoadAssetsAsync then reads the label from there. With
// no remote load path, no hook and no folder host, nothing is fetched.
//
// Main thread only.

#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/assets/ResourceLocation.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Ref.h"

namespace engine {

struct Prefab;
class GameObject;
class Material;
class Transform;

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

    // The root of the instance InstantiateAsync built, once succeeded and
    // while that object lives; null otherwise and after release.
    GameObject* Instance() const;
    // Runs callback once the operation has finished: in the frame it
    // finishes, or at once when it already has. Never for a handle released
    // before it finished.
    void Completed(std::function<void(const AddressablesHandle&)> callback) const;

    bool operator==(const AddressablesHandle& other) const { return state_ == other.state_; }

private:
    friend class Addressables;
    struct State {
        bool valid = true;
        bool done = false;
        AsyncOperationStatus status = AsyncOperationStatus::None;
        std::vector<TextAsset> assets;
        std::any asset;
        Ref<GameObject> instance;
        std::vector<std::function<void(const AddressablesHandle&)>> completed;
        // The work still running for the operation (a download); dropped on
        // release, which stops it.
        std::shared_ptr<void> work;
    };
    explicit AddressablesHandle(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

class Addressables {
public:
    Addressables() = delete;

    // Largest file of a bundle read as a text asset, in bytes: bundles hold
    // level files, tables and texts of some kilobytes; a larger file is
    // refused rather than read into memory.
    static constexpr std::size_t kMaxAssetFileBytes = std::size_t{16} * 1024 * 1024;

    // The folder that stands in for the remote store.
    static void SetRemotePath(const std::string& folder);
    static const std::string& RemotePath();

    // The address the store folder is served at (see the top); empty: none.
    static void SetRemoteLoadPath(const std::string& url);
    static const std::string& RemoteLoadPath();
    // Serves the internal ids that start with url + "/" from folder.
    static void AddRemoteHost(const std::string& url, const std::string& folder);
    static void ClearRemoteHosts();

    // The hook that maps a location's internal id before it is loaded;
    // empty: ids are loaded as they are.
    using InternalIdTransform = std::function<std::string(const ResourceLocation&)>;
    static void SetInternalIdTransformFunc(InternalIdTransform transform);
    static const InternalIdTransform& InternalIdTransformFunc();
    // The location of a key or label, and its id after the hook.
    static ResourceLocation Locate(std::string_view key);
    static std::string TransformInternalId(const ResourceLocation& location);

    // The folder that keeps the labels downloaded from the remote catalogue;
    // empty (the default): none is downloaded.
    static void SetCachePath(const std::string& folder);
    static const std::string& CachePath();

    // Fetches a label's content into the device cache: succeeds when the
    // store holds the label, or when the remote catalogue's label has been
    // downloaded into the cache folder.
    static AddressablesHandle DownloadDependenciesAsync(std::string_view label);
    // Whether a download of the label has succeeded since the device cache
    // was last cleared.
    static bool IsLabelCached(std::string_view label);
    // Empties the device cache of downloaded labels (the cache folder's
    // labels too); false when it was empty.
    static bool ClearBundleCache();
    // Drops one downloaded label from the device cache.
    static void RemoveCachedLabel(std::string_view label);
    // Loads every text asset of a label (sorted by name); fails when neither
    // the store nor the cache folder holds the label.
    static AddressablesHandle LoadAssetsAsync(std::string_view label);
    // Loads every asset of a label as TObject (Sprite or TextAsset, sorted
    // by file name), handing each to perAsset as it arrives; the handle's
    // Asset<std::vector<TObject>>() holds them all once succeeded. Fails when
    // the store does not hold the label (perAsset is not called then).
    template <typename TObject>
    static AddressablesHandle LoadAssetsAsync(std::string_view label,
                                              std::function<void(const TObject&)> perAsset);
    // Loads the one asset a reference's key names (see the top). Fails with
    // one error line when the key is empty, leaves the store or names no
    // file. TObject is Sprite (named after the file) or TextAsset; for
    // Prefab the key names a registered template instead of a file. A
    // sprite no store holds still loads when a sprite drawing is named by
    // the key's last part (the game ships it built in).
    template <typename TObject>
    static AddressablesHandle LoadAssetAsync(const AssetReference& reference);
    template <typename TObject>
    static AddressablesHandle LoadAssetAsync(std::string_view key) {
        return LoadAssetAsync<TObject>(AssetReference(std::string(key)));
    }
    // Builds an instance of the registered template a reference's key names
    // under parent (null: a scene root) in a later frame; Instance() is its
    // root. Fails with one error line when the key names no template, the
    // template builds nothing or parent was destroyed meanwhile.
    static AddressablesHandle InstantiateAsync(const AssetReference& reference, Transform* parent = nullptr);
    static AddressablesHandle InstantiateAsync(std::string_view key, Transform* parent = nullptr) {
        return InstantiateAsync(AssetReference(std::string(key)), parent);
    }
    // Destroys the instance a handle of InstantiateAsync built (when it
    // still lives) and releases the handle; a handle still running builds
    // nothing. False, with one error line, for an invalid handle.
    static bool ReleaseInstance(const AddressablesHandle& handle);
    // Gives the handle's resources back; releasing an invalid handle logs
    // one error line and does nothing else.
    static void Release(const AddressablesHandle& handle);

    // Handles started and not yet released.
    static std::size_t LiveHandleCount();

private:
    // Marks the operation finished and runs its completion callbacks.
    static void Finish(const std::shared_ptr<AddressablesHandle::State>& state);
    // Starts a single-asset load that finishes in a later frame: load puts
    // the asset the key names into its second argument and returns true, or
    // logs why it cannot and returns false.
    static AddressablesHandle LoadLater(std::string key, std::function<bool(const std::string&, std::any&)> load);
};

// Object templates resolve by prefab name, not by file.
template <>
AddressablesHandle Addressables::LoadAssetAsync<Prefab>(const AssetReference& reference);
// Materials resolve by the name of a registered material (Materials::Register).
template <>
AddressablesHandle Addressables::LoadAssetAsync<Material>(const AssetReference& reference);

} // namespace engine
