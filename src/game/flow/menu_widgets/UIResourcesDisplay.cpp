/*
 * Runs a strip of gold, ticket and optional hammer counters. DataManager and IResourceTarget
 * events only trigger CountTo, which rolls a number towards what Balance returns; the hammer
 * number is written straight from its channel. Listeners live from OnEnable to OnDisable, so SetUp
 * rereads the balances whenever the strip is enabled. Gold and ticket taps lead to the shop page
 * when the main menu shows, else to a mini shop popup. Build assembles the strip and gives the
 * component its texts and buttons.
 */
#include "flow/menu_widgets/UIResourcesDisplay.h"

#include <cmath>
#include <string>

#include "core/DataManager.h"
#include "economy/CollectionPanel.h"
#include "economy/HeartManager.h"
#include "economy/IResourceTarget.h"
#include "economy/RewardReceivedHub.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "flow/MainScreenUI.h"
#include "core/Observer.h"
#include "meta/BuildingManager.h"
#include "meta/UIBuildingKeepPlaying.h"
#include "shop/GoldMiniShop.h"
#include "ui/TicketMiniShop.h"
#include "ui/UIManager.h"

void UIResourcesDisplay::Start() {
    // Any of the buttons may be missing. The handlers hold a Ref, so a tap after the strip is gone
    // does nothing.
    engine::Ref<UIResourcesDisplay> self(this);
    if (engine::Button* button = goldBtn.get())
        button->onClick.AddListener([self] {
            if (self) self->GoToShopCoin();
        });
    if (engine::Button* button = ticketBtn.get())
        button->onClick.AddListener([self] {
            if (self) self->GoToShopTicket();
        });
    if (engine::Button* button = hammerBtn.get())
        button->onClick.AddListener([self] {
            if (self) self->OnClickBuildingHammer();
        });
}

void UIResourcesDisplay::OnEnable() {
    // The order matters for the hammer number: subscribing delivers the channel's current value,
    // and SetUp then writes the stored balance over it.
    RegisterListener();
    SetUp();
}

void UIResourcesDisplay::OnDisable() {
    // A count stops where it is; enabled again, the strip shows the balances.
    gold_.count.Kill();
    ticket_.count.Kill();
    // Ends whatever carries the strip as its id, including a pending scroll to gold from GoToShop.
    // The ticket scroll has no id and still runs.
    engine::DOTween::Kill(this);
    RemoveListener();
}

void UIResourcesDisplay::RegisterListener() {
    // A second subscription would overwrite the tokens of the first, which could then no longer be
    // removed.
    if (hasRegisterEvent) return;
    hasRegisterEvent = true;
    engine::Ref<UIResourcesDisplay> self(this);
    ticketToken_ = DataManager::OnAddTicket.Subscribe([self](int current, int newValue, float delay) {
        if (UIResourcesDisplay* bar = self.get()) bar->UpdateTicketText(current, newValue, delay);
    });
    goldToken_ = DataManager::OnAddGold.Subscribe([self](int current, int newValue, float delay) {
        if (UIResourcesDisplay* bar = self.get()) bar->UpdateGoldText(current, newValue, delay);
    });
    itemChangeToken_ = IResourceTarget::OnItemChange.Subscribe([self](zentrik::sdk::RES_type type, float duration) {
        if (UIResourcesDisplay* bar = self.get()) bar->OnItemChange(type, duration);
    });
    // The hammer counter shows what the building screens announce (the count
    // down while hammers fly), starting from the balance.
    if (hammerText)
        hammerToken_ = master::Observer::GetObservable(master::ObserverName::hammer_change, BuildingManager::BuildingHammer())
                           .Subscribe([self](const master::ObserverValue& value) {
                               if (UIResourcesDisplay* bar = self.get())
                                   if (engine::Text* text = bar->hammerText.get())
                                       text->set_text(std::to_string(value.AsInt(BuildingManager::BuildingHammer())));
                           });
}

void UIResourcesDisplay::RemoveListener() {
    if (!hasRegisterEvent) return;
    hasRegisterEvent = false;
    DataManager::OnAddTicket.Unsubscribe(ticketToken_);
    ticketToken_ = engine::kNoEventToken;
    DataManager::OnAddGold.Unsubscribe(goldToken_);
    goldToken_ = engine::kNoEventToken;
    IResourceTarget::OnItemChange.Unsubscribe(itemChangeToken_);
    itemChangeToken_ = engine::kNoEventToken;
    // Without a hammer text nothing was subscribed, so the channel is left alone.
    if (hammerToken_ != engine::kNoEventToken)
        master::Observer::GetObservable(master::ObserverName::hammer_change).Unsubscribe(hammerToken_);
    hammerToken_ = engine::kNoEventToken;
}

void UIResourcesDisplay::OnDestroy() {
    // The count's callbacks hold a bare this and a pointer to the counter, so no count may outlive
    // the component.
    gold_.count.Kill();
    ticket_.count.Kill();
    RemoveListener();
}

