#pragma once
// The gift chest of a level challenge. On the gift popup it opens and fans
// its rewards out above itself; on the revive popups and the exit warning
// it sits in its failed pose, as the gift the player is about to lose.
//
// Main thread only.

#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "core/DataResource.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "level_data/DB_GroupGiftLevelChallenge.h"

namespace engine {
class GameObject;
class RectTransform;
class SkeletonGraphic;
class TrackEntry;
struct SkeletonEvent;
} // namespace engine

class ResUI;

class VisualGiftLevelChallenge : public engine::Component {
    COMPONENT(, VisualGiftLevelChallenge)
public:
    // Mix time when the chest's tracks are cleared (seconds).
    static constexpr float kMixClear = 0.1f;
    // How long the rewards take to reach their place (seconds).
    static constexpr float kRewardMoveTime = 0.5f;
    // A fan spans at most a half circle (degrees).
    static constexpr float kHalfCircle = 180.0f;

    engine::Ref<engine::SkeletonGraphic> skeleton;
    std::string idle = "Idle_5";
    std::string idleFail = "Idle_fail";
    std::string open = "Open";
    std::string idleOpen = "Idle_open";
    // The chest animation's event that releases the rewards.
    std::string keyVisualGift;
    engine::Prefab resUI;
    engine::Ref<engine::RectTransform> holderRes;
    // Degrees between two rewards, and their distance from the chest.
    float spaceAngle = 45.0f;
    float radius = 300.0f;
    engine::Ref<engine::GameObject> Open_Box;
    engine::Ref<engine::GameObject> Open_Idle;

    Vornic::DB_GroupGiftLevelChallenge gift;
    std::function<void()> onOpenDone;
    std::vector<engine::Ref<ResUI>> listResUI;
    bool hasRegisterEvent = false;

    // One hidden view per reward line, at the chest, scale 0.
    void SetupGift(int multiplier, const std::vector<DataResource>& lines);
    // Plays the opening; the rewards fan out at the animation's event and
    // done runs when they are in place.
    void Open(std::function<void()> done);
    void Idle();
    void IdleFail();
    // The animation event: releases the rewards.
    void HandleEvent(engine::TrackEntry* entry, const engine::SkeletonEvent& event);

    // Angles (degrees, 0 to the right, 90 straight up) of n rewards spaced
    // `space` degrees apart, centred above the chest and kept within a half
    // circle.
    static std::vector<float> FanAngles(int n, float space);
    // Where n rewards come to rest around the chest.
    static std::vector<glm::vec2> FanPositions(int n, float space, float radius);

    // The chest with its skeleton, effects and reward holder, under parent.
    static VisualGiftLevelChallenge* Build(engine::Transform* parent, glm::vec2 size, glm::vec2 position);

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ClearThenLoop(const std::string& animation);
    engine::EventToken eventToken_ = engine::kNoEventToken;
};
