#pragma once
// One avatar cell of the profile popup: the avatar's picture, the tick of
// the chosen avatar and, while the avatar is locked, its price (gold, or the
// rewarded ads watched over the ads it needs) on the buy button. Tapping an
// unlocked cell chooses it; the buy button pays and, once paid, has the
// popup grant the avatar.

#include <array>
#include <memory>
#include <string>

#include "core/ItemAvatarObjectSO.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UIProfilePopup;

class UIAvatarItemButton : public engine::Component {
    COMPONENT(, UIAvatarItemButton)
public:
    // The reason of a gold purchase and the placement of the rewarded ad.
    static constexpr const char* kBuyAvatar = "buy_avatar";
    // The ads watched for an avatar: this prefix and the avatar's id.
    static constexpr const char* kPrefixAdsCount = "avatar_ads_count_";

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Image> iconPaymentImg;
    engine::Ref<engine::Button> selectButton;
    // The payment icons: 0 gold, 1 a rewarded ad.
    std::array<engine::Sprite, 2> paymentIconSprs;
    // The tick of the chosen avatar.
    engine::Ref<engine::GameObject> objTick;
    std::shared_ptr<Vornic::ItemAvatarObjectSO> avatarObject;
    engine::Ref<UIProfilePopup> profilePopup;
    bool isUnlock = false;

    // The avatar's id; -1 without an avatar.
    int ID() const { return avatarObject ? avatarObject->ID : -1; }
    // The rewarded ads the player has watched for an avatar.
    static int AdsCount(int avatarId);

    // Wires the buy and select buttons and shows the avatar's picture.
    void Initialize(UIProfilePopup* popup, std::shared_ptr<Vornic::ItemAvatarObjectSO> avatar);
    // Shows the tick when chosen, and the price and buy button while locked.
    void Refresh(bool isChoose);
    // An unlocked avatar becomes the popup's choice.
    void Select();
    // Pays one step of the price: the gold price at once (the gold mini shop
    // when short), or one rewarded ad; unlocks once the price is paid.
    void Buy();
    // Has the popup grant the avatar.
    void Unlock();

private:
    // The player lacks the gold: the gold shop is offered.
    void OpenGoldMiniShop();
};
