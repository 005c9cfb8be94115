/*
 * Offers extra time when a PvP challenge level runs out and reports the outcome through callBack.
 * Show comes first: it resets the strip of panels and takes prices and times from ConfigManager,
 * indexed by DataManager::NumberOutTimeLevel. SetCallBack then stores the report and adds panels
 * for what the player stands to lose. The ad, gold, ticket and pack paths report true with the
 * seconds gained, while Close steps through the strip and then reports false with 0. Ad, gold and
 * ticket revives also raise the counter, so the next offer reads the next config entry.
 */
#include "modes/pvp_challenge/UIRevivePVPChallengePopup.h"

#include "ads/AdsHelperWrapper.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "engine/device/Screen.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/UiBuilder.h"
#include "flow/GameManager.h"
#include "flow/GameScene.h"
#include "flow/level_challenge/VisualGiftLevelChallenge.h"
#include "flow/level_screens/ReviveOffers.h"
#include "flow/level_screens/StakeStrip.h"
#include "shop/PacksInRevice.h"
#include "ui/GameLook.h"
#include "modes/pvp_challenge/PVPChallengeLook.h"
#include "ui/UIManager.h"

namespace ui = engine::ui;
using pvp_challenge_look::SetShown;
using pvp_challenge_look::SetText;

namespace {

// Taken from StakeStrip because that helper also lays out and slides the panels built at this
// width.
constexpr float kPvpRevivePanelWidth = StakeStrip::kPanelWidth;
constexpr float kPvpReviveButtonWidth = 260.0f;
constexpr float kPvpReviveButtonHeight = 200.0f;
constexpr float kPvpReviveOfferSpacing = 40.0f;
constexpr float kPvpRevivePackSlotY = -170.0f;
constexpr float kPvpReviveGiftChestSize = 320.0f;
constexpr float kPvpReviveDimAlpha = 0.7f;


std::string PvpReviveSeconds(int seconds) { return "+" + std::to_string(seconds) + "s"; }

} // namespace

void UIRevivePVPChallengePopup::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    engine::Ref<UIRevivePVPChallengePopup> self(this);
    // Binds a button to a member function. A missing button is skipped, and the buttons must be
    // set before Initialize runs, since the Ref is read here and not at click time.
    auto wire = [self](const engine::Ref<engine::Button>& button, void (UIRevivePVPChallengePopup::*action)()) {
        if (engine::Button* b = button.get())
            b->onClick.AddListener([self, action] {
                if (UIRevivePVPChallengePopup* popup = self.get()) (popup->*action)();
            });
    };
    wire(closeButton, &UIRevivePVPChallengePopup::Close);
    wire(reviveAdsButton, &UIRevivePVPChallengePopup::ReviveByAds);
    wire(reviveGoldButton, &UIRevivePVPChallengePopup::ReviveByGold);
    wire(reviveTicketButton, &UIRevivePVPChallengePopup::ReviveByTicket);
}

void UIRevivePVPChallengePopup::Show(std::function<void()> onClose) {
    PopupUI::Show(std::move(onClose));
    // Clears what the last showing left behind: old strip positions go, and the gift and key
    // panels stay off until SetCallBack finds a reason for them. Only the offers panel,
    // holders[0], is turned on.
    listPosition.clear();
    for (auto& panel : holders)
        if (panel) panel->gameObject()->SetActive(false);
    if (!holders.empty() && holders[0]) holders[0]->gameObject()->SetActive(true);
    if (engine::RectTransform* body = popupRect.get()) {
        body->gameObject()->SetActive(true);
        // Positive y is up, so the body starts one screen height above its anchor and drops to
        // kBodyRestY. On a screen 1920 high it starts at y = 1920.
        body->set_anchoredPosition({0.0f, static_cast<float>(engine::Screen::height())});
        engine::DOAnchorPosY(body, kBodyRestY, kBodyInSeconds).SetEase(engine::Ease::OutQuart);
    }
    // Picks the config entry for this offer: 0 for the first, 1 after one revive by ad, gold or
    // ticket.
    const int i = DataManager::NumberOutTimeLevel;
    ConfigManager* config = ConfigManager::Instance();
    const bool ads = config->GetNumberItemReviveByAds(i) != 0;
    SetShown(reviveAdsButton, ads);
    if (ads) SetText(txtTimeAds, PvpReviveSeconds(config->GetReviveTimeByAds(i)));
    const int ticketPrice = config->GetNumberItemReviveByTicket(i);
    // Tickets take the place of gold. A ticket price of 1 hides the gold button even if a gold
    // price is set; a ticket price of 0 with gold at 100 shows gold only, and with both at 0
    // neither appears.
    SetShown(reviveGoldButton, config->GetReviveByGold(i) > 0 && ticketPrice < 1);
    SetShown(reviveTicketButton, ticketPrice > 0);
    SetText(txtTimeGold, PvpReviveSeconds(config->GetReviveTimeByGold(i)));
    SetText(goldText, "x" + std::to_string(config->GetReviveByGold(i)));
    SetText(txtTicket, "x" + std::to_string(ticketPrice));
    SetText(txtTimeTicket, PvpReviveSeconds(config->GetReviveTimeByTicket(i)));
    if (PacksInRevice* slot = packsInRevice.get()) {
        engine::Ref<UIRevivePVPChallengePopup> self(this);
        slot->Show([self](int seconds) {
            if (UIRevivePVPChallengePopup* popup = self.get()) popup->onBuyBonusTime(seconds);
        });
    }
}

