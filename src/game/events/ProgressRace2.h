#pragma once
// The round race's three-round progress bar: rounds done full, the current
// round filled by the player's levels in it, later rounds empty, with a mark
// on the current round's node; a node's button previews that round's three
// prize groups.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class EventRaceManager2;
class FillLine;
class GroupResUI3;
class ProgressNode;

class ProgressRace2 : public engine::Component {
    COMPONENT(, ProgressRace2)
public:
    std::vector<engine::Ref<FillLine>> fillLines;
    std::vector<engine::Ref<ProgressNode>> progressNodes;
    engine::Ref<EventRaceManager2> raceManager;
    engine::Ref<GroupResUI3> groupResUI3;

    void UpdateVisual();
    void onClickRaceInfor(int round);

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    bool wired_ = false;
};
