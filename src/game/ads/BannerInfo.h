#pragma once
// A plain record of one banner's state.

#include <any>

namespace zentrik::sdk {

struct BannerInfo {
    bool isBNLoading = false;
    bool isBNloaded = false;
    bool isBNShow = false;
    bool isBNRealShow = false;
    int posBanner = 0;
    std::any banner;
};

} // namespace zentrik::sdk
