#pragma once
// The popup at the end of a PvP race: the win or the lose panel and a
// continue button, which asks for the interstitial "win_game" and returns to
// the menu's journey page.
//
// Main thread only.

#include <array>
#include <functional>
#include <memory>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/PopupUI.h"

class DataUser;
class RankingPvP;

class UIPvPEndLevel : public PopupUI {
    COMPONENT(, UIPvPEndLevel)
public:
    static constexpr const char* kPlacement = "win_game";
    // The menu page the continue button returns to.
    static constexpr int kMenuTab = 3;

    // A side's card: the player's (0) and the opponent's (1).
    struct GroupInforUser {
        engine::Ref<engine::GameObject> holder;
        engine::Ref<engine::Text> txtName;
        engine::Ref<engine::Text> txtScorePvP;
        engine::Ref<engine::Image> imgAvatar;
        engine::Ref<engine::Image> imgCountry;
    };

    engine::Ref<engine::Button> btnContinue;
    engine::Ref<engine::GameObject> panelWin;
    engine::Ref<engine::GameObject> panelLose;
    engine::Ref<RankingPvP> rankingPvP;
    std::array<GroupInforUser, 2> inforUser{};

    void Initialize(UIManager* manager) override;
    void Show(std::function<void()> onClose) override;
    // Shows the panel of the result.
    void Setup(bool won);
    // The two cards: avatar, flag and name of the player and of the opponent.
    void initInfor(const std::shared_ptr<DataUser>& player, const std::shared_ptr<DataUser>& opponent, int playerPoint,
                   int opponentPoint);

    static engine::Prefab Template();

private:
    void onClickContinue();
};
