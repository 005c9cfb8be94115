#pragma once
// What a physics query hit: the collider, the point and surface normal in
// world space, and the distance travelled along the query.

#include <glm/vec3.hpp>

namespace engine {

class Collider;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;

    Transform* transform() const;
};

} // namespace engine
