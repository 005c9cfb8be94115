#pragma once
// Colour values a renderer shows on top of its materials without a material
// copy of its own: one block may be filled, applied to a renderer, cleared
// and filled again for the next one (the renderer keeps what was applied).
// Properties are addressed by name or by their Shader::PropertyToID id.

#include <map>
#include <string_view>

#include <glm/vec4.hpp>

#include "engine/render/Shader.h"

namespace engine {

class MaterialPropertyBlock {
public:
    void Clear() { colors_.clear(); }
    bool isEmpty() const { return colors_.empty(); }

    // Colour of a colour property ("_BaseColor" ...), RGBA in 0..1; white for
    // a property never set.
    glm::vec4 GetColor(int propertyId) const {
        auto found = colors_.find(propertyId);
        return found == colors_.end() ? glm::vec4(1.0f) : found->second;
    }
    glm::vec4 GetColor(std::string_view property) const { return GetColor(Shader::PropertyToID(property)); }
    void SetColor(int propertyId, const glm::vec4& color) { colors_[propertyId] = color; }
    void SetColor(std::string_view property, const glm::vec4& color) { SetColor(Shader::PropertyToID(property), color); }
    bool HasColor(int propertyId) const { return colors_.find(propertyId) != colors_.end(); }
    bool HasColor(std::string_view property) const { return HasColor(Shader::PropertyToID(property)); }

private:
    std::map<int, glm::vec4> colors_;
};

} // namespace engine
