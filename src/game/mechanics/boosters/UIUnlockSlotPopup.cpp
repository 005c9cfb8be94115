/*
 * Sells the unlocking of a hole for a rewarded ad, gold or tickets and tells the opener through a
 * callback. Show fills in the theme pictures and the prices for the current
 * DataManager::UnLockSlot, and each Unlock method checks its own condition, takes the payment,
 * raises UnLockSlot, reports through Unlocked and hides the popup. UnLockSlot is shared static
 * state that selects the price, so each unlock moves the next one on to the following price entry.
 * Hide drops the callback, so it has to be set anew for each showing.
 */
#include "mechanics/boosters/UIUnlockSlotPopup.h"

#include <string>
#include <utility>

#include "ads/AdsHelperWrapper.h"
#include "board/building/DB_ThemeLevelSO.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/text/Format.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/UiBuilder.h"
#include "flow/GameManager.h"
#include "shop/GoldMiniShop.h"
#include "ui/TicketMiniShop.h"
#include "ui/UIExtention.h"
#include "ui/UIManager.h"
#include "ui/ButtonLook.h"

void UIUnlockSlotPopup::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    engine::Ref<UIUnlockSlotPopup> self(this);
    // Ties one button to one member function and skips a button that is not there. The listener
    // copies self and action because it outlives this call; the helper itself may hold self by
    // reference, as it is used only inside Initialize.
    const auto wire = [&self](const engine::Ref<engine::Button>& button, void (UIUnlockSlotPopup::*action)()) {
        if (engine::Button* b = button.get())
            b->onClick.AddListener([self, action] {
                if (UIUnlockSlotPopup* popup = self.get()) (popup->*action)();
            });
    };
    // Hide is virtual, and a call through a member pointer still reaches the override, so the
    // close button also drops the callback.
    wire(closeButton, &UIUnlockSlotPopup::Hide);
    wire(unlockAdsButton, &UIUnlockSlotPopup::UnlockByAds);
    wire(unlockGoldButton, &UIUnlockSlotPopup::UnlockByGold);
}

void UIUnlockSlotPopup::Show(std::function<void()> onClose) {
    // Gives this showing its own number, which UnlockByAds remembers and compares when the ad
    // result comes in.
    ++showing_;
    PopupUI::Show(std::move(onClose));
    // Inside the class this name means the member pointer, not the type. Without a table or a
    // theme for the current difficulty, the pictures stay as they are.
    if (DB_ThemeLevelSO)
        if (const Vornic::DB_ThemeLevel* theme = DB_ThemeLevelSO->GetThemeLevel(GameManager::CurrentDifficultLevel)) {
            if (engine::Image* image = imgBG.get()) image->set_sprite(theme->background);
            if (engine::Image* image = imgBG2.get()) image->set_sprite(theme->background2);
            if (engine::Image* image = imgTitle.get()) image->set_sprite(theme->title);
        }
    if (engine::RectTransform* panel = holder.get()) {
        // Stops a slide still running from an earlier showing, so that two tweens don't pull the
        // panel's position at once.
        engine::DOTween::Kill(panel);
        // Starts one screen height off its resting place and keeps x. On a screen 1920 high the
        // panel goes from y = 1920 to 0 in kSlideSeconds.
        panel->set_anchoredPosition({panel->anchoredPosition().x, static_cast<float>(engine::Screen::height())});
        engine::DOAnchorPosY(panel, 0.0f, kSlideSeconds).SetEase(engine::Ease::OutQuart).SetId(this);
    }
    const ConfigManager* config = ConfigManager::Instance();
    // The popup is already showing and sliding in at this point; without the config just the
    // prices and the ad count keep their old text.
    if (!config) return;
    const int cap = config->GetCountAdsRewardUnLockSlot();
    // Shows the ads left, not the ads watched: with a cap of 5 and 2 already used the text reads
    // "3/5".
    if (engine::Text* text = textNumberAds.get())
        UIExtention::SetValue(text, engine::Format("{0}/{1}", engine::FormatArg(cap - DataManager::CountAdsRewardUnLockSlot()),
                                                   engine::FormatArg(cap)));
    const int slot = DataManager::UnLockSlot;
    // Any value but 0 offers the ad for this slot. The choice depends on the slot's setting alone;
    // the count of ads used is checked in UnlockByAds.
    const bool byAds = config->GetUnLockSlotByAds(slot) != 0;
    if (byAds)
        if (engine::Text* text = textAds.get()) UIExtention::SetValue(text, "Free");
    if (engine::Button* ads = unlockAdsButton.get()) ads->gameObject()->SetActive(byAds);
    if (engine::Text* text = textTicket.get())
        UIExtention::SetValue(text, engine::Format("x{0}", engine::FormatArg(config->GetUnLockSlotByTicket(slot))));
    if (engine::Text* text = txtGold.get())
        UIExtention::SetValue(text, engine::Format("{0}", engine::FormatArg(config->GetUnLockSlotByGold(slot))));
}

