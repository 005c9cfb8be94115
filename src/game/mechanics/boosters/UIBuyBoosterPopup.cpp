/*
 * Sells one booster at a time for gold, tickets or a watched ad, and tells whoever opened the
 * popup how it ended. SetItemInfo stores the booster and a result callback. A purchase passes 1 to
 * that callback, and closing without one passes 0. Report empties the callback before running it,
 * so each callback is answered at most once whichever way the popup closes. When the balance is
 * too low, a mini shop opens on top and its purchase handler decides whether this popup can close.
 * Ads and ticket shop purchases finish later, so they carry the number of the showing that began
 * them and are dropped if it has changed.
 */
#include "mechanics/boosters/UIBuyBoosterPopup.h"

#include <string>
#include <utility>

#include "ads/AdsHelperWrapper.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "core/ItemType.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "flow/menu_widgets/UIResourcesDisplay.h"
#include "shop/GoldMiniShop.h"
#include "flow/GameScene.h"
#include "shop/PacksInBuyBooster.h"
#include "ui/UIExtention.h"
#include "ui/TicketMiniShop.h"
#include "ui/UIManager.h"
#include "ui/ButtonLook.h"

void UIBuyBoosterPopup::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    engine::Ref<UIBuyBoosterPopup> self(this);
    // The helper borrows self only while Initialize runs; each listener keeps its own copy,
    // because it outlives this call. The Ref is resolved at every tap, so a tap that finds no
    // popup does nothing.
    const auto wire = [&self](const engine::Ref<engine::Button>& button, void (UIBuyBoosterPopup::*action)()) {
        if (engine::Button* b = button.get())
            b->onClick.AddListener([self, action] {
                if (UIBuyBoosterPopup* popup = self.get()) (popup->*action)();
            });
    };
    wire(adsBuyBtn, &UIBuyBoosterPopup::BuyByAds);
    wire(goldBuyBtn, &UIBuyBoosterPopup::BuyByGold);
    wire(closeBtn, &UIBuyBoosterPopup::Close);
}

void UIBuyBoosterPopup::Show(std::function<void()> onClose) {
    // Numbers this showing for results that arrive later. If an ad starts in showing 3 and the
    // popup is closed and reopened as showing 4, isShowing() is true again, but 3 differs from 4
    // and the old result is dropped.
    ++showing_;
    PopupUI::Show(std::move(onClose));
    if (engine::CanvasGroup* group = canvasGroup.get()) {
        // The fade runs from the current alpha, so it has to be reset here or a second showing
        // would start already opaque.
        group->alpha = 0.0f;
        engine::DOFade(group, 1.0f, kFadeSeconds).SetEase(engine::Ease::OutQuart).SetId(this);
    }
}

void UIBuyBoosterPopup::Hide() {
    // Answers 0 only if nothing has been reported yet. After a purchase the callback is already
    // empty and this does nothing, which is why purchases must call Report(1) before Hide.
    Report(0);
    PopupUI::Hide();
}

void UIBuyBoosterPopup::Report(int number) {
    // The callback is taken out of the member before it runs, so it may call Hide or SetItemInfo
    // itself without being run twice or having a newly set callback wiped. The explicit nullptr is
    // needed because a moved-from std::function has no guaranteed state.
    std::function<void(int)> report = std::move(callBack);
    callBack = nullptr;
    if (report) report(number);
}

int UIBuyBoosterPopup::GoldPrice() const {
    const ConfigManager* config = ConfigManager::Instance();
    // The price is 0 when there is no config or no booster set.
    return config && item ? config->GetNumberItemBuyBoosterLevelByGold(static_cast<int>(item->boosterType)) : 0;
}

