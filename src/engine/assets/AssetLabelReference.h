#pragma once
// A reference to a label of the asset store, loaded on demand.

#include <string>
#include <utility>

namespace engine {

struct AssetLabelReference {
    std::string labelString;

    AssetLabelReference() = default;
    explicit AssetLabelReference(std::string label) : labelString(std::move(label)) {}

    bool RuntimeKeyIsValid() const { return !labelString.empty(); }
    friend bool operator==(const AssetLabelReference&, const AssetLabelReference&) = default;
};

} // namespace engine
