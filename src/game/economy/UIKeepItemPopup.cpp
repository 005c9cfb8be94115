/*
 * Offers one skin and, once it is paid for, equips and grants it. SetUp stores the item and
 * dresses the popup for it; the claim button goes through a rewarded ad and the buy button through
 * the gold balance, and both meet in KeepAndHide. Continue only hides. Show and Hide also switch
 * the native ads off and on, so the popup has to be closed through Hide for them to return.
 * Template builds the object tree and fills the references the other methods use.
 */
#include "economy/UIKeepItemPopup.h"

#include <utility>

#include "ads/AD_State.h"
#include "ads/AdsHelperWrapper.h"
#include "ads/UINativeAds.h"
#include "core/DataManager.h"
#include "engine/core/Find.h"
#include "economy/CollectionPanel.h"
#include "engine/core/Log.h"
#include "engine/ui/UiBuilder.h"
#include "shop/GoldMiniShop.h"
#include "ui/UIExtention.h"
#include "ui/UIManager.h"
#include "ui/ButtonLook.h"

void UIKeepItemPopup::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    engine::Ref<UIKeepItemPopup> self(this);
    // An unset button is skipped, and the click looks the popup up through the Ref, so it does
    // nothing once that comes back null.
    auto hook = [self](engine::Button* button, void (UIKeepItemPopup::*action)()) {
        if (!button) return;
        button->onClick.AddListener([self, action] {
            if (UIKeepItemPopup* popup = self.get()) (popup->*action)();
        });
    };
    hook(continueButton.get(), &UIKeepItemPopup::OnContinue);
    hook(claimButton.get(), &UIKeepItemPopup::OnClaim);
    hook(buyButton.get(), &UIKeepItemPopup::OnBuy);
}

void UIKeepItemPopup::Show(std::function<void()> onClose) {
    PopupUI::Show(std::move(onClose));
    UINativeAds::ActiveNativeAds(false);
}

void UIKeepItemPopup::Hide() {
    PopupUI::Hide();
    UINativeAds::ActiveNativeAds(true);
}

void UIKeepItemPopup::SetUp(const std::shared_ptr<Vornic::ItemObjectSO>& item) {
    // A null item is stored too, so OnClaim and OnBuy return early instead of selling the skin
    // offered before.
    itemObject = item;
    if (!item) {
        engine::Log::Warning("UIKeepItemPopup: no skin to offer");
        return;
    }
    if (engine::Image* icon = iconImg.get()) {
        DataManager* data = engine::FindObjectOfType<DataManager>();
        engine::Sprite sprite;
        if (data)
            sprite = DataManager::LoadedSprite(item->itemType == ItemType::Pin ? data->handlesSpritePin
                                                                              : data->handlesSpriteRope,
                                               item->ID);
        // The loaded sprite is preferred; without a DataManager, or when the lookup gives an empty
        // sprite, the item's own icon is shown.
        icon->set_sprite(sprite.IsEmpty() ? item->icon : sprite);
    }
    const bool gold = item->payment.type == PaymentType::GOLD;
    // Only a gold skin can be bought, so for other payment types the buy button is hidden and the
    // price is left unset, while the claim button is not touched.
    if (engine::Button* buy = buyButton.get()) buy->gameObject()->SetActive(gold);
    if (gold) ColourPrice();
    if (engine::GameObject* frame = frameObj.get()) frame->SetActive(item->itemType == ItemType::BackGround);
}

void UIKeepItemPopup::ColourPrice() {
    engine::Text* price = priceText.get();
    if (!price || !itemObject) return;
    UIExtention::SetValue(price, itemObject->payment.price);
    // Uses the same comparison as OnBuy: a price of 300 shows as short at 299 gold and as
    // affordable at 300.
    price->set_color(DataManager::Gold() < itemObject->payment.price ? CollectionPanel::kShortOfGold
                                                                     : CollectionPanel::kAffordable);
}

void UIKeepItemPopup::OnClaim() {
    if (!itemObject) return;
    engine::Ref<UIKeepItemPopup> self(this);
    AdsHelperWrapper::ShowGift(
        kClaimItem,
        [self](zentrik::sdk::AD_State state) {
            // An ad that gives no reward leaves the popup open, so the player can try again or
            // choose another button.
            if (state != zentrik::sdk::AD_State::AD_REWARD_OK) return;
            if (UIKeepItemPopup* popup = self.get()) popup->KeepAndHide();
        },
        false);
}

