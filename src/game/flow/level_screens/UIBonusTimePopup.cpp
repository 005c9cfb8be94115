/*
 * Sells extra level time for gold, a ticket or a rewarded ad. Each button leads to its own method,
 * which takes the payment through BonusTimeOffer or waits for the ad, and they all end in Finish,
 * as the close button does with 0 seconds. Finish passes the seconds to callBack and hides the
 * popup. SetUp installs the handler for one offer, and Show refreshes the prices. A payment that
 * fails leaves the popup open and the handler in place.
 */
#include "flow/level_screens/UIBonusTimePopup.h"

#include <string>
#include <utility>

#include "ads/AdsHelperWrapper.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "engine/assets/Prefab.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "flow/GameScene.h"
#include "flow/level_screens/BonusTimeOffer.h"
#include "shop/PacksInBonusTime.h"
#include "ui/ButtonLook.h"

using zentrik::sdk::AD_State;

namespace ui = engine::ui;

namespace {

constexpr float kOfferPanelWidth = 940.0f;
constexpr float kOfferPanelHeight = 1500.0f;
constexpr float kOfferDimAlpha = 0.7f;
constexpr float kOfferButtonWidth = 260.0f;
constexpr float kOfferButtonHeight = 220.0f;
constexpr float kOfferButtonRowY = -520.0f;
constexpr float kOfferButtonGap = 300.0f;
constexpr float kOfferPackSlotY = 330.0f;
constexpr int kOfferTitleFont = 72;
constexpr int kOfferLineFont = 44;
constexpr int kOfferKindFont = 28;
constexpr float kOfferIconSize = 56.0f;

// Adds a text that takes no raycasts, so the label itself is never the target of a tap.
ui::Node OfferLabel(ui::Node& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size, glm::vec2 position,
                    const std::string& content, int font) {
    ui::Node label = ui::Node(parent, name).Rect(anchor, size, position).Text(content, font);
    if (engine::Text* text = label.text()) text->set_raycastTarget(false);
    return label;
}

// One way to pay: its look, the seconds it buys above it, and its kind
// beside the kind's icon.
ui::Node OfferButton(ui::Node& row, const std::string& name, float x, const std::string& sprite, const char* kind,
                     const char* icon, engine::Ref<engine::Text>& seconds) {
    // The buttons hang from the panel's top edge. With centres 300 apart and a width of 260 there
    // are 40 units between neighbours, and the outer ones reach 300 + 130 = 430, inside the
    // panel's half width of 470.
    ui::Node button = ui::Node(row, name)
                          .Rect({0.5f, 1.0f}, {kOfferButtonWidth, kOfferButtonHeight}, {x, kOfferButtonRowY})
                          .Image(sprite)
                          .Button();
    seconds = OfferLabel(button, "TxtTime", {0.5f, 1.0f}, {kOfferButtonWidth, 70.0f}, {0.0f, -60.0f}, "",
                         kOfferLineFont)
                  .text();
    // The anchors span the button from left to right, so a width of 0 means the full width of the
    // button.
    ui::Node label = ui::Node(button, "TxtKind").Anchors({0.0f, 0.5f}, {1.0f, 0.5f}).Size({0.0f, 60.0f});
    label.Text(kind, kOfferKindFont).text()->set_raycastTarget(false);
    ButtonLook::IconBeside(button, icon, label.text(), kOfferIconSize);
    return button;
}

} // namespace

void UIBonusTimePopup::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    engine::Ref<UIBonusTimePopup> self(this);
    // Connects a button to a method of this popup. A missing button is skipped, and the Ref is
    // tested at each click because the popup may be gone by then.
    auto wire = [self](const engine::Ref<engine::Button>& button, void (UIBonusTimePopup::*action)()) {
        if (engine::Button* target = button.get())
            target->onClick.AddListener([self, action] {
                if (self) (self.get()->*action)();
            });
    };
    wire(spendGoldButton, &UIBonusTimePopup::GoldTimeWithGold);
    wire(adsButton, &UIBonusTimePopup::BuyTimeWithAds);
    wire(closeButton, &UIBonusTimePopup::Close);
}

void UIBonusTimePopup::SetUp(int level, std::function<void(int)> onResult) {
    // Any handler of an earlier offer is dropped first, so only this caller hears the result.
    callBack.Clear();
    callBack.Subscribe(std::move(onResult));
    BonusTimeOffer::SetLevelText(levelText.get(), level);
}

void UIBonusTimePopup::Show(std::function<void()> onClose) {
    PopupUI::Show(std::move(onClose));
    // Prices and button looks are refreshed at each showing, since balances and the ad count may
    // have changed since the last one.
    BonusTimeOffer::ShowPrices(txtTimeAds.get(), txtTimeGold.get(), txtGold.get(), adsButton.get(), spAdsBtn,
                               spendTicketButton.get(), spTicketBtn);
}

// The common end of every path. The handlers are copied and the event emptied before they run, so
// a second call, such as a quick second tap, reports to nobody. A handler may also call SetUp
// again without losing its new subscription.
void UIBonusTimePopup::Finish(int seconds) {
    const engine::Event<int> report = callBack;
    callBack.Clear();
    report.Raise(seconds);
    Hide();
}

// Declining is reported too: the handler hears 0, so a caller waiting for an answer can go on.
void UIBonusTimePopup::Close() { Finish(0); }

