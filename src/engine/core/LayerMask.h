#pragma once
// A set of engine layers: bit n stands for layer n (32 layers). The layer
// name table maps names to numbers: layers below kFirstAppLayer are the
// engine's own, and the app names its layers from there at start-up.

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
    static constexpr int kFirstAppLayer = 8;

    // The layer number of a name in the table, -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    // The name of a layer number; empty for an unnamed or invalid layer.
    static std::string_view LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);

    // Names one of the app's layers (kFirstAppLayer and up); false, with one
    // log line, for an engine layer or a number out of range.
    static bool SetLayerName(int layer, std::string_view name);
};

} // namespace engine
