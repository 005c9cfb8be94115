#pragma once
// One game of the more-games list: its name, icon address, store id, the
// playable ad's address, whether it is a fixed entry, and its store link.

#include <string>

namespace zentrik::sdk {

struct MoreGameOb {
    std::string gameName;
    std::string icon;
    std::string gameId;
    std::string playAbleAds;
    int isStatic = 0;
    std::string linkStore;
    bool playOnClient = false;
};

} // namespace zentrik::sdk
