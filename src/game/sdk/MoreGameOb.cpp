/*
 * Writes a more-games record as comma-separated parts with a prefix each, and reads it back by
 * matching those prefixes, so the order of the parts does not matter. Nothing is escaped on the
 * way; fitsTextForm tells beforehand whether the values would survive.
 */
#include "sdk/MoreGameOb.h"

#include <charconv>
#include <type_traits>
#include <vector>

#include "engine/text/Format.h"

namespace zentrik::sdk {

namespace {

// The whole text must be a number that fits an int: "12" gives 12, while "12x", "" and
// "99999999999" give 0.
int MoreGameNumber(std::string_view text) {
    int value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && ptr == text.data() + text.size() ? value : 0;
}

bool MoreGameFits(const std::string& value) { return value.find_first_of(",;") == std::string::npos; }

} // namespace

std::string MoreGameOb::ToString() const {
    std::string text = "name:" + gameName + ",icon:" + icon + ",gid:" + gameId + ",play:" + std::to_string(playOnClient) +
                       ",stic:" + std::to_string(isStatic) + ",ads:" + playAbleAds;
    if (!linkStore.empty()) text += ",link:" + linkStore;
    return text;
}

bool MoreGameOb::fromString(std::string_view text) {
    if (text.size() <= kShortestText) return false;
    const std::vector<std::string_view> parts = engine::Split(text, ',');
    // Five parts are the least that pass; ToString writes six, or seven with a link.
    if (parts.size() <= kFewestParts) return false;
    for (std::string_view part : parts) {
        // Only the leading prefix is cut, so a value may hold further colons; a field that no part
        // names keeps its former value.
        auto value = [part](std::string_view prefix, auto& field) {
            if (!part.starts_with(prefix)) return;
            const std::string_view rest = part.substr(prefix.size());
            if constexpr (std::is_same_v<std::decay_t<decltype(field)>, int>)
                field = MoreGameNumber(rest);
            else
                field = std::string(rest);
        };
        value("name:", gameName);
        value("icon:", icon);
        value("gid:", gameId);
        value("play:", playOnClient);
        value("stic:", isStatic);
        value("ads:", playAbleAds);
        value("link:", linkStore);
    }
    return true;
}

bool MoreGameOb::fitsTextForm() const {
    return MoreGameFits(gameName) && MoreGameFits(icon) && MoreGameFits(gameId) && MoreGameFits(playAbleAds) &&
           MoreGameFits(linkStore);
}

} // namespace zentrik::sdk
