/*
 * Converts the house ad record to and from its comma-separated text; the texture is not part of
 * that text.
 */
#include "ads/MyOpenAdsOb.h"

#include <charconv>
#include <vector>

#include "engine/text/Format.h"

namespace zentrik::sdk {

std::string MyOpenAdsOb::ToString() const {
    std::string text = "id:" + std::to_string(idOb) + ",link:" + linkAds;
    if (!gameId.empty()) text += ",gid:" + gameId;
    return text;
}

bool MyOpenAdsOb::fromString(std::string_view text) {
    if (text.size() <= kShortestText) return false;
    const std::vector<std::string_view> parts = engine::Split(text, ',');
    if (parts.size() < kFewestParts) return false;
    // Parts are known by their prefix, so their order is free and unknown parts are skipped. A
    // part that is absent leaves its field unchanged.
    for (const std::string_view p : parts) {
        if (p.starts_with("id:")) {
            std::int32_t id = 0;
            const std::string_view rest = p.substr(3);
            const auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), id);
            // The whole rest must be digits of a fitting number: "id:12" gives 12, "id:12x" gives
            // 0.
            idOb = ec == std::errc() && ptr == rest.data() + rest.size() ? id : 0;
        } else if (p.starts_with("link:")) {
            linkAds = std::string(p.substr(5));
        } else if (p.starts_with("gid:")) {
            gameId = std::string(p.substr(4));
        }
    }
    return true;
}

} // namespace zentrik::sdk
