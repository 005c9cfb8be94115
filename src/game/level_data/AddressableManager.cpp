/*
 * Sets the remote and cache paths of the addressable assets when the component wakes, and installs
 * an id rewrite when an allowed configured location differs from the built-in one.
 * PreloadAssetsPopup records the popup names it hands to the UI manager; a level start destroys
 * the cached popups under those names and empties the list. The download routine waits on one
 * label, then logs the request if a preference allows it and stores the outcome under the event's
 * name. Event managers are fetched from the hub at each use, so none is held between calls.
 */
#include "level_data/AddressableManager.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <exception>
#include <functional>

#include "engine/assets/Addressables.h"
#include "engine/device/Application.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/loop/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "events/EventController.h"
#include "level_data/cache/DownLoadUtil.h"
#include "online/OnlineSettings.h"
#include "sdk/LogEventManager.h"
#include "sdk/PlayerPrefsBase.h"
#include "ui/UIManager.h"

using engine::PlayerPrefs;

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The characters pass as unsigned char, because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Whether id begins with the location prefix as a whole: the prefix ends
// there or at a path separator, so "…/catalog" does not catch "…/catalog_old".
bool StartsWithLocation(const std::string& id, const std::string& prefix) {
    // An empty prefix would match every id, so it counts as no match.
    if (prefix.empty() || id.compare(0, prefix.size(), prefix) != 0) return false;
    if (id.size() == prefix.size() || prefix.back() == '/') return true;
    const char next = id[prefix.size()];
    return next == '/' || next == '?' || next == '#';
}

std::vector<EventGame::IEventManager*> EventManagers() {
    // Without a hub the list is empty, and the loops over it do nothing.
    EventController* hub = EventController::Instance();
    if (!hub) return {};
    return hub->EventManagers();
}

std::string EventName(EventGame::IEventManager* manager) {
    return engine::EnumToString(manager->GetEventName());
}

} // namespace

// --- preferences -------------------------------------------------------------

std::string AddressableManager::CF_AddressableUrl() { return PlayerPrefs::GetString(kKeyAddressableUrl, ""); }
void AddressableManager::CF_AddressableUrl(std::string_view value) {
    PlayerPrefs::SetString(kKeyAddressableUrl, value);
}
std::string AddressableManager::cacheAddressableUrl() { return PlayerPrefs::GetString(kKeyCacheAddressableUrl, ""); }
void AddressableManager::cacheAddressableUrl(std::string_view value) {
    PlayerPrefs::SetString(kKeyCacheAddressableUrl, value);
}
int AddressableManager::CF_EnableLogRequestAssets() { return PlayerPrefs::GetInt(kKeyEnableLogRequestAssets, 0); }
void AddressableManager::CF_EnableLogRequestAssets(int value) {
    PlayerPrefs::SetInt(kKeyEnableLogRequestAssets, value);
}

// --- the catalogue location --------------------------------------------------

