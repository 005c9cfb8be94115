#pragma once
// The art of one difficulty's theme: the level name shown on the popups that
// wear the theme, its two backgrounds and its title picture (may be absent).

#include <string>

#include "engine/assets/Sprite.h"

namespace Vornic {

struct DB_ThemeLevel {
    std::string levelName;
    engine::Sprite background;
    engine::Sprite background2;
    engine::Sprite title;
};

} // namespace Vornic
