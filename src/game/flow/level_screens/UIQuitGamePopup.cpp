/*
 * Builds and runs the popup that shows what a player loses by leaving, then either offers a revive
 * or lets them go. Show refreshes the warnings and offers for the current
 * DataManager::NumberOutTimeLevel but leaves the mode and the stored actions alone, so a caller
 * sets those through ShowVisualPopup, SetTextButton and the two Add methods. A revive goes from an
 * offer button through ReviveOffers to Revived, which hands the result to callBack, raises the
 * counter and hides the popup. The quit and close taps run actionDone and actionClose instead.
 */
#include "flow/level_screens/UIQuitGamePopup.h"

#include <string>
#include <string_view>
#include <vector>

#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "economy/StreakFillUI.h"
#include "economy/StreakTimeManager.h"
#include "economy/VisualLoseStreakTime.h"
#include "engine/core/EnumNames.h"
#include "engine/text/Format.h"
#include "engine/ui/UiBuilder.h"
#include "events/EventGoldenBottomBar.h"
#include "events/ItemEventLoseStreakGolden.h"
#include "events/VisualLoseStreak.h"
#include "flow/GameManager.h"
#include "flow/level_screens/ReviveOffers.h"
#include "ui/ButtonLook.h"
#include "ui/UIExtention.h"
#include "ui/UIManager.h"

namespace ui = engine::ui;
using zentrik::sdk::FormatText;
using zentrik::sdk::StateCapText;

namespace {

constexpr float kQuitWidth = 900.0f;
constexpr float kQuitHeight = 1300.0f;
constexpr float kQuitOfferWidth = 260.0f;
constexpr float kQuitOfferHeight = 190.0f;
constexpr float kQuitOfferSpacing = 40.0f;
constexpr float kQuitMarkSize = 150.0f;
constexpr int kQuitFont = 42;
// The quit button's icon: a cross to leave, the replay arrow to retry.
constexpr const char* kQuitIcon = "icon_close";
constexpr const char* kRetryIcon = "icon_replay";
// The one key that SetTextButton tests for; any other key gets the cross.
constexpr std::string_view kRetryKey = "retry";

// Switches the whole object, not just its clicks, so a hidden offer leaves the row. An empty Ref
// is skipped.
void ShowButton(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.get()) b->gameObject()->SetActive(shown);
}

void Put(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) UIExtention::SetValue(t, value);
}

} // namespace

void UIQuitGamePopup::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    engine::Ref<UIQuitGamePopup> self(this);
    // The member pointer lets one lambda wire all four buttons. The listener holds a Ref and looks
    // it up at each tap, so a tap that finds it empty does nothing.
    auto wire = [self](const engine::Ref<engine::Button>& button, void (UIQuitGamePopup::*action)()) {
        if (engine::Button* b = button.get())
            b->onClick.AddListener([self, action] {
                if (UIQuitGamePopup* popup = self.get()) (popup->*action)();
            });
    };
    wire(quitButton, &UIQuitGamePopup::OnClickQuit);
    wire(_btnReviveByAds, &UIQuitGamePopup::OnReviveByAds);
    wire(_btnReviveByGold, &UIQuitGamePopup::OnReviveByGold);
    wire(_btnReviveByTicket, &UIQuitGamePopup::OnReviveByTicket);
}

// Whether the offers or the quit button show, and where a revive reports, stay as the last
// ShowVisualPopup left them, so a caller wanting another mode has to set it again.
void UIQuitGamePopup::Show(std::function<void()> onClose) {
    PopupUI::Show(std::move(onClose));
    // The leading space separates the number from the localised word: level 12 is passed as " 12".
    if (engine::Text* title = titleTxt.get())
        UIExtention::SetText(title, "_level_x", StateCapText::FirstCap, FormatText::F_String,
                             engine::FormatArg(engine::Format(" {0}", GameManager::CurrentLevel)));
    // Hidden first, so that a warning left from an earlier showing does not stay up when no golden
    // streak is at stake now.
    if (VisualLoseStreak* panel = visualLoseStreak.get()) {
        panel->Hide();
        if (panel->CheckAnyLoseStreak()) panel->ShowVisual();
    }
    // The object is switched both ways because the last showing may have left it on; the marks are
    // set up only while the bonus time runs.
    if (VisualLoseStreakTime* streak = _visualLoseStreakTime.get()) {
        const bool active = StreakTimeManager::IsActiveStreakTime();
        streak->gameObject()->SetActive(active);
        if (active) streak->Setup();
    }
    FillOffers(DataManager::NumberOutTimeLevel);
}

