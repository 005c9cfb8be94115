#pragma once
// The level difficulty's badge on a level screen: a picture with the level's
// name on it, and the screen's ChangeThemeUI, which gives the badge the
// difficulty's title picture (a normal level has none) and, when a ribbon is
// given, the ribbon the difficulty's background.

#include <glm/vec2.hpp>

#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "ui/ChangeThemeUI.h"

namespace level_screens {

inline constexpr float kThemeTitleWidth = 360.0f;
inline constexpr float kThemeTitleHeight = 100.0f;
inline constexpr int kThemeTitleFont = 40;

// The badge at the anchor of root, moved by the offset.
Vornic::ChangeThemeUI* AddThemeBadge(engine::ui::Node& root, glm::vec2 anchor, glm::vec2 offset,
                                     engine::Image* ribbon = nullptr);

} // namespace level_screens
