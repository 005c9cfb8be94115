#pragma once
// What a button says it does: its icon and its label, laid out the same way
// on every screen. An icon alone stands in the middle of the face; with a
// label it stands at the left and the label fills the rest. A cost reads as
// its number beside the resource's icon ("300" beside the coin); an ad offer
// carries the ad mark.
//
//   ui::Node buy = ui::Node(panel, "BtnBuy").Rect(...).Image("btn_green").Button();
//   ButtonLook::Cost(buy, "icon_gold", "300");
//   ui::Node play = ui::Node(panel, "BtnPlay").Rect(...).Image("btn_green").Button();
//   ButtonLook::Label(play, "_play", "Play");

#include <string>
#include <string_view>

#include "engine/ui/UiBuilder.h"
#include "ui/GameLook.h"

namespace engine {
class Button;
class Text;
}

namespace ButtonLook {

// The icon, sized to the button's height (or `size` when above 0). With
// `besideLabel` it sits at the left edge, else in the middle.
engine::ui::Node Icon(engine::ui::Node& button, const std::string& sprite, bool besideLabel = false,
                      float size = 0.0f);

// The label: the string table's text of `key` (re-texted when the language
// changes; `text` when the table has none). An empty key gives a plain label,
// for numbers and texts the screen fills itself. With `besideIcon` it leaves
// the icon's room at the left.
engine::Text* Label(engine::ui::Node& button, std::string_view key, std::string_view text,
                    bool besideIcon = false, int fontSize = GameLook::kLabelSize);

// Icon and label together.
engine::Text* IconLabel(engine::ui::Node& button, const std::string& sprite, std::string_view key,
                        std::string_view text, int fontSize = GameLook::kLabelSize);

// A price: the resource's icon and the amount beside it. The returned label
// is the amount, for screens that change it.
engine::Text* Cost(engine::ui::Node& button, const std::string& resourceIcon, std::string_view amount,
                   int fontSize = GameLook::kBodySize);

// An offer paid by watching an ad: the ad mark and the label.
engine::Text* AdOffer(engine::ui::Node& button, std::string_view key, std::string_view text,
                      int fontSize = GameLook::kLabelSize);

// The icon at the left of a label the screen made itself and fills (a
// price, a count-down): the label gives the icon its room at the left and
// keeps its height. Without a label the icon stands in the middle. The icon
// is sized as Icon's unless `size` is above 0.
engine::ui::Node IconBeside(engine::ui::Node& button, const std::string& sprite, engine::Text* label,
                            float size = 0.0f);

// Swaps the picture of a button's icon, for a button whose meaning changes
// with its screen (quit or retry).
void SetIcon(engine::Button* button, const std::string& sprite);

} // namespace ButtonLook
