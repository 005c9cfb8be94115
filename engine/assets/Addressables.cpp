/*
 * Serves assets from a local folder, where a label is a subfolder and a key is a path below it.
 * Each request creates a shared state, counts it as live and queues the work with
 * Engine::DelayedCall; the returned handle is then polled through IsDone and Status. Copies of a
 * handle share that state, so one Release ends them all. Failed requests also stay counted until
 * released.
 */
#include "engine/assets/Addressables.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/loop/Engine.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

std::string& RemoteFolder() {
    static std::string folder;
    return folder;
}

std::size_t& LiveHandles() {
    static std::size_t count = 0;
    return count;
}

// The folder of a label; empty when the label could leave the store.
fs::path LabelFolder(std::string_view label) {
    // A label must be a single folder name: separators, "." and ".." are refused, so the joined
    // path stays directly below the store.
    if (label.empty() || label.find('/') != std::string_view::npos || label.find('\\') != std::string_view::npos ||
        label == "." || label == "..")
        return {};
    return fs::path(RemoteFolder()) / std::string(label);
}

bool LabelExists(std::string_view label) {
    const fs::path folder = LabelFolder(label);
    std::error_code error;
    // With no store folder set, the label would resolve against the working directory, hence the
    // extra check.
    return !folder.empty() && !RemoteFolder().empty() && fs::is_directory(folder, error);
}

// The file a single-asset key names: the exact path below the store, else the
// first file (by name) of the key's folder whose name without extension is the
// key's last part. Empty when the key leaves the store or names nothing.
fs::path ResolveKey(const std::string& key) {
    if (key.empty() || RemoteFolder().empty()) return {};
    // Normalising first folds inner steps, so "a/../b" becomes "b"; a ".." still leading
    // afterwards points outside the store and is refused.
    const fs::path relative = fs::path(key).lexically_normal();
    if (relative.is_absolute() || relative.empty() || *relative.begin() == "..") return {};
    const fs::path exact = fs::path(RemoteFolder()) / relative;
    std::error_code error;
    if (fs::is_regular_file(exact, error)) return exact;
    std::vector<fs::path> matches;
    // The error_code overload yields an empty range for a missing folder instead of throwing. The
    // key "icons/star" matches "icons/star.png" here.
    for (const fs::directory_entry& entry : fs::directory_iterator(exact.parent_path(), error)) {
        if (entry.is_regular_file(error) && entry.path().stem() == relative.filename()) matches.push_back(entry.path());
    }
    if (matches.empty()) return {};
    // Directory order is unspecified, so the smallest path is taken to get the same file each
    // time.
    return *std::min_element(matches.begin(), matches.end());
}

// The sprite receives only the file's name; the file itself is not read, so this overload cannot
// fail.
bool MakeAsset(const fs::path& file, Sprite& sprite) {
    sprite = Sprite(file.stem().string());
    return true;
}

bool MakeAsset(const fs::path& file, TextAsset& text) {
    std::optional<std::vector<std::uint8_t>> bytes = ReadFile(file.string());
    if (!bytes) return false;
    text = {file.stem().string(), std::move(*bytes)};
    return true;
}

} // namespace

bool AddressablesHandle::IsValid() const { return state_ && state_->valid; }
bool AddressablesHandle::IsDone() const { return IsValid() && state_->done; }
AsyncOperationStatus AddressablesHandle::Status() const {
    return IsValid() ? state_->status : AsyncOperationStatus::None;
}
// The pointer leads into the shared state, and Release empties that list. A single asset from
// LoadAssetAsync is held in another field and does not appear here.
const std::vector<TextAsset>* AddressablesHandle::Result() const {
    return IsValid() && state_->status == AsyncOperationStatus::Succeeded ? &state_->assets : nullptr;
}

void Addressables::SetRemotePath(const std::string& folder) { RemoteFolder() = folder; }
const std::string& Addressables::RemotePath() { return RemoteFolder(); }

AddressablesHandle Addressables::DownloadDependenciesAsync(std::string_view label) {
    auto state = std::make_shared<AddressablesHandle::State>();
    ++LiveHandles();
    Engine::Current().DelayedCall(0.0f, [state, label = std::string(label)] {
        // The handle may be released before the callback runs; the state is then left untouched.
        if (!state->valid) return;
        // Nothing is transferred: success means that the label's folder exists.
        state->status = LabelExists(label) ? AsyncOperationStatus::Succeeded : AsyncOperationStatus::Failed;
        state->done = true;
    }, true);
    return AddressablesHandle(state);
}

AddressablesHandle Addressables::LoadAssetsAsync(std::string_view label) {
    auto state = std::make_shared<AddressablesHandle::State>();
    ++LiveHandles();
    Engine::Current().DelayedCall(0.0f, [state, label = std::string(label)] {
        if (!state->valid) return;
        // Done and Failed are set up front, so each early return below leaves a finished, failed
        // request.
        state->done = true;
        state->status = AsyncOperationStatus::Failed;
        if (!LabelExists(label)) {
            Log::Error("Addressables: the label \"" + label + "\" is not in the store");
            return;
        }
        // Files gather in a local list, so one unreadable file fails the label without exposing a
        // partial result.
        std::vector<TextAsset> assets;
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(LabelFolder(label), error)) {
            if (!entry.is_regular_file(error)) continue;
            std::optional<std::vector<std::uint8_t>> bytes = ReadFile(entry.path().string());
            if (!bytes) {
                Log::Error("Addressables: \"" + entry.path().string() + "\" of the label \"" + label +
                           "\" cannot be read");
                return;
            }
            assets.push_back({entry.path().stem().string(), std::move(*bytes)});
        }
        // Sorting by name makes the result independent of directory order.
        std::sort(assets.begin(), assets.end(),
                  [](const TextAsset& a, const TextAsset& b) { return a.name < b.name; });
        state->assets = std::move(assets);
        state->status = AsyncOperationStatus::Succeeded;
    }, true);
    return AddressablesHandle(state);
}

template <typename TObject>
AddressablesHandle Addressables::LoadAssetAsync(const AssetReference& reference) {
    auto state = std::make_shared<AddressablesHandle::State>();
    ++LiveHandles();
    Engine::Current().DelayedCall(0.0f, [state, key = reference.key] {
        if (!state->valid) return;
        state->done = true;
        state->status = AsyncOperationStatus::Failed;
        const fs::path file = ResolveKey(key);
        TObject asset;
        if (file.empty()) {
            Log::Error("Addressables: the key \"" + key + "\" names no asset in the store");
            return;
        }
        if (!MakeAsset(file, asset)) {
            Log::Error("Addressables: \"" + file.string() + "\" of the key \"" + key + "\" cannot be read");
            return;
        }
        state->asset = std::move(asset);
        state->status = AsyncOperationStatus::Succeeded;
    }, true);
    return AddressablesHandle(state);
}

// The template body lives in this source file, so other files can link only the types instantiated
// here. A new type also needs a MakeAsset overload.
template AddressablesHandle Addressables::LoadAssetAsync<Sprite>(const AssetReference&);
template AddressablesHandle Addressables::LoadAssetAsync<TextAsset>(const AssetReference&);

void Addressables::Release(const AddressablesHandle& handle) {
    // A second release, through this handle or a copy, stops here and does not lower the live
    // count twice.
    if (!handle.IsValid()) {
        Log::Error("Addressables: release of an invalid handle");
        return;
    }
    handle.state_->valid = false;
    handle.state_->assets.clear();
    handle.state_->asset.reset();
    --LiveHandles();
}

std::size_t Addressables::LiveHandleCount() { return LiveHandles(); }

} // namespace engine