void UIBonusTimePopup::GoldTimeWithGold() {
    engine::Ref<UIBonusTimePopup> self(this);
    // When SpendGold returns false no time is given and the popup stays. The callback passed to it
    // starts the whole purchase again, payment included, but only if the popup still shows;
    // otherwise gold could be spent on an offer already closed.
    if (!BonusTimeOffer::SpendGold(uiManager.get(), StaticTypeName(), [self] {
            if (self && self->isShowing()) self->GoldTimeWithGold();
        }))
        return;
    Finish(ConfigManager::Instance()->GetTimeBonusByTicket());
}

void UIBonusTimePopup::BuyTimeWithTicket() {
    engine::Ref<UIBonusTimePopup> self(this);
    // Works as for gold: false gives nothing, and the retry pays anew only while the popup is
    // showing.
    if (!BonusTimeOffer::SpendTicket(uiManager.get(), StaticTypeName(), [self] {
            if (self && self->isShowing()) self->BuyTimeWithTicket();
        }))
        return;
    Finish(ConfigManager::Instance()->GetTimeBonusByTicket());
}

void UIBonusTimePopup::BuyTimeWithAds() {
    // Once no ad may be watched, a tap on the button does nothing.
    if (!BonusTimeOffer::CanWatchAd()) return;
    engine::Ref<UIBonusTimePopup> self(this);
    AdsHelperWrapper::ShowGift(
        BonusTimeOffer::kPlacement,
        [self](AD_State state) {
            // The ad's result comes through a callback that can outlive the popup, hence the test
            // of the Ref.
            if (self) self->OnAdResult(state);
        },
        false, DataManager::Level());
}

void UIBonusTimePopup::OnAdResult(AD_State state) {
    // Any state but the full reward leaves the offer open for another choice. A reward that
    // arrives after the popup was closed is dropped and not counted, as the handler has already
    // had its answer.
    if (state != AD_State::AD_REWARD_OK || !isShowing()) return;
    BonusTimeOffer::CountAd();
    Finish(ConfigManager::Instance()->GetTimeBonusByAds());
}

engine::Prefab UIBonusTimePopup::Template() {
    return engine::Prefab{
        "UIBonusTimePopup", [](engine::Transform* parent) {
            ui::Node root(parent, "UIBonusTimePopup");
            root.Stretch().Image("bg_dim", {0.0f, 0.0f, 0.0f, kOfferDimAlpha});
            auto* popup = root.go()->AddComponent<UIBonusTimePopup>();
            ui::Node body =
                ui::Node(root, "PopupRect").Rect({0.5f, 0.5f}, {kOfferPanelWidth, kOfferPanelHeight}).Image("bg_popup");
            // Group has to come before the Get below, which fetches the CanvasGroup for the popup.
            body.Group();
            popup->mainPopUp = body.rect();
            popup->canvasGroup = body.Get<engine::CanvasGroup>();
            popup->levelText = OfferLabel(body, "TxtLevel", {0.5f, 1.0f}, {kOfferPanelWidth, 120.0f}, {0.0f, -90.0f},
                                          "", kOfferTitleFont)
                                   .text();
            OfferLabel(body, "TxtOffer", {0.5f, 1.0f}, {kOfferPanelWidth, 90.0f}, {0.0f, -220.0f}, "NEED MORE TIME?",
                       kOfferLineFont);
            popup->closeButton = ui::Node(body, "BtnClose")
                                     .Rect({1.0f, 1.0f}, {110.0f, 110.0f}, {-70.0f, -70.0f})
                                     .Image("btn_close")
                                     .Button()
                                     .button();
            // The last argument is filled by OfferButton, so txtTimeAds points at the line that
            // ShowPrices writes later.
            popup->adsButton = OfferButton(body, "BtnAds", -kOfferButtonGap, "btn_ads", "WATCH AD", "icon_ads", popup->txtTimeAds).button();
            ui::Node ticket = OfferButton(body, "BtnTicket", 0.0f, "btn_ticket", "TICKET", "icon_ticket", popup->txtTimeTicket);
            popup->spendTicketButton = ticket.button();
            // The built-in seconds of a ticket.
            popup->txtTimeTicket->set_text("+60s");
            OfferLabel(ticket, "TxtPrice", {0.5f, 0.0f}, {kOfferButtonWidth, 70.0f}, {0.0f, 50.0f}, "x1",
                       kOfferLineFont);
            ui::Node gold = OfferButton(body, "BtnGold", kOfferButtonGap, "btn_gold", "GOLD", "icon_gold", popup->txtTimeGold);
            popup->spendGoldButton = gold.button();
            popup->txtGold = OfferLabel(gold, "TxtPrice", {0.5f, 0.0f}, {kOfferButtonWidth, 70.0f}, {0.0f, 50.0f}, "",
                                        kOfferLineFont)
                                 .text();
            // Both lists hold the grey sprite first and the coloured one second; Show passes them
            // to ShowPrices as they stand, so the order matters.
            popup->spAdsBtn = {engine::Sprite("btn_ads_grey"), engine::Sprite("btn_ads")};
            popup->spTicketBtn = {engine::Sprite("btn_ticket_grey"), engine::Sprite("btn_ticket")};
            engine::Ref<UIBonusTimePopup> self(popup);
            // The ticket button gets its listener here and not in Initialize with the other three.
            // Adding it there as well would run the purchase twice for one tap.
            popup->spendTicketButton->onClick.AddListener([self] {
                if (self) self->BuyTimeWithTicket();
            });
            PacksInBonusTime* packs = GameScene::BuildPacksInBonusTime(body, kOfferPackSlotY);
            packs->gameObject()->SetActive(true);
            return root.go();
        }};
}

void UIBonusTimePopup::RegisterTemplate() {
    // A second call changes nothing, as the template is registered only while its name is not
    // found.
    if (!engine::Prefabs::Find(Template().name)) engine::Prefabs::Register(Template());
}
