#pragma once
// Spawns reward-icon groups under itself: the granted lines pop up as "+N"
// items at a screen point.

#include <vector>

#include <glm/vec2.hpp>

#include "core/DataResource.h"
#include "core/Singleton.h"
#include "engine/assets/Prefab.h"

class UIRewardReceived : public Singleton<UIRewardReceived> {
    COMPONENT(, UIRewardReceived)
public:
    engine::Prefab rewardUIGroupPrefab;

    void ShowRewardReceive(const std::vector<DataResource>& lines, glm::vec2 screenPoint);
};
