#pragma once
// The PvP challenge's main view over the menu: the player's card, the
// opponent slot, the searches left today and the search button. It shows one
// of three states: searches left, none left today (the button does
// nothing), or a result pending (the opponent still playing). A search scrolls
// through generated players, settles on the opponent and starts the level
// through the matching popup.
//
// Main thread only.

#include <functional>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/loop/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "modes/pvp_challenge/PlayerMatchPVP.h"
#include "ui/PopupUI.h"

class UIMainPVPChallenge : public PopupUI {
    COMPONENT(, UIMainPVPChallenge)
public:
    static constexpr const char* kCountColor = "FFD700";
    static constexpr float kTabletScale = 1.2f;

    engine::Ref<engine::Button> btn_Tutorial;
    engine::Ref<engine::Button> btn_Close;
    engine::Ref<engine::Button> btn_Search;
    engine::Ref<engine::Text> txt_Loading;
    engine::Ref<engine::Text> txt_PVP;
    engine::Ref<engine::Text> txt_Continue;
    engine::Ref<engine::Text> txt_EndTurnInDay;
    engine::Ref<engine::Text> txt_TimeLoading;
    engine::Ref<engine::Text> txt_CoutPlay;
    engine::Ref<engine::Text> txt_TextWaiting;
    engine::Ref<engine::GameObject> obj_SearchButton;
    engine::Ref<engine::GameObject> obj_Vs;
    engine::Ref<engine::GameObject> obj_TextSearch;
    engine::Ref<engine::GameObject> obj_EndTurn;
    engine::Ref<engine::GameObject> obj_StarTurn;
    engine::Ref<engine::GameObject> obj_TextWaiting;
    engine::Ref<PlayerMatchPVP> playerMatchPVP;
    engine::Ref<engine::GameObject> objTutorial;
    engine::Ref<engine::RectTransform> rect_UnMask;
    engine::Ref<engine::RectTransform> rect_ButtonAccept;
    engine::Ref<engine::Image> img_iconPlayerEnd;
    engine::Ref<engine::Text> txt_namePlayerEnd;
    engine::Ref<engine::Text> txt_scoreRankPlayerEnd;
    engine::Ref<engine::Image> img_FlagPlayerEnd;
    engine::Ref<engine::SkeletonGraphic> skeleton_Main;
    engine::Ref<engine::GameObject> vfx_Sreach;
    engine::Ref<engine::GameObject> vfx_Icon;
    bool isTutorial = false;

    void Initialize(UIManager* manager) override;
    void Show(std::function<void()> onClose) override;
    void setUpInGame();
    void updateActiveButtonEndText(int count);
    void searchPlayerBot();
    void loadingBotPlayerCompeleted();
    void backToMain();
    void TutorialMode();
    void CancelTutorialMode();

    static engine::Prefab Template();

private:
    engine::Routine AfterShow();
};
