/*
 * Builds the PvP page in code and connects it to the game manager. Build creates the nodes and
 * stores the references that the other methods and the child components use; Start then hooks up
 * the play button. Show activates the page, finds the PvP manager and makes sure a ranking has
 * players, while Hide only deactivates the page.
 */
#include "modes/pvp/PvPTab.h"

#include "engine/core/Log.h"
#include "flow/GameManager.h"
#include "modes/PvPManager.h"
#include "modes/pvp/RankingPvP.h"
#include "modes/pvp/UIPvPRankingEnd.h"
#include "modes/pvp/VisualFlyStar.h"
#include "ui/ButtonLook.h"

namespace {

namespace ui = engine::ui;

constexpr float kPvPPlayWidth = 520.0f;
constexpr float kPvPPlayHeight = 170.0f;
// Also sizes the title and the ranking-end text, so changing it affects more than the play button.
constexpr int kPvPPlayFont = 64;

} // namespace

void PvPTab::Start() {
    // The listener is added here and not in Show, so reopening the page does not add a second one.
    // It captures nothing and looks up the game manager at each click.
    if (btnPlay)
        btnPlay->onClick.AddListener([] {
            if (GameManager* game = GameManager::Instance())
                game->PlayPvP("play");
            else
                engine::Log::Warning("PvPTab: no game manager to start a race");
        });
}

void PvPTab::Show() {
    gameObject()->SetActive(true);
    // Looked up on the first Show and kept; if the lookup finds nothing, the next Show tries
    // again.
    if (!pvpManager)
        if (GameManager* game = GameManager::Instance()) pvpManager = game->GetManagerComponent<PvPManager>();
    PvPManager* manager = pvpManager.get();
    if (!manager) {
        engine::Log::Warning("PvPTab: no PvP manager beside the game manager; no ranking season starts");
        return;
    }
    // A ranking that already has players is left as it is, so switching pages does not restart the
    // season.
    if (manager->GetDataRanking(false).players.empty()) manager->StartNewRankingPvP();
}

void PvPTab::Hide() { gameObject()->SetActive(false); }

PvPTab* PvPTab::Build(ui::Node& page) {
    ui::Node holder = ui::Node(page, "PvPTab").Stretch();
    auto* tab = holder.go()->AddComponent<PvPTab>();
    ui::Node(holder, "TxtTitle").Rect({0.5f, 0.75f}, {900.0f, 160.0f}).Text("PvP RACE", kPvPPlayFont).Clickless();
    ui::Node(holder, "TxtRule")
        .Rect({0.5f, 0.62f}, {900.0f, 120.0f})
        .Text("Three boards. First to clear them all wins!", 40)
        .Clickless();
    ui::Node play = ui::Node(holder, "BtnPlay")
                        .Rect({0.5f, 0.35f}, {kPvPPlayWidth, kPvPPlayHeight})
                        .Image("btn_green")
                        .Button();
    ButtonLook::IconBeside(play, "icon_pvp", ui::Node(play, "Txt").Stretch().Text("Play", kPvPPlayFont).Clickless().text());
    tab->btnPlay = play.button();
    tab->rankingPvP = ui::Node(holder, "RankingPvP").Rect({0.5f, 0.15f}, {900.0f, 300.0f}).go()->AddComponent<RankingPvP>();
    ui::Node end = ui::Node(holder, "PanelRankingEnd").Stretch().Image("", glm::vec4(0.0f, 0.0f, 0.0f, 0.7f));
    // The panel's text and button are assigned from here, so a new field of the component that
    // needs a node must be filled in before Build returns.
    auto* panel = end.go()->AddComponent<UIPvPRankingEnd>();
    panel->txtRanking = ui::Node(end, "TxtRanking").Rect({0.5f, 0.6f}, {900.0f, 140.0f}).Text("", kPvPPlayFont).Clickless().text();
    ui::Node again = ui::Node(end, "BtnStartNewRanking").Rect({0.5f, 0.4f}, {kPvPPlayWidth, kPvPPlayHeight}).Image("btn_green").Button();
    ButtonLook::IconBeside(again, "icon_star", ui::Node(again, "Txt").Stretch().Text("New season", 48).Clickless().text());
    panel->btnStartNewRanking = again.button();
    // Deactivated only after its children and references are in place.
    end.go()->SetActive(false);
    tab->panelRankingEnd = panel;
    ui::Node fly = ui::Node(holder, "VisualFlyStar").Stretch();
    auto* star = fly.go()->AddComponent<VisualFlyStar>();
    // The start position, star and control point are children of the fly node, so they share its
    // stretched area and go away with it.
    star->startPosition = ui::Node(fly, "StartPosition").Rect({0.5f, 0.5f}, {10.0f, 10.0f}).rect();
    star->starPrefab =
        ui::Node(fly, "StarPrefab").Rect({0.5f, 0.5f}, {90.0f, 90.0f}).Image(VisualFlyStar::kStarSprite).Clickless().rect();
    star->controlPoint = ui::Node(fly, "ControlPoint").Rect({0.8f, 0.7f}, {10.0f, 10.0f}).rect();
    return tab;
}
