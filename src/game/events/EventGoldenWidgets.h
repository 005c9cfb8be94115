#pragma once
// What the golden event's button and popups share: the stage progress bar
// and its "{0}/{1}" text, the countdown to the event's end, the built parts
// of a progress row and of a multiplier strip, and the variants' art.

#include <cstdint>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/assets/Prefab.h"

namespace engine {
class Image;
class Slider;
class Text;
namespace ui {
class Node;
}
} // namespace engine

class EventGoldenGift;
class EventGoldenMultiPointControl;
class EventGolenCurrentPoint;

// The bar at items / requirement and the text "items/requirement".
void GoldenProgress(engine::Slider* slider, engine::Text* text, std::int32_t items, std::int32_t requirement);
// The time left to endTime, or the localised "_finish" once none is left.
void GoldenCountdown(engine::Text* timer, std::int64_t endTime);

// A stage bar (not touchable) with its "{0}/{1}" text.
struct GoldenBar {
    engine::Slider* slider = nullptr;
    engine::Text* text = nullptr;
};
GoldenBar BuildGoldenBar(engine::ui::Node& parent, glm::vec2 anchor, glm::vec2 size, glm::vec2 position, int font);

// A progress row: the item icon, the bar with its text, and the stage's gift.
struct GoldenProgressWidgets {
    engine::Slider* slider = nullptr;
    engine::Text* text = nullptr;
    engine::Image* icon = nullptr;
    EventGoldenGift* gift = nullptr;
};
GoldenProgressWidgets BuildGoldenProgress(engine::ui::Node& parent, glm::vec2 position, float width);
// The stage gift widget in a box of that size.
EventGoldenGift* BuildGoldenGift(engine::ui::Node& parent, glm::vec2 position, float size);
// A multiplier strip with its white and red rows and its marker.
EventGoldenMultiPointControl* BuildGoldenStrip(engine::ui::Node& parent, glm::vec2 position, glm::vec2 size);
// A marker used as a text badge.
EventGolenCurrentPoint* BuildGoldenBadge(engine::ui::Node& parent, glm::vec2 position, float size);
// A fixed label showing a localisation key's text.
engine::Text* LocalisedGoldenLabel(engine::Text* label, std::string_view key, std::string_view defaultText);

// Registers the art templates of the two variants ("GoldenArtVarnet",
// "GoldenArtItem") that the popups spawn.
void RegisterGoldenArt();

// A medium vibration of the device.
void GoldenVibrate();
