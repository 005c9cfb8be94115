#pragma once
// A place claimed rewards travel to that is not a counter (a chest, a
// button): it takes the kinds listed and bumps when an item lands.

#include <vector>

#include "core/RES_type.h"
#include "economy/IResourceTarget.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class TargetRewardReceived : public engine::Component, public IResourceTarget {
    COMPONENT(, TargetRewardReceived)
public:
    static constexpr float kBumpTime = 0.06f;
    static constexpr float kBackTime = 0.05f;

    engine::Ref<engine::Transform> targetTF;
    std::vector<zentrik::sdk::RES_type> targetTypes;

    std::vector<zentrik::sdk::RES_type> GetResourceTypes() override { return targetTypes; }
    engine::Transform* GetTransform() override { return targetTF.get(); }
    // Squashes the target a little and lets it spring back.
    void UpdateVisual() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};
