#pragma once
// One group of the second side scene: a character waiting behind a door
// with its own stack of decorative ropes. When its last rope is pulled the
// door opens and the character runs to its target; in the last seconds of
// the countdown it hurries, and on a loss it slumps.

#include <string>
#include <vector>

#include "board/side_scenes/ActionScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "ui/AnimationHandle.h"

namespace Vornic {

class GroupActorSceneTwo : public engine::Component {
    COMPONENT(Vornic, GroupActorSceneTwo)
public:
    // Ropes stack this far apart, two per row, and lean 20 to 25 degrees
    // off upright, alternately.
    static constexpr float kRowStep = 1.5f;
    static constexpr float kLeanMin = 20.0f;
    static constexpr float kLeanMax = 25.0f;
    static constexpr float kUpright = 90.0f;
    // The door opens after kDoorDelay in kDoorSeconds; the run starts after
    // kRunDelay and takes kRunSeconds.
    static constexpr float kDoorDelay = 0.5f;
    static constexpr float kDoorSeconds = 0.5f;
    static constexpr float kRunDelay = 1.0f;
    static constexpr float kRunSeconds = 0.5f;

    bool isActive = false;
    bool isComplete = false;
    std::vector<RopeInfo> ropeInfos;
    engine::Ref<engine::Transform> ropeHolder;
    engine::Ref<engine::Transform> anchorDoor;
    engine::Ref<engine::Transform> targetToilet;
    engine::Ref<AnimationHandle> character;
    engine::Ref<engine::GameObject> completeCharacter;
    std::string idleLose = "Idle_Lose";
    std::string lose = "Lose";
    std::string maxPee = "superbuondai";
    float yPos = 0.0f;
    int side = 1;
    int rotSide = 1;

    void Initialize();
    void SetActive(bool on);
    void AddRope(const RopeInfo& entry);
    // False when the group is not active or holds no copy of that rope.
    bool RemoveRope(AbsRope* rope);
    void CheckComplete();
    void UpdateLogic(AbsLevelController* controller);
    void OnLose();

private:
    // Ropes added so far (a row holds two).
    int added_ = 0;
};

} // namespace Vornic
