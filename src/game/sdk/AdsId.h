#pragma once
// One set of ad ids per platform: the app id and the banner, interstitial
// and rewarded ad-unit ids for Android and for iOS. Authored data; the game
// reads its ids from AdIdsConfig.

#include <string>

namespace zentrik::sdk {

struct AdsId {
    std::string andAppId;
    std::string andBannerId;
    std::string andFullId;
    std::string andRewardId;
    std::string iosAppId;
    std::string iosBannerId;
    std::string iosFullId;
    std::string iosRewardId;
};

} // namespace zentrik::sdk
