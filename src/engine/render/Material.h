#pragma once
// How a renderer draws a surface: a name, its textures and their placement
// by texture property ("_MainTex" ...), its colours by colour property
// ("_BaseColor", "_Color") and its numbers by number property ("_UseOutline",
// "_OutlineWidth"; a whole number is kept as a number and read back cut to a
// whole one). Graphics and renderers share a material by pointer; copying one
// gives a material of its own to change.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Shader.h"

namespace engine {

class Texture2D;

class Material {
public:
    Material() = default;
    explicit Material(std::string materialName) : name(std::move(materialName)) {}

    std::string name;

    // Offset of the texture in UV units; (0, 0) for a property never set.
    glm::vec2 GetTextureOffset(std::string_view property) const {
        auto found = offsets_.find(property);
        return found == offsets_.end() ? glm::vec2(0.0f) : found->second;
    }
    void SetTextureOffset(std::string_view property, glm::vec2 offset) { offsets_[std::string(property)] = offset; }

    // Colour of a colour property (by name or Shader::PropertyToID id), RGBA
    // in 0..1; white for a property never set.
    glm::vec4 GetColor(int propertyId) const {
        auto found = colors_.find(propertyId);
        return found == colors_.end() ? glm::vec4(1.0f) : found->second;
    }
    glm::vec4 GetColor(std::string_view property) const { return GetColor(Shader::PropertyToID(property)); }
    void SetColor(int propertyId, const glm::vec4& color) { colors_[propertyId] = color; }
    void SetColor(std::string_view property, const glm::vec4& color) { SetColor(Shader::PropertyToID(property), color); }
    bool HasColor(int propertyId) const { return colors_.find(propertyId) != colors_.end(); }
    bool HasColor(std::string_view property) const { return HasColor(Shader::PropertyToID(property)); }

    // A number property; 0 for a property never set.
    float GetFloat(int propertyId) const {
        auto found = floats_.find(propertyId);
        return found == floats_.end() ? 0.0f : found->second;
    }
    float GetFloat(std::string_view property) const { return GetFloat(Shader::PropertyToID(property)); }
    void SetFloat(int propertyId, float value) { floats_[propertyId] = value; }
    void SetFloat(std::string_view property, float value) { SetFloat(Shader::PropertyToID(property), value); }
    bool HasFloat(std::string_view property) const { return floats_.contains(Shader::PropertyToID(property)); }
    int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }
    void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }

    // The texture of a texture property ("_BaseMap", "_BumpMap"); null for one never set.
    std::shared_ptr<const Texture2D> GetTexture(std::string_view property) const {
        auto found = textures_.find(property);
        return found == textures_.end() ? nullptr : found->second;
    }
    void SetTexture(std::string_view property, std::shared_ptr<const Texture2D> texture) {
        textures_[std::string(property)] = std::move(texture);
    }

private:
    std::map<std::string, glm::vec2, std::less<>> offsets_;
    std::map<std::string, std::shared_ptr<const Texture2D>, std::less<>> textures_;
    std::map<int, glm::vec4> colors_;
    std::map<int, float> floats_;
};

} // namespace engine
