#pragma once
// A side scene of several character groups, each with its own ropes
// (GroupActorSceneTwo), beside a strip of its own decorative ropes.

#include <string>
#include <vector>

#include "board/side_scenes/ActionScene.h"
#include "board/side_scenes/GroupActorSceneTwo.h"
#include "engine/assets/Prefab.h"

namespace Vornic {

class ActionSceneTwo : public ActionScene {
    COMPONENT(Vornic, ActionSceneTwo)
public:
    engine::Prefab ropeTemplate;
    std::vector<RopeInfo> listRope;
    std::vector<engine::Ref<GroupActorSceneTwo>> groupActorScenes;
    std::vector<std::string> skinRope{"blue", "green", "red", "orange"};

    void OnLoadLevel(AbsLevelController*) override {}
    void OnUpdate(AbsLevelController* controller) override;
    void OnPullRope(AbsRope* rope) override;
    // Either way the end is reported kCompleteDelay later; a loss slumps
    // every group first.
    void OnFinishLevel(bool won, std::function<void()> complete) override;
};

} // namespace Vornic
