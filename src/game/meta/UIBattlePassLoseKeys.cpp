/*
 * Drives a popup with two faces, chosen by Init: revive offers priced by ConfigManager, or a plain
 * question to confirm. The owner hands in its callbacks through the setters and calls Init to fill
 * the view. An accepted offer ends in Revived, which reports the extra seconds and hides the
 * popup; Close and Confirm report how the player left. Prices and seconds are looked up by the
 * shared DataManager::NumberOutTimeLevel, which Revived raises by one.
 */
#include "meta/UIBattlePassLoseKeys.h"

#include <string>
#include <utility>

#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiBuilder.h"
#include "flow/GameManager.h"
#include "flow/level_screens/ReviveOffers.h"
#include "flow/menu_widgets/MenuButtonChannels.h"
#include "ui/UIExtention.h"
#include "ui/ButtonLook.h"
#include "meta/BattlePassTemplates.h"

namespace ui = engine::ui;

namespace {

// The room between the revive offers of the row.
constexpr float kLoseKeysOfferSpacing = 30.0f;

// An unset or destroyed button is skipped, so Init needs no test of its own for each button.
void ShowKeysPart(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.get()) b->gameObject()->SetActive(shown);
}
void WriteKeysText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->set_text(value);
}
std::string PlusSeconds(int seconds) { return "+" + std::to_string(seconds) + "s"; }

} // namespace

void UIBattlePassLoseKeys::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    HookMenuButton(closeButton.get(), this, &UIBattlePassLoseKeys::Close);
    HookMenuButton(reviveAdsButton.get(), this, &UIBattlePassLoseKeys::ReviveByAds);
    HookMenuButton(reviveTicketButton.get(), this, &UIBattlePassLoseKeys::ReviveByTicket);
    HookMenuButton(reviveGoldButton.get(), this, &UIBattlePassLoseKeys::ReviveByGold);
    HookMenuButton(btnConfirm.get(), this, &UIBattlePassLoseKeys::Confirm);
}

// Both branches set all three offer buttons and the confirm button, so calling Init again with
// another state leaves no button over from the last one.
void UIBattlePassLoseKeys::Init(std::int32_t newState) {
    state = newState;
    WriteKeysText(txtKeyValue, std::to_string(GameManager::CurrentPointBattlePass));
    if (txtTitle1) txtTitle1->gameObject()->SetActive(state == 0);
    if (txtTitle2) txtTitle2->gameObject()->SetActive(state != 0);
    if (state != 0) {
        // State 2 asks about a retry; any other non-zero state gets the back-to-home title and the
        // give-up button.
        const bool retry = state == 2;
        if (engine::Text* t = txtTitle2.get())
            UIExtention::SetText(t, retry ? "_title_retry_battlepass" : "_title_backtohome_battlepass");
        if (engine::Text* t = txtConfirm.get()) UIExtention::SetText(t, retry ? "retry" : "give_up");
        ButtonLook::SetIcon(btnConfirm.get(), retry ? "icon_replay" : "icon_close");
        ShowKeysPart(reviveAdsButton, false);
        ShowKeysPart(reviveTicketButton, false);
        ShowKeysPart(reviveGoldButton, false);
        ShowKeysPart(btnConfirm, true);
        return;
    }
    ShowKeysPart(btnConfirm, false);
    ConfigManager* config = ConfigManager::Instance();
    // The count of revives so far selects the row of prices and seconds, so each label and each
    // later payment must use the same count.
    const int n = DataManager::NumberOutTimeLevel;
    const bool ads = config->GetNumberItemReviveByAds(n) != 0;
    ShowKeysPart(reviveAdsButton, ads);
    if (ads) WriteKeysText(txtTimeAds, PlusSeconds(config->GetReviveTimeByAds(n)));
    const int tickets = config->GetNumberItemReviveByTicket(n);
    const int gold = config->GetReviveByGold(n);
    // Gold is offered only when no ticket price is set. Tickets 2 and gold 100 show the ticket
    // button alone; tickets 0 and gold 100 show gold; with both 0 neither appears.
    ShowKeysPart(reviveGoldButton, gold > 0 && tickets < 1);
    ShowKeysPart(reviveTicketButton, tickets > 0);
    // These labels are written even when their button is hidden, which has no visible effect.
    WriteKeysText(txtTimeGold, PlusSeconds(config->GetReviveTimeByGold(n)));
    WriteKeysText(goldText, "x" + std::to_string(gold));
    WriteKeysText(txtTicket, "x" + std::to_string(tickets));
    WriteKeysText(txtTimeTicket, PlusSeconds(config->GetReviveTimeByTicket(n)));
}

// The caller looks up the seconds before this raises the count; looking them up afterwards would
// give the next revive's value. Hide runs instead of Close, so the revive callback isn't also told
// false.
void UIBattlePassLoseKeys::Revived(std::int32_t seconds) {
    if (callBack) callBack(true, seconds);
    DataManager::NumberOutTimeLevel += 1;
    Hide();
}

void UIBattlePassLoseKeys::ReviveByAds() {
    // Taken before the ad starts, so the reward matches the label even if the count changes
    // meanwhile.
    const int seconds = ConfigManager::Instance()->GetReviveTimeByAds(DataManager::NumberOutTimeLevel);
    // The ad answers later, when the popup may be gone; the reference lets both callbacks notice
    // that, which a captured this could not.
    engine::Ref<UIBattlePassLoseKeys> self(this);
    ReviveOffers::AskAd([self] { return self && self->isShowing(); },
                        [self, seconds] {
                            if (self) self->Revived(seconds);
                        });
}

