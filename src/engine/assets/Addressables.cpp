/*
 * Resolves keys and labels to files, registered templates or downloads, and reports each result
 * through a shared handle state. A load creates a state, counts it and queues a delayed call; that
 * call returns early if the handle was released meanwhile, otherwise it sets the status and passes
 * the state to Finish, which runs the callbacks. File lookups go through Locate, the id transform
 * and Serve, which picks the serving folder. The configuration lives in process-wide statics and
 * is read when the delayed call runs, so a change made after a load was started still affects it.
 */
#include "engine/assets/Addressables.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <system_error>

#include "engine/assets/Materials.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/RemoteCatalogue.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/io/AtomicFile.h"
#include "engine/loop/Engine.h"
#include "engine/render/SpriteDrawings.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// The settings sit in function-local statics, which are built on first use, so code that runs
// during static initialisation can already set them.
std::string& RemoteFolder() {
    static std::string folder;
    return folder;
}

// Goes up when an operation starts and down in Release. Copies of a handle share one state and
// count once.
std::size_t& LiveHandles() {
    static std::size_t count = 0;
    return count;
}

std::string& LoadPath() {
    static std::string url;
    return url;
}

// An added address with the folder that serves it. The store's own pair is LoadPath and
// RemoteFolder, kept apart from this list, so ClearRemoteHosts leaves it alone.
struct Host {
    std::string url;
    std::string folder;
};

std::vector<Host>& AddedHosts() {
    static std::vector<Host> hosts;
    return hosts;
}

Addressables::InternalIdTransform& IdTransform() {
    static Addressables::InternalIdTransform transform;
    return transform;
}

std::string& CacheFolder() {
    static std::string folder;
    return folder;
}

// Labels whose download succeeded in this run; they are kept in memory only. The transparent
// comparator lets a string_view be looked up without building a string.
std::set<std::string, std::less<>>& CachedLabels() {
    static std::set<std::string, std::less<>> labels;
    return labels;
}

// The folder that serves a location of the store and the id's part below it:
// the host with the longest address that starts the id (after the hook). An
// empty folder when no host serves it.
struct Served {
    fs::path folder;
    std::string rest;
};

Served Serve(std::string_view key) {
    const std::string id = Addressables::TransformInternalId(Addressables::Locate(key));
    Served best;
    std::ptrdiff_t bestLength = -1;
    // Keeps the longest matching address. With hosts "a" and "a/b", the id "a/b/pack" first gives
    // the rest "b/pack" at length 1, then "pack" at length 3. On equal lengths the earlier
    // candidate stays, so the store folder wins over an added host and an older host over a newer
    // one.
    auto consider = [&](const std::string& url, const std::string& folder) {
        if (folder.empty()) return;
        if (bestLength >= 0 && static_cast<std::ptrdiff_t>(url.size()) <= bestLength) return;
        // An empty address matches any id and takes the whole id as the rest, but at length 0 it
        // gives way to any longer match.
        if (url.empty()) {
            best = {fs::path(folder), id};
            bestLength = 0;
        } else if (id.size() > url.size() && id.compare(0, url.size(), url) == 0 && id[url.size()] == '/') {
            // The slash test in the condition stops "a/b" from claiming "a/bc/pack", and the
            // length test rejects an id equal to the address, which would leave no rest.
            best = {fs::path(folder), id.substr(url.size() + 1)};
            bestLength = static_cast<std::ptrdiff_t>(url.size());
        }
    };
    consider(LoadPath(), RemoteFolder());
    for (const Host& host : AddedHosts()) consider(host.url, host.folder);
    // bestLength is still -1 when nothing matched. The error is logged only if some folder is
    // configured; without one, an unserved id is normal.
    if (bestLength < 0 && (!RemoteFolder().empty() || !AddedHosts().empty()))
        Log::Error("Addressables: no host serves the location \"" + id + "\"");
    return best;
}

// A label has to be a single path component: no separators of either kind and neither of the dot
// names.
bool ValidLabel(std::string_view label) {
    return !label.empty() && label.find('/') == std::string_view::npos &&
           label.find('\\') == std::string_view::npos && label != "." && label != "..";
}

