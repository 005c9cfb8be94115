#pragma once
// A skin of the pass screen: the time left, the current tier and its bar,
// the tier list with its free and premium gifts, the premium button, the
// bonus bank and the information panel. Claims and the bank go through the
// manager; rewards go out as resource events.

#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/AbsVisualBattlePass.h"
#include "meta/BattlePassBonusBank.h"
#include "meta/BattlePassInforPanel.h"
#include "meta/DB_BattlePass.h"
#include "ui/UIImage.h"

class AbsVisualGiftBattlePass;
class BattlePassManager;
class GiftBattlePassContainer;
class UIBattlePass;

class VisualUIBattlePass : public engine::Component {
    COMPONENT(, VisualUIBattlePass)
public:
    // The wait before the first scroll to a tier (seconds).
    static constexpr float kFirstScrollWait = 0.3f;
    // Tiers whose gift box claimed with premium locked promotes premium first.
    static constexpr int kFirstPromoFrom = 14;
    static constexpr int kFirstPromoTo = 20;

    engine::Ref<AbsVisualBattlePass> visualBattlePass;
    engine::Ref<BattlePassInforPanel> battlePassInforPanel;
    engine::Ref<BattlePassBonusBank> battlePassBonusBank;
    engine::Ref<engine::Text> txtTime;
    engine::Ref<engine::Text> txtProgress;
    engine::Ref<engine::Text> txtLevelProgress;
    engine::Ref<engine::Text> txtActive;
    engine::Ref<UIImage> imgFillProgress;
    engine::Ref<engine::Button> btnInfor;
    engine::Ref<engine::Button> btnActivePremium;
    engine::Ref<engine::Button> closeButton;
    std::vector<engine::Ref<engine::GameObject>> fxBonusBank;
    // The premium button's loop (scaled while premium is locked).
    engine::Ref<engine::GameObject> animationBtnActive;
    // Index 0 while premium is locked, 1 once unlocked.
    glm::vec4 colorBtnActive[2] = {{1.0f, 0.8f, 0.2f, 1.0f}, {0.5f, 0.5f, 0.5f, 1.0f}};

    engine::Ref<BattlePassManager> manager;
    DB_BattlePass db_battlePass;
    int currentIndex = -1;
    bool hasRegisterEvent = false;
    bool isShowDone = false;
    engine::Ref<UIBattlePass> uIBattlePass;

    virtual void Initialize(UIBattlePass* popup);
    virtual void Show(std::function<void()> onClose);
    virtual void Hide();

    // The current tier from the manager's progress: header texts and bar,
    // the list (first delivery only) and the scroll to the tier.
    void OnClaimChannel();
    // After premium changes: the list and the bank again, and the button.
    void OnPremiumChannel();
    void SetupGift(GiftBattlePassContainer* row, std::int16_t k);
    void ClaimGift(AbsVisualGiftBattlePass* view);
    void SetupBonusBank();
    void OnClickBonusBank();
    void OnClickPremium();
    void OnClickInfor();
    // Opens the premium offer.
    static void OpenPremiumOffer();
    // Opens the premium offer and logs it as shown by itself.
    static void Promote();

protected:
    VisualUIBattlePass() = default;
    void Update() override;
    void OnDestroy() override;

private:
    void RegisterListener();
    void RemoveListener();
    void FirstGuide();
    const std::vector<DB_GiftBattlePass>& Tiers() const { return db_battlePass.Db_Gift(); }

    engine::EventToken claimToken_{};
    engine::EventToken premiumToken_{};
};