void UIBuyBoosterPopup::SetItemInfo(std::shared_ptr<const Vornic::ItemBoosterSO> booster,
                                    std::function<void(int)> onResult) {
    // Both members are replaced even for a null booster: the widgets then keep their old content
    // and the buy methods return at once, but closing still reports 0 to the new callback.
    item = std::move(booster);
    callBack = std::move(onResult);
    if (!item) return;
    if (engine::Text* text = titleText.get()) UIExtention::SetValue(text, item->Name);
    if (engine::Text* text = decsText.get()) UIExtention::SetText(text, item->decs);
    if (engine::Text* text = numberGold.get()) UIExtention::SetValue(text, std::to_string(GoldPrice()));
    if (engine::Image* icon = iconImages.get()) icon->set_sprite(item->icon);
    if (PacksInBuyBooster* slot = packsInBuyBooster.get()) slot->Show(item->boosterType);
    if (engine::Button* ads = adsBuyBtn.get()) {
        const ConfigManager* config = ConfigManager::Instance();
        // Looked up with find, so merely showing the popup adds no entry to the shared map; a
        // booster without an entry counts as 0. The ad button is shown only while the config gives
        // more than 0 for that count.
        const auto bought = DataManager::CountBuyBooster.find(item->boosterType);
        const int count = bought == DataManager::CountBuyBooster.end() ? 0 : bought->second;
        ads->gameObject()->SetActive(config && config->GetNumberItemBuyBoosterLevelByAds(count) > 0);
    }
}

void UIBuyBoosterPopup::BuyByGold() {
    if (!item) return;
    DataManager* data = DataManager::Instance();
    if (!data) return;
    const int price = GoldPrice();
    // Having exactly the price is enough: at a price of 100, a player with 100 pays and is left
    // with 0, while one with 99 is sent to the mini shop.
    if (DataManager::Gold() < price) {
        OpenGoldMiniShop();
        return;
    }
    // Copied because the callback run by Report may set another item before AddBooster needs the
    // type.
    const EBoosterType type = item->boosterType;
    data->AddGold(-price, "buy_booster", 0.0f, true);
    // The callback runs after the gold is taken but before AddBooster, so it must not expect the
    // new booster in the player's data yet.
    Report(1);
    Hide();
    data->AddBooster(LogEvent::ReasonItem::exchange, "popup_ingame", type, 1);
}

// Needs item to be set, since the log line reads its name. If the shop can't be shown, this popup
// simply stays open.
void UIBuyBoosterPopup::OpenGoldMiniShop() {
    UIManager* manager = uiManager ? uiManager.get() : UIManager::Instance();
    GoldMiniShop* shop = manager ? manager->ShowPopup<GoldMiniShop>() : nullptr;
    if (!shop) {
        engine::Log::Info("UIBuyBoosterPopup: too little gold for " + item->Name + ", and the gold mini shop is not loaded");
        return;
    }
    // Once a purchase in the shop brings enough gold, both popups make way
    // for the game.
    engine::Ref<UIBuyBoosterPopup> self(this);
    engine::Ref<GoldMiniShop> miniShop(shop);
    // The price is read again at each purchase, and while the gold is still short both popups stay
    // open. No gold is spent here: closing through Hide reports 0 to a callback that is still
    // waiting.
    shop->SetActionBuyDone([self, miniShop](const std::vector<DataResource>&) {
        UIBuyBoosterPopup* popup = self.get();
        if (!popup || !popup->item) return;
        if (DataManager::Gold() < popup->GoldPrice()) return;
        if (miniShop) miniShop->Hide();
        popup->Hide();
    });
}

void UIBuyBoosterPopup::BuyByAds() {
    if (!item) return;
    // The type and the showing number are fixed now, because item may have been replaced by the
    // time the ad ends.
    const EBoosterType type = item->boosterType;
    const int showing = showing_;
    engine::Ref<UIBuyBoosterPopup> self(this);
    AdsHelperWrapper::ShowGift(
        std::string(kAdPlacement) + std::string(engine::EnumName(type)),
        [self, showing, type](zentrik::sdk::AD_State state) {
            UIBuyBoosterPopup* popup = self.get();
            // A result that arrives after its popup closed changes nothing.
            if (!popup || !popup->isShowing() || popup->showing_ != showing) return;
            // Any other ad result leaves the popup open with its callback still waiting.
            if (state != zentrik::sdk::AD_State::AD_REWARD_OK) return;
            popup->Report(1);
            // Indexing creates the entry at 0 on first use, so the first ad purchase makes it 1.
            // The next SetItemInfo uses the new count to decide on the ad button, and TicketPrice
            // reads the same count.
            DataManager::CountBuyBooster[type] += 1;
            popup->Hide();
        },
        true, 0);
}

