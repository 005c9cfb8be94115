#include "economy/UIBonusTimeStreakPopup.h"

#include <string>

#include "ads/AdsHelperWrapper.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "economy/StreakFillUI.h"
#include "economy/StreakTimeManager.h"
#include "economy/UStreakTimeInforPopup.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "flow/GameManager.h"
#include "shop/GoldMiniShop.h"
#include "ui/TicketMiniShop.h"
#include "ui/UIExtention.h"
#include "ui/UIManager.h"

using zentrik::sdk::AD_State;

namespace {

void SetButtonSprite(const engine::Ref<engine::Button>& button, const engine::Sprite& sprite) {
    engine::Button* target = button.get();
    if (!target) return;
    if (auto* image = target->gameObject()->GetComponent<engine::Image>()) image->set_sprite(sprite);
}

UIManager* PopupManager(const engine::Ref<UIManager>& own) { return own ? own.get() : UIManager::Instance(); }

} // namespace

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
    engine::Text* text = levelText.get();
    if (!text) return;
    const std::string line = " " + std::to_string(level);
    UIExtention::SetText(text, GameManager::CurrentMode == EGameMode::DailyChallenge ? "_day_x" : "_level_x",
                         zentrik::sdk::StateCapText::FirstCap, zentrik::sdk::FormatText::F_String,
                         engine::FormatArg(line));
}

void UIBonusTimeStreakPopup::Show(std::function<void()> onClose) {
    PopupUI::Show(std::move(onClose));
    ConfigManager* config = ConfigManager::Instance();
    if (txtTimeAds) UIExtention::SetValue(txtTimeAds.get(), engine::Format("+{0}s", config->GetTimeBonusByAds()));
    if (txtTimeGold) UIExtention::SetValue(txtTimeGold.get(), engine::Format("+{0}s", config->GetTimeBonusByTicket()));
    if (txtTimeTicket)
        UIExtention::SetValue(txtTimeTicket.get(), engine::Format("+{0}s", config->GetTimeBonusByTicket()));
    if (txtGold) UIExtention::SetValue(txtGold.get(), engine::Format("x{0}", ConfigManager::CF_GoldBuyBonusTime()));
    SetButtonSprite(adsButton, spAdsBtn[DataManager::CountAdsBonusTime() < config->GetCountAdsBonusTime() ? 1 : 0]);
    SetButtonSprite(spendTicketButton, spTicketBtn[DataManager::Ticket() > 0 ? 1 : 0]);

    timeBonus = 0;
    if (UStreakTimeInforPopup* infor = _streakInfor.get()) infor->Setup();
    const int stage = StreakTimeManager::StreakCurrent();
    StreakFillUI::SetupMarks(_streakFillUIs, _txtsFillUIs, stage);
    timeBonus = StreakTimeManager::SecondsOfStage(stage);
    if (engine::GameObject* paid = _objVisualBonusTime.get()) paid->SetActive(ConfigManager::IsLevelActiveBonusTime());
}

void UIBonusTimeStreakPopup::Finish(int seconds) {
    std::function<void(int)> report = std::move(callBack);
    callBack = {};
    if (report) report(seconds);
    Hide();
}

void UIBonusTimeStreakPopup::OnClose() { Finish(timeBonus); }

void UIBonusTimeStreakPopup::BuyTimeWithTicket() {
    if (DataManager::Ticket() < 1) {
        if (TicketMiniShop* shop = PopupManager(uiManager)->ShowPopup<TicketMiniShop>())
            shop->SetActionBuyDone({});
        else
            engine::Log::Info("UIBonusTimeStreakPopup: no ticket, and the ticket mini shop is not loaded");
        return;
    }
    DataManager::Instance()->AddTicket(-1, kPlacement, 0.0f, true);
    Finish(ConfigManager::Instance()->GetTimeBonusByTicket() + timeBonus);
}

void UIBonusTimeStreakPopup::BuyTimeWithGold() {
    const int price = ConfigManager::CF_GoldBuyBonusTime();
    if (DataManager::Gold() < price) {
        if (GoldMiniShop* shop = PopupManager(uiManager)->ShowPopup<GoldMiniShop>())
            shop->SetActionBuyDone({});
        else
            engine::Log::Info("UIBonusTimeStreakPopup: too little gold, and the gold mini shop is not loaded");
        return;
    }
    DataManager::Instance()->AddGold(-price, kPlacement, 0.0f, true);
    Finish(ConfigManager::Instance()->GetTimeBonusByTicket() + timeBonus);
}

void UIBonusTimeStreakPopup::BuyTimeWithAds() {
    if (DataManager::CountAdsBonusTime() >= ConfigManager::Instance()->GetCountAdsBonusTime()) return;
    engine::Ref<UIBonusTimeStreakPopup> self(this);
    AdsHelperWrapper::ShowGift(
        kPlacement,
        [self](AD_State state) {
            if (self) self->OnAdResult(state);
        },
        true, DataManager::Level());
}

void UIBonusTimeStreakPopup::OnAdResult(AD_State state) {
    if (state != AD_State::AD_REWARD_OK || !isShowing()) return;
    DataManager::CountAdsBonusTime(DataManager::CountAdsBonusTime() + 1);
    Finish(ConfigManager::Instance()->GetTimeBonusByAds() + timeBonus);
}

void UIBonusTimeStreakPopup::OnClickInfor() {
    if (engine::GameObject* main = _objMainPopup.get()) main->SetActive(false);
    if (UStreakTimeInforPopup* infor = _streakInfor.get()) infor->Show();
}