// Call after Show, which would otherwise switch the gift and key panels off again and clear the
// positions laid out here. The string argument is ignored.
void UIRevivePVPChallengePopup::SetCallBack(const std::string&, CallBack action) {
    callBack = std::move(action);
    auto panel = [this](std::size_t index) -> engine::RectTransform* {
        return index < holders.size() ? holders[index].get() : nullptr;
    };
    if (GameManager::StateLevelChallenge == 1) {
        if (engine::RectTransform* gift = panel(1)) gift->gameObject()->SetActive(true);
        if (VisualGiftLevelChallenge* chest = giftLevelChallenge.get()) chest->IdleFail();
    }
    // With an active pass but 0 points there is nothing to lose, so the key panel stays hidden.
    if (GameManager::IsActiveBattlePass && GameManager::CurrentPointBattlePass > 0) {
        if (engine::RectTransform* keys = panel(2)) keys->gameObject()->SetActive(true);
        SetText(txtKeyValue, std::to_string(GameManager::CurrentPointBattlePass));
    }
    // Comes last so that the layout is made with the panels already switched on or off; Close
    // later slides by the same listPosition.
    setPositionMove();
}

void UIRevivePVPChallengePopup::setPositionMove() { StakeStrip::LayOut(holderAll.get(), holders, listPosition); }

void UIRevivePVPChallengePopup::Close() {
    // While SlideNext reports a slide, the tap only moves the strip on, and the loss is neither
    // recorded nor reported.
    if (StakeStrip::SlideNext(holderAll.get(), listPosition)) return;
    if (GameManager::StateLevelChallenge == 1) DataManager::Instance()->SkipLevelChallenge();
    // The callback is moved out and the member emptied before Hide, so nothing can report through
    // this popup again. The ad's completion holds its own copy and does not need the popup to be
    // alive.
    CallBack report = std::exchange(callBack, nullptr);
    Hide();
    AdsHelperWrapper::ShowFull(kPlacementLose, [report] {
        if (report) report(false, 0);
    });
}

void UIRevivePVPChallengePopup::ReviveByAds() {
    // Read when the button is tapped, so the reward keeps this entry's value even if the counter
    // changes while the ad plays.
    const int seconds = ConfigManager::Instance()->GetReviveTimeByAds(DataManager::NumberOutTimeLevel);
    engine::Ref<UIRevivePVPChallengePopup> self(this);
    // The first function is the condition for the reward: popup alive, still showing and with a
    // callback. The second uses popup and callBack without testing them, so it depends on that
    // condition holding when it runs.
    ReviveOffers::AskAd([self] { return self && self->isShowing() && self->callBack; },
                        [self, seconds] {
                            UIRevivePVPChallengePopup* popup = self.get();
                            popup->callBack(true, seconds);
                            popup->Hide();
                            DataManager::NumberOutTimeLevel += 1;
                        });
}

void UIRevivePVPChallengePopup::ReviveByGold() {
    const int i = DataManager::NumberOutTimeLevel;
    ConfigManager* config = ConfigManager::Instance();
    const int seconds = config->GetReviveTimeByGold(i);
    engine::Ref<UIRevivePVPChallengePopup> self(this);
    // When PayGold returns false nothing is granted and the popup stays open. The function passed
    // in restarts the whole method, so price, seconds and counter are read afresh, but only if the
    // popup is still showing.
    if (!ReviveOffers::PayGold(uiManager.get(), config->GetReviveByGold(i), "UIRevivePVPChallengePopup", [self] {
            if (self && self->isShowing()) self->ReviveByGold();
        }))
        return;
    // Reached only once payment has gone through. The seconds were read with the old counter
    // value, so raising it affects the next offer and not this one.
    if (callBack) callBack(true, seconds);
    DataManager::NumberOutTimeLevel += 1;
    Hide();
}

// Follows the same path as ReviveByGold, with the ticket price and the ticket's own seconds.
void UIRevivePVPChallengePopup::ReviveByTicket() {
    const int i = DataManager::NumberOutTimeLevel;
    ConfigManager* config = ConfigManager::Instance();
    const int seconds = config->GetReviveTimeByTicket(i);
    engine::Ref<UIRevivePVPChallengePopup> self(this);
    if (!ReviveOffers::PayTicket(uiManager.get(), config->GetNumberItemReviveByTicket(i), "UIRevivePVPChallengePopup",
                                 [self] {
                                     if (self && self->isShowing()) self->ReviveByTicket();
                                 }))
        return;
    if (callBack) callBack(true, seconds);
    DataManager::NumberOutTimeLevel += 1;
    Hide();
}

