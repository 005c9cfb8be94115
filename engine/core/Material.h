#pragma once
// How a renderer draws a surface: a name and the placement of its textures
// by texture property ("_MainTex" ...). Graphics share a material by
// pointer; copying one gives a material of its own to change.

#include <map>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

namespace engine {

class Material {
public:
    Material() = default;
    explicit Material(std::string name) : name(std::move(name)) {}

    std::string name;

    // Offset of the texture in UV units; (0, 0) for a property never set.
    glm::vec2 GetTextureOffset(std::string_view property) const {
        auto found = offsets_.find(property);
        return found == offsets_.end() ? glm::vec2(0.0f) : found->second;
    }
    void SetTextureOffset(std::string_view property, glm::vec2 offset) { offsets_[std::string(property)] = offset; }

private:
    std::map<std::string, glm::vec2, std::less<>> offsets_;
};

} // namespace engine
