#include "engine/assets/Addressables.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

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
    if (label.empty() || label.find('/') != std::string_view::npos || label.find('\\') != std::string_view::npos ||
        label == "." || label == "..")
        return {};
    return fs::path(RemoteFolder()) / std::string(label);
}

bool LabelExists(std::string_view label) {
    const fs::path folder = LabelFolder(label);
    std::error_code error;
    return !folder.empty() && !RemoteFolder().empty() && fs::is_directory(folder, error);
}

} // namespace

bool AddressablesHandle::IsValid() const { return state_ && state_->valid; }
bool AddressablesHandle::IsDone() const { return IsValid() && state_->done; }
AsyncOperationStatus AddressablesHandle::Status() const {
    return IsValid() ? state_->status : AsyncOperationStatus::None;
}
const std::vector<TextAsset>* AddressablesHandle::Result() const {
    return IsValid() && state_->status == AsyncOperationStatus::Succeeded ? &state_->assets : nullptr;
}

void Addressables::SetRemotePath(const std::string& folder) { RemoteFolder() = folder; }
const std::string& Addressables::RemotePath() { return RemoteFolder(); }

AddressablesHandle Addressables::DownloadDependenciesAsync(std::string_view label) {
    auto state = std::make_shared<AddressablesHandle::State>();
    ++LiveHandles();
    Engine::Current().DelayedCall(0.0f, [state, label = std::string(label)] {
        if (!state->valid) return;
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
        state->done = true;
        state->status = AsyncOperationStatus::Failed;
        if (!LabelExists(label)) {
            Log::Error("Addressables: the label \"" + label + "\" is not in the store");
            return;
        }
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
        std::sort(assets.begin(), assets.end(),
                  [](const TextAsset& a, const TextAsset& b) { return a.name < b.name; });
        state->assets = std::move(assets);
        state->status = AsyncOperationStatus::Succeeded;
    }, true);
    return AddressablesHandle(state);
}

void Addressables::Release(const AddressablesHandle& handle) {
    if (!handle.IsValid()) {
        Log::Error("Addressables: release of an invalid handle");
        return;
    }
    handle.state_->valid = false;
    handle.state_->assets.clear();
    --LiveHandles();
}

std::size_t Addressables::LiveHandleCount() { return LiveHandles(); }

} // namespace engine