// The folder of a label; empty when the label could leave the store or no
// host serves it.
fs::path LabelFolder(std::string_view label) {
    if (!ValidLabel(label)) return {};
    const Served served = Serve(label);
    if (served.folder.empty()) return {};
    // The label was checked before the transform ran, and the transform may return any path, so
    // the result is checked again. Normalising moves the remaining ".." parts to the front:
    // "x/../../y" becomes "../y", so looking at the first part is enough. The empty test has to
    // come before begin() is dereferenced.
    const fs::path relative = fs::path(served.rest).lexically_normal();
    if (relative.is_absolute() || relative.empty() || *relative.begin() == "..") return {};
    return served.folder / relative;
}

bool LabelExists(std::string_view label) {
    const fs::path folder = LabelFolder(label);
    std::error_code error;
    // The error_code overload turns a folder that cannot be examined into false instead of an
    // exception.
    return !folder.empty() && fs::is_directory(folder, error);
}

// The folder a label's assets are read from: the store's, else the one a
// download from the remote catalogue left in the cache folder; empty when
// neither holds it.
fs::path ReadableLabelFolder(std::string_view label) {
    if (LabelExists(label)) return LabelFolder(label);
    if (RemoteCatalogue::IsCached(CacheFolder(), label)) return RemoteCatalogue::LabelFolder(CacheFolder(), label);
    return {};
}

// A label that is neither in a store folder nor downloaded. Without any
// store folder only the remote catalogue could have brought it, and that a
// label is not downloaded (yet) is no error there.
void LogMissingLabel(const std::string& label) {
    const std::string line = "Addressables: the label \"" + label + "\" is not in the store";
    if (RemoteFolder().empty() && AddedHosts().empty())
        Log::Info(line);
    else
        Log::Error(line);
}

// The scheme is compared without regard to case, and at least one character has to follow it. The
// cast is needed because tolower is undefined for negative char values.
bool IsHttpsAddress(std::string_view id) {
    constexpr std::string_view kScheme = "https://";
    if (id.size() <= kScheme.size()) return false;
    for (std::size_t i = 0; i < kScheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(id[i])) != kScheme[i]) return false;
    return true;
}

// The file a single-asset key names: the exact path below the serving
// folder, else the first file (by name) of the key's folder whose name
// without extension is the key's last part. Empty when the key leaves the
// store or names nothing.
fs::path ResolveKey(const std::string& key) {
    if (key.empty()) return {};
    const Served served = Serve(key);
    if (served.folder.empty()) return {};
    const fs::path relative = fs::path(served.rest).lexically_normal();
    if (relative.is_absolute() || relative.empty() || *relative.begin() == "..") return {};
    const fs::path exact = served.folder / relative;
    std::error_code error;
    // The exact path comes first, so a key with its extension picks that one file even when others
    // share its stem.
    if (fs::is_regular_file(exact, error)) return exact;
    std::vector<fs::path> matches;
    // If the parent folder does not exist, the iterator starts at its end and the key resolves to
    // nothing.
    for (const fs::directory_entry& entry : fs::directory_iterator(exact.parent_path(), error)) {
        if (entry.is_regular_file(error) && entry.path().stem() == relative.filename()) matches.push_back(entry.path());
    }
    if (matches.empty()) return {};
    // Directory order is unspecified, so the smallest path is taken to keep the choice stable: for
    // the key "bg_02", "bg_02.json" wins over "bg_02.png".
    return *std::min_element(matches.begin(), matches.end());
}

// A sprite gets the file's stem as its name and the file is not opened here, so this overload
// cannot fail.
bool MakeAsset(const fs::path& file, Sprite& sprite) {
    sprite = Sprite(file.stem().string());
    return true;
}

// A sprite no store holds is built in when the game ships its drawing under
// the key's last name ("journey/bg_journey_3" -> "bg_journey_3").
bool BuiltIn(const std::string& key, std::any& out, Sprite*) {
    // The key gets the same path rules as a store lookup, so one that climbs out with ".." does
    // not match a drawing by its last name.
    const fs::path relative = fs::path(key).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return false;
    const std::string name = relative.filename().string();
    if (name.empty() || !FindSpriteDrawing(name)) return false;
    out = Sprite(name);
    return true;
}
// Text assets have no built-in form. The unnamed pointer only selects the overload for the asset
// type and is never read.
bool BuiltIn(const std::string&, std::any&, TextAsset*) { return false; }

