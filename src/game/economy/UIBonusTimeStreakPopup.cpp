/*
 * Turns the player's choice at level start into one number of seconds. SetUp stores the result
 * action, Show works out the stage's seconds in timeBonus, and the ticket, gold and ad paths add
 * their own seconds to it. Those paths and the close button end in Finish, which reports and
 * hides. SetUp has to come before the player picks, or Finish has no action to report to.
 */
#include "economy/UIBonusTimeStreakPopup.h"

#include <string>

#include "ads/AdsHelperWrapper.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "economy/StreakFillUI.h"
#include "economy/StreakTimeManager.h"
#include "economy/UStreakTimeInforPopup.h"
#include "engine/text/Format.h"
#include "flow/GameManager.h"
#include "flow/level_screens/BonusTimeOffer.h"
#include "ui/UIExtention.h"

using zentrik::sdk::AD_State;

void UIBonusTimeStreakPopup::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    engine::Ref<UIBonusTimeStreakPopup> self(this);
    auto wire = [self](const engine::Ref<engine::Button>& button, void (UIBonusTimeStreakPopup::*action)()) {
        if (engine::Button* target = button.get())
            target->onClick.AddListener([self, action] {
                if (self) (self.get()->*action)();
            });
    };
    wire(closeButton, &UIBonusTimeStreakPopup::OnClose);
    wire(spendTicketButton, &UIBonusTimeStreakPopup::BuyTimeWithTicket);
    wire(spendGoldButton, &UIBonusTimeStreakPopup::BuyTimeWithGold);
    wire(adsButton, &UIBonusTimeStreakPopup::BuyTimeWithAds);
    wire(_btnInforStreak, &UIBonusTimeStreakPopup::OnClickInfor);
}

void UIBonusTimeStreakPopup::SetUp(int level, std::function<void(int)> onResult) {
    callBack = std::move(onResult);
    BonusTimeOffer::SetLevelText(levelText.get(), level);
}

void UIBonusTimeStreakPopup::Show(std::function<void()> onClose) {
    PopupUI::Show(std::move(onClose));
    BonusTimeOffer::ShowPrices(txtTimeAds.get(), txtTimeGold.get(), txtGold.get(), adsButton.get(), spAdsBtn,
                               spendTicketButton.get(), spTicketBtn);
    if (txtTimeTicket)
        UIExtention::SetValue(txtTimeTicket.get(),
                              engine::Format("+{0}s", ConfigManager::Instance()->GetTimeBonusByTicket()));

    timeBonus = 0;
    if (UStreakTimeInforPopup* infor = _streakInfor.get()) infor->Setup();
    const int stage = StreakTimeManager::StreakCurrent();
    StreakFillUI::SetupMarks(_streakFillUIs, _txtsFillUIs, stage);
    // Worked out afresh on each Show, so seconds from an earlier showing do not carry over.
    timeBonus = StreakTimeManager::SecondsOfStage(stage);
    if (engine::GameObject* paid = _objVisualBonusTime.get()) paid->SetActive(ConfigManager::IsLevelActiveBonusTime());
}

void UIBonusTimeStreakPopup::Finish(int seconds) {
    // The action is moved out and the member cleared before the call, so a second Finish, even one
    // started from inside the action, reports nothing.
    std::function<void(int)> report = std::move(callBack);
    callBack = {};
    if (report) report(seconds);
    Hide();
}

// Closing without buying still grants the stage's own seconds.
void UIBonusTimeStreakPopup::OnClose() { Finish(timeBonus); }

void UIBonusTimeStreakPopup::BuyTimeWithTicket() {
    engine::Ref<UIBonusTimeStreakPopup> self(this);
    // A false return ends this attempt with no report. The action passed in starts the purchase
    // again, provided the popup still exists and is showing.
    if (!BonusTimeOffer::SpendTicket(uiManager.get(), StaticTypeName(), [self] {
            if (self && self->isShowing()) self->BuyTimeWithTicket();
        }))
        return;
    // With 20 seconds for the stage and 30 for a ticket, 50 is reported.
    Finish(ConfigManager::Instance()->GetTimeBonusByTicket() + timeBonus);
}

void UIBonusTimeStreakPopup::BuyTimeWithGold() {
    engine::Ref<UIBonusTimeStreakPopup> self(this);
    if (!BonusTimeOffer::SpendGold(uiManager.get(), StaticTypeName(), [self] {
            if (self && self->isShowing()) self->BuyTimeWithGold();
        }))
        return;
    Finish(ConfigManager::Instance()->GetTimeBonusByTicket() + timeBonus);
}

void UIBonusTimeStreakPopup::BuyTimeWithAds() {
    if (!BonusTimeOffer::CanWatchAd()) return;
    engine::Ref<UIBonusTimeStreakPopup> self(this);
    AdsHelperWrapper::ShowGift(
        kPlacement,
        [self](AD_State state) {
            if (self) self->OnAdResult(state);
        },
        true, DataManager::Level());
}

void UIBonusTimeStreakPopup::OnAdResult(AD_State state) {
    // An ad may end after the popup has closed; its result is then dropped, neither counted nor
    // reported.
    if (state != AD_State::AD_REWARD_OK || !isShowing()) return;
    BonusTimeOffer::CountAd();
    Finish(ConfigManager::Instance()->GetTimeBonusByAds() + timeBonus);
}

// Leaves callBack and timeBonus alone, so opening the info does not answer the offer.
void UIBonusTimeStreakPopup::OnClickInfor() {
    if (engine::GameObject* main = _objMainPopup.get()) main->SetActive(false);
    if (UStreakTimeInforPopup* infor = _streakInfor.get()) infor->Show();
}
