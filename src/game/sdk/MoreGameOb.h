#pragma once
// One game of the more-games list: its name, icon address, store id, how
// its playable ad is fetched, the playable ad's address and its store link.
// Its text form "name:…,icon:…,gid:…,play:…,stic:…,ads:…[,link:…]" is what
// the SDK manager caches; it is not escaped, so no value may hold "," or ";".

#include <string>
#include <string_view>

namespace zentrik::sdk {

struct MoreGameOb {
    std::string gameName;
    std::string icon;
    std::string gameId;
    // 1: the playable ad is a text file the game plays itself.
    int playOnClient = 0;
    // 1: the playable ad is a still image.
    int isStatic = 0;
    std::string playAbleAds;
    std::string linkStore;

    // A text this short, or with this few ","-parts or fewer, is no record.
    static constexpr std::size_t kShortestText = 10;
    static constexpr std::size_t kFewestParts = 4;

    std::string ToString() const;
    // Sets the fields the text's parts name; false (nothing set) for a text
    // that is no record. A number that does not read counts 0.
    bool fromString(std::string_view text);
    // Whether every text can go through the text form unchanged.
    bool fitsTextForm() const;
};

} // namespace zentrik::sdk
