#include "engine/core/LayerMask.h"

#include <array>

namespace engine {

namespace {

// The project's layer table, as a phone engine keeps it in its settings:
// layers 0 to 5 are the engine's own, the game's layers follow from 8.
constexpr std::array<std::string_view, LayerMask::kLayerCount> kLayerNames = {
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "",
    "ObjectBlock", "Other", "Pin", "Knot",
};

} // namespace

int LayerMask::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i)
        if (kLayerNames[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string_view LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return kLayerNames[static_cast<std::size_t>(layer)];
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t bits = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        if (layer >= 0) bits |= 1u << layer;
    }
    return LayerMask(bits);
}

} // namespace engine