// i is the revive step, the counter that Revived raises. Tickets take the place of gold: with gold
// 100 and tickets 0 the gold button shows, with gold 100 and tickets 2 only the ticket button
// does, and with both at 0 neither. The ads button depends on its own count alone.
void UIQuitGamePopup::FillOffers(int i) {
    ConfigManager* config = ConfigManager::Instance();
    const int gold = config->GetReviveByGold(i);
    const int tickets = config->GetNumberItemReviveByTicket(i);
    ShowButton(_btnReviveByAds, config->GetNumberItemReviveByAds(i) != 0);
    ShowButton(_btnReviveByGold, gold > 0 && tickets < 1);
    ShowButton(_btnReviveByTicket, tickets > 0);
    // The texts are written for hidden buttons too. A time of 30 reads "+30s".
    Put(_txtAds, engine::Format("+{0}s", config->GetReviveTimeByAds(i)));
    Put(_goldText, engine::Format("x{0}", gold));
    Put(_txtGold, engine::Format("+{0}s", config->GetReviveTimeByGold(i)));
    Put(_TicketText, "x" + std::to_string(tickets));
    Put(_txtTicket, engine::Format("+{0}s", config->GetReviveTimeByTicket(i)));
}

// The golden panel is asked first, then the bonus time; a missing panel or manager counts as
// nothing to lose. UIRevivePopup::Close uses the answer to decide whether this popup stays open.
bool UIQuitGamePopup::CheckAnyLoseStreak() {
    if (VisualLoseStreak* panel = visualLoseStreak.get(); panel && panel->CheckAnyLoseStreak()) return true;
    StreakTimeManager* streak = StreakTimeManager::Instance();
    return streak && streak->IsActiveLoseStreakVisual();
}

// Replaces the action set before, and an empty function clears it. Hiding the popup does not, so a
// caller must set its own action or the previous caller's runs.
void UIQuitGamePopup::AddActionDone(std::function<void()> action) { actionDone = std::move(action); }

void UIQuitGamePopup::AddActionClose(std::function<void()> action) { actionClose = std::move(action); }

// The icon follows the key, so text and icon change together.
void UIQuitGamePopup::SetTextButton(const std::string& key) {
    if (engine::Text* text = buttonTxt.get()) UIExtention::SetText(text, key);
    ButtonLook::SetIcon(quitButton.get(), key == kRetryKey ? kRetryIcon : kQuitIcon);
}

// The new callback replaces any unreported one, which also lets a pending purchase retry pass its
// callBack test again.
void UIQuitGamePopup::ShowVisualPopup(CallBack callback, bool revive, bool retry) {
    callBack = std::move(callback);
    if (engine::Button* quit = quitButton.get()) {
        // The quit button and the offer row sit at the same spot above the bottom edge, so exactly
        // one of them may be on.
        quit->gameObject()->SetActive(!revive);
        if (auto* image = quit->gameObject()->GetComponent<engine::Image>())
            image->set_sprite(retry ? _spriteGreen : _spriteRed);
    }
    if (engine::GameObject* offers = _objButtonRevive.get()) offers->SetActive(revive);
}

// Works on a copy, so an action that calls AddActionDone does not destroy the function it is
// running in. The popup is hidden after the action here, while OnClickClose hides it before.
void UIQuitGamePopup::OnClickQuit() {
    // The actions stay set until replaced; each tap runs the current one.
    if (std::function<void()> done = actionDone) done();
    Hide();
}

void UIQuitGamePopup::OnClickClose() {
    engine::Ref<UIQuitGamePopup> self(this);
    // Copied before Hide, so that the action that was set at the tap is the one that runs,
    // whatever hiding sets off.
    std::function<void()> close = actionClose;
    Hide();
    if (close) close();
}

// The shared end of all three offers. callBack is emptied before the report runs, so the pending
// lambdas that test it stop there. The counter rises after the report, so the callback still reads
// the old step: after the first revive it goes from 0 to 1, and the next FillOffers takes the
// prices of step 1.
void UIQuitGamePopup::Revived(int seconds) {
    CallBack report = std::move(callBack);
    callBack = {};
    if (report) report(true, seconds);
    DataManager::NumberOutTimeLevel += 1;
    Hide();
}

