#pragma once
// A file download waiting for the file loader, and the callback a download
// ends with.

#include <functional>
#include <string>

namespace zentrik::sdk {

// 1: the file is written or was already cached; -1: the download or the
// write failed.
using onDownloadFile = std::function<void(int state)>;

struct Object4DownloadUtil {
    std::string url;
    std::string path;
    // 0 text, 1 image bytes, 2 other bytes.
    int typeData = 0;
    onDownloadFile cb;
};

} // namespace zentrik::sdk
