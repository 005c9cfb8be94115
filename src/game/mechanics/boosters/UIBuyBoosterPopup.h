#pragma once
// The popup that sells one booster the player has run out of, for gold or
// for a rewarded ad (or for tickets). The booster bar opens it with the game paused and hears
// back once through the callback: 1 when a booster was bought, 0 when the
// popup closed without one.

#include <functional>
#include <memory>

#include "core/ItemBoosterSO.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "ui/PopupUI.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
} // namespace engine
class PacksInBuyBooster;

class UIBuyBoosterPopup : public PopupUI {
    COMPONENT(, UIBuyBoosterPopup)
public:
    // The popup's fade-in (seconds).
    static constexpr float kFadeSeconds = 0.5f;
    // Placement stem of the rewarded ad; the booster's name follows.
    static constexpr const char* kAdPlacement = "buy_booster_";

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Button> goldBuyBtn;
    engine::Ref<engine::Text> numberGold;
    engine::Ref<engine::Button> adsBuyBtn;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> decsText;
    engine::Ref<engine::Image> iconImages;
    // The offer slot with the booster's offer pack.
    engine::Ref<PacksInBuyBooster> packsInBuyBooster;
    std::shared_ptr<const Vornic::ItemBoosterSO> item;
    std::function<void(int)> callBack;

    void Initialize(UIManager* manager) override;
    void Show(std::function<void()> onClose) override;
    // Closing by any road reports 0 when nothing was reported yet.
    void Hide() override;
    void SetItemInfo(std::shared_ptr<const Vornic::ItemBoosterSO> booster, std::function<void(int)> onResult);

    void BuyByGold();
    void BuyByAds();
    // Buys the booster for tickets; short of tickets, the ticket mini shop
    // opens over this popup.
    void BuyByTicket();
    void Close();

    static engine::Prefab Template();
    static void RegisterTemplate();

private:
    void Report(int number);
    int GoldPrice() const;
    // Short of gold: the gold mini shop over this popup.
    void OpenGoldMiniShop();
    int TicketPrice() const;
    // Spends the tickets, reports the booster and records the purchase.
    void PayTickets(int price);
    void OpenTicketMiniShop();
    // Counts the showings, so an ad result of an earlier one changes nothing.
    int showing_ = 0;
};