bool MakeAsset(const fs::path& file, TextAsset& text) {
    // The size limit is passed to the read; when no bytes come back, the asset is left untouched
    // and the caller logs the failure.
    std::optional<std::vector<std::uint8_t>> bytes = ReadFile(file.string(), Addressables::kMaxAssetFileBytes);
    if (!bytes) return false;
    text = {file.stem().string(), std::move(*bytes)};
    return true;
}

} // namespace

// False for a default-constructed handle, which has no state, and for every copy once one of them
// has been released. The other accessors go through this check before they touch the state.
bool AddressablesHandle::IsValid() const { return state_ && state_->valid; }
bool AddressablesHandle::IsDone() const { return IsValid() && state_->done; }
AsyncOperationStatus AddressablesHandle::Status() const {
    return IsValid() ? state_->status : AsyncOperationStatus::None;
}
// Only the untyped label load fills this list. After any other successful operation the pointer is
// not null but the list is empty.
const std::vector<TextAsset>* AddressablesHandle::Result() const {
    return IsValid() && state_->status == AsyncOperationStatus::Succeeded ? &state_->assets : nullptr;
}
GameObject* AddressablesHandle::Instance() const {
    return IsValid() && state_->status == AsyncOperationStatus::Succeeded ? state_->instance.get() : nullptr;
}
// A callback added after the end runs inside this call, so the caller must be ready for it before
// Completed returns.
void AddressablesHandle::Completed(std::function<void(const AddressablesHandle&)> callback) const {
    if (!IsValid() || !callback) return;
    if (state_->done) {
        callback(*this);
        return;
    }
    state_->completed.push_back(std::move(callback));
}

void Addressables::Finish(const std::shared_ptr<AddressablesHandle::State>& state) {
    // Set before the callbacks run, so a callback that calls Completed on the same handle is
    // served at once instead of joining a queue that has already been taken.
    state->done = true;
    // The queue is moved to a local because a callback may release the handle, and Release clears
    // state->completed; the loop must not walk a vector that changes under it.
    std::vector<std::function<void(const AddressablesHandle&)>> callbacks = std::move(state->completed);
    state->completed.clear();
    const AddressablesHandle handle(state);
    for (auto& callback : callbacks) {
        // Once a callback releases the handle, the callbacks after it are dropped.
        if (!state->valid) break;
        callback(handle);
    }
}

void Addressables::SetRemotePath(const std::string& folder) { RemoteFolder() = folder; }
const std::string& Addressables::RemotePath() { return RemoteFolder(); }

void Addressables::SetRemoteLoadPath(const std::string& url) { LoadPath() = url; }
const std::string& Addressables::RemoteLoadPath() { return LoadPath(); }
void Addressables::AddRemoteHost(const std::string& url, const std::string& folder) {
    AddedHosts().push_back({url, folder});
}
void Addressables::ClearRemoteHosts() { AddedHosts().clear(); }

void Addressables::SetInternalIdTransformFunc(InternalIdTransform transform) { IdTransform() = std::move(transform); }
const Addressables::InternalIdTransform& Addressables::InternalIdTransformFunc() { return IdTransform(); }

// With the load path "cdn", the key "levels" gets the internal id "cdn/levels", while the primary
// key stays "levels" for the transform to read.
ResourceLocation Addressables::Locate(std::string_view key) {
    const std::string primary(key);
    return {LoadPath().empty() ? primary : LoadPath() + "/" + primary, primary};
}

std::string Addressables::TransformInternalId(const ResourceLocation& location) {
    return IdTransform() ? IdTransform()(location) : location.InternalId;
}

void Addressables::SetCachePath(const std::string& folder) { CacheFolder() = folder; }
const std::string& Addressables::CachePath() { return CacheFolder(); }

