#pragma once
// The payments the revive popups and the quit-level popup share: gold or
// tickets for a second chance (a short balance opens the matching mini shop
// and spends nothing), and the rewarded ad under its daily cap; and the look
// of their offer buttons, in a row that keeps the ones shown centred.
//
// Main thread only.

#include <functional>

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/UiBuilder.h"

namespace engine {
class Text;
}

class UIManager;

namespace ReviveOffers {

// Takes price gold; false, with the gold mini shop opened, when the player
// has less. A purchase there that covers the price closes the shop and runs
// goOn, which pays again (the caller checks that its popup still waits). who
// names the caller in the log line of a missing shop.
bool PayGold(UIManager* manager, int price, const char* who, std::function<void()> goOn);
// Takes price tickets; false, with the ticket mini shop opened, when short
// (goOn as for gold).
bool PayTicket(UIManager* manager, int price, const char* who, std::function<void()> goOn);
// Asks for the rewarded revive unless today's cap is reached. Once the ad was
// watched to its reward and open() still holds (the popup waits for it), the
// day's count goes up and granted runs.
void AskAd(std::function<bool()> open, std::function<void()> granted);

// The row the offers stand in, filling parent: the ones shown are centred
// side by side, whichever of them are hidden.
engine::ui::Node OfferRow(engine::ui::Node& parent, const char* name, float spacing);
// An offer button of the row: its plate, the price line (the icon of what it
// costs beside the price; the icon alone in the middle without a price) and
// the seconds line above it.
engine::ui::Node OfferButton(engine::ui::Node& row, const char* name, const char* sprite, const char* icon,
                             glm::vec2 size, int fontSize, engine::Ref<engine::Text>* price,
                             engine::Ref<engine::Text>* seconds);

} // namespace ReviveOffers
