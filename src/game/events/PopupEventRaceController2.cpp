/*
 * Opens the round race popup in the look of a season and builds the templates it is made from.
 * Initialize picks a season number, keeps it in PlayerPrefs and uses it as an index into
 * visualEventRace2s to start an asynchronous load; when that load completes, the visual is given
 * the popup and then shown. The second half lays out the popup shell and three visuals in code,
 * each visual with a join, a race and a prize panel whose fields are wired as the nodes are
 * created. The order of kRoundLooks ties the halves together, because a season number is also a
 * position in that table.
 */
#include "events/PopupEventRaceController2.h"

#include <string>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "events/EventInfoPanel.h"
#include "events/EventRaceManager2.h"
#include "events/FillLine.h"
#include "events/PopupEventRace2.h"
#include "events/PopupJoinEventRace2.h"
#include "events/PopupReceiveGiftEventRace2.h"
#include "events/ProgressNode.h"
#include "events/ProgressRace2.h"
#include "events/RaceBoat.h"
#include "events/RaceLine.h"
#include "events/RacePlayer.h"
#include "events/RaceWidgets.h"
#include "events/SpecialEventManager.h"
#include "events/TextLoading.h"
#include "events/VisualEventRace2.h"
#include "flow/GameManager.h"
#include "ui/ButtonLook.h"
#include "ui/GoldenText.h"
#include "ui/GroupResUI.h"
#include "ui/GroupResUI2.h"
#include "ui/GroupResUI3.h"
#include "ui/LocalisedLabel.h"

namespace Vornic {

// Reads as kSeasonNone until something has been stored. The value sits in PlayerPrefs rather than
// in a field because a new popup has to know the season an earlier one saw.
int PopupEventRaceController2::prevEvent() { return engine::PlayerPrefs::GetInt(kKeyPrevEvent, kSeasonNone); }
void PopupEventRaceController2::prevEvent(int value) { engine::PlayerPrefs::SetInt(kKeyPrevEvent, value); }

// Settles the season first and only then starts the load. The visual arrives through the
// completion callback, so code that runs after this must allow for currentVisual still being null.
void PopupEventRaceController2::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    // Drops a visual left from an earlier call, so that initializing twice does not leave two of
    // them under the panel.
    ReleaseVisual();
    if (GameManager* game = engine::FindObjectOfType<GameManager>())
        raceManager = game->GetManagerComponent<EventRaceManager2>();
    // With no SpecialEventManager in the scene, the checks below fall through and the case is
    // handled as if no season were running. A season counts only when it is both in its time and
    // active, and Halloween wins if both seasons qualify.
    const SpecialEventManager* season = engine::FindObjectOfType<SpecialEventManager>();
    int type = kSeasonNone;
    if (season && season->IsHalloweenTime() && season->IsHalloweenActive())
        type = kSeasonHalloween;
    else if (season && season->IsNoelTime() && season->IsNoelActive())
        type = kSeasonNoel;
    // Example: with 1 stored and Noel running, 1 differs from 2, so the record is cleared and 2 is
    // stored. The next opening during Noel finds 2 and leaves the record alone.
    if (type != kSeasonNone) {
        // A new season starts its rounds on a clear record; the round stays.
        if (prevEvent() != type)
            if (EventRaceManager2* race = raceManager.get()) race->ClearDataEvent();
        // Has to come after the comparison above, which needs the old value.
        prevEvent(type);
    } else {
        // Between seasons the last look stays: a stored 2 still loads the Noel visual. Nothing is
        // cleared or written here, and a stored value other than 1 or 2 is read as no season.
        const int last = prevEvent();
        type = last == kSeasonHalloween || last == kSeasonNoel ? last : kSeasonNone;
    }
    // Guards the index against a list shorter than the season numbers. With three entries, type 2
    // gives entry 2; with a single entry it gives 0, the default visual.
    const std::size_t entry = static_cast<std::size_t>(type) < visualEventRace2s.size() ? static_cast<std::size_t>(type)
                                                                                        : 0;
    // Entry 0 is no valid index either when the list is empty, so this check must stay ahead of
    // the lookup.
    if (visualEventRace2s.empty()) {
        engine::Log::Warning("PopupEventRaceController2: no visual to load; the popup stays empty");
        return;
    }
    // Without a main panel the visual goes directly under the popup's own transform.
    engine::Transform* under = mainPopUp ? mainPopUp->transform() : transform();
    handle = engine::Addressables::InstantiateAsync(visualEventRace2s[entry], under);
    // The callback may run after the popup is gone, so it captures a Ref that can be tested
    // instead of a bare this pointer.
    engine::Ref<PopupEventRaceController2> self(this);
    handle.Completed([self](const engine::AddressablesHandle& done) {
        PopupEventRaceController2* popup = self.get();
        // Ignores a load that no longer belongs to this popup: ReleaseVisual resets the handle and
        // a later Initialize replaces it, and in both cases the finished handle stops matching.
        if (!popup || !(popup->handle == done)) return;
        engine::GameObject* root = done.Instance();
        VisualEventRace2* visual = root ? root->GetComponent<VisualEventRace2>() : nullptr;
        // Covers both a load without an instance and an instance whose root lacks the
        // VisualEventRace2 component. The handle is kept, so ReleaseVisual still gives the
        // instance back.
        if (!visual) {
            engine::Log::Warning("PopupEventRaceController2: the season's visual did not load; the popup stays empty");
            return;
        }
        popup->currentVisual = visual;
        // The visual gets its popup before it is shown. OnHide is passed on to Show as the
        // visual's close action.
        visual->Initialize(popup);
        visual->Show(popup->OnHide);
    });
}

