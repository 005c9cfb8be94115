#pragma once
// Battle-pass points to fly to the pass's counter, from where they were earned.

#include <glm/vec3.hpp>

struct WrapKeyBattlePass {
    glm::vec3 position{0.0f};
    int value = 0;
};
