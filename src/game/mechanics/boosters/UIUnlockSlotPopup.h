#pragma once
// The popup that offers to unlock a locked hole the player tapped. The touch
// input pauses the game, opens it with a close action that resumes the game
// and hands it the callback that unlocks the hole; the popup reports true
// through that callback once the hole has been paid for (a rewarded ad, up to
// a daily number of them, or gold). Hiding the popup drops the callback
// first, so it runs at most once per showing.

#include <functional>

#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/PopupUI.h"

namespace Vornic {
class DB_ThemeLevelSO;
} // namespace Vornic

class UIUnlockSlotPopup : public PopupUI {
    COMPONENT(, UIUnlockSlotPopup)
public:
    static constexpr const char* kAdPlacement = "unlock_pin";
    static constexpr const char* kReason = "unlock_pin";
    static constexpr float kSlideSeconds = 0.5f;

    // Closes the popup without unlocking.
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> unlockAdsButton;
    engine::Ref<engine::Button> unlockTicketButton;
    engine::Ref<engine::Button> unlockGoldButton;
    engine::Ref<engine::RectTransform> holder;
    engine::Ref<engine::Text> textTicket;
    engine::Ref<engine::Text> txtGold;
    engine::Ref<engine::Text> textNumberAds;
    engine::Ref<engine::Text> textAds;
    engine::Ref<engine::Image> imgBG;
    engine::Ref<engine::Image> imgBG2;
    engine::Ref<engine::Image> imgTitle;
    const Vornic::DB_ThemeLevelSO* DB_ThemeLevelSO = nullptr;
    // Told true when the hole is to be unlocked.
    std::function<void(bool)> callBack;

    void Initialize(UIManager* manager) override;
    void Show(std::function<void()> onClose) override;
    void Hide() override;
    void SetCallBack(std::function<void(bool)> action);

    void UnlockByAds();
    void UnlockByGold();
    void UnlockByTicket();

    static engine::Prefab Template();
    static void RegisterTemplate();

private:
    void Unlocked();
    int showing_ = 0;
};