void UIUnlockSlotPopup::Hide() {
    // Cleared before the base closes the popup, so nothing that runs during the closing can still
    // report an unlock. The Unlock methods must therefore call Unlocked before Hide.
    callBack = nullptr;
    PopupUI::Hide();
}

// Show leaves the callback alone, so it may be set before or after showing, but not before a Hide,
// which would drop it.
void UIUnlockSlotPopup::SetCallBack(std::function<void(bool)> action) { callBack = std::move(action); }

void UIUnlockSlotPopup::Unlocked() {
    // The callback is moved into a local and the member is emptied before the call. A callback
    // that hides this popup or sets a new one then cannot destroy the function while it runs, and
    // a second call of Unlocked finds nothing to report.
    if (std::function<void(bool)> report = std::move(callBack)) {
        callBack = nullptr;
        report(true);
    }
}

void UIUnlockSlotPopup::UnlockByAds() {
    const ConfigManager* config = ConfigManager::Instance();
    // With a cap of 5, the counts 0 to 4 let an ad start and 5 returns without showing one.
    if (!config || DataManager::CountAdsRewardUnLockSlot() >= config->GetCountAdsRewardUnLockSlot()) return;
    // The number is copied now, because showing_ may have moved on when the result arrives. An ad
    // started in showing 3 is ignored if the popup was closed and reopened as showing 4.
    const int showing = showing_;
    engine::Ref<UIUnlockSlotPopup> self(this);
    AdsHelperWrapper::ShowGift(
        kAdPlacement,
        [self, showing](zentrik::sdk::AD_State state) {
            UIUnlockSlotPopup* popup = self.get();
            // A result that arrives after its popup closed changes nothing.
            if (!popup || !popup->isShowing() || popup->showing_ != showing) return;
            // Any result other than an earned reward leaves the popup open with its callback in
            // place, so the player can try again or pay another way.
            if (state != zentrik::sdk::AD_State::AD_REWARD_OK) return;
            // Counted only once the reward is earned, so an ad that was broken off does not use up
            // one of the allowed number.
            DataManager::CountAdsRewardUnLockSlot(DataManager::CountAdsRewardUnLockSlot() + 1);
            popup->Unlocked();
            DataManager::UnLockSlot += 1;
            popup->Hide();
        },
        false, 0);
}

void UIUnlockSlotPopup::UnlockByGold() {
    const ConfigManager* config = ConfigManager::Instance();
    DataManager* data = DataManager::Instance();
    if (!config || !data) return;
    // Read before UnLockSlot is raised: at slot 2 the player pays the price of entry 2 and leaves
    // the counter at 3.
    const int price = config->GetUnLockSlotByGold(DataManager::UnLockSlot);
    // A balance equal to the price is enough: 100 gold at a price of 100 buys the hole and leaves
    // 0.
    if (DataManager::Gold() < price) {
        UIManager* manager = uiManager ? uiManager.get() : UIManager::Instance();
        // The mini shop opens while this popup keeps its callback, so the player can top up and
        // tap again. If there is no manager or the shop cannot be shown, a log line is all that
        // happens.
        if (!manager || !manager->ShowPopup<GoldMiniShop>())
            engine::Log::Info("UIUnlockSlotPopup: too little gold, and the gold mini shop is not loaded");
        return;
    }
    data->AddGold(-price, kReason, 0.0f, true);
    DataManager::UnLockSlot += 1;
    Unlocked();
    Hide();
}

// Follows the steps of UnlockByGold with the ticket balance and the slot's ticket price. Too few
// tickets open the ticket mini shop and leave the hole locked, with the popup still open.
void UIUnlockSlotPopup::UnlockByTicket() {
    const ConfigManager* config = ConfigManager::Instance();
    DataManager* data = DataManager::Instance();
    if (!config || !data) return;
    const int price = config->GetUnLockSlotByTicket(DataManager::UnLockSlot);
    if (DataManager::Ticket() < price) {
        UIManager* manager = uiManager ? uiManager.get() : UIManager::Instance();
        if (!manager || !manager->ShowPopup<TicketMiniShop>())
            engine::Log::Info("UIUnlockSlotPopup: too few tickets, and the ticket mini shop is not loaded");
        return;
    }
    data->AddTicket(-price, kReason, 0.0f, true);
    DataManager::UnLockSlot += 1;
    Unlocked();
    Hide();
}

