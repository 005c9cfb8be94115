#include "level_data/Plimsett/FPSController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/device/Screen.h"
#include "engine/loop/Time.h"
#include "engine/text/Format.h"

namespace Plimsett {

namespace {

// Share of each new frame time in the smoothed value.
constexpr float kSmoothing = 0.1f;
// Height of the label box, in screen pixels.
constexpr float kLabelHeight = 100.0f;
// The label's base text colour: yellow.
constexpr glm::vec4 kLabelColor{1.0f, 0.9372549f, 0.0f, 1.0f};

// "RRGGBB" of a colour, each channel clamped to 0..1 and rounded to 0..255.
std::string HexRgb(const glm::vec4& color) {
    auto channel = [](float c) { return static_cast<unsigned>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); };
    char hex[7];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b));
    return hex;
}

} // namespace

void FPSController::Update() { deltaTime += (engine::Time::deltaTime() - deltaTime) * kSmoothing; }

FPSController::Label FPSController::OnGUI() const {
    Label label;
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    label.x = xShow * width;
    label.y = yShow * height;
    label.width = width;
    label.height = kLabelHeight;
    label.fontSize = sizeText;
    label.bold = true;
    label.textColor = kLabelColor;
    const float msec = deltaTime * 1000.0f;
    const float fps = 1.0f / deltaTime;
    label.text = "<color=#" + HexRgb(colorRGB) + ">" + engine::Format("{0:0.0} ms ({1:0.} fps)", msec, fps) + "</color>";
    return label;
}

} // namespace Plimsett
