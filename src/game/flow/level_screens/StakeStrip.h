#pragma once
// The horizontal strip of panels the revive popups and the exit warning
// share: the shown panels side by side, and the offsets that bring each
// later one to where the first one is, which the close button walks through
// one tap at a time.
//
// Main thread only.

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace StakeStrip {

// Width of one panel of the strip.
inline constexpr float kPanelWidth = 900.0f;
// The slide to the next panel.
inline constexpr float kSlideSeconds = 0.5f;

// Lays the shown panels side by side and fills listPosition with the strip
// offset of each panel after the first; the strip stands at the first.
void LayOut(engine::RectTransform* strip, const std::vector<engine::Ref<engine::RectTransform>>& holders,
            std::vector<glm::vec2>& listPosition);
// Stops the strip's slide; with offsets left, slides to the next one and
// answers true.
bool SlideNext(engine::RectTransform* strip, std::vector<glm::vec2>& listPosition);

} // namespace StakeStrip