// The set knows this run's successes, including labels served from a store folder; the cache
// folder also knows those downloaded in earlier runs.
bool Addressables::IsLabelCached(std::string_view label) {
    return CachedLabels().contains(label) || RemoteCatalogue::IsCached(CacheFolder(), label);
}
bool Addressables::ClearBundleCache() {
    // Both parts are emptied whatever the first one held, and the result is true if either had
    // something.
    bool had = !CachedLabels().empty();
    CachedLabels().clear();
    if (RemoteCatalogue::ClearCache(CacheFolder())) had = true;
    return had;
}
void Addressables::RemoveCachedLabel(std::string_view label) {
    if (auto it = CachedLabels().find(label); it != CachedLabels().end()) CachedLabels().erase(it);
    RemoteCatalogue::RemoveLabel(CacheFolder(), label);
}

AddressablesHandle Addressables::DownloadDependenciesAsync(std::string_view label) {
    auto state = std::make_shared<AddressablesHandle::State>();
    ++LiveHandles();
    // The label is copied into the closure because the caller's string_view may be gone when the
    // call runs.
    Engine::Current().DelayedCall(0.0f, [state, label = std::string(label)] {
        if (!state->valid) return;
        // A store folder that serves the label's location answers for it,
        // whether it holds the label or not.
        if (!Serve(label).folder.empty()) {
            state->status = LabelExists(label) ? AsyncOperationStatus::Succeeded : AsyncOperationStatus::Failed;
            if (state->status == AsyncOperationStatus::Succeeded) CachedLabels().insert(label);
            Finish(state);
            return;
        }
        // Not in a folder of the store: the asset server's, when the label's
        // location is one.
        const std::string labelUrl = TransformInternalId(Locate(label));
        // The catalogue's location passes through the same transform as the label's, so a
        // transform that redirects to a server has to handle both ids.
        const std::string catalogueUrl = TransformInternalId(Locate(RemoteCatalogue::kCatalogueName));
        std::string refusal;
        if (!IsHttpsAddress(labelUrl) || !IsHttpsAddress(catalogueUrl))
            refusal = "no store holds it and no asset server is set";
        else if (CacheFolder().empty())
            refusal = "there is no download cache folder";
        else if (!RemoteCatalogue::IsPlainName(label))
            refusal = "it is not a plain name";
        if (!refusal.empty()) {
            // A refusal ends as a failed operation but is logged as information, not as an error.
            Log::Info("Addressables: the label \"" + label + "\" is not downloaded: " + refusal);
            state->status = AsyncOperationStatus::Failed;
            Finish(state);
            return;
        }
        // The state owns the work through state->work, so a strong reference in the work's
        // callback would keep the two alive in a cycle.
        std::weak_ptr<AddressablesHandle::State> weak = state;
        // Kept in the state so that Release can drop it. Until the callback arrives, the handle is
        // valid, not done, and its status is None.
        state->work = LabelDownload::Start(
            label, {catalogueUrl, labelUrl, fs::path(CacheFolder()), Addressables::kMaxAssetFileBytes},
            [weak, label](bool ok) {
                const std::shared_ptr<AddressablesHandle::State> done = weak.lock();
                if (!done || !done->valid) return;
                done->status = ok ? AsyncOperationStatus::Succeeded : AsyncOperationStatus::Failed;
                if (ok) CachedLabels().insert(label);
                Finish(done);
            });
    }, true);
    return AddressablesHandle(state);
}

AddressablesHandle Addressables::LoadAssetsAsync(std::string_view label) {
    auto state = std::make_shared<AddressablesHandle::State>();
    ++LiveHandles();
    Engine::Current().DelayedCall(0.0f, [state, label = std::string(label)] {
        if (!state->valid) return;
        // Failure is the starting value, so each early return from the inner lambda leaves the
        // right status, and control still reaches Finish below.
        state->status = AsyncOperationStatus::Failed;
        [&] {
            const fs::path folder = ReadableLabelFolder(label);
            if (folder.empty()) {
                LogMissingLabel(label);
                return;
            }
            std::vector<TextAsset> assets;
            std::error_code error;
            for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
                if (!entry.is_regular_file(error)) continue;
                std::optional<std::vector<std::uint8_t>> bytes =
                    ReadFile(entry.path().string(), Addressables::kMaxAssetFileBytes);
                if (!bytes) {
                    Log::Error("Addressables: \"" + entry.path().string() + "\" of the label \"" + label +
                               "\" cannot be read");
                    // One unreadable file fails the whole label. The list is still local at this
                    // point, so the handle exposes no partial result.
                    return;
                }
                assets.push_back({entry.path().stem().string(), std::move(*bytes)});
            }
            // Names have lost their extension, so "a.json" and "a.txt" compare equal and their
            // relative order is not defined.
            std::sort(assets.begin(), assets.end(),
                      [](const TextAsset& a, const TextAsset& b) { return a.name < b.name; });
            state->assets = std::move(assets);
            state->status = AsyncOperationStatus::Succeeded;
        }();
        Finish(state);
    }, true);
    return AddressablesHandle(state);
}

