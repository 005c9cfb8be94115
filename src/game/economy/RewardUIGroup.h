#pragma once
// A group of "+N" items popping up one after another at a point, each a
// little aside; the group goes away once the last has faded.

#include <vector>

#include "core/DataResource.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/loop/Routine.h"

class RewardUIGroup : public engine::Component {
    COMPONENT(, RewardUIGroup)
public:
    static constexpr float kItemInterval = 0.3f;
    static constexpr float kEndWait = 1.0f;
    // Items of a list of several stand this far aside (whole units, upper bound excluded).
    static constexpr int kMinOffset = 50;
    static constexpr int kMaxOffset = 100;

    engine::Prefab rewardUIPrefab;

    void Initialize(const std::vector<DataResource>& lines);

protected:
    void OnDisable() override;

private:
    engine::Routine ShowItems(std::vector<DataResource> lines);
};
