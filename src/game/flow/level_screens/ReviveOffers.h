#pragma once
// The payments the revive popups and the quit-level popup share: gold or
// tickets for a second chance (a short balance opens the matching mini shop
// and spends nothing), and the rewarded ad under its daily cap.
//
// Main thread only.

#include <functional>

class UIManager;

namespace ReviveOffers {

// Takes price gold; false, with the gold mini shop opened, when the player
// has less. who names the caller in the log line of a missing shop.
bool PayGold(UIManager* manager, int price, const char* who);
// Takes price tickets; false, with the ticket mini shop opened, when short.
bool PayTicket(UIManager* manager, int price, const char* who);
// Asks for the rewarded revive unless today's cap is reached. Once the ad was
// watched to its reward and open() still holds (the popup waits for it), the
// day's count goes up and granted runs.
void AskAd(std::function<bool()> open, std::function<void()> granted);

} // namespace ReviveOffers
