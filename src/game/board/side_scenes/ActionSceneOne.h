#pragma once
// A side scene with one character beside a strip of decorative ropes, one
// per rope of the board, in the ropes' colours. A pulled rope's copy plays
// its end and goes; in the last seconds of the countdown the character
// hurries; on a win it runs to its target and the completed picture shows,
// on a loss it slumps.

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "board/side_scenes/ActionScene.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "ui/AnimationHandle.h"

namespace Vornic {

class ActionSceneOne : public ActionScene {
    COMPONENT(Vornic, ActionSceneOne)
public:
    // Where the ropes stand: from kRopeFirstX one unit apart, back to the
    // first place past kRopeLastX, at height kRopeY of the scene.
    static constexpr float kRopeFirstX = -5.0f;
    static constexpr float kRopeLastX = 8.0f;
    static constexpr float kRopeY = 3.0f;
    // Each rope leans by this many degrees, alternately one way and the other.
    static constexpr float kLeanMin = 15.0f;
    static constexpr float kLeanMax = 25.0f;
    // The idle sway starts up to this late, and this far into its loop.
    static constexpr float kIdleStartMax = 0.2f;
    // The character's place beside the strip, and its run to the target.
    static constexpr glm::vec3 kCharacterPosition{-15.0f, -3.0f, 0.0f};
    static constexpr float kRunSeconds = 1.0f;
    // The board camera moves back a little and widens its view.
    static constexpr glm::vec3 kCameraOffset{0.0f, 0.0f, 0.5f};
    static constexpr float kFovScale = 1.1f;

    engine::Prefab ropeOnSceneTemplate;
    engine::Ref<AnimationHandle> animationHandle;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::GameObject> characterComplete;
    std::vector<std::string> skinRope{"blue", "green", "red", "orange"};

    void OnLoadLevel(AbsLevelController* controller) override;
    void OnUpdate(AbsLevelController* controller) override;
    void OnPullRope(AbsRope* rope) override;
    void OnFinishLevel(bool won, std::function<void()> complete) override;

    // The place of the rope after the one at x.
    static float NextRopeX(float x) { return x + 1.0f > kRopeLastX ? kRopeFirstX : x + 1.0f; }
};

} // namespace Vornic