// Leaves out what the reward hub still holds for the type: 500 stored with 50 cached shows 450.
// Everything but GOLD reads the tickets, so it suits only those two types.
int UIResourcesDisplay::Balance(zentrik::sdk::RES_type type) {
    const int stored = type == zentrik::sdk::RES_type::GOLD ? DataManager::Gold() : DataManager::Ticket();
    return stored - RewardReceivedHub::GetCacheValue(type);
}

void UIResourcesDisplay::Show(Counter& counter, int value) {
    // The next count starts from this value, so the number on screen should change only through
    // here.
    counter.shown = value;
    if (engine::Text* text = counter.text->get()) text->set_text(std::to_string(value));
}

void UIResourcesDisplay::SetUp() {
    for (Counter* counter : {&gold_, &ticket_}) {
        // A count still running would overwrite the fresh number on its next step.
        counter->count.Kill();
        Show(*counter, Balance(counter->type));
    }
    if (engine::Text* text = hammerText.get()) text->set_text(std::to_string(BuildingManager::BuildingHammer()));
}

// Replaces the running count with one that starts from the number now on screen, so a change
// midway goes on without a jump back. During the delay the old number stays. OnComplete writes the
// balance once more, so the count ends on the value of that moment.
void UIResourcesDisplay::CountTo(Counter& counter, float seconds, float delay) {
    counter.count.Kill();
    if (!counter.text->get()) return;
    const int from = counter.shown;
    Counter* shown = &counter;
    // The count's share of the way runs 0 to 1 with the easing; the end it
    // runs to is the balance of the moment, so a later change of the record
    // moves the end and the last step writes the balance itself.
    counter.count = engine::DOVirtual::Float(0.0f, 1.0f, seconds,
                                             [this, shown, from](float part) {
                                                 // From 100 to a balance of 150, half the way shows
                                                 // 125. If the balance turns to 200 meanwhile, the
                                                 // same half shows 150. Falling counts work too: from
                                                 // 100 to 60, half the way shows 80.
                                                 const int to = Balance(shown->type);
                                                 Show(*shown, part >= 1.0f ? to
                                                                           : from + static_cast<int>(std::lround(
                                                                                        static_cast<float>(to - from) * part)));
                                             })
                        .SetEase(engine::Ease::OutQuart)
                        .SetDelay(delay)
                        .SetId(this)
                        .OnComplete([this, shown] { Show(*shown, Balance(shown->type)); });
}

// The announced old and new amounts go unused: CountTo takes the start from the screen and the end
// from the balance.
void UIResourcesDisplay::UpdateTicketText(int, int, float delayUpdateDisplay) {
    CountTo(ticket_, kCountSeconds, delayUpdateDisplay);
}

void UIResourcesDisplay::UpdateGoldText(int, int, float delayUpdateDisplay) {
    CountTo(gold_, kCountSeconds, delayUpdateDisplay);
}

void UIResourcesDisplay::OnItemChange(zentrik::sdk::RES_type type, float duration) {
    // Here the announcer sets the duration and there is no delay; other resource types are
    // ignored.
    if (type == gold_.type) CountTo(gold_, duration, 0.0f);
    else if (type == ticket_.type) CountTo(ticket_, duration, 0.0f);
}

bool UIResourcesDisplay::OnMainMenu() const {
    UIManager* manager = UIManager::Instance();
    MainScreenUI* menu = manager ? manager->GetScreenActive<MainScreenUI>() : nullptr;
    // Finding the screen is not enough: it must also be active in the hierarchy, or a tap opens
    // the mini shop instead.
    return menu && menu->gameObject()->activeInHierarchy();
}

namespace {

// The shop page when the menu shows: the turn to it, and after a moment the
// scroll of its list by roll; elsewhere the mini shop, whose close rereads
// the bar. The gold roll carries the bar as id, the ticket roll none.
template <typename MiniShop>
void GoToShop(UIResourcesDisplay* bar, bool onMenu, void (CollectionPanel::*roll)(), bool rollCarriesBar) {
    UIManager* manager = UIManager::Instance();
    if (onMenu) {
        // Neither pointer is checked, because onMenu comes from OnMainMenu, which is true only
        // with a manager and a menu screen. Passing true on other grounds would break this.
        MainScreenUI* menu = manager->GetScreenActive<MainScreenUI>();
        menu->SwipePanel(UIResourcesDisplay::kShopPanel);
        // The menu may be gone when the delay ends, so the scroll goes through a Ref and skips a
        // missing shop page.
        engine::Ref<MainScreenUI> shown(menu);
        engine::Sequence later = engine::DOVirtual::DelayedCall(
            UIResourcesDisplay::kRollDelay,
            [shown, roll] {
                if (MainScreenUI* screen = shown.get())
                    if (CollectionPanel* shop = screen->GetMenuTabPanel<CollectionPanel>()) (shop->*roll)();
            },
            true);
        if (rollCarriesBar) later.SetId(bar);
        return;
    }
    engine::Ref<UIResourcesDisplay> self(bar);
    // A missing manager and a popup that could not be shown end in the same warning.
    if (!manager || !manager->ShowPopup<MiniShop>([self] {
            if (self) self->SetUp();
        }))
        engine::Log::Warning(std::string("UIResourcesDisplay: the ") + std::string(MiniShop::StaticTypeName()) +
                             " is not loaded");
}

} // namespace

