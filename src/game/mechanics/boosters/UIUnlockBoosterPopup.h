#pragma once
// The popup that hands out a free reward: in its ticket form one free ticket
// (claimed once per player), in its booster form two of a booster.

#include <memory>

#include "core/ItemBoosterSO.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "ui/PopupUI.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace engine

class UIUnlockBoosterPopup : public PopupUI {
    COMPONENT(, UIUnlockBoosterPopup)
public:
    // The holder's grow-in (seconds).
    static constexpr float kGrowSeconds = 0.5f;
    // Boosters given in the booster form.
    static constexpr int kBoosterReward = 2;
    // The ticket's icon when the resource table has none.
    static constexpr const char* kTicketIcon = "icon_ticket";

    engine::Ref<engine::RectTransform> holder;
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::Button> btnClaimFreeTicket;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> descText;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::Image> backgroundImage;
    std::shared_ptr<const Vornic::ItemBoosterSO> itemBooster;

    void Initialize(UIManager* manager) override;
    void Show(std::function<void()> onClose) override;
    void Hide() override;
    // The ticket form: one free ticket.
    void SetInfoFreeTicket();
    // The booster form: two of the booster.
    void SetInfo(std::shared_ptr<const Vornic::ItemBoosterSO> booster);

    void ClaimFreeTicket();
    void Claim();

    static engine::Prefab Template();
    static void RegisterTemplate();

private:
    // One reward per showing: set by the form, spent by its claim.
    bool rewardReady_ = false;
};
