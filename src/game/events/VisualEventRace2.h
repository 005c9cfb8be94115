#pragma once
// The art of the round race popup for one season (the default, Halloween
// and Noel visuals): the join panel, the race panel with its lanes and the
// prize panel, switched by the round race record. A season's visual grants
// a claimed prize and, while its season runs, offers the next round's join
// panel; once its season is over it closes the popup.

#include <functional>
#include <vector>

#include "core/DataResource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class EventRaceManager2;

namespace Vornic {

class PopupEventRace2;
class PopupEventRaceController2;
class PopupJoinEventRace2;
class PopupReceiveGiftEventRace2;

class VisualEventRace2 : public engine::Component {
    COMPONENT(Vornic, VisualEventRace2)
public:
    engine::Ref<PopupJoinEventRace2> popupJoinEvent;
    engine::Ref<PopupEventRace2> popupEventRace;
    engine::Ref<PopupReceiveGiftEventRace2> popupReceiveGift;
    engine::Ref<EventRaceManager2> raceManager;
    engine::Ref<PopupEventRaceController2> popupEventRaceController;

    virtual void Initialize(PopupEventRaceController2* controller);
    virtual void Show(std::function<void()> onClose);
    virtual void ShowPopupJoinEvent();
    virtual void OnClaimGift(const std::vector<DataResource>& lines);
    virtual void Hide();

    void JoinEvent();
    void ShowPopupClaimGift();

protected:
    // The visual's own Hide as a close action.
    std::function<void()> HideAction();
    // Grants the lines under the placement, then the join panel while the season runs.
    void ClaimInSeason(const std::vector<DataResource>& lines, const char* placement);
};

class VisualEventRace2Default : public VisualEventRace2 {
    COMPONENT(Vornic, VisualEventRace2Default)
};

class VisualEventRace2Halloween : public VisualEventRace2 {
    COMPONENT(Vornic, VisualEventRace2Halloween)
public:
    static constexpr const char* kPlacementClaim = "claim_gift_event_race_halloween";
    void ShowPopupJoinEvent() override;
    void OnClaimGift(const std::vector<DataResource>& lines) override;
};

class VisualEventRace2Noel : public VisualEventRace2 {
    COMPONENT(Vornic, VisualEventRace2Noel)
public:
    static constexpr const char* kPlacementClaim = "claim_gift_event_race_noel";
    void ShowPopupJoinEvent() override;
    void OnClaimGift(const std::vector<DataResource>& lines) override;
};

} // namespace Vornic
