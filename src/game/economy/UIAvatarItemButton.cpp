/*
 * Takes one avatar cell from its price to its choice. Initialize stores the popup and the avatar
 * and hooks up the buttons, Refresh works out isUnlock, and Select and Buy both act on that flag,
 * so a cell needs a Refresh whenever ownership changes. Payment is taken here, in gold or in ads
 * counted per avatar in PlayerPrefs, while the grant and the choice are passed on to the profile
 * popup.
 */
#include "economy/UIAvatarItemButton.h"

#include <utility>

#include "ads/AD_State.h"
#include "ads/AdsHelperWrapper.h"
#include "core/DataManager.h"
#include "economy/CollectionPanel.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "online/UIProfilePopup.h"
#include "shop/GoldMiniShop.h"
#include "ui/UIManager.h"
#include "engine/core/Find.h"
#include "ui/UIExtention.h"

int UIAvatarItemButton::AdsCount(int avatarId) {
    return engine::PlayerPrefs::GetInt(kPrefixAdsCount + std::to_string(avatarId), 0);
}

void UIAvatarItemButton::Initialize(UIProfilePopup* popup, std::shared_ptr<Vornic::ItemAvatarObjectSO> avatar) {
    profilePopup = popup;
    avatarObject = std::move(avatar);
    // The listeners hold a Ref instead of this and look it up on each click, so a click does
    // nothing once the Ref comes back null.
    engine::Ref<UIAvatarItemButton> self(this);
    if (engine::Button* button = buyButton.get())
        button->onClick.AddListener([self] {
            if (UIAvatarItemButton* cell = self.get()) cell->Buy();
        });
    if (engine::Button* button = selectButton.get())
        button->onClick.AddListener([self] {
            if (UIAvatarItemButton* cell = self.get()) cell->Select();
        });
    if (engine::Image* picture = icon.get()) picture->set_sprite(avatarObject ? avatarObject->icon : engine::Sprite{});
}

void UIAvatarItemButton::Refresh(bool isChoose) {
    if (engine::GameObject* tick = objTick.get()) tick->SetActive(isChoose);
    if (!avatarObject) {
        isUnlock = false;
        if (buyButton) buyButton->gameObject()->SetActive(false);
        return;
    }
    const Payment& payment = avatarObject->payment;
    // A price below 1 means free: the avatar counts as unlocked without asking for ownership.
    isUnlock = payment.price < 1 || CollectionPanel::IsOwned(*avatarObject);
    if (buyButton) buyButton->gameObject()->SetActive(!isUnlock);
    if (isUnlock) return;
    engine::Text* price = priceText.get();
    engine::Image* paymentIcon = iconPaymentImg.get();
    switch (payment.type) {
    case PaymentType::ADS:
        if (paymentIcon) paymentIcon->set_sprite(paymentIconSprs[1]);
        UIExtention::SetValue(price, std::to_string(AdsCount(avatarObject->ID)) + "/" + std::to_string(payment.price));
        if (price) price->set_color(CollectionPanel::kAffordable);
        break;
    case PaymentType::GOLD:
        if (paymentIcon) paymentIcon->set_sprite(paymentIconSprs[0]);
        UIExtention::SetValue(price, payment.price);
        if (price)
            price->set_color(DataManager::Gold() < payment.price ? CollectionPanel::kShortOfGold
                                                                 : CollectionPanel::kAffordable);
        break;
    case PaymentType::IAP:
    case PaymentType::Limited: break;
    }
}

void UIAvatarItemButton::Select() {
    if (!isUnlock || !avatarObject) return;
    if (UIProfilePopup* popup = profilePopup.get()) popup->OnSelectAvatar(avatarObject);
}

void UIAvatarItemButton::Buy() {
    if (!avatarObject || isUnlock) return;
    const int price = avatarObject->payment.price;
    switch (avatarObject->payment.type) {
    case PaymentType::ADS: {
        engine::Ref<UIAvatarItemButton> self(this);
        AdsHelperWrapper::ShowGift(
            kBuyAvatar,
            [self](zentrik::sdk::AD_State state) {
                UIAvatarItemButton* cell = self.get();
                // The result comes back later, when the cell may be gone or hold no avatar, so
                // both are checked again. Any state but a completed reward leaves the count as it
                // was.
                if (state != zentrik::sdk::AD_State::AD_REWARD_OK || !cell || !cell->avatarObject) return;
                const int id = cell->avatarObject->ID;
                // The new count is saved before Refresh, which reads it back for the label. With a
                // price of 3 and 2 ads stored, watched is 3, the label turns to 3/3 and the avatar
                // unlocks; with 1 stored it shows 2/3 and waits for another ad.
                const int watched = AdsCount(id) + 1;
                engine::PlayerPrefs::SetInt(kPrefixAdsCount + std::to_string(id), watched);
                cell->Refresh(id == UIProfilePopup::currentID());
                if (watched >= cell->avatarObject->payment.price) cell->Unlock();
            },
            false);
        break;
    }
    case PaymentType::GOLD:
        // A balance equal to the price is enough: 500 gold buys an avatar priced 500 and leaves 0.
        // A shorter balance returns before anything is charged.
        if (DataManager::Gold() < price) {
            OpenGoldMiniShop();
            return;
        }
        DataManager::Instance()->AddGold(-price, kBuyAvatar);
        Unlock();
        break;
    case PaymentType::IAP:
    case PaymentType::Limited: break;
    }
}

// Only tells the popup; isUnlock stays as it is until a Refresh finds the avatar owned.
void UIAvatarItemButton::Unlock() {
    if (UIProfilePopup* popup = profilePopup.get()) popup->OnUnlockAvatar(avatarObject);
}

void UIAvatarItemButton::OpenGoldMiniShop() {
    UIManager* manager = engine::FindObjectOfType<UIManager>();
    GoldMiniShop* shop = manager ? manager->ShowPopup<GoldMiniShop>() : nullptr;
    // No retry of Buy is handed over, so after topping up the player has to tap the buy button
    // again.
    if (shop)
        shop->SetActionBuyDone({});
    else
        engine::Log::Info("UIAvatarItemButton: not enough gold for avatar " + std::to_string(ID()) +
                          ", and the gold mini shop is not loaded");
}
