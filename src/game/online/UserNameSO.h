#pragma once
// The table of name styles: each style's id (its index), kind (worn for good
// or for a time) and styled text template. Style 0 is the plain name.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Prefab.h"

enum class NameType : std::int32_t { Infinity = 0, TimeLimit = 1 };

struct NameData {
    std::int32_t id = 0;
    std::string description;
    NameType type = NameType::Infinity;
    engine::Prefab text; // its root carries the styled Text
};

class UserNameSO {
public:
    std::vector<NameData> Data;

    // The game's name styles: plain, gold, sky and a timed rose.
    static UserNameSO BuiltIn();
};
