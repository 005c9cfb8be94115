#pragma once
// The flat parts the board's plain models are drawn from.

#include <memory>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {
class Mesh;
class MeshRenderer;
class Transform;
} // namespace engine

namespace Vornic::model_parts {

// A flat box of half sizes hx, hz lying on the board.
std::shared_ptr<engine::Mesh> Slab(float hx, float hz);

// A child that draws the mesh in one colour, in front of lower sorting orders.
engine::MeshRenderer* Part(engine::Transform* parent, const char* name, const std::shared_ptr<engine::Mesh>& mesh,
                           const glm::vec3& position, const glm::vec4& color, int order);

} // namespace Vornic::model_parts
