#pragma once
// Positions and rotations of a level file as board vectors.

#include <glm/vec3.hpp>

class DB_Vector3float;

glm::vec3 ToVector(const DB_Vector3float& v);
