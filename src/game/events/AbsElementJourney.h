#pragma once
// One row of the journey tab: a milestone of the track drawn as a reward row
// or a background row. A row's index is its milestone's track position.

#include <functional>
#include <vector>

#include "core/DataResource.h"
#include "engine/core/Component.h"
#include "engine/loop/Routine.h"
#include "events/DataRewardJourney.h"

namespace EventJourney {

class JourneyPanel;

class AbsElementJourney : public engine::Component {
    COMPONENT(EventJourney, AbsElementJourney)
public:
    virtual bool IsElementBackground() const = 0;
    virtual const EventJourney::DataRewardJourney& DataRewardJourney() const = 0;
    virtual int Index() const = 0;
    // Keeps the milestone, the tab and the position, activates the row and redraws it.
    virtual void Initialized(const EventJourney::DataRewardJourney& milestone, JourneyPanel* panel, int index) = 0;
    // Redraws the row from the journey record.
    virtual void ResetUI() = 0;
    // The row's claim animation; onCompleted runs when it has played. The
    // last row of a claim (isClaim) hands the merged lines on.
    virtual engine::Routine ClaimReward(std::function<void()> onCompleted, std::vector<DataResource> merged,
                                        bool isClaim) = 0;

protected:
    AbsElementJourney() = default;
};

} // namespace EventJourney