void UIBattlePassLoseKeys::ReviveByTicket() {
    const int n = DataManager::NumberOutTimeLevel;
    ConfigManager* config = ConfigManager::Instance();
    engine::Ref<UIBattlePassLoseKeys> self(this);
    // The lambda starts the whole purchase over, with count and price read afresh, and only while
    // the popup still shows. When the call yields false nothing is granted here.
    if (!ReviveOffers::PayTicket(uiManager.get(), config->GetNumberItemReviveByTicket(n), "UIBattlePassLoseKeys",
                                 [self] {
                                     if (self && self->isShowing()) self->ReviveByTicket();
                                 }))
        return;
    Revived(config->GetReviveTimeByTicket(n));
}

void UIBattlePassLoseKeys::ReviveByGold() {
    const int n = DataManager::NumberOutTimeLevel;
    ConfigManager* config = ConfigManager::Instance();
    engine::Ref<UIBattlePassLoseKeys> self(this);
    if (!ReviveOffers::PayGold(uiManager.get(), config->GetReviveByGold(n), "UIBattlePassLoseKeys", [self] {
            if (self && self->isShowing()) self->ReviveByGold();
        }))
        return;
    // Uses the count the price was read with, so price and seconds belong to the same revive.
    Revived(config->GetReviveTimeByGold(n));
}

void UIBattlePassLoseKeys::Close() {
    // Both callbacks are moved out and cleared before either runs, so neither can fire twice if a
    // callback closes the popup again.
    CallBack revive = std::move(callBack);
    callBack = {};
    std::function<void(int)> exits = std::move(callBackExits);
    callBackExits = {};
    engine::Ref<UIBattlePassLoseKeys> self(this);
    if (revive) revive(false, 0);
    if (exits) exits(0);
    // A callback may have destroyed the popup, hence the test before touching it.
    if (self) Hide();
}

// Hides first and reports afterwards, the reverse of Close; the callback lives in a local, so it
// outlasts the popup. The revive callback is not called on this path.
void UIBattlePassLoseKeys::Confirm() {
    std::function<void(int)> exits = std::move(callBackExits);
    callBackExits = {};
    Hide();
    if (exits) exits(1);
}

engine::Prefab UIBattlePassLoseKeys::Template() {
    return engine::Prefab{std::string(StaticTypeName()), [](engine::Transform* parent) {
        ui::Node root(parent, std::string(StaticTypeName()));
        root.Stretch().Image("bg_dim", {0.0f, 0.0f, 0.0f, 0.7f});
        auto* popup = root.go()->AddComponent<UIBattlePassLoseKeys>();
        ui::Node body = ui::Node(root, "Body").Rect({0.5f, 0.5f}, {900.0f, 1000.0f}).Image("bg_popup");
        popup->mainPopUp = body.rect();
        popup->txtTitle1 =
            ui::Node(body, "TxtTitle1").Rect({0.5f, 1.0f}, {800.0f, 140.0f}, {0.0f, -100.0f}).Text("Keep your keys?", 52).text();
        // Starts blank because Init writes the text, which differs between retry and back to home.
        popup->txtTitle2 = ui::Node(body, "TxtTitle2").Rect({0.5f, 1.0f}, {800.0f, 140.0f}, {0.0f, -100.0f}).Text("", 52).text();
        popup->closeButton =
            ui::Node(body, "BtnClose").Rect({1.0f, 1.0f}, {110.0f, 110.0f}, {-70.0f, -70.0f}).Image("btn_close").Button().button();
        ui::Node keyIcon = ui::Node(body, "KeyIcon").Rect({0.5f, 0.65f}, {200.0f, 200.0f}).Image("icon_key");
        battle_pass_templates::SeasonalKey(keyIcon);
        popup->txtKeyValue = ui::Node(body, "TxtKeyValue").Rect({0.5f, 0.48f}, {300.0f, 100.0f}).Text("0", 56).text();
        // The revive offers, centred side by side whichever are shown.
        ui::Node strip = ui::Node(body, "Offers").Rect({0.5f, 0.0f}, {900.0f, 200.0f}, {0.0f, 180.0f});
        ui::Node row = ReviveOffers::OfferRow(strip, "Row", kLoseKeysOfferSpacing);
        const glm::vec2 size{260.0f, 200.0f};
        // An ad has no price, but OfferButton fills a price text as well; it is caught here just
        // to be given a fixed word.
        engine::Ref<engine::Text> unusedPrice;
        popup->reviveAdsButton = ReviveOffers::OfferButton(row, "ReviveAdsButton", "btn_ads", "icon_ads", size, 44,
                                                           &unusedPrice, &popup->txtTimeAds)
                                     .button();
        if (unusedPrice) unusedPrice->set_text("Free");
        popup->reviveTicketButton = ReviveOffers::OfferButton(row, "ReviveTicketButton", "btn_ticket", "icon_ticket",
                                                              size, 44, &popup->txtTicket, &popup->txtTimeTicket)
                                        .button();
        popup->reviveGoldButton = ReviveOffers::OfferButton(row, "ReviveGoldButton", "btn_gold", "icon_gold", size, 44,
                                                            &popup->goldText, &popup->txtTimeGold)
                                      .button();
        // Stands in the same bottom area as the offers, which works because Init shows either the
        // offers or this button.
        ui::Node confirm =
            ui::Node(body, "BtnConfirm").Rect({0.5f, 0.0f}, {420.0f, 150.0f}, {0.0f, 140.0f}).Image("btn_red").Button();
        popup->btnConfirm = confirm.button();
        popup->txtConfirm = ui::Node(confirm, "TxtConfirm").Stretch().Text("", 48).text();
        ButtonLook::IconBeside(confirm, "icon_close", popup->txtConfirm.get());
        return root.go();
    }};
}

void UIBattlePassLoseKeys::RegisterTemplate() {
    if (!engine::Prefabs::Find(StaticTypeName())) engine::Prefabs::Register(Template());
}
