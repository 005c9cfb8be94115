#pragma once
// The house app-open ad: its id, its link, what a click opens (a link when
// it starts with "http", else the store page of that store id) and the
// picture the popup shows. Its text form is "id:…,link:…[,gid:…]".

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Texture2D;
}

namespace zentrik::sdk {

struct MyOpenAdsOb {
    std::int32_t idOb = 0;
    std::string linkAds;
    std::string gameId;
    std::shared_ptr<engine::Texture2D> texture;

    // A text this short is no record; a record has at least the id and link parts.
    static constexpr std::size_t kShortestText = 10;
    static constexpr std::size_t kFewestParts = 2;

    std::string ToString() const;
    // Reads what ToString writes; false (nothing set) for a text that is no
    // record. An id that does not read counts 0.
    bool fromString(std::string_view text);
};

} // namespace zentrik::sdk
