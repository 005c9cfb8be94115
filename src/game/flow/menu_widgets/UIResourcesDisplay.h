#pragma once
// The strip of balance counters on a screen: the player's gold and tickets,
// each with a button to where more can be bought. On the main menu a button
// turns to the shop page and scrolls its list to the matching offers;
// anywhere else it opens the gold or the ticket mini shop, and both counters
// are read again when that closes. Both counters follow their balance while
// the strip shows: every change of the record (its gold and ticket events)
// and every arrival of flying icons (the counters' change event) counts the
// number to the record's balance less what is still flying to it, so a count
// always ends on the record's value.

#include "core/RES_type.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/tween/Tween.h"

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
    // The building-hammer counter, placed while home building is on.
    engine::Ref<engine::Text> hammerText;
    engine::Ref<engine::Button> hammerBtn;
    // The ticket listener is attached.
    bool hasRegisterEvent = false;

    // Writes both balances into their counters (less what is still flying
    // to them).
    void SetUp();
    // The balance events' handlers: from the number shown, counts to the
    // balance in kCountSeconds, starting after delayUpdateDisplay seconds.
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
    void OnDestroy() override;

private:
    // One counter: its text, the number it shows and its running count.
    struct Counter {
        zentrik::sdk::RES_type type;
        engine::Ref<engine::Text>* text;
        int shown = 0;
        engine::Tween count;
    };

    void RegisterListener();
    void RemoveListener();
    // The number a counter of that kind shows at rest: the balance less what
    // is granted but still flying to the counters.
    static int Balance(zentrik::sdk::RES_type type);
    void Show(Counter& counter, int value);
    // Counts from the number shown to the balance over seconds, after delay;
    // the balance is read as the count runs, so it ends on the record's value.
    void CountTo(Counter& counter, float seconds, float delay);
    void OnItemChange(zentrik::sdk::RES_type type, float duration);
    // True when the main menu is the screen shown and is active.
    bool OnMainMenu() const;

    Counter gold_{zentrik::sdk::RES_type::GOLD, &goldText, 0, {}};
    Counter ticket_{zentrik::sdk::RES_type::Ticket, &ticketText, 0, {}};
    engine::EventToken ticketToken_ = engine::kNoEventToken;
    engine::EventToken goldToken_ = engine::kNoEventToken;
    engine::EventToken itemChangeToken_ = engine::kNoEventToken;
    engine::EventToken hammerToken_ = engine::kNoEventToken;
};
