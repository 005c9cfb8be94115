#pragma once
// The PvP challenge's lose popup: the lost result (the opponent was faster,
// both times shown) or the lost level (the player gave up after a time-out).
// Continue leads to the mode's main view; no prize.
//
// Main thread only.

#include <functional>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/PopupUI.h"

class PVPChallengeFalsePopupUI : public PopupUI {
    COMPONENT(, PVPChallengeFalsePopupUI)
public:
    static constexpr const char* kPlacement = "lose_pvp";
    static constexpr float kNameWidth = 240.0f;

    engine::Ref<engine::Text> txt_PVPHeader;
    engine::Ref<engine::Text> txt_NamePlayer;
    engine::Ref<engine::Text> txt_NameBot;
    engine::Ref<engine::Text> txt_TimePlayer;
    engine::Ref<engine::Text> txt_TimeBot;
    engine::Ref<engine::Text> txt_Continue;
    engine::Ref<engine::Text> txt_ChallengeFailed;
    engine::Ref<engine::Text> txt_OhhFailed;
    engine::Ref<engine::Image> img_IconPlayer;
    engine::Ref<engine::Image> img_IconBot;
    engine::Ref<engine::Image> img_FlagPlayer;
    engine::Ref<engine::Image> img_FlagBot;
    engine::Ref<engine::Button> btn_Continue;
    engine::Ref<engine::GameObject> obj_PlayerTime;
    engine::Ref<engine::GameObject> obj_TextLose;
    engine::Ref<engine::SkeletonGraphic> skeleton_lose;
    bool isGoMain = false;

    void Initialize(UIManager* manager) override;
    void Show(std::function<void()> onClose) override;
    void Hide() override;
    void ShowLoseInWin(float timePlayer, float timeBot);
    void showLose(bool lostLevel);
    void ShowLoseInLose() {}

    static engine::Prefab Template();
};
