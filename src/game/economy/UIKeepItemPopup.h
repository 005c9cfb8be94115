#pragma once
// The offer to keep a skin: for a rewarded ad, or for its gold price. Keeping
// it grants and equips it. Nothing in the game shows the offer: it belongs
// to the trial-skin mode, which stays off.

#include <memory>

#include "core/ItemObjectSO.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/PopupUI.h"

class UIKeepItemPopup : public PopupUI {
    COMPONENT(, UIKeepItemPopup)
public:
    // The placement of the rewarded ad.
    static constexpr const char* kClaimItem = "claim_item";

    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Image> iconImg;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::GameObject> frameObj;
    std::shared_ptr<Vornic::ItemObjectSO> itemObject;

    void Initialize(UIManager* manager) override;
    void Show(std::function<void()> onClose) override;
    void Hide() override;
    // Shows the skin: its picture, the gold price of a gold skin, the frame
    // of a background.
    void SetUp(const std::shared_ptr<Vornic::ItemObjectSO>& item);
    // A rewarded ad keeps the skin.
    void OnClaim();
    // The gold price keeps the skin; short of gold the gold shop opens.
    void OnBuy();
    void OnContinue();

    static engine::Prefab Template();

private:
    void ColourPrice();
    void KeepAndHide();
};