// Can be called repeatedly: the handle is emptied after the release, so a second call skips
// ReleaseInstance. Clearing currentVisual keeps the popup from holding on to an instance it has
// given back.
void PopupEventRaceController2::ReleaseVisual() {
    if (handle.IsValid()) engine::Addressables::ReleaseInstance(handle);
    handle = {};
    currentVisual = nullptr;
}

void PopupEventRaceController2::Hide() { PopupUI::Hide(); }

// Ties the visual's life to the popup being enabled. A load still under way at this point is
// disowned as well, since its handle no longer matches when it completes.
void PopupEventRaceController2::OnDisable() { ReleaseVisual(); }

// --- the templates ---------------------------------------------------------------------------

namespace {

namespace ui = engine::ui;

constexpr float kRoundPanelWidth = 1000.0f;
constexpr float kRoundPanelHeight = 1700.0f;
constexpr float kRoundLaneWidth = 900.0f;
constexpr float kRoundLaneHeight = 170.0f;
// Offset of the first lane from the top edge of the panel; the other lanes are stacked downwards
// from it.
constexpr float kRoundLaneTop = -420.0f;
constexpr float kRoundLaneAvatar = 110.0f;
constexpr float kRoundBoatSize = 120.0f;
constexpr float kRoundBarWidth = 250.0f;
constexpr float kRoundBarHeight = 30.0f;
constexpr int kRoundTitleFont = 64;
constexpr int kRoundTextFont = 34;
constexpr int kRoundSmallFont = 26;

// How a season's visual looks.
struct RoundSeasonLook {
    // Serves as the template's name and as the reference name the popup loads by, so the two
    // cannot drift apart.
    const char* name;
    glm::vec4 card;
    glm::vec4 water;
    // Stem of the sprite names: "boat_pumpkin" yields "boat_pumpkin_player" and
    // "boat_pumpkin_other" for the lanes and "icon_boat_pumpkin" for the join panel. A new stem
    // needs all three sprites.
    const char* boat;
    // 0 boats, 1 trains.
    int type;
    // Selects PopupJoinEventRace2Update for the join panel, with its time text, rank buttons and
    // prize bubble, in place of the plain PopupJoinEventRace2.
    bool timedJoin;
};

// The rows must stay in the order of kSeasonNone, kSeasonHalloween and kSeasonNoel. Template
// copies the names in this order and Initialize indexes them by season, so swapping two rows would
// load the wrong look.
constexpr RoundSeasonLook kRoundLooks[] = {
    {"VisualEventRace2Default", {0.20f, 0.35f, 0.60f, 1.0f}, {0.25f, 0.55f, 0.85f, 1.0f}, "boat", 0, false},
    {"VisualEventRace2Halloween", {0.30f, 0.15f, 0.35f, 1.0f}, {0.85f, 0.45f, 0.10f, 1.0f}, "boat_pumpkin", 0, false},
    {"VisualEventRace2Noel", {0.55f, 0.12f, 0.15f, 1.0f}, {0.90f, 0.92f, 0.95f, 1.0f}, "train", 1, true},
};

// Background shared by the three panels of a visual. It starts inactive, so a newly built visual
// shows no panel until one is switched on.
ui::Node RoundCard(ui::Node& parent, const char* name, const RoundSeasonLook& look) {
    return ui::Node(parent, name).Stretch().Image("bg_popup", look.card).Active(false);
}

// One lane: the racer at its left, the boat (or the trains) between the
// start and finish marks, the rank badge at its right.
RaceLine* RoundLane(ui::Node& panel, int index, const RoundSeasonLook& look) {
    // Lanes are 170 high with a gap of 14, a step of 184: lane 0 sits at -420, lane 1 at -604 and
    // lane 4 at -1156.
    const float y = kRoundLaneTop - static_cast<float>(index) * (kRoundLaneHeight + 14.0f);
    ui::Node lane = ui::Node(panel, "RaceLine" + std::to_string(index))
                        .Rect({0.5f, 1.0f}, {kRoundLaneWidth, kRoundLaneHeight}, {0.0f, y})
                        .Image("bg_lane", look.water)
                        .Active(false);
    auto* line = lane.go()->AddComponent<RaceLine>();
    ui::Node racer = ui::Node(lane, "RacePlayer")
                         .Rect({0.0f, 0.5f}, {kRoundLaneAvatar + 40.0f, kRoundLaneHeight},
                               {(kRoundLaneAvatar + 40.0f) / 2.0f, 0.0f});
    auto* player = racer.go()->AddComponent<RacePlayer>();
    player->avatar = ui::Node(racer, "Avatar")
                         .Rect({0.5f, 1.0f}, {kRoundLaneAvatar, kRoundLaneAvatar},
                               {0.0f, -kRoundLaneAvatar / 2.0f - 5.0f})
                         .Image("avatar_1")
                         .image();
    player->txtName = ui::Node(racer, "TxtName")
                          .Rect({0.5f, 0.0f}, {kRoundLaneAvatar + 80.0f, 40.0f}, {0.0f, 22.0f})
                          .Text("", kRoundSmallFont)
                          .text();
    // Takes up the same rectangle as TxtName and starts inactive; with both switched on, the two
    // names would be drawn over each other.
    ui::Node golden = ui::Node(racer, "TxtGoldenName")
                          .Rect({0.5f, 0.0f}, {kRoundLaneAvatar + 80.0f, 40.0f}, {0.0f, 22.0f})
                          .Text("", kRoundSmallFont)
                          .Active(false);
    auto* goldenText = golden.go()->AddComponent<GoldenText>();
    goldenText->txtVisual = golden.text();
    player->txtGoldenName = goldenText;
    line->racePlayer = player;

    // The marks are boat centres, measured from the middle of the lane. The start is -450 + 110 +
    // 40 + 60 = -240, which puts the boat's left edge at -300, where the racer's column ends. The
    // finish is 450 - 120 - 60 = 270, so its right edge stops at 330, short of the rank badge that
    // begins at 345.
    const float startX = -kRoundLaneWidth / 2.0f + kRoundLaneAvatar + 40.0f + kRoundBoatSize / 2.0f;
    const float endX = kRoundLaneWidth / 2.0f - 120.0f - kRoundBoatSize / 2.0f;
    line->startPos = ui::Node(lane, "StartPos")
                         .Rect({0.5f, 0.5f}, {6.0f, kRoundLaneHeight - 20.0f}, {startX, 0.0f})
                         .Image("line_start", {1.0f, 1.0f, 1.0f, 0.5f})
                         .rect();
    line->endPos = ui::Node(lane, "EndPos")
                       .Rect({0.5f, 0.5f}, {6.0f, kRoundLaneHeight - 20.0f}, {endX, 0.0f})
                       .Image("line_finish", {1.0f, 1.0f, 1.0f, 0.9f})
                       .rect();
    ui::Node boatNode = ui::Node(lane, "RaceBoat").Rect({0.5f, 0.5f}, {kRoundBoatSize, kRoundBoatSize}, {startX, 0.0f});
    auto* boat = boatNode.go()->AddComponent<RaceBoat>();
    boat->type = look.type;
    boat->imgBoat = ui::Node(boatNode, "ImgBoat").Stretch().Image(std::string(look.boat) + "_player").image();
    // Index 0 is the player and index 1 another racer. The trains, the notice sprites and the text
    // colours below keep the same order, so the lists have to be changed together.
    boat->spriteBoat = {engine::Sprite(std::string(look.boat) + "_player"),
                        engine::Sprite(std::string(look.boat) + "_other")};
    // Both trains are built for every season, inactive, beside the boat image. The character at
    // index 5 follows "Train", so 'P' picks "train_player" and 'O' picks "train_other".
    for (const char* train : {"TrainPlayer", "TrainOther"})
        boat->trains.emplace_back(ui::Node(boatNode, train)
                                      .Stretch()
                                      .Image(std::string("train_") + (train[5] == 'P' ? "player" : "other"))
                                      .Active(false)
                                      .go());
    // A child of the boat node, so the points bubble travels with the boat along the lane.
    ui::Node notice =
        ui::Node(boatNode, "Notice").Rect({0.5f, 1.0f}, {80.0f, 56.0f}, {0.0f, 10.0f}).Image("bubble_player");
    boat->imgNotice = notice.image();
    boat->spriteNotice = {engine::Sprite("bubble_player"), engine::Sprite("bubble_other")};
    boat->txtPoint = ui::Node(notice, "TxtPoint").Stretch().Text("0", kRoundSmallFont).text();
    boat->colorText = {{1.0f, 0.9f, 0.3f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
    line->raceBoat = boat;

    ui::Node rank =
        ui::Node(lane, "Rank").Rect({1.0f, 0.5f}, {90.0f, 90.0f}, {-60.0f, 0.0f}).Image("icon_rank_1").Active(false);
    line->rankImg = rank.image();
    line->rankImgGO = rank.go();
    // Ordered from first to third place, so rank 1 is at index 0.
    line->rankSprites = {engine::Sprite("icon_rank_1"), engine::Sprite("icon_rank_2"), engine::Sprite("icon_rank_3")};
    return line;
}

ProgressRace2* RoundProgress(ui::Node& panel) {
    ui::Node bar =
        ui::Node(panel, "ProgressRace2").Rect({0.5f, 0.0f}, {3.0f * kRoundBarWidth + 200.0f, 120.0f}, {0.0f, 380.0f});
    auto* progress = bar.go()->AddComponent<ProgressRace2>();
    for (int i = 0; i < 3; ++i) {
        // Centres the three steps on the bar: x is -310, 0 and 310. Each frame is moved 30 to the
        // left of x and its chest stands 125 to the right, so chest 0 at -185 covers the gap
        // between frame 0, ending at -215, and frame 1, starting at -155.
        const float x = (static_cast<float>(i) - 1.0f) * (kRoundBarWidth + 60.0f);
        ui::Node frame = ui::Node(bar, "FillLine" + std::to_string(i))
                             .Rect({0.5f, 0.5f}, {kRoundBarWidth, kRoundBarHeight}, {x - 30.0f, 0.0f})
                             .Image("bar_frame", {0.1f, 0.1f, 0.1f, 0.6f});
        auto* line = frame.go()->AddComponent<FillLine>();
        line->maskFill = frame.rect();
        // Starts with no width and has its pivot on the left edge, so widening it makes the fill
        // grow rightwards from the start of the frame.
        line->imgFill = ui::Node(frame, "Fill")
                            .Rect({0.0f, 0.5f}, {0.0f, kRoundBarHeight})
                            .Pivot({0.0f, 0.5f})
                            .Image("bar_fill", {0.35f, 0.85f, 0.35f, 1.0f})
                            .image();
        // Fill lines and nodes are appended once per step, so the same index in both lists means
        // the same step.
        progress->fillLines.emplace_back(line);
        ui::Node nodeObj = ui::Node(bar, "ProgressNode" + std::to_string(i))
                               .Rect({0.5f, 0.5f}, {90.0f, 90.0f}, {x + kRoundBarWidth / 2.0f, 0.0f})
                               .Image("icon_chest_" + std::to_string(i + 1))
                               .Button();
        auto* node = nodeObj.go()->AddComponent<ProgressNode>();
        node->button = nodeObj.button();
        node->completeObj =
            ui::Node(nodeObj, "Complete").Rect({1.0f, 1.0f}, {40.0f, 40.0f}).Image("icon_tick").Active(false).go();
        node->playerObj = ui::Node(nodeObj, "Player")
                              .Rect({0.5f, 0.0f}, {40.0f, 40.0f}, {0.0f, -30.0f})
                              .Image("marker_player", {1.0f, 0.9f, 0.3f, 1.0f})
                              .Active(false)
                              .go();
        progress->progressNodes.emplace_back(node);
    }
    progress->groupResUI3 = race_widgets::PrizeBubble3(panel);
    return progress;
}

PopupJoinEventRace2* RoundJoinPanel(ui::Node& root, const RoundSeasonLook& look) {
    ui::Node node = RoundCard(root, "PopupJoinEventRace2", look);
    // Points at whichever variant is created below. The fields common to both are then filled
    // through this base pointer, while those of the timed variant must be set through timed,
    // inside its branch.
    PopupJoinEventRace2* join = nullptr;
    if (look.timedJoin) {
        auto* timed = node.go()->AddComponent<PopupJoinEventRace2Update>();
        timed->txtTime = ui::Node(node, "TxtTime")
                             .Rect({0.5f, 1.0f}, {420.0f, 60.0f}, {0.0f, -200.0f})
                             .Image("bg_time", {0.1f, 0.1f, 0.1f, 0.6f})
                             .Text("", kRoundTextFont)
                             .text();
        // Buttons are added in rank order at x -190, 0 and 190; at 130 wide, that leaves 60
        // between neighbours.
        for (int i = 0; i < 3; ++i)
            timed->btnRankInfor.push_back(
                ui::Node(node, "BtnRank" + std::to_string(i + 1))
                    .Rect({0.5f, 0.0f}, {130.0f, 130.0f}, {(static_cast<float>(i) - 1.0f) * 190.0f, 420.0f})
                    .Image("icon_rank_" + std::to_string(i + 1))
                    .Button()
                    .button());
        timed->groupResUI2 = race_widgets::PrizeBubble2(node);
        join = timed;
    } else {
        join = node.go()->AddComponent<PopupJoinEventRace2>();
    }
    join->titleText = ui::Node(node, "TxtTitle")
                          .Rect({0.5f, 1.0f}, {kRoundPanelWidth, 120.0f}, {0.0f, -100.0f})
                          .Text("RACE", kRoundTitleFont)
                          .text();
    ui::Node(node, "Icon").Rect({0.5f, 0.5f}, {420.0f, 420.0f}, {0.0f, 220.0f}).Image(std::string("icon_") + look.boat);
    join->decsText = ui::Node(node, "TxtDecs")
                         .Rect({0.5f, 0.5f}, {kRoundPanelWidth - 120.0f, 220.0f}, {0.0f, -140.0f})
                         .Text("", kRoundTextFont)
                         .text();
    ui::Node button =
        ui::Node(node, "BtnJoin").Rect({0.5f, 0.0f}, {420.0f, 140.0f}, {0.0f, 200.0f}).Image("btn_green").Button();
    join->btnJoin = button.button();
    join->joinText = ui::Node(button, "Label").Stretch().Text("Join", 56).text();
    ButtonLook::IconBeside(button, "icon_play", join->joinText.get());
    join->btnClose = race_widgets::CloseButton(node);
    return join;
}

PopupEventRace2* RoundRacePanel(ui::Node& root, const RoundSeasonLook& look) {
    ui::Node node = RoundCard(root, "PopupEventRace2", look);
    auto* race = node.go()->AddComponent<PopupEventRace2>();
    race->txtHeader = ui::Node(node, "TxtHeader")
                          .Rect({0.5f, 1.0f}, {kRoundPanelWidth, 110.0f}, {0.0f, -80.0f})
                          .Text("RACE", kRoundTitleFont)
                          .text();
    race->txtTime = ui::Node(node, "TxtTime")
                        .Rect({0.5f, 1.0f}, {420.0f, 60.0f}, {0.0f, -160.0f})
                        .Image("bg_time", {0.1f, 0.1f, 0.1f, 0.6f})
                        .Text("", kRoundTextFont)
                        .text();
    race->txtDescription = ui::Node(node, "TxtDescription")
                               .Rect({0.5f, 1.0f}, {kRoundPanelWidth - 100.0f, 80.0f}, {0.0f, -240.0f})
                               .Text("", kRoundSmallFont)
                               .text();
    race->txtFinish = ui::Node(node, "TxtFinish")
                          .Rect({1.0f, 1.0f}, {220.0f, 50.0f}, {-160.0f, -310.0f})
                          .Text("", kRoundSmallFont)
                          .text();
    // Adds the lanes from top to bottom, so the position in raceObjList is also the row on screen.
    for (int i = 0; i < 5; ++i) race->raceObjList.emplace_back(RoundLane(node, i, look));
    race->progressRace2 = RoundProgress(node);
    for (int i = 0; i < 3; ++i)
        race->btnRankInfor.push_back(
            ui::Node(node, "BtnRank" + std::to_string(i + 1))
                .Rect({0.5f, 0.0f}, {130.0f, 130.0f}, {(static_cast<float>(i) - 1.0f) * 190.0f, 200.0f})
                .Image("icon_rank_" + std::to_string(i + 1))
                .Button()
                .button());
    race->groupResUI2 = race_widgets::PrizeBubble2(node);
    race->btnInfo = ui::Node(node, "BtnInfo")
                        .Rect({0.0f, 1.0f}, {100.0f, 100.0f}, {70.0f, -70.0f})
                        .Image("btn_info")
                        .Button()
                        .button();
    race->tutObj = ui::Node(node, "TutObj")
                       .Rect({0.0f, 1.0f}, {360.0f, 120.0f}, {250.0f, -160.0f})
                       .Image("bg_bubble", {0.1f, 0.1f, 0.2f, 0.9f})
                       .Text("Tap for the rules", kRoundSmallFont)
                       .Active(false)
                       .go();
    // Like the finish notice, the join-again box and the rules panel below, this is built inactive
    // on top of the lanes' area and waits to be switched on.
    ui::Node loading = ui::Node(node, "LoadingObj")
                           .Rect({0.5f, 0.5f}, {700.0f, 120.0f}, {0.0f, 0.0f})
                           .Image("bg_notice", {0.1f, 0.1f, 0.1f, 0.85f})
                           .Active(false);
    auto* dots = loading.go()->AddComponent<TextLoading>();
    dots->txtLoading = ui::Node(loading, "TxtLoading").Stretch().Text("", kRoundTextFont).text();
    race->loadingObj = loading.go();
    race->notiFinishEvent = ui::Node(node, "NotiFinishEvent")
                                .Rect({0.5f, 0.5f}, {700.0f, 160.0f}, {0.0f, 100.0f})
                                .Image("bg_notice", {0.15f, 0.15f, 0.15f, 0.9f})
                                .Text("FINISH", kRoundTitleFont)
                                .Active(false)
                                .go();
    ui::Node joinTop = ui::Node(node, "NotiJoinTop")
                           .Rect({0.5f, 0.5f}, {760.0f, 360.0f}, {0.0f, -150.0f})
                           .Image("bg_notice", {0.15f, 0.15f, 0.15f, 0.95f})
                           .Active(false);
    race->notiJoinTop = joinTop.go();
    race->btnCloseNotiJoinTop = race_widgets::LabelButton(joinTop, "BtnJoinAgain", "btn_green", {0.0f, 90.0f}, "_join",
                                                          "Join");
    ui::Node info =
        ui::Node(node, "EventInfoPanel").Stretch().Image("bg_popup", {0.05f, 0.05f, 0.1f, 0.95f}).Active(false);
    auto* infoPanel = info.go()->AddComponent<EventInfoPanel>();
    LocalisedLabel(ui::Node(info, "TxtRules")
                       .Rect({0.5f, 0.5f}, {kRoundPanelWidth - 120.0f, 600.0f}, {0.0f, 200.0f})
                       .Text("", kRoundTextFont)
                       .text(),
                   "_morvel_race2_decs", "Beat the levels before the others to win the big prize!");
    infoPanel->btnContinue = race_widgets::LabelButton(info, "BtnContinue", "btn_blue", {0.0f, 200.0f}, "_continue",
                                                       "Continue");
    race->eventInfoPanel = infoPanel;
    race->btnClose = race_widgets::CloseButton(node);
    return race;
}

PopupReceiveGiftEventRace2* RoundPrizePanel(ui::Node& root, const RoundSeasonLook& look) {
    ui::Node node = RoundCard(root, "PopupReceiveGiftEventRace2", look);
    auto* prize = node.go()->AddComponent<PopupReceiveGiftEventRace2>();
    // Stretched over the whole card, which is why it is marked Clickless instead of being left as
    // a click target.
    prize->winFx = ui::Node(node, "WinFx").Stretch().Image("fx_win", {1.0f, 0.9f, 0.4f, 0.25f}).Clickless().go();
    prize->txtDes = ui::Node(node, "TxtDes")
                        .Rect({0.5f, 1.0f}, {kRoundPanelWidth - 100.0f, 200.0f}, {0.0f, -200.0f})
                        .Text("", kRoundTitleFont)
                        .text();
    prize->listResUI = race_widgets::RewardRow(node, "ListResUI", {0.0f, 0.0f});
    prize->btnClaim = race_widgets::LabelButton(node, "BtnClaim", "btn_green", {0.0f, 200.0f}, "_claim", "Claim");
    return prize;
}

// Visual is the season's component type and must have the three panel fields assigned below. The
// panels are the same for every season except for what look changes.
template <typename Visual>
engine::Prefab RoundVisualTemplate(const RoundSeasonLook& look) {
    // Copies look into the lambda, because the prefab may be built long after the reference passed
    // in has gone.
    return engine::Prefab{look.name, [look](engine::Transform* parent) {
                              ui::Node root(parent, look.name);
                              root.Stretch();
                              auto* visual = root.go()->AddComponent<Visual>();
                              visual->popupJoinEvent = RoundJoinPanel(root, look);
                              visual->popupEventRace = RoundRacePanel(root, look);
                              visual->popupReceiveGift = RoundPrizePanel(root, look);
                              return root.go();
                          }};
}

} // namespace

std::vector<engine::Prefab> PopupEventRaceController2::VisualTemplates() {
    // Pairs each component type with its row of kRoundLooks. The prefab names come from those rows
    // and match the references that Template stores, which is how a load finds its template.
    return {RoundVisualTemplate<VisualEventRace2Default>(kRoundLooks[0]),
            RoundVisualTemplate<VisualEventRace2Halloween>(kRoundLooks[1]),
            RoundVisualTemplate<VisualEventRace2Noel>(kRoundLooks[2])};
}

engine::Prefab PopupEventRaceController2::Template() {
    // Builds only the shell: a dimmed full-screen background, the sized main panel and the list of
    // references. The visuals are left out, as Initialize loads just the one that the season
    // needs.
    return engine::Prefab{
        std::string(StaticTypeName()), [](engine::Transform* parent) {
            ui::Node root(parent, std::string(StaticTypeName()));
            root.Stretch().Image("", {0.0f, 0.0f, 0.0f, 0.7f});
            auto* popup = root.go()->AddComponent<PopupEventRaceController2>();
            // Becomes the parent of the loaded visual, whose root stretches to fill it, so this
            // size also sets the size of the season's panels.
            popup->mainPopUp = ui::Node(root, "Main").Rect({0.5f, 0.5f}, {kRoundPanelWidth, kRoundPanelHeight}).rect();
            for (const RoundSeasonLook& look : kRoundLooks) popup->visualEventRace2s.emplace_back(look.name);
            return root.go();
        }};
}

} // namespace Vornic
