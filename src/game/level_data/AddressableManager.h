#pragma once
// The game's side of the addressable assets.
//
// At creation it sets where the remote catalogue lies: the built-in location
// is the asset server the game was given (OnlineSettings::assetServer, the
// command line's --asset-server; empty by default, and then no asset is
// fetched and the built-in files serve), and the downloads are kept in the
// download cache folder. It then points the catalogue at the location the
// remote configuration gives ("cf_addressable_url"), so art can move without
// a new build. A location is only taken when it is https and its host is the
// asset server's or one of AllowedCatalogueHosts; any other is refused with
// one warning and the built-in location stays in use.
//
// It also pre-spawns the kept popups of the timed events between levels and
// clears them again when a level starts, and answers whether an event's
// assets are on the device (every event's are: their art ships with the
// game, so no download is started).
//
// Main thread only.

#include <string>
#include <string_view>
#include <vector>

#include "core/GameEvent.h"
#include "core/Singleton.h"
#include "engine/event/Event.h"
#include "engine/loop/Routine.h"
#include "events/EEventConfig.h"
#include "events/IEventManager.h"

class UserData;

class AddressableManager : public master::Singleton<AddressableManager> {
    COMPONENT(, AddressableManager)
public:
    static constexpr const char* kKeyAddressableUrl = "cf_addressable_url";
    static constexpr const char* kKeyCacheAddressableUrl = "cache_addressable_url";
    static constexpr const char* kKeyEnableLogRequestAssets = "cf_enable_log_request_assets";
    static constexpr const char* kPrefixHasDownloadAssets = "has_download_assets";
    static constexpr const char* kEventRequestAssets = "request_assets";
    // The download cache's sub-folder that keeps the downloaded labels.
    static constexpr const char* kBundleCacheFolder = "bundles";

    // Further hosts a configured catalogue location may name besides the
    // asset server's (lower case, no port). A setting of this build: none.
    static inline std::vector<std::string> AllowedCatalogueHosts;

    // The built-in catalogue location: the asset server's address without
    // its closing "/"; empty when none was given.
    static std::string DefaultAddressableUrl();

    // Popup class names pre-spawned for the events.
    std::vector<std::string> popups;
    bool isCheckingDownload = false;

    static std::string CF_AddressableUrl();
    static void CF_AddressableUrl(std::string_view value);
    static std::string cacheAddressableUrl();
    static void cacheAddressableUrl(std::string_view value);
    static int CF_EnableLogRequestAssets();
    static void CF_EnableLogRequestAssets(int value);

    // True for an https location whose host is allowed.
    static bool IsAllowedCatalogueUrl(std::string_view url);

    void OnStartLevel(int level, int second, EGameMode mode);
    void PreloadAssetsPopup();
    void ClearPopupCache();

    engine::Routine CheckDownloadAssetsEvent();
    bool HasDownloadAssetsEvent(EventGame::IEventManager* eventManager) const;
    bool HasDownloadAssetsEvent(EEventConfig eventConfig) const;
    void SetDownloadAssetsEvent(EEventConfig eventConfig, bool value);
    engine::Routine CheckDownloadDependencies(EEventConfig eventConfig, std::string label);
    void LogRequestAssets(const std::string& name, float requestTime, bool result);

    void OnSyncData(const UserData& data);
    void SendSyncData(const UserData& data);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Points the catalogue at the configured location (see the top).
    static void RedirectCatalogue();

    engine::ScopedSubscription<int, int, EGameMode> startLevel_;
};
