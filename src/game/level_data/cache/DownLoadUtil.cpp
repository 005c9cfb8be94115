/*
 * Fetches a URL into a file and reports 1 for success or -1 for failure. The static calls settle
 * the target path and may answer from the cache; otherwise the Instance component runs a routine,
 * guarded by isloading, with _cb holding the running request's callback and listLoad the requests
 * behind it. A routine reports its result first and then starts the next waiting request. Awake
 * has to run before a download, as it creates the HTTP client.
 */
#include "level_data/cache/DownLoadUtil.h"

#include <filesystem>
#include <span>
#include <system_error>
#include <utility>

#include "engine/device/Application.h"
#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "level_data/cache/FileHandler.h"
#include "level_data/cache/ImageLoader.h"
#include "level_data/cache/SafePath.h"

namespace zentrik::sdk {

using engine::Log;

void DownLoadUtil::Awake() {
    if (!Instance) Instance = this;
    _cb = nullptr;
    http_ = std::make_unique<engine::HttpClient>();
}

void DownLoadUtil::OnDestroy() {
    // Downloads still running are dropped with the loader; their callbacks never run.
    http_.reset();
}

std::string DownLoadUtil::pathCache() { return engine::Application::persistentDataPath() + "/" + kCacheFolderName; }

void DownLoadUtil::checkDirecCache() {
    const std::string folder = pathCache() + "/";
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) return;
    // Uses error codes instead of exceptions: a folder that cannot be made is only logged here,
    // and the file write that follows decides the result the caller gets.
    std::filesystem::create_directories(folder, ec);
    if (ec) Log::Info("travok: ex=" + ec.message());
}

void DownLoadUtil::downloadText(const std::string& url, const std::string& path, onDownloadFile cb) {
    download("travok: downloadText=", url, path, 0, std::move(cb));
}

void DownLoadUtil::downloadImg(const std::string& url, const std::string& path, onDownloadFile cb) {
    download("travok: downloadImg=", url, path, 1, std::move(cb));
}

void DownLoadUtil::downloadData(const std::string& url, const std::string& path, onDownloadFile cb) {
    download("travok: downloadData=", url, path, 2, std::move(cb));
}

void DownLoadUtil::download(const char* logPrefix, const std::string& url, const std::string& path, int typeData,
                            onDownloadFile cb) {
    Log::Info(logPrefix + url);
    DownLoadUtil* loader = Instance.get();
    if (!loader) return;
    std::string target = path;
    // A path of up to two characters selects the URL's cache file, and a hit calls back before
    // this function returns. A longer path is used as given, without checking for an existing
    // file.
    if (target.size() < kShortestOwnPath) {
        target = pathCache() + "/" + ImageLoader::url2nameData(url, typeData);
        if (FileHandler::isExist(target)) {
            if (cb) cb(1);
            return;
        }
    }
    loader->doDownloadData(url, target, typeData, std::move(cb));
}

void DownLoadUtil::doDownloadData(const std::string& url, const std::string& path, int typeData, onDownloadFile cb) {
    if (!isloading) {
        _cb = std::move(cb);
        isloading = true;
        // An inactive loader cannot run routines; it must not stay busy then.
        if (StartCoroutine(coDownload(url, path, typeData)) == 0) {
            isloading = false;
            _cb = nullptr;
        }
        return;
    }
    Log::Info("travok: DownLoadUtil-doDownloadData: pending");
    listLoad.push_back(Object4DownloadUtil{url, path, typeData, std::move(cb)});
}

void DownLoadUtil::finish(int state) {
    // Taken out first: the callback may start the next download, which sets _cb.
    onDownloadFile cb = std::move(_cb);
    // Moving from a callback does not promise to leave it empty, so it is cleared by hand.
    _cb = nullptr;
    if (cb) cb(state);
}

void DownLoadUtil::startNextWaiting() {
    if (listLoad.empty()) return;
    // Moved out before the erase, because doDownloadData may append to listLoad and a reference
    // into it would not survive.
    Object4DownloadUtil next = std::move(listLoad.front());
    listLoad.erase(listLoad.begin());
    doDownloadData(next.url, next.path, next.typeData, std::move(next.cb));
}

// Takes its strings by value: the coroutine outlives the call that started it, and references
// could dangle after the first co_await.
engine::Routine DownLoadUtil::coDownload(std::string url, std::string path, int typeData) {
    Log::Info("travok: DownLoadUtil=" + url + ", type=" + std::to_string(typeData));
    // Files land only inside the cache folder.
    const std::optional<std::string> target = PathInsideFolder(pathCache(), path);
    if (!target) {
        Log::Error("travok: DownLoadUtil err=refused to write outside the cache folder: " + path);
        isloading = false;
        finish(-1);
        startNextWaiting();
        co_return;
    }

    engine::HttpRequest request = engine::HttpRequest::Get(url);
    request.httpsOnly = true;
    engine::HttpResponse response = co_await http_->SendAsync(std::move(request));
    // Cleared before the callback runs, so a download requested from inside it starts at once
    // instead of queuing.
    isloading = false;

    if (response.succeeded()) {
        checkDirecCache();
        // Text and bytes alike are written as they arrived.
        if (engine::WriteFileAtomic(*target, std::span<const std::uint8_t>(response.body))) {
            Log::Info("travok: DownLoadUtil done 1");
            finish(1);
        } else {
            Log::Info("travok: DownLoadUtil err write file err=" + std::to_string(typeData));
            Log::Info("travok: DownLoadUtil err write file err=cannot write " + *target);
            finish(-1);
        }
    } else {
        Log::Info("travok: DownLoadUtil err=" + response.error);
        finish(-1);
    }
    startNextWaiting();
}

} // namespace zentrik::sdk