// Price and seconds are read at the same step i, before Revived moves the counter on.
void UIQuitGamePopup::OnReviveByGold() {
    const int i = DataManager::NumberOutTimeLevel;
    const int seconds = ConfigManager::Instance()->GetReviveTimeByGold(i);
    engine::Ref<UIQuitGamePopup> self(this);
    // Only a true result revives at once. The lambda starts this method over, so step, price and
    // seconds are read again; it does nothing once the popup is hidden or has reported.
    if (ReviveOffers::PayGold(uiManager.get(), ConfigManager::Instance()->GetReviveByGold(i), "UIQuitGamePopup",
                              [self] {
                                  if (self && self->isShowing() && self->callBack) self->OnReviveByGold();
                              }))
        Revived(seconds);
}

// Same course as the gold offer, paid in tickets: the count that FillOffers shows on the button is
// the count asked for here.
void UIQuitGamePopup::OnReviveByTicket() {
    const int i = DataManager::NumberOutTimeLevel;
    const int seconds = ConfigManager::Instance()->GetReviveTimeByTicket(i);
    engine::Ref<UIQuitGamePopup> self(this);
    if (ReviveOffers::PayTicket(uiManager.get(), ConfigManager::Instance()->GetNumberItemReviveByTicket(i),
                                "UIQuitGamePopup", [self] {
                                    if (self && self->isShowing() && self->callBack) self->OnReviveByTicket();
                                }))
        Revived(seconds);
}

void UIQuitGamePopup::OnReviveByAds() {
    // The seconds are fixed at the tap, so the reward is what the button promised even if the
    // counter moves while the ad plays.
    const int seconds = ConfigManager::Instance()->GetReviveTimeByAds(DataManager::NumberOutTimeLevel);
    engine::Ref<UIQuitGamePopup> self(this);
    // The first lambda tells whether a revive can still be reported. The second uses self without
    // a test of its own, so it may run only after the first has said yes.
    ReviveOffers::AskAd([self] { return self && self->isShowing() && self->callBack; },
                        [self, seconds] { self->Revived(seconds); });
}