// Shared by the single-asset loads: it handles the state, the count and the finish, while load
// does the lookup. load runs in the later frame, so it sees what is registered or stored then, not
// when the load was requested.
AddressablesHandle Addressables::LoadLater(std::string key, std::function<bool(const std::string&, std::any&)> load) {
    auto state = std::make_shared<AddressablesHandle::State>();
    ++LiveHandles();
    Engine::Current().DelayedCall(0.0f, [state, key = std::move(key), load = std::move(load)] {
        if (!state->valid) return;
        state->status = load(key, state->asset) ? AsyncOperationStatus::Succeeded : AsyncOperationStatus::Failed;
        Finish(state);
    }, true);
    return AddressablesHandle(state);
}

template <typename TObject>
AddressablesHandle Addressables::LoadAssetAsync(const AssetReference& reference) {
    return LoadLater(reference.key, [](const std::string& key, std::any& out) {
        const fs::path file = ResolveKey(key);
        if (file.empty()) {
            // The store is asked first, so a file there takes precedence over a built-in drawing
            // of the same name. The typed null pointer selects the BuiltIn overload for TObject.
            if (BuiltIn(key, out, static_cast<TObject*>(nullptr))) return true;
            Log::Error("Addressables: the key \"" + key + "\" names no asset in the store");
            return false;
        }
        TObject asset;
        if (!MakeAsset(file, asset)) {
            Log::Error("Addressables: \"" + file.string() + "\" of the key \"" + key + "\" cannot be read");
            return false;
        }
        // The any holds exactly TObject, and Asset has to be asked for that same type; another
        // type gives null.
        out = std::move(asset);
        return true;
    });
}

template <>
AddressablesHandle Addressables::LoadAssetAsync<Prefab>(const AssetReference& reference) {
    return LoadLater(reference.key, [](const std::string& key, std::any& out) {
        // An empty key counts as not found without asking the registry.
        const Prefab* prefab = key.empty() ? nullptr : Prefabs::Find(key);
        if (!prefab) {
            Log::Error("Addressables: the key \"" + key + "\" names no object template");
            return false;
        }
        out = *prefab;
        return true;
    });
}

template <>
AddressablesHandle Addressables::LoadAssetAsync<Material>(const AssetReference& reference) {
    return LoadLater(reference.key, [](const std::string& key, std::any& out) {
        const Material* material = key.empty() ? nullptr : Materials::Find(key);
        if (!material) {
            Log::Error("Addressables: the key \"" + key + "\" names no material");
            return false;
        }
        out = *material;
        return true;
    });
}

// The template's body is only visible in this file, so a further asset type needs its own
// instantiation here along with MakeAsset and BuiltIn overloads.
template AddressablesHandle Addressables::LoadAssetAsync<Sprite>(const AssetReference&);
template AddressablesHandle Addressables::LoadAssetAsync<TextAsset>(const AssetReference&);

