#pragma once
// The level-start offer of extra seconds, shown after the difficulty banner
// where bonus-time offers are on for the level's difficulty: seconds for
// gold, for a ticket or for a rewarded ad (within today's cap), and the
// Summer or add-time mini pack below them. It reports the seconds bought
// once, 0 when closed, then hides; a short balance opens the matching mini
// shop and the offer stays open.
//
// Main thread only.

#include <array>
#include <functional>

#include "engine/assets/Prefab.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/PopupUI.h"

class PacksInBonusTime;

namespace zentrik::sdk {
enum class AD_State : std::int32_t;
}

class UIBonusTimePopup : public PopupUI {
    COMPONENT(, UIBonusTimePopup)
public:
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> spendTicketButton;
    engine::Ref<engine::Button> spendGoldButton;
    engine::Ref<engine::Button> adsButton;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    // Index 0 unavailable, 1 available.
    std::array<engine::Sprite, 2> spAdsBtn;
    std::array<engine::Sprite, 2> spTicketBtn;
    engine::Ref<engine::Text> txtTimeAds;
    engine::Ref<engine::Text> txtTimeTicket;
    engine::Ref<engine::Text> txtTimeGold;
    engine::Ref<engine::Text> txtGold;
    // Hears the seconds bought; handlers may also be added and removed.
    engine::Event<int> callBack;

    void Initialize(UIManager* manager) override;
    void Show(std::function<void()> onClose) override;
    // The level line and the one action that hears the seconds.
    void SetUp(int level, std::function<void(int)> onResult);

    void Close();
    void GoldTimeWithGold();
    void BuyTimeWithTicket();
    void BuyTimeWithAds();

    engine::Button* TicketButton() const { return spendTicketButton.get(); }
    engine::Button* GoldButton() const { return spendGoldButton.get(); }

    // The offer's template in the game scene, with the mini-pack slot.
    static engine::Prefab Template();
    static void RegisterTemplate();

private:
    // Reports the seconds once and hides.
    void Finish(int seconds);
    void OnAdResult(zentrik::sdk::AD_State state);
};