namespace {

// The host of an https location in lower case; empty when the location is
// not an https address with a plain host (no credentials, a numeric port).
std::string CatalogueHost(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    if (url.size() <= kScheme.size() || Lower(url.substr(0, kScheme.size())) != kScheme) return {};
    // Blanks, control characters and backslashes are refused anywhere in the text, since URL
    // parsers differ in how they read them and the host found here could then differ from the one
    // connected to.
    for (const char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == '\\' || c == 0x7f) return {};
    const std::string_view rest = url.substr(kScheme.size());
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // Credentials in the authority would hide the real host behind an allowed one.
    if (authority.empty() || authority.find('@') != std::string_view::npos) return {};
    std::string_view host = authority;
    // Splits at the first colon: "Art.Host:8443" ends as "art.host", "art.host:" is refused for
    // its empty port, and a bracketed IPv6 literal leaves a port text that is not numeric and is
    // refused as well.
    if (const std::size_t colon = authority.find(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        const std::string_view port = authority.substr(colon + 1);
        if (port.empty() || !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return {};
    }
    return Lower(host);
}

} // namespace

std::string AddressableManager::DefaultAddressableUrl() {
    std::string url = OnlineSettings::assetServer;
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

bool AddressableManager::IsAllowedCatalogueUrl(std::string_view url) {
    const std::string host = CatalogueHost(url);
    // An empty host stands for every refusal of CatalogueHost, so it ends here before it is
    // compared with anything.
    if (host.empty()) return false;
    // The asset server's address goes through the same parsing, so a server given without https
    // allows no host and only the list can. Port and path take no part in the comparison.
    if (const std::string server = CatalogueHost(DefaultAddressableUrl()); !server.empty() && server == host)
        return true;
    return std::any_of(AllowedCatalogueHosts.begin(), AllowedCatalogueHosts.end(),
                       [&](const std::string& allowed) { return Lower(allowed) == host; });
}

void AddressableManager::RedirectCatalogue() {
    const std::string builtIn = DefaultAddressableUrl();
    // The catalogue's locations start with the asset server's address;
    // without one they are bare names that nothing fetches.
    engine::Addressables::SetRemoteLoadPath(builtIn);
    engine::Addressables::SetCachePath(zentrik::sdk::DownLoadUtil::pathCache() + "/" + kBundleCacheFolder);
    const std::string configured = CF_AddressableUrl();
    if (configured.empty()) return;
    // Tested before anything is stored, so a refused location never becomes the remembered one.
    if (!IsAllowedCatalogueUrl(configured)) {
        engine::Log::Warning("AddressableManager: the catalogue location \"" + configured +
                             "\" is refused (only https from the asset server's or an allowed host); the built-in "
                             "one stays");
        return;
    }
    // Read before the stored value is overwritten below, because the rewrite needs the location of
    // the former start.
    std::string previous = cacheAddressableUrl();
    if (builtIn.empty()) {
        // No built-in location to rewrite: the configured one is where the
        // catalogue lies.
        if (configured != previous) cacheAddressableUrl(configured);
        std::string target = configured;
        while (!target.empty() && target.back() == '/') target.pop_back();
        // Takes the place of the empty path set above; no id rewrite is installed, as there is no
        // built-in prefix to look for.
        engine::Addressables::SetRemoteLoadPath(target);
        return;
    }
    // With nothing stored yet, the built-in location counts as the former one.
    if (previous.empty()) previous = builtIn;
    if (configured != previous) cacheAddressableUrl(configured);
    // The catalogue's locations always start with the built-in location, so
    // the rewrite is installed on every start the configured one differs
    // from it, not only on the start it changed.
    if (configured == builtIn) return;
    std::vector<std::string> prefixes{builtIn};
    // The former location becomes a second prefix only on the start that changes it. With built-in
    // A, stored B and configured C, the prefixes are A and B now; C is then stored, so the next
    // start uses A alone.
    if (previous != builtIn && previous != configured) prefixes.push_back(previous);
    // The rest of an id begins with its "/", so the location is taken
    // without a closing one.
    std::string target = configured;
    while (target.size() > 1 && target.back() == '/' && target[target.size() - 2] != '/') target.pop_back();
    // The function runs after this method has returned, so it holds copies of the prefixes and the
    // target. The first matching prefix wins: with built-in "…/old" and target "…/new",
    // "…/old/a.bundle" becomes "…/new/a.bundle".
    engine::Addressables::SetInternalIdTransformFunc(
        [prefixes, target](const engine::ResourceLocation& location) -> std::string {
            for (const std::string& prefix : prefixes)
                if (StartsWithLocation(location.InternalId, prefix))
                    return target + location.InternalId.substr(prefix.size());
            // An id under none of the prefixes passes unchanged.
            return location.InternalId;
        });
}

// --- lifecycle ---------------------------------------------------------------

void AddressableManager::Awake() {
    master::Singleton<AddressableManager>::Awake();
    RedirectCatalogue();
    // The handler captures this, so the subscription is kept in a member that OnDestroy replaces
    // with an empty one.
    startLevel_ = engine::ScopedSubscription<int, int, EGameMode>(
        GameEvent::OnStartLevel, [this](int level, int second, EGameMode mode) { OnStartLevel(level, second, mode); });
}

void AddressableManager::OnDestroy() { startLevel_ = {}; }

void AddressableManager::OnStartLevel(int, int, EGameMode) {
    engine::Log::Info("StartLevel");
    ClearPopupCache();
}

// --- event popups ------------------------------------------------------------

void AddressableManager::PreloadAssetsPopup() {
    for (EventGame::IEventManager* manager : EventManagers()) {
        const bool cache = manager->IsCachePopup();
        engine::Log::Debug("AddressableManager: " + EventName(manager) + " IsCachePopup " + (cache ? "True" : "False"));
        if (!cache || !manager->GetAssetLabelReference()) continue;
        std::vector<std::string> names = manager->GetPopupsCache();
        if (names.empty()) continue;
        // Every event's popups are remembered, so that the level start clears
        // them all and not only the last event's.
        for (const std::string& name : names)
            if (std::find(popups.begin(), popups.end(), name) == popups.end()) popups.push_back(name);
        UIManager* ui = UIManager::Instance();
        // The names are moved away here, so copying them into popups has to come first.
        ui->StartCoroutine(ui->PreSpawnPopupAsync(std::move(names)));
    }
}

void AddressableManager::ClearPopupCache() {
    if (!popups.empty()) {
        UIManager* ui = UIManager::Instance();
        for (const std::string& name : popups) {
            auto cached = ui->ListPopupCached.find(name);
            // A name is recorded when its spawn is requested, and that spawn runs in a coroutine,
            // so there may be no cache entry for it yet.
            if (cached == ui->ListPopupCached.end()) continue;
            PopupUI* popup = cached->second.get();
            if (!popup) continue;
            // The assets are released and the cache entry is dropped while the popup still exists;
            // destroying it comes last. The iterator is not used after ClearPopupCache, which may
            // remove its entry.
            popup->ReleasedAssets();
            ui->ClearPopupCache(popup);
            engine::Object::Destroy(popup->gameObject());
        }
    }
    // Names that were not found are dropped too, so the next preload starts from an empty list.
    popups.clear();
}

// --- event assets ------------------------------------------------------------

engine::Routine AddressableManager::CheckDownloadAssetsEvent() {
    // A second run ends here and leaves the flag to the first. The object that clears the flag is
    // therefore created only after this test; created earlier, it would clear the flag of the run
    // still going.
    if (isCheckingDownload) {
        engine::Log::Info("CheckDownloadAssetsEvent is already running, skip.");
        co_return;
    }
    isCheckingDownload = true;
    // Cleared however the check ends, also when its routine is stopped.
    struct ClearOnExit {
        // A Ref, because the routine's frame can be destroyed after the manager, and then there is
        // no flag to clear.
        engine::Ref<AddressableManager> owner;
        ~ClearOnExit() {
            if (owner) owner->isCheckingDownload = false;
        }
    } clearOnExit{this};

    std::vector<engine::AddressablesHandle> downloads;
    // An exception ends the loop, so the managers after the one that threw are not asked, but the
    // routine itself goes on.
    try {
        for (EventGame::IEventManager* manager : EventManagers())
            engine::Log::Debug("AddressableManager: " + EventName(manager) + " HasDownloadAssets " +
                               (HasDownloadAssetsEvent(manager) ? "True" : "False"));
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("CheckDownloadAssetsEvent failed: ") + error.what());
    }
    engine::WaitUntil all([downloads] {
        return std::all_of(downloads.begin(), downloads.end(),
                           [](const engine::AddressablesHandle& h) { return !h.IsValid() || h.IsDone(); });
    });
    co_await all;
}

bool AddressableManager::HasDownloadAssetsEvent(EventGame::IEventManager*) const { return true; }
bool AddressableManager::HasDownloadAssetsEvent(EEventConfig) const { return true; }

void AddressableManager::SetDownloadAssetsEvent(EEventConfig eventConfig, bool value) {
    // The key is the prefix and the event's enum name joined without a separator, so renaming an
    // enum value leaves its stored flag behind under the old key.
    zentrik::sdk::PlayerPrefsBase::Instance().setInt(std::string(kPrefixHasDownloadAssets) +
                                                         engine::EnumToString(eventConfig),
                                                     value ? 1 : 0);
}

engine::Routine AddressableManager::CheckDownloadDependencies(EEventConfig eventConfig, std::string label) {
    // Offline, the routine ends before the log and the stored flag are touched, so an earlier
    // result stays.
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
        engine::Log::Warning("No internet connection.");
        co_return;
    }
    const float started = engine::Time::realtimeSinceStartup();
    // The download handle is given back however the routine ends.
    struct ReleaseOnExit {
        engine::AddressablesHandle handle;
        ~ReleaseOnExit() {
            if (handle.IsValid()) engine::Addressables::Release(handle);
        }
    } download{engine::Addressables::DownloadDependenciesAsync(label)};
    // The wait gets a plain copy of the handle; copying the holder instead would release the
    // download once per copy.
    const engine::AddressablesHandle handle = download.handle;
    // An invalid handle ends the wait as well, otherwise the routine could stay suspended for
    // good.
    engine::WaitUntil finished([handle] { return !handle.IsValid() || handle.IsDone(); });
    co_await finished;
    const bool succeeded = handle.Status() == engine::AsyncOperationStatus::Succeeded;
    const std::string name = engine::EnumToString(eventConfig);
    LogRequestAssets(name, engine::Time::realtimeSinceStartup() - started, succeeded);
    SetDownloadAssetsEvent(eventConfig, succeeded);
}

void AddressableManager::LogRequestAssets(const std::string& name, float requestTime, bool result) {
    // The preference defaults to 0 and just the value 1 sends, so nothing is logged until it is
    // set.
    if (CF_EnableLogRequestAssets() != 1) return;
    zentrik::sdk::LogEventManager* log = zentrik::sdk::LogEventManager::Instance();
    if (!log) return;
    log->LogEvent(kEventRequestAssets, {{"name", name},
                                        {"request_time", requestTime},
                                        {"is_load", static_cast<std::int32_t>(result ? 1 : 0)}});
}

// Stores 0 for every event the hub lists, whatever the synced data hold; a later
// CheckDownloadDependencies that runs to its end writes that event's flag anew.
void AddressableManager::OnSyncData(const UserData&) {
    for (EventGame::IEventManager* manager : EventManagers()) SetDownloadAssetsEvent(manager->GetEventName(), false);
}

void AddressableManager::SendSyncData(const UserData&) {}
