#pragma once
// The strip of balance counters on a screen: the player's gold and tickets,
// each with a button to where more can be bought. On the main menu a button
// turns to the shop page and scrolls its list to the matching offers;
// anywhere else it opens the gold or the ticket mini shop, and both counters
// are read again when that closes. The ticket counter counts to every new
// ticket balance; the gold counter is written when the strip shows and when
// a mini shop closes.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"

namespace engine {
class Button;
class Text;
namespace ui {
class Node;
}
} // namespace engine

class UIResourcesDisplay : public engine::Component {
    COMPONENT(, UIResourcesDisplay)
public:
    // Seconds a counter takes to count from the old balance to the new one.
    static constexpr float kCountSeconds = 1.0f;
    // Unscaled seconds between the turn to the shop page and the scroll of
    // its list, so the page is in place first.
    static constexpr float kRollDelay = 0.1f;
    // The menu page of the shop.
    static constexpr int kShopPanel = 0;

    engine::Ref<engine::Text> goldText;
    engine::Ref<engine::Text> ticketText;
    // Either button may be absent.
    engine::Ref<engine::Button> goldBtn;
    engine::Ref<engine::Button> ticketBtn;
    engine::Ref<engine::Button> heartBtn;
    // The ticket listener is attached.
    bool hasRegisterEvent = false;

    // Writes both balances into their counters.
    void SetUp();
    // Shows current at once, then counts to newValue in kCountSeconds,
    // starting after delayUpdateDisplay seconds.
    void UpdateTicketText(int current, int newValue, float delayUpdateDisplay);
    void UpdateGoldText(int current, int newValue, float delayUpdateDisplay);
    void GoToShopCoin();
    void GoToShopTicket();
    // For a heart button of a template: it changes nothing on screen.
    void OnClickHeartBar();
    // For a building-hammer counter of a template: the keep-playing popup.
    void OnClickBuildingHammer();

    // The strip's widget tree under the parent: gold with its button, and
    // tickets with or without one.
    static UIResourcesDisplay* Build(engine::ui::Node& parent, bool ticketButton);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RegisterListener();
    void RemoveListener();
    void CountTo(engine::Text* text, int current, int newValue, float delay);
    // True when the main menu is the screen shown and is active.
    bool OnMainMenu() const;

    engine::EventToken ticketToken_ = engine::kNoEventToken;
};
