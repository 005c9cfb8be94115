#pragma once
// A reference to an asset that is loaded on demand (a material, a sprite, an
// object template): only the asset's key is kept until somebody loads it.

#include <string>
#include <utility>

namespace engine {

struct AssetReference {
    std::string key;

    AssetReference() = default;
    explicit AssetReference(std::string assetKey) : key(std::move(assetKey)) {}

    bool RuntimeKeyIsValid() const { return !key.empty(); }
    friend bool operator==(const AssetReference&, const AssetReference&) = default;
};

} // namespace engine
