#pragma once
// What the level-start bonus-time offers share: the level line, the price
// and seconds lines with the looks of the ad and ticket buttons, and paying
// with gold, a ticket or a rewarded ad within today's cap. A short balance
// opens the matching mini shop and spends nothing.
//
// Main thread only.

#include <array>
#include <functional>
#include <string_view>

#include "engine/assets/Sprite.h"

class UIManager;

namespace engine {
class Button;
class Text;
} // namespace engine

namespace BonusTimeOffer {

// The placement of gold, tickets and rewarded ads spent on bonus time.
inline constexpr const char* kPlacement = "buy_time";

// "_level_x" (with dailyAsDay, in the daily challenge "_day_x"), first
// letter capitalised, filled with " " and the level.
void SetLevelText(engine::Text* text, int level, bool dailyAsDay = true);

// "+{0}s" with the ad's seconds and with the gold (or ticket) seconds, "x{0}"
// with the gold price; the ad button looks available while today's ads are
// below the cap, the ticket button while the player holds a ticket. Any of
// them may be absent.
void ShowPrices(engine::Text* txtTimeAds, engine::Text* txtTimeGold, engine::Text* txtGold, engine::Button* adsButton,
                const std::array<engine::Sprite, 2>& spAdsBtn, engine::Button* ticketButton,
                const std::array<engine::Sprite, 2>& spTicketBtn);

// Spends the gold price (logged at "buy_time"); true when spent. Short of
// gold: the gold mini shop opens on ui (else the manager's instance), and a
// purchase there that covers the price closes it and runs goOn, which buys
// again (the caller checks that its popup still waits).
bool SpendGold(UIManager* ui, std::string_view owner, std::function<void()> goOn);
// Spends one ticket (logged at "buy_time"); true when spent. Without one:
// the ticket mini shop opens (goOn as for gold).
bool SpendTicket(UIManager* ui, std::string_view owner, std::function<void()> goOn);

// Today's bonus-time ads are below the daily cap.
bool CanWatchAd();
// One more bonus-time ad watched today.
void CountAd();

} // namespace BonusTimeOffer
