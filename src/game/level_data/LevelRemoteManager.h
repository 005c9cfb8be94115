#pragma once
// Level files delivered as remote bundles. A level-order row that names a
// bundle label is played from that label's text assets once they are
// downloaded and loaded: files "Level {0}" (gzip level files) and one table
// "ConfigLevel" (level-configuration rows).
//
// A label is downloaded once per device (the preference
// "is_bundle_downloaded_" + label holds 1 after a good download, 0 after a
// failed one), and only when the device is online: it must reach the network
// and pass the online services' connectivity check first. Exactly one label's assets are loaded at a time: every load
// gives the previous handle back first (a reload of the loaded label too),
// and only the latest load records its label when it completes.
// The level loader only asks two synchronous questions, which answer nothing
// until the label's load has succeeded, so it is never kept waiting.
//
// A download that arrives is checked before it counts: every level file
// "Level {n}" must decode and the "ConfigLevel" table must read. A label that
// fails the check is dropped from the device cache with one log line and its
// flag is 0, so the built-in levels play and the next start tries again. One
// download of a label runs at a time.
//
// Main thread only: the routines resume in the engine's frame loop.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/TextAsset.h"
#include "engine/loop/Routine.h"

class LevelRemoteManager : public master::Singleton<LevelRemoteManager> {
    COMPONENT(, LevelRemoteManager)
public:
    static constexpr const char* kKeyBundleDownloaded = "is_bundle_downloaded_";
    static constexpr const char* kConfigAssetName = "ConfigLevel";
    static constexpr const char* kNoInternetMessage = "No internet connection.";
    // How long the connectivity check before a download may take (seconds).
    static constexpr int kInternetCheckTimeoutSeconds = 10;

    static bool IsBundleDownLoaded(std::string_view bundle);
    static void SetBundleDownLoaded(std::string_view bundle, bool isLoaded);

    // Starts the one-time download of the label's content; returns at once.
    void DownLoadBundle(const std::string& bundle);
    // Starts loading the label's text assets as the loaded label; returns at once.
    void LoadBundle(const std::string& bundle);

    // The level file of file number `level` of the loaded label; null when
    // `bundle` is not the loaded label or its load has not succeeded.
    const engine::TextAsset* LoadDataLevel(int level, std::string_view bundle) const;
    // The "ConfigLevel" table of the loaded label, on the same terms.
    const engine::TextAsset* LoadDataLevelConfig(std::string_view bundle) const;

    // The label whose assets are loaded; empty while none is.
    const std::string& CacheBundleName() const { return cacheBundleName; }

protected:
    void OnDestroy() override;

private:
    engine::Routine DownLoadBundleRoutine(std::string bundle);
    // Whether the downloaded label's files read (see the top); logs one
    // line for the first that does not.
    static bool BundleReads(const std::vector<engine::TextAsset>& assets, const std::string& bundle);
    engine::Routine LoadBundleRoutine(std::string bundle);
    const engine::TextAsset* FindAsset(std::string_view bundle, std::string_view name) const;

    // The load of the label's assets in progress, or done.
    engine::AddressablesHandle cacheHandle;
    // The label whose assets cacheHandle holds once succeeded.
    std::string cacheBundleName;
    // The labels whose download runs.
    std::set<std::string> downloading_;
};
