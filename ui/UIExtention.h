#pragma once
// Text helpers shared by every screen.

#include <glm/vec2.hpp>

#include <string>

class UIExtention {
public:
    UIExtention() = delete;

    // Shift, in UI units, of a text's anchored position while the active
    // language draws with its replacement font.
    static inline const glm::vec2 OffsetNewFont{0.0f, 3.0f};

    // The text fixed for right-to-left display when it holds Hebrew or
    // Arabic letters; otherwise the text as it is.
    static std::string ConvertRTL(const std::string& text);
};