void UIResourcesDisplay::GoToShopCoin() { GoToShop<GoldMiniShop>(this, OnMainMenu(), &CollectionPanel::RollToGold, true); }

void UIResourcesDisplay::GoToShopTicket() {
    GoToShop<TicketMiniShop>(this, OnMainMenu(), &CollectionPanel::RollToTicket, false);
}

void UIResourcesDisplay::OnClickHeartBar() {
    if (DataManager::Heart() >= HeartManager::MAX_HEART()) HeartManager::Instance();
}

void UIResourcesDisplay::OnClickBuildingHammer() {
    // The callback is empty, so closing this popup rereads nothing; the hammer number follows its
    // channel instead.
    if (UIManager* ui = UIManager::Instance()) ui->ShowPopup<UIBuildingKeepPlaying>({});
}

// --- the strip's template ----------------------------------------------------------------

namespace {

namespace ui = engine::ui;

// Canvas units of the 1080 x 1920 reference screen.
constexpr float kCounterWidth = 300.0f;
constexpr float kCounterHeight = 100.0f;
constexpr float kCounterGap = 30.0f;
constexpr float kCounterIcon = 90.0f;
constexpr int kCounterFont = 44;

// One counter: the plate (a button when asked), its icon and its number.
engine::Text* BalanceCounter(ui::Node& strip, const char* name, const char* icon, float x, bool button,
                      engine::Ref<engine::Button>& buttonRef) {
    ui::Node plate = ui::Node(strip, name).Rect({0.0f, 0.5f}, {kCounterWidth, kCounterHeight}, {x, 0.0f}).Image("bg_counter");
    if (button) {
        // Only a counter with a button fills buttonRef. Otherwise the reference stays as it was
        // and the plate stops catching touches.
        plate.Button();
        buttonRef = plate.button();
    } else if (engine::Image* image = plate.image()) {
        image->set_raycastTarget(false);
    }
    ui::Node mark = ui::Node(plate, "Icon").Rect({0.0f, 0.5f}, {kCounterIcon, kCounterIcon}, {kCounterIcon / 2.0f, 0.0f}).Image(icon);
    // Icon and number catch no touches, leaving them to the plate.
    mark.image()->set_raycastTarget(false);
    // The number takes the width the icon leaves: 300 - 90 = 210, centred at 90 + 105 = 195.
    ui::Node number = ui::Node(plate, "Txt")
                          .Rect({0.0f, 0.5f}, {kCounterWidth - kCounterIcon, kCounterHeight},
                                {kCounterIcon + (kCounterWidth - kCounterIcon) / 2.0f, 0.0f})
                          .Text("0", kCounterFont);
    number.text()->set_raycastTarget(false);
    return number.text();
}

} // namespace

UIResourcesDisplay* UIResourcesDisplay::Build(engine::ui::Node& parent, bool ticketButton) {
    // Sized for two counters: 2 x 300 + 30 = 630 wide, centred at 30 + 300 + 15 = 345, which puts
    // the left edge 30 units in.
    ui::Node strip = ui::Node(parent, "UIResourcesDisplay")
                         .Rect({0.0f, 0.5f}, {2.0f * kCounterWidth + kCounterGap, kCounterHeight},
                               {kCounterGap + kCounterWidth + kCounterGap / 2.0f, 0.0f});
    auto* bar = strip.go()->AddComponent<UIResourcesDisplay>();
    bar->goldText = BalanceCounter(strip, "Gold", "icon_gold", kCounterWidth / 2.0f, true, bar->goldBtn);
    // Centred at 450 + 30 = 480, the ticket plate spans 330 to 630, one gap after the gold plate's
    // 0 to 300.
    bar->ticketText = BalanceCounter(strip, "Ticket", "icon_ticket", kCounterWidth * 1.5f + kCounterGap, ticketButton,
                              bar->ticketBtn);
    // The third plate is centred at 750 + 60 = 810 and spans 660 to 960, beyond the strip's own
    // width of 630. Without the building mode its text and button stay empty, and Start,
    // RegisterListener and SetUp pass over them.
    if (BuildingManager::IsActiveModeBuiding())
        bar->hammerText = BalanceCounter(strip, "Hammer", "icon_building_hammer", kCounterWidth * 2.5f + 2.0f * kCounterGap, true,
                                         bar->hammerBtn);
    return bar;
}
