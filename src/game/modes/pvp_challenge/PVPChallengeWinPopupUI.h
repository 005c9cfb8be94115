#pragma once
// The PvP challenge's win popup. Its waiting view follows a won player's
// challenge while the opponent counts as still playing: it sets the result
// time, and continue leads to the mode's main view. Its win view shows a won
// result and grants the prize as it opens; continue flies the gold and, in a
// bot's challenge, returns to the menu.
//
// Main thread only.

#include <functional>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/PopupUI.h"

class ItemFlyUI;

class PVPChallengeWinPopupUI : public PopupUI {
    COMPONENT(, PVPChallengeWinPopupUI)
public:
    static constexpr const char* kPlacement = "complete_pvp";
    static constexpr const char* kReason = "win_bonus";
    static constexpr const char* kPlaying = "Playing";
    static constexpr float kNameWidth = 240.0f;
    static constexpr float kTransitionSeconds = 2.0f;
    static constexpr int kFlyIcons = 8;
    static constexpr float kCupPulseScale = 1.5f;
    static constexpr float kCupPulseSeconds = 0.3f;
    static constexpr float kCupShrinkSeconds = 0.1f;
    static constexpr float kHideDelay = 0.5f;

    engine::Ref<engine::Text> txt_PVPHeader;
    engine::Ref<engine::Text> txt_NamePlayer;
    engine::Ref<engine::Text> txt_NameBot;
    engine::Ref<engine::Text> txt_TimePlayer;
    engine::Ref<engine::Text> txt_TimeBot;
    engine::Ref<engine::Text> txt_Continue;
    engine::Ref<engine::Text> txt_YouWin;
    engine::Ref<engine::Text> txt_Waiting;
    engine::Ref<engine::Text> txt_Gold;
    engine::Ref<engine::Text> txt_Cup;
    engine::Ref<engine::Image> img_IconPlayer;
    engine::Ref<engine::Image> img_IconBot;
    engine::Ref<engine::Image> img_FlagPlayer;
    engine::Ref<engine::Image> img_FlagBot;
    engine::Ref<engine::SkeletonGraphic> sprite_IconWin;
    engine::Ref<engine::SkeletonGraphic> sprite_IconWaiting;
    engine::Ref<engine::GameObject> obj_Win;
    engine::Ref<engine::GameObject> obj_Waiting;
    engine::Ref<engine::GameObject> obj_Res;
    engine::Ref<engine::RectTransform> goldRect;
    engine::Ref<engine::Button> btn_Continue;
    engine::Ref<ItemFlyUI> itemFlyGold;
    engine::Ref<engine::GameObject> obj_CupItem;
    engine::Ref<engine::GameObject> obj_GoldItem;
    bool isShowWaiting = false;
    bool isGoMain = false;

    void Initialize(UIManager* manager) override;
    void Show(std::function<void()> onClose) override;
    void ShowUIWating(float timePlayer);
    void ShowUIWin(float timePlayer, float timeBot, bool isWin);
    void onAccept();
    void setPlayer(float timePlayer);
    // The win view (true) or the waiting view (false).
    void setIconUI(bool win);
    void setTimeText(engine::Text* text, float seconds);

    // Opens the mode's main view under the loading cover, back on the menu.
    static void OpenMainViewFromLevel();

    static engine::Prefab Template();

private:
    void Next();
};
