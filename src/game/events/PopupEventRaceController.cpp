/*
 * Switches between the join, race and prize panels of one popup, and builds that popup in code.
 * Show opens the race panel for a joined race and the join panel otherwise; the race panel later
 * calls back for the prize or for a new join. The join and race panels are given HideAction as
 * their way to close the popup. Race data comes from raceManager, looked up in Initialize.
 * Template fills the fields the panels work with, and its sizes have to agree with the way the
 * race panel moves its markers.
 */
#include "events/PopupEventRaceController.h"

#include <string>
#include <utility>

#include "core/GameEvent.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "events/EventRaceManager.h"
#include "events/PopupEventRace.h"
#include "events/PopupEventRaceController2.h"
#include "events/PopupJoinEventRace.h"
#include "events/PopupReceiveGiftEventRace.h"
#include "events/RaceObj.h"
#include "events/RaceWidgets.h"
#include "events/SpecialEventManager.h"
#include "flow/GameManager.h"
#include "ui/GoldenText.h"
#include "ui/GroupResUI.h"
#include "ui/GroupResUI2.h"
#include "ui/GroupResUI3.h"
#include "ui/ListResUI.h"
#include "ui/LocalisedLabel.h"
#include "ui/UIManager.h"

void PopupEventRaceController::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    // Without a GameManager raceManager isn't set here, and a Show that finds none falls back to
    // the join panel.
    if (GameManager* game = engine::FindObjectOfType<GameManager>())
        raceManager = game->GetManagerComponent<EventRaceManager>();
}

std::function<void()> PopupEventRaceController::HideAction() {
    // The action holds a Ref, so calling it after the popup is gone does nothing.
    engine::Ref<PopupEventRaceController> self(this);
    return [self] {
        if (PopupEventRaceController* popup = self.get()) popup->Hide();
    };
}

void PopupEventRaceController::Show(std::function<void()> onClose) {
    PopupUI::Show(std::move(onClose));
    if (PopupJoinEventRace* join = popupJoinEvent.get()) join->Hide();
    if (PopupEventRace* race = popupEventRace.get()) race->Hide();
    if (PopupReceiveGiftEventRace* prize = popupReceiveGift.get()) prize->Hide();
    EventRaceManager* race = raceManager.get();
    if (race && race->IsJoinEvent()) {
        // Runs before the panel opens, because the panel reads the race's entries and ranking
        // while it is showing.
        race->UpdateInforPlayer();
        if (PopupEventRace* panel = popupEventRace.get()) panel->Show(this, HideAction());
    } else if (PopupJoinEventRace* join = popupJoinEvent.get()) {
        join->Show(this, HideAction());
    }
}

// StartJoinEvent has to come before the race panel's Show, which reads DataEvent at once to choose
// between the racers being found and the current standings.
void PopupEventRaceController::JoinEvent() {
    if (EventRaceManager* race = raceManager.get()) race->StartJoinEvent();
    if (PopupJoinEventRace* join = popupJoinEvent.get()) join->Hide();
    if (PopupEventRace* panel = popupEventRace.get()) panel->Show(this, HideAction());
}

// Clears the old race first, whichever screen follows: PopupEventRaceController2 while the season
// event is active, the join panel of this popup otherwise or when there is no UIManager.
void PopupEventRaceController::ShowPopupJoinEvent() {
    if (EventRaceManager* race = raceManager.get()) race->ClearDataEvent();
    const Vornic::SpecialEventManager* season = engine::FindObjectOfType<Vornic::SpecialEventManager>();
    UIManager* ui = uiManager.get();
    if (season && season->isEventActive() && ui) {
        // OnHide is emptied before Hide() runs, so the opener's callback travels on with the
        // season popup instead of staying behind in this one.
        std::function<void()> pending = std::exchange(OnHide, {});
        ui->ShowPopup<Vornic::PopupEventRaceController2>(std::move(pending));
        Hide();
        return;
    }
    if (PopupEventRace* panel = popupEventRace.get()) panel->Hide();
    if (PopupJoinEventRace* join = popupJoinEvent.get()) join->Show(this, HideAction());
}

