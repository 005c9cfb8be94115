#pragma once
// Small writers for the level records tests build by hand.

#include <glm/vec3.hpp>

#include "level_data/DB_Level.pb.h"

inline void SetPosition(DB_Vector3float* v, const glm::vec3& p) {
    v->set_x(p.x);
    v->set_y(p.y);
    v->set_z(p.z);
}
