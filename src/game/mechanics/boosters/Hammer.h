#pragma once
// The hammer of the hammer booster: created for one locked knot, it flies to
// the knot, plays its smash, and at the blow (an event of the smash animation)
// shakes the camera, plays its sound, shows the break effect and breaks the
// knot's lock model. The end of the smash animation removes it.

#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweener.h"

namespace engine {
class Animator;
} // namespace engine

namespace Vornic {

class KnotBase;

class Hammer : public engine::Component, public engine::AnimationEventReceiver {
    COMPONENT(Vornic, Hammer)
public:
    static constexpr const char* kIdle = "Idle";
    static constexpr const char* kSmash = "Smash";
    // The smash animation's events.
    static constexpr const char* kSmashDoneEvent = "SmashDone";
    static constexpr const char* kDestroyEvent = "Destroy";
    // Where the bar creates the hammer, and its flight to the knot (seconds).
    static constexpr glm::vec3 kSpawnPosition{5.0f, 0.0f, -5.0f};
    static constexpr float kFlightSeconds = 0.5f;
    // The blow's camera shake.
    static constexpr float kShakeSeconds = 0.5f;
    static constexpr float kShakeStrength = 0.2f;
    static constexpr int kShakeVibrato = 10;
    static constexpr float kShakeRandomness = 40.0f;

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> hammerObj;
    engine::Prefab efBreak;
    std::string smashClip;
    engine::Ref<KnotBase> targetKnot;
    engine::Tweener tweenMove;

    void MoveTo(const glm::vec3& position, float time, std::function<void()> callback);
    void SmashToKnot(KnotBase* knot, float time);
    void SmashDone();
    void Destroy();

    void OnAnimationEvent(const engine::AnimationEvent& event) override;

    // The hammer's template: the model with its "Idle" and "Smash" states
    // (the smash calls SmashDone at the blow and Destroy at its end), the
    // break effect and the sound.
    static engine::Prefab Template();

protected:
    void OnDestroy() override;
};

} // namespace Vornic
