#pragma once
// What the league views share: a palette colour as a canvas colour.

#include <cstdint>

#include <glm/vec4.hpp>

namespace league_look {

inline glm::vec4 Colour(std::uint32_t rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

} // namespace league_look
