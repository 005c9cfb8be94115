#pragma once
// The second chance of a PvP-challenge level whose countdown ran out: more
// seconds for a rewarded ad, for gold, for tickets or from a bought time
// pack. Giving up walks through the warning panels first (what else is at
// stake), one press of close per panel, and then ends the level. It reports
// through one action: (true, seconds) on a revive, (false, 0) once on giving up.
//
// Main thread only.

#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/PopupUI.h"

class PacksInRevice;
class VisualGiftLevelChallenge;

class UIRevivePVPChallengePopup : public PopupUI {
    COMPONENT(, UIRevivePVPChallengePopup)
public:
    using CallBack = std::function<void(bool revive, int seconds)>;

    static constexpr const char* kPlacementAds = "level_second_chance";
    static constexpr const char* kPlacementLose = "lose_game";
    static constexpr float kBodyRestY = 100.0f;
    static constexpr float kBodyInSeconds = 0.5f;

    engine::Ref<engine::RectTransform> popupRect;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> reviveAdsButton;
    engine::Ref<engine::Button> reviveGoldButton;
    engine::Ref<engine::Button> reviveTicketButton;
    engine::Ref<engine::Text> textCountAdsRewardLose;
    engine::Ref<engine::Text> txtTicket;
    engine::Ref<engine::Text> txtTimeTicket;
    engine::Ref<engine::Text> txtTimeGold;
    engine::Ref<engine::Text> txtTimeAds;
    engine::Ref<engine::Text> goldText;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::RectTransform> holderAll;
    std::vector<engine::Ref<engine::RectTransform>> holders;
    engine::Ref<engine::Text> txtKeyValue;
    engine::Ref<VisualGiftLevelChallenge> giftLevelChallenge;
    engine::Ref<PacksInRevice> packsInRevice;
    std::vector<glm::vec2> listPosition;
    CallBack callBack;

    void Initialize(UIManager* manager) override;
    void Show(std::function<void()> onClose) override;
    // The title is not shown.
    void SetCallBack(const std::string& title, CallBack action);
    void ReviveByAds();
    void ReviveByGold();
    void ReviveByTicket();
    void Close();
    void onBuyBonusTime(int seconds);
    void setPositionMove();

    static engine::Prefab Template();
};