void PopupEventRaceController::ShowPopupClaimGift() {
    if (PopupReceiveGiftEventRace* prize = popupReceiveGift.get()) prize->Show(this);
}

// The race is cleared before the resources are raised, so whatever reacts to that event runs after
// the clear. ShowPopupJoinEvent comes last because it may hide this popup and open another.
void PopupEventRaceController::OnClaimGift(const std::vector<DataResource>& gifts) {
    if (PopupReceiveGiftEventRace* prize = popupReceiveGift.get()) prize->Hide();
    if (PopupEventRace* panel = popupEventRace.get()) panel->Hide();
    if (EventRaceManager* race = raceManager.get()) race->ClearDataEvent();
    GameEvent::OnReceiveResource.Raise(LogEvent::ReasonItem::reward, kPlacementClaim, gifts);
    ShowPopupJoinEvent();
}

// --- the template ----------------------------------------------------------------------------

namespace {

namespace ui = engine::ui;

constexpr float kRacePanelWidth = 980.0f;
constexpr float kRacePanelHeight = 1600.0f;
// The distance a marker climbs over the full race. It is also handed to the race panel as
// raceLength, so the drawn track and the movement stay in step.
constexpr float kRaceTrackHeight = 1000.0f;
constexpr float kRaceLaneGap = 180.0f;
constexpr float kRaceMarkerSize = 150.0f;
constexpr int kRaceTitleFont = 64;
constexpr int kRaceTextFont = 36;
constexpr int kRaceNameFont = 26;

// A racer's marker on the track: the avatar with the name under it.
engine::Prefab RaceObjTemplate() {
    return engine::Prefab{
        "RaceObj", [](engine::Transform* parent) {
            ui::Node root(parent, "RaceObj");
            // The pivot is at the bottom centre, so a marker's y is the height of its foot. The
            // 150 units split into 40 for the name and 110 for the avatar above it.
            root.Rect({0.5f, 0.0f}, {kRaceMarkerSize, kRaceMarkerSize}).Pivot({0.5f, 0.0f});
            auto* marker = root.go()->AddComponent<RaceObj>();
            marker->avatar =
                ui::Node(root, "Avatar").Rect({0.5f, 1.0f}, {110.0f, 110.0f}, {0.0f, -55.0f}).Image("avatar_1").image();
            marker->txtName = ui::Node(root, "TxtName")
                                  .Rect({0.5f, 0.0f}, {kRaceLaneGap, 40.0f}, {0.0f, 20.0f})
                                  .Text("", kRaceNameFont)
                                  .text();
            // Takes the same rectangle as the plain name and starts inactive, so the two don't
            // show on top of each other.
            ui::Node golden = ui::Node(root, "TxtGoldenName")
                                  .Rect({0.5f, 0.0f}, {kRaceLaneGap, 40.0f}, {0.0f, 20.0f})
                                  .Text("", kRaceNameFont, engine::TextAnchor::MiddleCenter, {1.0f, 0.85f, 0.2f, 1.0f})
                                  .Active(false);
            auto* goldenText = golden.go()->AddComponent<GoldenText>();
            goldenText->txtVisual = golden.text();
            marker->txtGoldenName = goldenText;
            return root.go();
        }};
}

} // namespace

