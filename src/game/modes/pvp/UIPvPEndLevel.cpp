/*
 * Shows the result of a race and leads back to the menu. Template builds both result panels
 * hidden, Show hides them again on each opening, and Setup then reveals one of them. Setup
 * therefore has to follow Show, or its panel would be hidden again. initInfor fills the two cards
 * independently of the result.
 */
#include "modes/pvp/UIPvPEndLevel.h"

#include "ads/AdsHelperWrapper.h"
#include "engine/core/Log.h"
#include "engine/ui/UiBuilder.h"
#include "flow/GameManager.h"
#include "flow/level_challenge/LevelChallengePopupParts.h"
#include "modes/pvp/RankingPvP.h"
#include "modes/pvp_challenge/PVPChallengeLook.h"
#include "online/DataUser.h"

namespace {

namespace ui = engine::ui;

engine::GameObject* BuildEndPanel(ui::Node& body, const std::string& name, const std::string& title,
                                  const char* sprite, const glm::vec4& colour) {
    ui::Node panel = ui::Node(body, name).Stretch();
    ui::Node(panel, "Art").Rect({0.5f, 0.6f}, {320.0f, 320.0f}).Image(sprite, colour).Clickless();
    ui::Node(panel, "TxtResult")
        .Rect({0.5f, 0.85f}, {800.0f, 140.0f})
        .Text(title, level_challenge_parts::kBigFont)
        .Clickless();
    panel.go()->SetActive(false);
    return panel.go();
}

} // namespace

void UIPvPEndLevel::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    // The listener holds a Ref and tests it at click time, so it doesn't rely on the popup still
    // being there.
    engine::Ref<UIPvPEndLevel> self(this);
    if (btnContinue)
        btnContinue->onClick.AddListener([self] {
            if (self) self->onClickContinue();
        });
}

void UIPvPEndLevel::Show(std::function<void()> onClose) {
    PopupUI::Show(std::move(onClose));
    if (panelWin) panelWin->SetActive(false);
    if (panelLose) panelLose->SetActive(false);
}

void UIPvPEndLevel::Setup(bool won) {
    // The lambda copies the result and both panel Refs because it is handed to the ranking and may
    // run after Setup has returned. Without a ranking it runs immediately.
    auto show = [won, win = panelWin, lose = panelLose] {
        if (win) win->SetActive(won);
        if (lose) lose->SetActive(!won);
    };
    if (RankingPvP* ranking = rankingPvP.get())
        ranking->ScrollNewRanking(show);
    else
        show();
}

void UIPvPEndLevel::initInfor(const std::shared_ptr<DataUser>& player, const std::shared_ptr<DataUser>& opponent, int,
                              int) {
    // The order matches inforUser: index 0 is the player, 1 the opponent. The raw pointers are
    // used only during this call, while the caller's shared pointers keep the users alive. A null
    // user gets an empty name.
    const std::array<const DataUser*, 2> users{player.get(), opponent.get()};
    for (std::size_t i = 0; i < inforUser.size(); ++i) {
        const GroupInforUser& card = inforUser[i];
        pvp_challenge_look::SetCard(card.imgAvatar.get(), card.imgCountry.get(), users[i]);
        pvp_challenge_look::SetText(card.txtName, users[i] ? users[i]->name : std::string());
    }
}

void UIPvPEndLevel::onClickContinue() {
    // The popup is hidden first, so it is gone whether or not an advert appears or a game manager
    // exists.
    Hide();
    // Won or lost, the same interstitial is asked for.
    const bool shown = AdsHelperWrapper::ShowFull(kPlacement, [] {}, GameManager::CurrentLevel, nullptr);
    GameManager* game = GameManager::Instance();
    if (!game) {
        engine::Log::Warning("UIPvPEndLevel: no game manager to return to");
        return;
    }
    // The first argument is the opposite of the advert's result: if the interstitial was shown,
    // BackToMenu receives false.
    game->BackToMenu(!shown, kMenuTab, {});
}

engine::Prefab UIPvPEndLevel::Template() {
    return engine::Prefab{std::string(StaticTypeName()), [](engine::Transform* parent) {
        namespace parts = level_challenge_parts;
        ui::Node root = parts::DimRoot(parent, std::string(StaticTypeName()));
        auto* popup = root.go()->AddComponent<UIPvPEndLevel>();
        ui::Node body = parts::Body(root, popup);
        popup->panelWin = BuildEndPanel(body, "PanelPvPWin", "YOU WIN!", "art_trophy_gold", glm::vec4(1.0f, 0.85f, 0.2f, 1.0f));
        popup->panelLose = BuildEndPanel(body, "PanelPvPLose", "YOU LOSE", "icon_heart_broken", glm::vec4(0.6f, 0.6f, 0.7f, 1.0f));
        popup->btnContinue = parts::WideButton(body, "BtnContinue", "Continue", "icon_pvp");
        // Card 0 is anchored at 0.2 of the width and card 1 at 0.8, the same order initInfor
        // relies on.
        for (std::size_t i = 0; i < popup->inforUser.size(); ++i) {
            const pvp_challenge_look::Card card = pvp_challenge_look::BuildCard(
                body, "GroupInforUser_" + std::to_string(i), {i == 0 ? 0.2f : 0.8f, 0.45f});
            // The values are matched to GroupInforUser by position. Avatar and flag have the same
            // type, so swapping them would still compile and put each picture in the other's
            // place.
            popup->inforUser[i] = GroupInforUser{card.root, card.name, card.score, card.avatar, card.flag};
        }
        popup->rankingPvP = ui::Node(body, "RankingPvP").Rect({0.5f, 0.3f}, {800.0f, 200.0f}).go()->AddComponent<RankingPvP>();
        return root.go();
    }};
}
