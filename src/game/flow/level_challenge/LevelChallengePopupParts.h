#pragma once
// The shared pieces of the level-challenge popups' templates: the dim over
// the screen, the popup body, its title, close button and wide button.

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

class PopupUI;

namespace level_challenge_parts {

inline constexpr float kBodyWidth = 900.0f;
inline constexpr float kBodyHeight = 1100.0f;
inline constexpr float kDimAlpha = 0.75f;
inline constexpr int kTitleFont = 68;
inline constexpr int kFont = 44;
inline constexpr int kBigFont = 80;

engine::ui::Node DimRoot(engine::Transform* parent, const std::string& name);
// The body of the popup, its main panel.
engine::ui::Node Body(engine::ui::Node& root, PopupUI* popup);
engine::Ref<engine::Text> Title(engine::ui::Node& body, const std::string& text);
engine::Ref<engine::Button> CloseButton(engine::ui::Node& body);
// A wide green button at the foot of the body, its icon at the left of
// its label.
engine::Ref<engine::Button> WideButton(engine::ui::Node& body, const std::string& name, const std::string& label,
                                       const std::string& icon);

} // namespace level_challenge_parts
