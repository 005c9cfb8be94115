#pragma once
// The per-difficulty look of the native-ad panel (editor data): one entry per
// difficulty with its two backgrounds and its decoration.

#include <cstdint>
#include <vector>

#include "engine/assets/Sprite.h"

namespace Vornic {

struct DB_ThemeNativeAds {
    engine::Sprite background;
    engine::Sprite background2;
    engine::Sprite decor;
};

class DB_ThemeNativeAdsSO {
public:
    std::vector<DB_ThemeNativeAds> data;

    // The entry of the difficulty, the last entry for a difficulty beyond
    // the table. Null, with one error line, when the table is empty.
    const DB_ThemeNativeAds* GetTheme(std::uint8_t difficulty) const;
};

} // namespace Vornic
