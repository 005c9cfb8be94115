#pragma once
// One entry of a reward list: keeps its line and draws it through its claim
// item, which picks the drawing for the line's kind.

#include <functional>
#include <vector>

#include "core/DataResource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class RewardVisualClaim;
class VisualClaimBase;

class ResUI : public engine::Component {
    COMPONENT(, ResUI)
public:
    engine::Ref<RewardVisualClaim> rewardVisualClaim;
    DataResource data;

    // Nothing for a missing line; else keeps it and draws it. The action is
    // not used.
    void Init(const DataResource* line, std::function<void()> onClick = {});
    // Each view draws the line of its place; views past the lines hide.
    static void InitAll(const std::vector<engine::Ref<ResUI>>& views, const std::vector<DataResource>& lines);

    // The drawing chosen for the line's kind; none before a line was given.
    VisualClaimBase* GetVisual() const;

private:
    bool hasData_ = false;
};
