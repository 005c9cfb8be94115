/*
 * Moves the round race popup between its join, race and prize panels. The race record decides
 * which one Show opens; after that, JoinEvent, ShowPopupClaimGift and OnClaimGift carry the player
 * from joining to the claimed prize. The seasonal classes override the claim and the join panel:
 * both claims go through ClaimInSeason, which ends in a virtual call, so each season's own check
 * decides between another round and closing. Closing goes through the controller, not through the
 * panels.
 */
#include "events/VisualEventRace2.h"

#include "core/GameEvent.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "events/EventRaceManager2.h"
#include "events/PopupEventRace2.h"
#include "events/PopupEventRaceController2.h"
#include "events/PopupJoinEventRace2.h"
#include "events/PopupReceiveGiftEventRace2.h"
#include "events/SpecialEventManager.h"

namespace Vornic {

namespace {

const SpecialEventManager* RaceSeason() { return engine::FindObjectOfType<SpecialEventManager>(); }

} // namespace

void VisualEventRace2::Initialize(PopupEventRaceController2* controller) {
    popupEventRaceController = controller;
    // The race record comes from the controller; with a null controller the present raceManager is
    // kept.
    if (controller) raceManager = controller->raceManager;
}

std::function<void()> VisualEventRace2::HideAction() {
    // The action may be called after this visual is gone, so it holds a Ref and does nothing once
    // that yields no object.
    engine::Ref<VisualEventRace2> self(this);
    return [self] {
        if (VisualEventRace2* visual = self.get()) visual->Hide();
    };
}

void VisualEventRace2::Show(std::function<void()>) {
    // All three panels are hidden first, so one left open from an earlier showing cannot stay
    // beside the new one.
    if (PopupJoinEventRace2* join = popupJoinEvent.get()) join->Hide();
    if (PopupEventRace2* race = popupEventRace.get()) race->Hide();
    if (PopupReceiveGiftEventRace2* prize = popupReceiveGift.get()) prize->Hide();
    EventRaceManager2* race = raceManager.get();
    if (race && race->IsJoinEvent()) {
        // The player's record is updated before the panel is shown.
        race->UpdateInforPlayer();
        if (PopupEventRace2* panel = popupEventRace.get()) panel->Show(this, HideAction());
    } else if (PopupJoinEventRace2* join = popupJoinEvent.get()) {
        join->Show(this, HideAction());
    }
}

void VisualEventRace2::JoinEvent() {
    // The race is started before its panel opens, so the panel is not shown for a race that has
    // not been joined.
    if (EventRaceManager2* race = raceManager.get()) race->StartJoinEvent();
    if (PopupJoinEventRace2* join = popupJoinEvent.get()) join->Hide();
    if (PopupEventRace2* panel = popupEventRace.get()) panel->Show(this, HideAction());
}

void VisualEventRace2::ShowPopupJoinEvent() {
    // The old race's data is cleared before the join panel is shown.
    if (EventRaceManager2* race = raceManager.get()) race->ClearDataEvent();
    if (PopupEventRace2* panel = popupEventRace.get()) panel->Hide();
    if (PopupJoinEventRace2* join = popupJoinEvent.get()) join->Show(this, HideAction());
}

void VisualEventRace2::ShowPopupClaimGift() {
    if (PopupReceiveGiftEventRace2* prize = popupReceiveGift.get()) prize->Show(this);
}

void VisualEventRace2::OnClaimGift(const std::vector<DataResource>&) {
    if (PopupReceiveGiftEventRace2* prize = popupReceiveGift.get()) prize->Hide();
    if (PopupEventRace2* panel = popupEventRace.get()) panel->Hide();
    const int round = EventRaceManager2::CURRENT_ROUND();
    // Moves to the next round and wraps to 0 after the last. If kLastRound were 2, the rounds
    // would go 0, 1, 2, 0.
    EventRaceManager2::CURRENT_ROUND(round < EventRaceManager2::kLastRound ? round + 1 : 0);
    if (EventRaceManager2* race = raceManager.get()) race->ClearDataEvent();
}

void VisualEventRace2::Hide() {
    if (PopupEventRaceController2* controller = popupEventRaceController.get()) controller->Hide();
}

void VisualEventRace2::ClaimInSeason(const std::vector<DataResource>& lines, const char* placement) {
    // The qualified name calls the base version directly. A plain OnClaimGift call would reach the
    // season's override, which calls this method again without end.
    VisualEventRace2::OnClaimGift(lines);
    GameEvent::OnReceiveResource.Raise(LogEvent::ReasonItem::reward, placement, lines);
    // Left unqualified on purpose of dispatch: the season's override runs and closes the popup
    // when the season is over.
    ShowPopupJoinEvent();
}

void VisualEventRace2Halloween::ShowPopupJoinEvent() {
    const SpecialEventManager* season = RaceSeason();
    // Without a season manager the season counts as over, and the popup closes.
    if (season && season->IsHalloweenTime() && season->IsHalloweenActive()) {
        VisualEventRace2::ShowPopupJoinEvent();
        return;
    }
    Hide();
}

void VisualEventRace2Halloween::OnClaimGift(const std::vector<DataResource>& lines) {
    ClaimInSeason(lines, kPlacementClaim);
}

void VisualEventRace2Noel::ShowPopupJoinEvent() {
    const SpecialEventManager* season = RaceSeason();
    if (season && season->IsNoelTime() && season->IsNoelActive()) {
        VisualEventRace2::ShowPopupJoinEvent();
        return;
    }
    Hide();
}

void VisualEventRace2Noel::OnClaimGift(const std::vector<DataResource>& lines) {
    ClaimInSeason(lines, kPlacementClaim);
}

} // namespace Vornic