engine::Prefab PopupEventRaceController::Template() {
    // The prefab is a name and a builder. The builder makes the objects under the parent it is
    // given and returns the root with the panels' fields already set.
    return engine::Prefab{
        std::string(StaticTypeName()), [](engine::Transform* parent) {
            ui::Node root(parent, std::string(StaticTypeName()));
            root.Stretch().Image("", {0.0f, 0.0f, 0.0f, 0.7f});
            auto* popup = root.go()->AddComponent<PopupEventRaceController>();
            ui::Node main = ui::Node(root, "Main").Rect({0.5f, 0.5f}, {kRacePanelWidth, kRacePanelHeight});
            popup->mainPopUp = main.rect();

            // The join panel.
            ui::Node joinNode = ui::Node(main, "PopupJoinEventRace").Stretch().Image("bg_popup").Active(false);
            auto* join = joinNode.go()->AddComponent<PopupJoinEventRace>();
            ui::Node(joinNode, "TxtTitle")
                .Rect({0.5f, 1.0f}, {kRacePanelWidth, 120.0f}, {0.0f, -100.0f})
                .Text("RACE", kRaceTitleFont);
            ui::Node(joinNode, "Icon").Rect({0.5f, 0.5f}, {420.0f, 420.0f}, {0.0f, 200.0f}).Image("icon_event_race");
            join->decsText = ui::Node(joinNode, "TxtDecs")
                                 .Rect({0.5f, 0.5f}, {kRacePanelWidth - 120.0f, 220.0f}, {0.0f, -180.0f})
                                 .Text("", kRaceTextFont)
                                 .text();
            join->btnJoin = race_widgets::LabelButton(joinNode, "BtnJoin", "btn_green", {0.0f, 200.0f}, "_join",
                                                      "Join");
            join->btnClose = race_widgets::CloseButton(joinNode);
            popup->popupJoinEvent = join;

            // The race panel.
            ui::Node raceNode = ui::Node(main, "PopupEventRace").Stretch().Image("bg_popup").Active(false);
            auto* race = raceNode.go()->AddComponent<PopupEventRace>();
            ui::Node(raceNode, "TxtTitle")
                .Rect({0.5f, 1.0f}, {kRacePanelWidth, 110.0f}, {0.0f, -80.0f})
                .Text("RACE", kRaceTitleFont);
            race->txtTime = ui::Node(raceNode, "TxtTime")
                                .Rect({0.5f, 1.0f}, {400.0f, 60.0f}, {0.0f, -160.0f})
                                .Image("bg_time", {0.1f, 0.1f, 0.1f, 0.6f})
                                .Text("", kRaceTextFont)
                                .text();
            race->txtDescription = ui::Node(raceNode, "TxtDescription")
                                       .Rect({0.5f, 1.0f}, {kRacePanelWidth - 100.0f, 90.0f}, {0.0f, -240.0f})
                                       .Text("", kRaceNameFont)
                                       .text();
            // The track is one marker taller than the climb, 1000 + 150 = 1150, so a racer at the
            // finish still fits. Its centre is at 200 + 575 = 775, which puts the lower edge at
            // 200, just above the rank buttons, whose tops are at 110 + 70 = 180.
            ui::Node track = ui::Node(raceNode, "Track")
                                 .Rect({0.5f, 0.0f}, {kRacePanelWidth - 60.0f, kRaceTrackHeight + kRaceMarkerSize},
                                       {0.0f, 200.0f + (kRaceTrackHeight + kRaceMarkerSize) / 2.0f})
                                 .Image("bg_race_track", {0.3f, 0.55f, 0.35f, 1.0f});
            // Clips the markers to the track. One that enters from y -500 reaches up to -350, so
            // it stays out of sight until it rises past the lower edge.
            track.go()->AddComponent<engine::RectMask2D>();
            // 150 below the top of 1150 is a height of 1000, where the foot of a marker stands
            // after the full climb.
            ui::Node(track, "FinishLine")
                .Rect({0.5f, 1.0f}, {kRacePanelWidth - 60.0f, 12.0f}, {0.0f, -kRaceMarkerSize})
                .Image("line_finish", {1.0f, 1.0f, 1.0f, 0.9f});
            ui::Node lanes =
                ui::Node(track, "StartPositions").Rect({0.5f, 0.0f}, {kRacePanelWidth - 60.0f, 10.0f}, {0.0f, 5.0f});
            // Offsets run from -360 to 360 in steps of 180, with lane 2 in the middle. An outer
            // marker reaches 360 + 75 = 435, inside the track's half width of 460. The race panel
            // reads the lanes in child order, so they must be made in racer order.
            for (int i = 0; i < 5; ++i)
                ui::Node(lanes, "Lane" + std::to_string(i))
                    .Rect({0.5f, 0.0f}, {10.0f, 10.0f}, {(static_cast<float>(i) - 2.0f) * kRaceLaneGap, 0.0f});
            race->startPositionHolder = lanes.rect();
            // Bottom anchor and bottom pivot put the holder's zero on the track's lower edge, so y
            // values inside it are heights above the start.
            ui::Node holder =
                ui::Node(track, "HolderUser").Rect({0.5f, 0.0f}, {kRacePanelWidth - 60.0f, 10.0f}).Pivot({0.5f, 0.0f});
            race->holderUser = holder.rect();
            race->raceLength = kRaceTrackHeight;
            race->raceObjPf = RaceObjTemplate();
            // Pushed in order of place, since the race panel uses the index as the place: BtnRank1
            // is place 0 at x -200 and BtnRank3 is place 2 at x 200.
            for (int i = 0; i < 3; ++i)
                race->btnRankInfor.push_back(
                    ui::Node(raceNode, "BtnRank" + std::to_string(i + 1))
                        .Rect({0.5f, 0.0f}, {140.0f, 140.0f}, {(static_cast<float>(i) - 1.0f) * 200.0f, 110.0f})
                        .Image("icon_rank_" + std::to_string(i + 1))
                        .Button()
                        .button());
            race->groupRes = race_widgets::PrizeBubble(raceNode);
            // No Animator is added to this node here, so its clip counts as 0 and the join-again
            // notice follows after 0.2 + 0.5 = 0.7 seconds.
            race->notiFinishEvent = ui::Node(raceNode, "NotiFinishEvent")
                                        .Rect({0.5f, 0.5f}, {700.0f, 160.0f}, {0.0f, 100.0f})
                                        .Image("bg_notice", {0.15f, 0.15f, 0.15f, 0.9f})
                                        .Text("FINISH", kRaceTitleFont)
                                        .Active(false)
                                        .go();
            ui::Node joinTop = ui::Node(raceNode, "NotiJoinTop")
                                   .Rect({0.5f, 0.5f}, {760.0f, 360.0f}, {0.0f, -150.0f})
                                   .Image("bg_notice", {0.15f, 0.15f, 0.15f, 0.95f})
                                   .Active(false);
            race->notiJoinTop = joinTop.go();
            // A child of the notice, so it can be pressed only while NotiJoinTop is showing.
            race->btnCloseNotiJoinTop = race_widgets::LabelButton(joinTop, "BtnJoinAgain", "btn_green", {0.0f, 90.0f},
                                                                  "_join", "Join");
            race->btnClose = race_widgets::CloseButton(raceNode);
            popup->popupEventRace = race;

            // The prize panel.
            ui::Node prizeNode = ui::Node(main, "PopupReceiveGiftEventRace").Stretch().Image("bg_popup").Active(false);
            auto* prize = prizeNode.go()->AddComponent<PopupReceiveGiftEventRace>();
            prize->winFx =
                ui::Node(prizeNode, "WinFx").Stretch().Image("fx_win", {1.0f, 0.9f, 0.4f, 0.25f}).Clickless().go();
            prize->txtDes = ui::Node(prizeNode, "TxtDes")
                                .Rect({0.5f, 1.0f}, {kRacePanelWidth - 100.0f, 200.0f}, {0.0f, -200.0f})
                                .Text("", kRaceTitleFont)
                                .text();
            prize->listResUI = race_widgets::RewardRow(prizeNode, "ListResUI", {0.0f, 0.0f});
            prize->btnClaim = race_widgets::LabelButton(prizeNode, "BtnClaim", "btn_green", {0.0f, 200.0f}, "_claim",
                                                        "Claim");
            // ShowPopupClaimGift and OnClaimGift reach the prize panel through this field. Their
            // null checks would skip the prize without a word if it were left unset.
            popup->popupReceiveGift = prize;
            return root.go();
        }};
}
