/*
 * Copies a level file's vector component by component, without scaling or swapping axes.
 */
#include "level_data/LevelVectors.h"

#include "level_data/DB_Level.pb.h"

glm::vec3 ToVector(const DB_Vector3float& v) { return {v.x(), v.y(), v.z()}; }