int UIBuyBoosterPopup::TicketPrice() const {
    const ConfigManager* config = ConfigManager::Instance();
    if (!config || !item) return 0;
    const auto bought = DataManager::CountBuyBooster.find(item->boosterType);
    return config->GetNumberItemBuyBoosterLevelByTicket(bought == DataManager::CountBuyBooster.end() ? 0 : bought->second);
}

void UIBuyBoosterPopup::BuyByTicket() {
    // Once a purchase has closed the popup, another call must not pay again.
    if (!item || !isShowing()) return;
    const int price = TicketPrice();
    if (DataManager::Ticket() < price) {
        OpenTicketMiniShop();
        return;
    }
    PayTickets(price);
}

// Shared by BuyByTicket and the ticket shop's handler. It doesn't compare the balance itself, so
// callers must first check that the tickets cover the price. The steps keep the same order as in
// BuyByGold.
void UIBuyBoosterPopup::PayTickets(int price) {
    DataManager* data = DataManager::Instance();
    if (!data || !item) return;
    const EBoosterType type = item->boosterType;
    data->AddTicket(-price, "buy_booster", 0.0f, true);
    Report(1);
    Hide();
    data->AddBooster(LogEvent::ReasonItem::exchange, "popup_ingame", type, 1);
}

void UIBuyBoosterPopup::OpenTicketMiniShop() {
    UIManager* manager = uiManager ? uiManager.get() : UIManager::Instance();
    TicketMiniShop* shop = manager ? manager->ShowPopup<TicketMiniShop>() : nullptr;
    if (!shop) {
        engine::Log::Info("UIBuyBoosterPopup: too few tickets for " + item->Name + ", and the ticket mini shop is not loaded");
        return;
    }
    engine::Ref<UIBuyBoosterPopup> self(this);
    engine::Ref<TicketMiniShop> miniShop(shop);
    const int showing = showing_;
    shop->SetActionBuyDone([self, miniShop, showing](const std::vector<DataResource>&) {
        UIBuyBoosterPopup* popup = self.get();
        // A purchase after this popup closed buys no booster.
        if (!popup || !popup->item || !popup->isShowing() || popup->showing_ != showing) return;
        DataManager* data = DataManager::Instance();
        // Counts every booster of this type the player holds, not just one bought in the shop;
        // without a DataManager it is 0.
        const int owned = data ? data->GetItemData(ItemType::Booster, static_cast<int>(popup->item->boosterType)).quantity : 0;
        const int price = popup->TicketPrice();
        const bool covered = DataManager::Ticket() >= price;
        // With a price of 5 and 3 tickets, both popups stay open if no booster is owned and close
        // without payment if one is. With 5 tickets the purchase goes through in either case.
        if (owned <= 0 && !covered) return;
        if (miniShop) miniShop->Hide();
        // The tickets pay only when they cover the price; a booster bought
        // in the shop itself leaves the game with what it has.
        if (covered)
            popup->PayTickets(price);
        else
            popup->Hide();
    });
}

void UIBuyBoosterPopup::Close() {
    Report(0);
    Hide();
}

// --- the template ----------------------------------------------------------------------------

namespace {

namespace ui = engine::ui;

constexpr float kBuyPanelWidth = 860.0f;
constexpr float kBuyPanelHeight = 900.0f;
constexpr float kBuyButtonWidth = 340.0f;
constexpr float kBuyButtonHeight = 140.0f;
// The offer slot hangs under the body.
constexpr float kPackSlotY = -170.0f;
// Only the height is fixed: the strip is anchored from the left to the right edge with a size of 0
// across, so it is as wide as the root.
constexpr float kBalancesHeight = 160.0f;

} // namespace

