#pragma once
// The rule of one ad placement: whether it shows, from which level, how
// often per level and how far apart.

#include <cstdint>

namespace zentrik::sdk {

class AdCfPlacement {
public:
    // Below 1 the placement is off.
    int flagShow = 2;
    int lvStart = -1;
    int maxShow = 100;
    int delTime = 5;
    int numOver = 1;
    int apply_interval = 0;
    // Unix seconds of the last counted show.
    std::int64_t timeShow = 0;
    int lv4countShow = -1;
    int countshow = 0;
    int typeAd = 0;

    AdCfPlacement() = default;
    // A copy of other's rule (when given), with typeAd left at 0.
    explicit AdCfPlacement(const AdCfPlacement* other) {
        if (!other) return;
        *this = *other;
        typeAd = 0;
    }
};

} // namespace zentrik::sdk
