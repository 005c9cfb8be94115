#pragma once
// The colour a mesh renderer shows: its property block's "_BaseColor", else
// the block's "_Color", else the same two properties of its slot-0 material,
// else white. A rope actor is drawn in the colour of the mesh renderer on
// its object.

#include <string_view>

#include <glm/vec4.hpp>

namespace engine {

class MeshRenderer;

inline constexpr std::string_view kBaseColorProperty = "_BaseColor";
inline constexpr std::string_view kColorProperty = "_Color";

glm::vec4 ShownColor(const MeshRenderer& renderer);

} // namespace engine
