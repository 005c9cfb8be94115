#pragma once
// A set of engine layers: bit n stands for layer n (32 layers).

#include <cstdint>

namespace engine {

struct LayerMask {
    std::uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(std::uint32_t bits) : value(bits) {}

    friend constexpr bool operator==(LayerMask, LayerMask) = default;
};

} // namespace engine
