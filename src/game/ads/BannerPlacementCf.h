#pragma once
// The banner settings of one placement: whether it shows, how often it
// reloads by itself (s, 0: never) and after how long a collapsible banner
// turns into a plain one (s).

#include <cstdint>

namespace zentrik::sdk {

struct BannerPlacementCf {
    std::int32_t status = 1;
    std::int32_t timeAutoReload = 0;
    std::int32_t timeChangeCl = 20;
};

} // namespace zentrik::sdk