// --- the template ----------------------------------------------------------------------------

namespace {

namespace ui = engine::ui;

constexpr float kSlotPanelWidth = 860.0f;
constexpr float kSlotPanelHeight = 820.0f;
constexpr float kSlotButtonWidth = 300.0f;
constexpr float kSlotButtonHeight = 140.0f;

// Makes one of the row's equally sized buttons at the bottom of the panel; x is the offset from
// the middle, and the caller adds the label and icon.
ui::Node SlotUnlockButton(ui::Node& body, const char* name, const char* sprite, float x) {
    return ui::Node(body, name)
        .Rect({0.5f, 0.0f}, {kSlotButtonWidth, kSlotButtonHeight}, {x, 130.0f})
        .Image(sprite)
        .Button();
}

} // namespace

engine::Prefab UIUnlockSlotPopup::Template() {
    return engine::Prefab{std::string(StaticTypeName()), [](engine::Transform* parent) {
        ui::Node root(parent, std::string(StaticTypeName()));
        root.Stretch().Image("bg_dim", {0.0f, 0.0f, 0.0f, 0.6f});
        auto* popup = root.go()->AddComponent<UIUnlockSlotPopup>();
        // Gives Show its table of themes; the field is null by default, and Show then skips the
        // pictures.
        popup->DB_ThemeLevelSO = &Vornic::DB_ThemeLevelSO::Shared();
        ui::Node body = ui::Node(root, "Holder").Rect({0.5f, 0.5f}, {kSlotPanelWidth, kSlotPanelHeight}).Image("bg_popup");
        popup->holder = body.rect();
        popup->mainPopUp = body.rect();
        // The panel's own image is the first background, so a theme's background replaces
        // "bg_popup" on the panel itself.
        popup->imgBG = body.image();
        popup->imgBG2 = ui::Node(body, "ImgBG2").Stretch().Image("bg_popup_theme", {1.0f, 1.0f, 1.0f, 0.2f}).image();
        popup->imgTitle = ui::Node(body, "ImgTitle").Rect({0.5f, 1.0f}, {600.0f, 120.0f}, {0.0f, -90.0f}).Image("title_theme").image();
        ui::Node(body, "TxtTitle").Rect({0.5f, 1.0f}, {kSlotPanelWidth, 140.0f}, {0.0f, -90.0f}).Text("Unlock hole", 64);
        ui::Node(body, "TxtDesc")
            .Rect({0.5f, 0.5f}, {kSlotPanelWidth - 80.0f, 160.0f}, {0.0f, 60.0f})
            .Text("Open this hole for a knot", 40);
        popup->closeButton = ui::Node(body, "BtnClose")
                                 .Rect({1.0f, 1.0f}, {110.0f, 110.0f}, {-70.0f, -70.0f})
                                 .Image("btn_close")
                                 .Button()
                                 .button();
        // The side buttons stand 300 * 1.1 = 330 from the middle one, which leaves a gap of 30
        // between neighbours of width 300.
        ui::Node ads = SlotUnlockButton(body, "BtnUnlockAds", "btn_ads", -kSlotButtonWidth * 1.1f);
        popup->unlockAdsButton = ads.button();
        popup->textAds = ui::Node(ads, "TxtAds").Stretch().Text("Free", 48).text();
        ButtonLook::IconBeside(ads, "icon_ads", popup->textAds.get());
        // The price and count labels start empty, since Show writes them from the config each
        // time.
        popup->textNumberAds = ui::Node(ads, "TxtNumberAds")
                                   .Rect({0.5f, 0.0f}, {kSlotButtonWidth, 60.0f}, {0.0f, -40.0f})
                                   .Text("", 32)
                                   .text();
        ui::Node ticket = SlotUnlockButton(body, "BtnUnlockTicket", "btn_ticket", 0.0f);
        popup->unlockTicketButton = ticket.button();
        popup->textTicket = ui::Node(ticket, "TxtTicket").Stretch().Text("", 48).text();
        ButtonLook::IconBeside(ticket, "icon_ticket", popup->textTicket.get());
        ui::Node gold = SlotUnlockButton(body, "BtnUnlockGold", "btn_gold", kSlotButtonWidth * 1.1f);
        popup->unlockGoldButton = gold.button();
        popup->txtGold = ui::Node(gold, "TxtGold").Stretch().Text("", 48).text();
        ButtonLook::IconBeside(gold, "icon_gold", popup->txtGold.get());
        return root.go();
    }};
}

void UIUnlockSlotPopup::RegisterTemplate() {
    // A prefab already found under this type name is kept, so the call can be repeated.
    if (!engine::Prefabs::Find(std::string(StaticTypeName()))) engine::Prefabs::Register(Template());
}
