#pragma once
// The SDK layer's file downloads: text files or byte files fetched by URL
// into the download cache folder (or a path inside it that the caller
// names), one download at a time, later requests waiting in arrival order.
// A URL already in the cache answers at once without a download. Only
// https:// addresses are fetched.
//
// A component of an SDK scene object; the first one created is Instance.
// Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/loop/Routine.h"
#include "engine/net/HttpClient.h"
#include "level_data/cache/Object4DownloadUtil.h"

namespace zentrik::sdk {

class DownLoadUtil : public engine::Component {
    COMPONENT(zentrik::sdk, DownLoadUtil)
public:
    // The cache folder's name under the persistent data folder.
    static constexpr const char* kCacheFolderName = "caches";
    // A caller's path this long or shorter means "the cache file of the URL".
    static constexpr std::size_t kShortestOwnPath = 3;

    static inline engine::Ref<DownLoadUtil> Instance;

    // The callback of the running download.
    onDownloadFile _cb;
    bool isloading = false;
    // Downloads waiting, in arrival order.
    std::vector<Object4DownloadUtil> listLoad;

    static void downloadText(const std::string& url, const std::string& path, onDownloadFile cb = nullptr);
    static void downloadImg(const std::string& url, const std::string& path, onDownloadFile cb = nullptr);
    static void downloadData(const std::string& url, const std::string& path, onDownloadFile cb = nullptr);

    // Starts the download, or queues it while one runs.
    void doDownloadData(const std::string& url, const std::string& path, int typeData, onDownloadFile cb = nullptr);

    // The persistent data folder followed by "/caches".
    static std::string pathCache();
    // Creates the cache folder when it is missing.
    static void checkDirecCache();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void download(const char* logPrefix, const std::string& url, const std::string& path, int typeData,
                         onDownloadFile cb);
    engine::Routine coDownload(std::string url, std::string path, int typeData);
    void startNextWaiting();
    void finish(int state);

    std::unique_ptr<engine::HttpClient> http_;
};

} // namespace zentrik::sdk