engine::Prefab UIQuitGamePopup::Template() {
    // The builder captures nothing, so each build makes a separate tree and popup under the parent
    // it is given.
    return engine::Prefab{std::string(StaticTypeName()), [](engine::Transform* parent) {
        ui::Node root(parent, std::string(StaticTypeName()));
        root.Stretch().Image("bg_dim", {0.0f, 0.0f, 0.0f, 0.7f});
        auto* popup = root.go()->AddComponent<UIQuitGamePopup>();
        popup->_spriteGreen = engine::Sprite("btn_green");
        popup->_spriteRed = engine::Sprite("btn_red");
        ui::Node body = ui::Node(root, "Body").Rect({0.5f, 0.5f}, {kQuitWidth, kQuitHeight}).Image("bg_popup");
        popup->mainPopUp = body.rect();
        popup->titleTxt = ui::Node(body, "TitleTxt").Rect({0.5f, 1.0f}, {kQuitWidth, 120.0f}, {0.0f, -80.0f}).Text("", 60).text();
        popup->ButtonClose = ui::Node(body, "BtnClose")
                                 .Rect({1.0f, 1.0f}, {110.0f, 110.0f}, {-70.0f, -70.0f})
                                 .Image("btn_close")
                                 .Button()
                                 .button();

        // The events' loss warning: the golden streak's entry with its bar.
        ui::Node lose = ui::Node(body, "VisualLoseStreak").Rect({0.5f, 1.0f}, {kQuitWidth, 300.0f}, {0.0f, -330.0f});
        auto* panel = lose.go()->AddComponent<VisualLoseStreak>();
        popup->visualLoseStreak = panel;
        // One golden entry per kind of the golden event, each with its bar.
        for (const EEventConfig kind : {EEventConfig::Event_Golden, EEventConfig::Event_Golden_2}) {
            const std::string name = engine::EnumToString(kind);
            // Built inactive, so an entry shows nothing until it is switched on.
            ui::Node golden = ui::Node(lose, "ItemEventLoseStreak" + name).Stretch().Active(false);
            auto* entry = golden.go()->AddComponent<ItemEventLoseStreakGolden>();
            // Name and kind come from the same enum value and must stay paired.
            entry->nameEvent = name;
            entry->eventConfig = kind;
            ui::Node(golden, "TxtLose").Rect({0.5f, 1.0f}, {kQuitWidth, 60.0f}, {0.0f, -30.0f}).Text("Your golden streak ends!", 40);
            engine::GameObject* bar = EventGoldenBottomBar::Template().build(golden.go()->transform());
            bar->GetComponent<engine::RectTransform>()->set_anchoredPosition({0.0f, 110.0f});
            entry->eventGoldenBottomBar = bar->GetComponent<EventGoldenBottomBar>();
            panel->itemEventLoseStreaks.emplace_back(entry);
        }

        // The win-streak bonus time: the stage the level started with.
        ui::Node streak = ui::Node(body, "VisualLoseStreakTime").Rect({0.5f, 0.5f}, {kQuitWidth, 260.0f}, {0.0f, 40.0f});
        auto* marks = streak.go()->AddComponent<VisualLoseStreakTime>();
        popup->_visualLoseStreakTime = marks;
        for (int i = 0; i < StreakTimeManager::STAGE_MAX; ++i) {
            // Marks are 250 apart with index 1 in the centre: x is -250, 0 and 250 for indexes 0,
            // 1 and 2.
            const float x = (static_cast<float>(i) - 1.0f) * (kQuitMarkSize + 100.0f);
            ui::Node mark = ui::Node(streak, "StreakFill" + std::to_string(i))
                                .Rect({0.5f, 0.6f}, {kQuitMarkSize, kQuitMarkSize}, {x, 0.0f})
                                .Image("bg_streak_mark");
            auto* fill = mark.go()->AddComponent<StreakFillUI>();
            fill->_objFill = ui::Node(mark, "Fill").Stretch().Image("icon_streak_fill").Active(false).go();
            fill->_txtWinStreak = ui::Node(mark, "TxtWin").Rect({0.5f, 0.0f}, {240.0f, 50.0f}, {0.0f, -36.0f}).Text("", 28).text();
            // Text and fill are appended in the same pass, so index i means the same stage in both
            // lists.
            marks->_txtTimes.emplace_back(ui::Node(mark, "TxtTime").Stretch().Text("", 36).text());
            marks->_streakFills.emplace_back(fill);
        }

        // The revive offers, centred side by side whichever are shown, or the
        // quit button.
        ui::Node offers = ui::Node(body, "ButtonRevive").Rect({0.5f, 0.0f}, {kQuitWidth, 240.0f}, {0.0f, 200.0f});
        popup->_objButtonRevive = offers.go();
        ui::Node row = ReviveOffers::OfferRow(offers, "Offers", kQuitOfferSpacing);
        const glm::vec2 size{kQuitOfferWidth, kQuitOfferHeight};
        // An ad has no price to show, hence the null amount text; the gold and ticket buttons
        // below fill in both of their texts.
        popup->_btnReviveByAds = ReviveOffers::OfferButton(row, "BtnReviveAds", "btn_ads", "icon_ads", size, kQuitFont,
                                                           nullptr, &popup->_txtAds)
                                     .button();
        popup->_btnReviveByGold = ReviveOffers::OfferButton(row, "BtnReviveGold", "btn_gold", "icon_gold", size,
                                                            kQuitFont, &popup->_goldText, &popup->_txtGold)
                                      .button();
        popup->_btnReviveByTicket = ReviveOffers::OfferButton(row, "BtnReviveTicket", "btn_ticket", "icon_ticket", size,
                                                              kQuitFont, &popup->_TicketText, &popup->_txtTicket)
                                        .button();
        ui::Node quit = ui::Node(body, "QuitButton").Rect({0.5f, 0.0f}, {420.0f, 150.0f}, {0.0f, 200.0f}).Image("btn_red").Button();
        popup->quitButton = quit.button();
        popup->buttonTxt = ui::Node(quit, "ButtonTxt").Stretch().Text("", 48).text();
        // Needs buttonTxt, so the text is made first. The cross is only the starting icon, which
        // SetTextButton swaps.
        ButtonLook::IconBeside(quit, kQuitIcon, popup->buttonTxt.get());
        return root.go();
    }};
}

void UIQuitGamePopup::RegisterTemplate() {
    // A template already registered under this name is kept, so calling this again changes
    // nothing.
    if (!engine::Prefabs::Find(StaticTypeName())) engine::Prefabs::Register(Template());
}
