#pragma once
// One step of a pack show frequency: from player level `level` on, an offer
// shows every `frequency`-th time its counter comes round.

#include <cstdint>

class ConfigPackShowFrequency {
public:
    std::int32_t level = 0;
    std::int32_t frequency = 0;
};
