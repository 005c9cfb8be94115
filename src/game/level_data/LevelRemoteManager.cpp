#include "level_data/LevelRemoteManager.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <optional>

#include "engine/device/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "level_data/CsvReader.h"
#include "level_data/DB_LevelConfig.h"
#include "level_data/DB_Level.pb.h"
#include "level_data/LevelFile.h"
#include "online/ServerHub.h"

using engine::Addressables;
using engine::AddressablesHandle;
using engine::AsyncOperationStatus;
using engine::TextAsset;

namespace {

std::string DownloadedKey(std::string_view bundle) {
    return std::string(LevelRemoteManager::kKeyBundleDownloaded) + std::string(bundle);
}

// Whether anything could bring the label: a store folder, or an asset
// server's https:// location. Without either (no asset server given) nothing
// is fetched, and the built-in files serve.
bool HasStoreFor(std::string_view bundle) {
    if (!Addressables::RemotePath().empty()) return true;
    const std::string id = Addressables::TransformInternalId(Addressables::Locate(bundle));
    constexpr std::string_view kScheme = "https://";
    return id.size() > kScheme.size() && std::equal(kScheme.begin(), kScheme.end(), id.begin(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

} // namespace

bool LevelRemoteManager::IsBundleDownLoaded(std::string_view bundle) {
    return engine::PlayerPrefs::GetInt(DownloadedKey(bundle), 0) == 1;
}

void LevelRemoteManager::SetBundleDownLoaded(std::string_view bundle, bool isLoaded) {
    engine::PlayerPrefs::SetInt(DownloadedKey(bundle), isLoaded ? 1 : 0);
}

void LevelRemoteManager::DownLoadBundle(const std::string& bundle) { StartCoroutine(DownLoadBundleRoutine(bundle)); }

void LevelRemoteManager::LoadBundle(const std::string& bundle) { StartCoroutine(LoadBundleRoutine(bundle)); }

engine::Routine LevelRemoteManager::DownLoadBundleRoutine(std::string bundle) {
    if (IsBundleDownLoaded(bundle)) co_return;
    if (!HasStoreFor(bundle)) {
        engine::Log::Debug("LevelRemoteManager: no asset server is set; the bundle " + bundle + " is not fetched");
        co_return;
    }
    // A download of the label already runs: it is the one.
    if (downloading_.contains(bundle)) co_return;
    downloading_.insert(bundle);
    struct EndOnExit {
        engine::Ref<LevelRemoteManager> owner;
        std::string bundle;
        ~EndOnExit() {
            if (owner) owner->downloading_.erase(bundle);
        }
    } endOnExit{this, bundle};
    // Offline, the download is not tried: the flag stays as it was and the
    // loader keeps using the built-in files.
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
        engine::Log::Warning(kNoInternetMessage);
        co_return;
    }
    engine::Task<bool> probe = ServerHub::CheckInternetAvailable(kInternetCheckTimeoutSeconds);
    const bool online = co_await probe;
    if (!online) {
        engine::Log::Warning(kNoInternetMessage);
        co_return;
    }
    AddressablesHandle operation = Addressables::DownloadDependenciesAsync(bundle);
    // The wait is a named local: a temporary that owns a handle copy inside
    // a co_await expression is not destroyed reliably by every compiler.
    engine::WaitUntil downloaded([operation] { return !operation.IsValid() || operation.IsDone(); });
    co_await downloaded;
    bool succeeded = operation.Status() == AsyncOperationStatus::Succeeded;
    // The download only fills the device cache; nothing is kept loaded.
    if (operation.IsValid()) Addressables::Release(operation);
    if (succeeded) {
        // What came must read before it counts.
        const AddressablesHandle check = Addressables::LoadAssetsAsync(bundle);
        engine::WaitUntil checked([check] { return !check.IsValid() || check.IsDone(); });
        co_await checked;
        const std::vector<TextAsset>* assets = check.Result();
        succeeded = assets && BundleReads(*assets, bundle);
        if (check.IsValid()) Addressables::Release(check);
        if (!succeeded) Addressables::RemoveCachedLabel(bundle);
    }
    SetBundleDownLoaded(bundle, succeeded);
}

bool LevelRemoteManager::BundleReads(const std::vector<TextAsset>& assets, const std::string& bundle) {
    for (const TextAsset& asset : assets) {
        if (asset.name == kConfigAssetName) {
            const std::optional<std::vector<DB_LevelConfig>> rows =
                CsvReader::Read<DB_LevelConfig>(asset.text());
            if (!rows || rows->empty()) {
                engine::Log::Warning("LevelRemoteManager: the bundle \"" + bundle + "\" has a " + kConfigAssetName +
                                     " table that does not read; it is dropped and the built-in levels play");
                return false;
            }
            continue;
        }
        // Only the names the loader asks for ("Level 7", never "Level 07").
        constexpr std::string_view kLevelPrefix = "Level ";
        if (!asset.name.starts_with(kLevelPrefix)) continue;
        const std::string number = asset.name.substr(kLevelPrefix.size());
        int file = 0;
        try {
            file = std::stoi(number);
        } catch (const std::exception&) {
            continue;
        }
        if (std::to_string(file) != number) continue;
        std::string error;
        const std::optional<std::vector<std::uint8_t>> message =
            LevelFile::Inflate(asset.bytes, LevelFile::kMaxLevelBytes, error);
        DB_Level level;
        if (message && !level.ParseFromArray(message->data(), static_cast<int>(message->size())))
            error = "the inflated data is not a level message";
        if (!message || !error.empty()) {
            engine::Log::Warning("LevelRemoteManager: \"" + asset.name + "\" of the bundle \"" + bundle +
                                 "\" gives no level (" + error + "); the bundle is dropped and the built-in levels play");
            return false;
        }
    }
    return true;
}

engine::Routine LevelRemoteManager::LoadBundleRoutine(std::string bundle) {
    // The handle in the slot is given back before a new one takes it, also
    // on a reload of the loaded label: the queries answer nothing until the
    // new load has succeeded, so the older assets would serve no one.
    if (cacheHandle.IsValid()) Addressables::Release(cacheHandle);
    if (bundle != cacheBundleName) {
        cacheBundleName.clear();
        DownLoadBundle(bundle);
    }
    const AddressablesHandle handle = Addressables::LoadAssetsAsync(bundle);
    cacheHandle = handle;
    engine::WaitUntil loaded([handle] { return !handle.IsValid() || handle.IsDone(); });
    co_await loaded;

    // A later load took the slot (and gave this handle back): its label is
    // not this one's to record.
    if (!(cacheHandle == handle)) co_return;
    if (handle.Status() == AsyncOperationStatus::Succeeded) {
        cacheBundleName = bundle;
        engine::Log::Info("LoadDoneAsset: " + bundle);
    }
}

const TextAsset* LevelRemoteManager::FindAsset(std::string_view bundle, std::string_view name) const {
    if (bundle != cacheBundleName || cacheHandle.Status() != AsyncOperationStatus::Succeeded) return nullptr;
    const std::vector<TextAsset>* assets = cacheHandle.Result();
    if (!assets) return nullptr;
    for (const TextAsset& asset : *assets)
        if (asset.name == name) return &asset;
    return nullptr;
}

const TextAsset* LevelRemoteManager::LoadDataLevel(int level, std::string_view bundle) const {
    return FindAsset(bundle, engine::Format("Level {0}", level));
}

const TextAsset* LevelRemoteManager::LoadDataLevelConfig(std::string_view bundle) const {
    return FindAsset(bundle, kConfigAssetName);
}

void LevelRemoteManager::OnDestroy() {
    if (cacheHandle.IsValid()) Addressables::Release(cacheHandle);
    cacheHandle = {};
    cacheBundleName.clear();
}