// Receives the seconds from the pack slot wired up in Show. Zero or less is ignored and leaves the
// popup open; 30 would report true with 30 and hide it.
void UIRevivePVPChallengePopup::onBuyBonusTime(int seconds) {
    if (seconds <= 0) return;
    if (callBack) callBack(true, seconds);
    Hide();
}

engine::Prefab UIRevivePVPChallengePopup::Template() {
    return engine::Prefab{std::string(StaticTypeName()), [](engine::Transform* parent) {
        ui::Node root(parent, std::string(StaticTypeName()));
        root.Stretch().Image("bg_dim", {0.0f, 0.0f, 0.0f, kPvpReviveDimAlpha});
        auto* popup = root.go()->AddComponent<UIRevivePVPChallengePopup>();
        ui::Node body = ui::Node(root, "PopupRect").Rect({0.5f, 0.5f}, {kPvpRevivePanelWidth, 1100.0f}).Image("bg_popup");
        popup->popupRect = body.rect();
        popup->mainPopUp = body.rect();
        popup->titleText = ui::Node(body, "Title")
                               .Rect({0.5f, 1.0f}, {kPvpRevivePanelWidth, 140.0f}, {0.0f, -90.0f})
                               .Text("Out of time!", GameLook::kHeadingSize)
                               .text();
        popup->closeButton = ui::Node(body, "BtnClose")
                                 .Rect({1.0f, 1.0f}, {110.0f, 110.0f}, {-70.0f, -70.0f})
                                 .Image("btn_close")
                                 .Button()
                                 .button();
        ui::Node view = ui::Node(body, "HolderView").Rect({0.5f, 0.45f}, {kPvpRevivePanelWidth, 700.0f});
        // The strip hangs from the view's left edge with its pivot there too, so moving it
        // sideways brings another panel into view.
        ui::Node strip =
            ui::Node(view, "HolderAll").Anchors({0.0f, 0.0f}, {0.0f, 1.0f}).Pivot({0.0f, 0.5f}).Size({kPvpRevivePanelWidth, 0.0f});
        popup->holderAll = strip.rect();
        std::vector<ui::Node> panels;
        // The order is fixed by index: Show turns on 0, and SetCallBack uses 1 for the gift and 2
        // for the keys. All three start at the same place until setPositionMove lays them out.
        for (const char* name : {"HolderOffers", "HolderGiftLevelChallenge", "HolderKeys"}) {
            ui::Node panel =
                ui::Node(strip, name).Anchors({0.0f, 0.0f}, {0.0f, 1.0f}).Pivot({0.0f, 0.5f}).Size({kPvpRevivePanelWidth, 0.0f});
            popup->holders.emplace_back(panel.rect());
            panels.push_back(panel);
        }
        ui::Node(panels[0], "Info")
            .Rect({0.5f, 0.85f}, {kPvpRevivePanelWidth - 80.0f, 120.0f})
            .Text("Keep going and beat your opponent!", GameLook::kBodySize);
        ui::Node offers = ReviveOffers::OfferRow(panels[0], "Offers", kPvpReviveOfferSpacing);
        const glm::vec2 size{kPvpReviveButtonWidth, kPvpReviveButtonHeight};
        const int font = GameLook::kBodySize;
        // An ad has no price, hence the null where the gold and ticket buttons pass their price
        // text.
        popup->reviveAdsButton = ReviveOffers::OfferButton(offers, "BtnReviveAds", "btn_ads", "icon_ads", size, font,
                                                           nullptr, &popup->txtTimeAds)
                                     .button();
        popup->reviveGoldButton = ReviveOffers::OfferButton(offers, "BtnReviveGold", "btn_gold", "icon_gold", size,
                                                            font, &popup->goldText, &popup->txtTimeGold)
                                      .button();
        popup->reviveTicketButton = ReviveOffers::OfferButton(offers, "BtnReviveTicket", "btn_ticket", "icon_ticket",
                                                              size, font, &popup->txtTicket, &popup->txtTimeTicket)
                                        .button();
        ui::Node(panels[1], "GiftLabel").Rect({0.5f, 0.8f}, {800.0f, 120.0f}).Text("You will lose the gift!", font);
        popup->giftLevelChallenge = VisualGiftLevelChallenge::Build(panels[1].go()->transform(),
                                                                    {kPvpReviveGiftChestSize, kPvpReviveGiftChestSize}, {0.0f, -60.0f});
        ui::Node(panels[2], "KeyLabel").Rect({0.5f, 0.6f}, {800.0f, 120.0f}).Text("You will lose your keys", font);
        // The 0 is a placeholder until SetCallBack writes the current points.
        popup->txtKeyValue = ui::Node(panels[2], "KeyValue").Rect({0.5f, 0.4f}, {300.0f, 100.0f}).Text("0", 56).text();
        popup->packsInRevice = GameScene::BuildPacksInRevice(body, kPvpRevivePackSlotY);
        return root.go();
    }};
}
