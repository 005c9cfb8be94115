#pragma once
// A set of engine layers: bit n stands for layer n (32 layers). The layer
// name table (the project's layer settings) maps names to numbers.

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

struct LayerMask {
    std::uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(std::uint32_t bits) : value(bits) {}

    friend constexpr bool operator==(LayerMask, LayerMask) = default;

    static constexpr int kLayerCount = 32;

    // The layer number of a name in the table, -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    // The name of a layer number; empty for an unnamed or invalid layer.
    static std::string_view LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
};

} // namespace engine