template <typename TObject>
AddressablesHandle Addressables::LoadAssetsAsync(std::string_view label,
                                                 std::function<void(const TObject&)> perAsset) {
    auto state = std::make_shared<AddressablesHandle::State>();
    ++LiveHandles();
    Engine::Current().DelayedCall(0.0f, [state, label = std::string(label), perAsset = std::move(perAsset)] {
        if (!state->valid) return;
        state->status = AsyncOperationStatus::Failed;
        [&] {
            const fs::path folder = ReadableLabelFolder(label);
            if (folder.empty()) {
                LogMissingLabel(label);
                return;
            }
            std::vector<fs::path> files;
            std::error_code error;
            for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
                if (entry.is_regular_file(error)) files.push_back(entry.path());
            // Paths are collected and sorted before anything is read, so perAsset receives the
            // assets in name order.
            std::sort(files.begin(), files.end(),
                      [](const fs::path& a, const fs::path& b) { return a.stem() < b.stem(); });
            std::vector<TObject> assets;
            for (const fs::path& file : files) {
                TObject asset;
                if (!MakeAsset(file, asset)) {
                    Log::Error("Addressables: \"" + file.string() + "\" of the label \"" + label +
                               "\" cannot be read");
                    // perAsset may already have received earlier assets by now; a caller that kept
                    // them has to check the final status.
                    return;
                }
                assets.push_back(std::move(asset));
                // The reference points into a vector that may reallocate on the next push_back, so
                // a callback that wants to keep the asset has to copy it.
                if (perAsset) perAsset(assets.back());
                // perAsset may release the handle. Loading then stops, and the check before Finish
                // below keeps a released state from being marked done.
                if (!state->valid) return;
            }
            state->asset = std::move(assets);
            state->status = AsyncOperationStatus::Succeeded;
        }();
        if (state->valid) Finish(state);
    }, true);
    return AddressablesHandle(state);
}

template AddressablesHandle Addressables::LoadAssetsAsync<Sprite>(std::string_view,
                                                                  std::function<void(const Sprite&)>);
template AddressablesHandle Addressables::LoadAssetsAsync<TextAsset>(std::string_view,
                                                                     std::function<void(const TextAsset&)>);

AddressablesHandle Addressables::InstantiateAsync(const AssetReference& reference, Transform* parent) {
    auto state = std::make_shared<AddressablesHandle::State>();
    ++LiveHandles();
    // The parent may be destroyed before the call runs, so it is held as a Ref. hadParent tells a
    // parent that has vanished, which is a failure, from a null parent, which means a scene root.
    Engine::Current().DelayedCall(0.0f, [state, key = reference.key, parent = Ref<Transform>(parent),
                                         hadParent = parent != nullptr] {
        if (!state->valid) return;
        state->status = AsyncOperationStatus::Failed;
        [&] {
            const Prefab* prefab = key.empty() ? nullptr : Prefabs::Find(key);
            if (!prefab) {
                Log::Error("Addressables: the key \"" + key + "\" names no object template to instantiate");
                return;
            }
            if (hadParent && !parent) {
                Log::Error("Addressables: the parent of the new \"" + key + "\" is gone");
                return;
            }
            GameObject* root = Instantiate(*prefab, parent.get());
            if (!root) return;
            state->instance = root;
            state->status = AsyncOperationStatus::Succeeded;
        }();
        Finish(state);
    }, true);
    return AddressablesHandle(state);
}

bool Addressables::ReleaseInstance(const AddressablesHandle& handle) {
    if (!handle.IsValid()) {
        Log::Error("Addressables: release of an invalid instance handle");
        return false;
    }
    // For an operation still waiting there is no instance yet, so nothing is destroyed; Release
    // then clears valid, and the delayed call returns before it builds anything.
    if (GameObject* instance = handle.state_->instance.get()) Object::Destroy(instance);
    handle.state_->instance = nullptr;
    Release(handle);
    return true;
}

void Addressables::Release(const AddressablesHandle& handle) {
    if (!handle.IsValid()) {
        Log::Error("Addressables: release of an invalid handle");
        return;
    }
    // The state is shared, so this one flag invalidates every copy of the handle and also tells a
    // queued delayed call or a download callback to do nothing.
    handle.state_->valid = false;
    handle.state_->assets.clear();
    handle.state_->asset.reset();
    handle.state_->instance = nullptr;
    handle.state_->completed.clear();
    // Dropping the work stops a download that is still running.
    handle.state_->work.reset();
    // The validity check above lets each operation reach this line once, so the count cannot fall
    // below the number of unreleased operations.
    --LiveHandles();
}

std::size_t Addressables::LiveHandleCount() { return LiveHandles(); }

} // namespace engine
