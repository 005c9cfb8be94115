#pragma once
// Where the store keeps an asset or a label: the key the game asked for and
// the internal id the load goes to (the remote load path, "/", the key; the
// bare key when the store has no remote load path).

#include <string>

namespace engine {

struct ResourceLocation {
    std::string InternalId;
    std::string PrimaryKey;
};

} // namespace engine
