#pragma once
// The show rule of an offer pack; Normal is the only one.

#include <cstdint>

#include "engine/core/EnumNames.h"

enum class EShowPack : std::int32_t {
    Normal = 0,
};

ENUM_NAMES(EShowPack, {EShowPack::Normal, "Normal"});
