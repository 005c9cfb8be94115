#include "ui/ButtonLook.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/LocalisedLabel.h"
#include "ui/PressFeel.h"
#include "engine/ui/ButtonDresser.h"
#include "ui/ButtonScaler.h"
#include "ui/ButtonScaler2.h"
#include "ui/ButtonSound.h"
#include "ui/TouchButton.h"

namespace ButtonLook {

namespace {

// The icon's share of the button's height, and the room around it.
constexpr float kIconShare = 0.62f;
constexpr float kIconMargin = 20.0f;
// A small face (a price chip of a skin cell) keeps a margin in proportion.
constexpr float kIconMarginShare = 0.15f;
constexpr float kDefaultHeight = 120.0f;
// A button's text shrinks to fit down to this share of its size, never
// below kMinButtonFont.
constexpr float kMinFontShare = 0.6f;
constexpr int kMinButtonFont = 18;

float HeightOf(engine::ui::Node& button) {
    const engine::RectTransform* rect = button.rect();
    const float height = rect ? rect->sizeDelta().y : 0.0f;
    return height > 1.0f ? height : kDefaultHeight;
}

float IconSizeOf(engine::ui::Node& button) { return HeightOf(button) * kIconShare; }

float MarginOf(engine::ui::Node& button) { return std::min(kIconMargin, HeightOf(button) * kIconMarginShare); }

// The label starts right of an icon of iconSize at the button's left edge,
// wherever its anchors are; its height and right edge stay as they were.
void LeaveRoomForIcon(engine::ui::Node& button, engine::RectTransform* label, float iconSize) {
    if (!label) return;
    const float leftEdge = -label->anchorMin().x * label->ParentSize().x;
    label->set_offsetMin({leftEdge + iconSize + MarginOf(button) * 1.5f, label->offsetMin().y});
}

} // namespace

engine::ui::Node Icon(engine::ui::Node& button, const std::string& sprite, bool besideLabel, float size) {
    if (size <= 0.0f) size = IconSizeOf(button);
    engine::ui::Node icon(button, "Icon");
    if (besideLabel)
        icon.Rect({0.0f, 0.5f}, {size, size}, {size * 0.5f + MarginOf(button), 0.0f});
    else
        icon.Rect({0.5f, 0.5f}, {size, size});
    icon.Image(sprite).Clickless();
    return icon;
}

engine::Text* Label(engine::ui::Node& button, std::string_view key, std::string_view text, bool besideIcon,
                    int fontSize) {
    // A label never stands taller than the face it is written on.
    fontSize = std::min(fontSize, static_cast<int>(HeightOf(button) * 0.6f));
    engine::ui::Node label(button, "Label");
    label.Stretch().Text(std::string(text), fontSize).Clickless();
    // A long word (or a long translation) makes the text smaller, down to
    // a share of its size, before it wraps at a space.
    engine::Text* written = label.text();
    written->set_resizeTextForBestFit(true);
    written->resizeTextMaxSize = fontSize;
    written->resizeTextMinSize = std::max(kMinButtonFont, static_cast<int>(static_cast<float>(fontSize) * kMinFontShare));
    if (besideIcon) LeaveRoomForIcon(button, label.rect(), IconSizeOf(button));
    if (key.empty()) return label.text();
    return LocalisedLabel(label.text(), key, text);
}

engine::Text* IconLabel(engine::ui::Node& button, const std::string& sprite, std::string_view key,
                        std::string_view text, int fontSize) {
    Icon(button, sprite, true);
    return Label(button, key, text, true, fontSize);
}

engine::Text* Cost(engine::ui::Node& button, const std::string& resourceIcon, std::string_view amount,
                   int fontSize) {
    return IconLabel(button, resourceIcon, {}, amount, fontSize);
}

engine::Text* AdOffer(engine::ui::Node& button, std::string_view key, std::string_view text, int fontSize) {
    return IconLabel(button, "icon_ads", key, text, fontSize);
}

engine::ui::Node IconBeside(engine::ui::Node& button, const std::string& sprite, engine::Text* label, float size) {
    if (size <= 0.0f) size = IconSizeOf(button);
    engine::ui::Node icon = Icon(button, sprite, label != nullptr, size);
    if (label) LeaveRoomForIcon(button, engine::RectTransformOf(label), size);
    return icon;
}

void SetIcon(engine::Button* button, const std::string& sprite) {
    if (!button) return;
    if (engine::Transform* icon = button->gameObject()->transform()->Find("Icon"))
        if (auto* image = icon->gameObject()->GetComponent<engine::Image>()) image->set_sprite(engine::Sprite(sprite));
}

} // namespace ButtonLook

// The press feel lives with the look: both are what every button shares.
namespace PressFeel {

namespace {

class PressFeelDresser final : public engine::ui::ButtonDresser {
public:
    void Dress(engine::GameObject& button) override { Give(button); }
};

} // namespace

bool HasPressComponent(const engine::GameObject& button) {
    return button.GetComponent<ButtonScaler>() || button.GetComponent<ButtonScaler2>() ||
           button.GetComponent<TouchButton>();
}

bool HasClickSound(const engine::GameObject& button) {
    if (button.GetComponent<ButtonSound>()) return true;
    if (const auto* scaler = button.GetComponent<ButtonScaler>()) return scaler->isActiveSound;
    if (const auto* scaler = button.GetComponent<ButtonScaler2>()) return scaler->isActiveSound;
    return false;
}

void Give(engine::GameObject& button) {
    if (!HasPressComponent(button)) {
        // The scaler only scales: the click sounds from ButtonSound once the
        // press ends in a click, so a tap clicks and vibrates once, and a
        // press dragged off the button stays silent.
        auto* scaler = button.AddComponent<ButtonScaler>();
        scaler->isActiveSound = false;
        scaler->ignoreVib = true;
    }
    if (!HasClickSound(button)) button.AddComponent<ButtonSound>();
}

void OnEveryButton() {
    static PressFeelDresser dresser;
    engine::ui::SetButtonDresser(&dresser);
}

} // namespace PressFeel
