#pragma once
// The race popup: the join panel that starts a race, the race panel with
// the five racers and the time left, and the prize panel of a top-three
// finish. Opened from the race button on the home page; once a race is over
// in a season, it hands over to the round race popup instead of offering a
// new race.

#include <functional>
#include <vector>

#include "core/DataResource.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "ui/PopupUI.h"

class EventRaceManager;
class PopupEventRace;
class PopupJoinEventRace;
class PopupReceiveGiftEventRace;

class PopupEventRaceController : public PopupUI {
    COMPONENT(, PopupEventRaceController)
public:
    static constexpr const char* kPlacementClaim = "claim_gift_event_race";

    engine::Ref<PopupJoinEventRace> popupJoinEvent;
    engine::Ref<PopupEventRace> popupEventRace;
    engine::Ref<PopupReceiveGiftEventRace> popupReceiveGift;
    engine::Ref<EventRaceManager> raceManager;

    void Initialize(UIManager* manager) override;
    void Show(std::function<void()> onClose) override;

    void JoinEvent();
    // Clears the race; in a season the round race popup takes over (and
    // this popup's close action runs when that one closes), else the join
    // panel shows.
    void ShowPopupJoinEvent();
    void ShowPopupClaimGift();
    // Grants the prize lines and goes on as ShowPopupJoinEvent.
    void OnClaimGift(const std::vector<DataResource>& gifts);

    static engine::Prefab Template();

private:
    std::function<void()> HideAction();
};
