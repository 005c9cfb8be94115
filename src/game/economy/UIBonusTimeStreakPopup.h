#pragma once
// The level-start popup of the win-streak bonus time: it shows the player's
// stage with its seconds and sells extra seconds on top of them, for a
// ticket, for gold (the same seconds as a ticket) or for a rewarded ad.
// Exactly one of close, ticket, gold or ad reports the seconds to add, then
// the popup hides; a short balance opens the matching mini shop and leaves
// the popup open.
//
// Main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/PopupUI.h"

class StreakFillUI;
class StreakTimeManager;
class UStreakTimeInforPopup;

namespace zentrik::sdk {
enum class AD_State : std::int32_t;
}

class UIBonusTimeStreakPopup : public PopupUI {
    COMPONENT(, UIBonusTimeStreakPopup)
public:
    static constexpr const char* kPlacement = "buy_time";

    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> spendTicketButton;
    engine::Ref<engine::Button> spendGoldButton;
    engine::Ref<engine::Button> adsButton;
    engine::Ref<engine::Button> _btnInforStreak;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> txtTimeAds;
    engine::Ref<engine::Text> txtTimeTicket;
    engine::Ref<engine::Text> txtTimeGold;
    engine::Ref<engine::Text> txtGold;
    // Index 0 unavailable, 1 available.
    std::array<engine::Sprite, 2> spAdsBtn;
    std::array<engine::Sprite, 2> spTicketBtn;
    std::vector<engine::Ref<StreakFillUI>> _streakFillUIs;
    std::vector<engine::Ref<engine::Text>> _txtsFillUIs;
    engine::Ref<UStreakTimeInforPopup> _streakInfor;
    engine::Ref<engine::GameObject> _objMainPopup;
    engine::Ref<engine::GameObject> _objVisualBonusTime;
    std::function<void(int)> callBack;
    int timeBonus = 0;
    engine::Ref<StreakTimeManager> streakTimeManager;

    void Initialize(UIManager* manager) override;
    void Show(std::function<void()> onClose) override;
    // The level line and the action that hears the seconds granted.
    void SetUp(int level, std::function<void(int)> onResult);

    void OnClose();
    void BuyTimeWithTicket();
    void BuyTimeWithGold();
    void BuyTimeWithAds();
    void OnClickInfor();

    engine::Button* TicketButton() const { return spendTicketButton.get(); }
    engine::Button* GoldButton() const { return spendGoldButton.get(); }

private:
    // Reports the seconds once and hides.
    void Finish(int seconds);
    void OnAdResult(zentrik::sdk::AD_State state);
};