// Returns a recipe; the objects are built when the prefab runs the lambda with a parent. The
// title, description and gold price start empty because SetItemInfo fills them for each booster.
engine::Prefab UIBuyBoosterPopup::Template() {
    return engine::Prefab{std::string(StaticTypeName()), [](engine::Transform* parent) {
                              ui::Node root(parent, std::string(StaticTypeName()));
                              root.Stretch().Image("bg_dim", {0.0f, 0.0f, 0.0f, 0.6f}).Group();
                              // The component sits on the root beside the CanvasGroup made by
                              // Group(), so the fade in Show covers the dimmed background, the
                              // panel and the balances together.
                              auto* popup = root.go()->AddComponent<UIBuyBoosterPopup>();
                              popup->canvasGroup = root.Get<engine::CanvasGroup>();
                              ui::Node body = ui::Node(root, "PopupRect")
                                                  .Rect({0.5f, 0.5f}, {kBuyPanelWidth, kBuyPanelHeight})
                                                  .Image("bg_popup");
                              popup->mainPopUp = body.rect();
                              popup->titleText = ui::Node(body, "TxtTitle")
                                                     .Rect({0.5f, 1.0f}, {kBuyPanelWidth, 140.0f}, {0.0f, -90.0f})
                                                     .Text("", 64)
                                                     .text();
                              popup->closeBtn = ui::Node(body, "BtnClose")
                                                    .Rect({1.0f, 1.0f}, {110.0f, 110.0f}, {-70.0f, -70.0f})
                                                    .Image("btn_close")
                                                    .Button()
                                                    .button();
                              popup->iconImages = ui::Node(body, "Icon")
                                                      .Rect({0.5f, 0.5f}, {220.0f, 220.0f}, {0.0f, 120.0f})
                                                      .Image("icon_booster")
                                                      .image();
                              popup->decsText = ui::Node(body, "TxtDesc")
                                                    .Rect({0.5f, 0.5f}, {kBuyPanelWidth - 80.0f, 120.0f}, {0.0f, -60.0f})
                                                    .Text("", 36)
                                                    .text();
                              // The gold and ad buttons sit 0.6 × 340 = 204 to either side of the
                              // middle. Their centres are 408 apart, which leaves a gap of 68
                              // between them.
                              ui::Node gold = ui::Node(body, "BtnBuyGold")
                                                  .Rect({0.5f, 0.0f}, {kBuyButtonWidth, kBuyButtonHeight},
                                                        {-kBuyButtonWidth * 0.6f, 130.0f})
                                                  .Image("btn_gold")
                                                  .Button();
                              popup->goldBuyBtn = gold.button();
                              popup->numberGold = ui::Node(gold, "TxtGold").Stretch().Text("", 48).text();
                              ButtonLook::IconBeside(gold, "icon_gold", popup->numberGold.get());
                              ui::Node ads = ui::Node(body, "BtnBuyAds")
                                                 .Rect({0.5f, 0.0f}, {kBuyButtonWidth, kBuyButtonHeight},
                                                       {kBuyButtonWidth * 0.6f, 130.0f})
                                                 .Image("btn_ads")
                                                 .Button();
                              popup->adsBuyBtn = ads.button();
                              ButtonLook::IconBeside(ads, "icon_ads", ui::Node(ads, "TxtAds").Stretch().Text("Free", 48).text());
                              popup->packsInBuyBooster = GameScene::BuildPacksInBuyBooster(body, kPackSlotY);
                              // The balances over the popup, each leading to its mini shop.
                              ui::Node balances = ui::Node(root, "Balances")
                                                      .Anchors({0.0f, 1.0f}, {1.0f, 1.0f})
                                                      .Pivot({0.5f, 1.0f})
                                                      .Size({0.0f, kBalancesHeight});
                              UIResourcesDisplay::Build(balances, true);
                              return root.go();
                          }};
}

void UIBuyBoosterPopup::RegisterTemplate() {
    // Registers only if the name is still free, so repeated calls are harmless and a template
    // already registered under it is kept.
    if (!engine::Prefabs::Find(std::string(StaticTypeName()))) engine::Prefabs::Register(Template());
}
