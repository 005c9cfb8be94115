/*
 * Keeps the layer values in one table, built on first use and shared by the static methods.
 */
#include "engine/render/SortingLayer.h"

#include <map>
#include <string>

namespace engine {

namespace {

std::map<std::string, int, std::less<>>& Layers() {
    static std::map<std::string, int, std::less<>> layers;
    return layers;
}

} // namespace

void SortingLayer::Register(std::string_view name, int value) { Layers()[std::string(name)] = value; }

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    const auto& layers = Layers();
    // The transparent std::less<> lets the view be searched for without making a string.
    const auto found = layers.find(name);
    return found == layers.end() ? 0 : found->second;
}

void SortingLayer::Clear() { Layers().clear(); }

} // namespace engine
