#pragma once
// The two screen contexts whose showing preloads popup templates.

#include <cstdint>

#include "engine/core/EnumNames.h"

enum class EScreenName : std::int32_t {
    Main = 0,
    Ingame = 1,
};

ENUM_NAMES(EScreenName, {EScreenName::Main, "Main"}, {EScreenName::Ingame, "Ingame"});