void UIKeepItemPopup::OnBuy() {
    if (!itemObject) return;
    DataManager* data = engine::FindObjectOfType<DataManager>();
    // The gold is taken before the skin is kept. A balance equal to the price is enough, and a
    // shorter one goes on to the shop below with nothing charged.
    if (data && DataManager::Gold() >= itemObject->payment.price) {
        data->AddGold(-itemObject->payment.price, CollectionPanel::kBuyItem);
        KeepAndHide();
        return;
    }
    UIManager* manager = UIManager::Instance();
    engine::Ref<UIKeepItemPopup> self(this);
    // The action given to the shop only redraws the price against the new balance. It does not
    // buy, so the player has to tap the buy button again.
    GoldMiniShop* shop = manager ? manager->ShowPopup<GoldMiniShop>([self] {
        if (UIKeepItemPopup* popup = self.get()) popup->ColourPrice();
    })
                                 : nullptr;
    if (!shop) engine::Log::Info("UIKeepItemPopup: not enough gold, and the gold mini shop is not loaded");
}

void UIKeepItemPopup::OnContinue() { Hide(); }

// Needs itemObject to be set, as it is read here without a check. A missing DataManager skips the
// equipping, but the skin is still granted.
void UIKeepItemPopup::KeepAndHide() {
    if (DataManager* data = engine::FindObjectOfType<DataManager>())
        data->SET_ID_ITEM_USING(itemObject->itemType, itemObject->ID);
    CollectionPanel::GiveSkin(*itemObject);
    Hide();
}

// --- the popup's template ----------------------------------------------------

namespace keep_item_popup_layout {

namespace ui = engine::ui;

// Layout of the template (canvas units of the 1080 x 1920 reference screen).
constexpr float kPanelWidth = 860.0f;
constexpr float kPanelHeight = 900.0f;
constexpr float kPictureSize = 360.0f;
constexpr float kButtonWidth = 340.0f;
constexpr float kButtonHeight = 130.0f;
constexpr int kFont = 50;
constexpr float kDimAlpha = 0.7f;

} // namespace keep_item_popup_layout

engine::Prefab UIKeepItemPopup::Template() {
    using namespace keep_item_popup_layout;
    // Nothing is built here: the prefab carries a name and a function that makes the tree under
    // the parent it is given.
    return engine::Prefab{
        std::string(StaticTypeName()), [](engine::Transform* parent) {
            ui::Node root(parent, std::string(StaticTypeName()));
            root.Stretch().Image("bg_dim", {0.0f, 0.0f, 0.0f, kDimAlpha});
            auto* popup = root.go()->AddComponent<UIKeepItemPopup>();
            popup->isCache = true;
            ui::Node body = ui::Node(root, "PopupRect").Rect({0.5f, 0.5f}, {kPanelWidth, kPanelHeight}).Image("bg_popup");
            popup->mainPopUp = body.rect();
            ui::Node(body, "Title").Rect({0.5f, 1.0f}, {kPanelWidth, 120.0f}, {0.0f, -90.0f}).Text("KEEP IT?", kFont);
            // The frame shares the icon's anchor and offset and is 400 units wide against 360,
            // which leaves a 20-unit border on each side. It starts inactive, and SetUp turns it
            // on for backgrounds.
            popup->frameObj = ui::Node(body, "Frame")
                                  .Rect({0.5f, 0.5f}, {kPictureSize + 40.0f, kPictureSize + 40.0f}, {0.0f, 60.0f})
                                  .Image("frame_white")
                                  .Active(false)
                                  .go();
            popup->iconImg = ui::Node(body, "Icon").Rect({0.5f, 0.5f}, {kPictureSize, kPictureSize}, {0.0f, 60.0f}).Image().image();
            // Half a button plus 20: 340 / 2 + 20 = 190. Claim sits at -190 and buy at 190, which
            // leaves 40 units between them.
            const float x = kButtonWidth / 2.0f + 20.0f;
            ui::Node claim = ui::Node(body, "BtnClaim").Rect({0.5f, 0.0f}, {kButtonWidth, kButtonHeight}, {-x, 230.0f}).Image("btn_green").Button();
            ButtonLook::IconBeside(claim, "icon_ads", ui::Node(claim, "Txt").Stretch().Text("AD", kFont).text());
            popup->claimButton = claim.button();
            ui::Node buy = ui::Node(body, "BtnBuy").Rect({0.5f, 0.0f}, {kButtonWidth, kButtonHeight}, {x, 230.0f}).Image("btn_gold").Button();
            // ColourPrice writes the number and its colour into this label, so the reference has
            // to be kept.
            popup->priceText = ui::Node(buy, "TxtPrice").Stretch().Text("", kFont).text();
            ButtonLook::IconBeside(buy, "icon_gold", popup->priceText.get());
            popup->buyButton = buy.button();
            ui::Node next = ui::Node(body, "BtnContinue").Rect({0.5f, 0.0f}, {kButtonWidth, 100.0f}, {0.0f, 90.0f}).Image("btn_blue").Button();
            ButtonLook::IconBeside(next, "icon_close", ui::Node(next, "Txt").Stretch().Text("NO, THANKS", 40).text());
            popup->continueButton = next.button();
            return root.go();
        }};
}
