#pragma once
// The project's sorting layers: named layers drawn in ascending value, each
// holding renderers in their sorting order. "Default" has value 0; a name no
// one registered draws as "Default".
//
// Main thread only.

#include <string>
#include <string_view>

namespace engine {

class SortingLayer {
public:
    SortingLayer() = delete;

    static constexpr std::string_view kDefault = "Default";

    // Adds or moves a layer.
    static void Register(std::string_view name, int value);
    // The layer's value; 0 for "Default" and for an unknown name.
    static int GetLayerValueFromName(std::string_view name);
    // Forgets every registered layer.
    static void Clear();
};

} // namespace engine
