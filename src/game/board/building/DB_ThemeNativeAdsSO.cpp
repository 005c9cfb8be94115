/*
 * Picks the native-ad look for a difficulty; difficulties past the end share the last entry.
 */
#include "board/building/DB_ThemeNativeAdsSO.h"

#include "engine/core/Log.h"

namespace Vornic {

const DB_ThemeNativeAds* DB_ThemeNativeAdsSO::GetTheme(std::uint8_t difficulty) const {
    if (data.empty()) {
        engine::Log::Error("DB_ThemeNativeAdsSO: the native-ad theme table is empty");
        return nullptr;
    }
    // Needs the empty check above, since zero minus one would wrap.
    const std::size_t last = data.size() - 1;
    return &data[difficulty < last ? difficulty : last];
}

} // namespace Vornic
