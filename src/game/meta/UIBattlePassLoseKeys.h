#pragma once
// The popup that warns the level's battle-pass keys will be lost: in state
// 0 it offers a revive (rewarded ad, tickets or gold, each with its extra
// seconds); in state 1 (back to home) or 2 (retry) it asks to confirm.
//
// Main thread only.

#include <cstdint>
#include <functional>

#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/PopupUI.h"

class UIBattlePassLoseKeys : public PopupUI {
    COMPONENT(, UIBattlePassLoseKeys)
public:
    using CallBack = std::function<void(bool revived, std::int32_t seconds)>;

    engine::Ref<engine::Text> txtTitle1;
    engine::Ref<engine::Text> txtTitle2;
    engine::Ref<engine::Text> txtKeyValue;
    engine::Ref<engine::Text> txtTimeAds;
    engine::Ref<engine::Text> txtTicket;
    engine::Ref<engine::Text> txtTimeTicket;
    engine::Ref<engine::Text> goldText;
    engine::Ref<engine::Text> txtTimeGold;
    engine::Ref<engine::Text> txtConfirm;
    engine::Ref<engine::Button> btnConfirm;
    engine::Ref<engine::Button> reviveTicketButton;
    engine::Ref<engine::Button> reviveAdsButton;
    engine::Ref<engine::Button> reviveGoldButton;
    engine::Ref<engine::Button> closeButton;
    // 0 revive offer, 1 back to home, 2 retry.
    std::int32_t state = 0;
    CallBack callBack;
    // 0 closed, 1 confirmed.
    std::function<void(int)> callBackExits;

    void Initialize(UIManager* manager) override;
    void Init(std::int32_t newState);
    void SetCallBackRevive(CallBack action) { callBack = std::move(action); }
    void SetCallBackOnExits(std::function<void(int)> action) { callBackExits = std::move(action); }
    void ReviveByAds();
    void ReviveByTicket();
    void ReviveByGold();
    void Close();
    void Confirm();

    static engine::Prefab Template();
    static void RegisterTemplate();

private:
    void Revived(std::int32_t seconds);
};
