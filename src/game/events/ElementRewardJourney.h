#pragma once
// A reward row of the journey tab: the milestone's journey position, a mark
// once the position is reached, a lock before, and one view per reward line,
// each ticked once the milestone is claimed.

#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "events/AbsElementJourney.h"
#include "events/RewardJourneyVisualUI.h"

namespace engine {
class Text;
}
class ResUI;

namespace EventJourney {

class ElementRewardJourney : public AbsElementJourney {
    COMPONENT(EventJourney, ElementRewardJourney)
public:
    // --- template references ---
    engine::Ref<engine::Text> _txtLevel;
    engine::Ref<engine::GameObject> _objCompeleted;
    engine::Ref<engine::GameObject> _objLock;
    // One reward-line view, made under _resUIParent.
    engine::Prefab _resUIPrefab;
    engine::Ref<engine::RectTransform> _resUIParent;

    // --- run-time ---
    std::vector<engine::Ref<ResUI>> listResUIs;
    std::vector<engine::Ref<RewardJourneyVisualUI>> listDatasReward;
    EventJourney::DataRewardJourney dataReward;
    engine::Ref<JourneyPanel> journeyPanel;
    int index = 0;

    bool IsElementBackground() const override { return false; }
    const EventJourney::DataRewardJourney& DataRewardJourney() const override { return dataReward; }
    int Index() const override { return index; }
    void Initialized(const EventJourney::DataRewardJourney& milestone, JourneyPanel* panel, int position) override;
    void ResetUI() override;
    engine::Routine ClaimReward(std::function<void()> onCompleted, std::vector<DataResource> merged,
                                bool isClaim) override;
};

} // namespace EventJourney
