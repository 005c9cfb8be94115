#pragma once
// Materials built in code, registered by name so that an AssetReference can
// load one through the addressable assets (its key is the material's name).

#include <map>
#include <string>
#include <string_view>

#include "engine/render/Material.h"

namespace engine {

class Materials {
public:
    Materials() = delete;

    // Adds a material; a second one under a name already registered is
    // refused with a warning (the first stays).
    static bool Register(Material material);
    // The material of that name, or nullptr.
    static const Material* Find(std::string_view name);
    static void Clear();

private:
    static std::map<std::string, Material, std::less<>>& Storage();
};

} // namespace engine
