/*
 * Keeps one process-wide table of 32 layer names and turns names into bit masks. The lookups and
 * SetLayerName all work on the array inside Names(), so a rename shows in the next lookup. Masks
 * hold only bits, so one built earlier keeps its layers when a name changes.
 */
#include "engine/core/LayerMask.h"

#include <array>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

// The layer table, as a phone engine keeps it in its settings; the engine's
// own layers are named from the start.
std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names = {
        "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "",
    };
    return names;
}

} // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so an empty query would otherwise match the first of them.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kLayerCount; ++i)
        if (names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string_view LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Names()[static_cast<std::size_t>(layer)];
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t bits = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        // With the starting table, "Water" is layer 4 and "UI" is layer 5, so asking for both
        // gives 16 | 32 = 48.
        if (layer >= 0) bits |= 1u << layer;
    }
    return LayerMask(bits);
}

bool LayerMask::SetLayerName(int layer, std::string_view name) {
    if (layer < kFirstAppLayer || layer >= kLayerCount) {
        Log::Error("Layer " + std::to_string(layer) + " cannot be named \"" + std::string(name) +
                   "\": the app names layers " + std::to_string(kFirstAppLayer) + " to " +
                   std::to_string(kLayerCount - 1));
        return false;
    }
    Names()[static_cast<std::size_t>(layer)] = std::string(name);
    return true;
}

} // namespace engine
