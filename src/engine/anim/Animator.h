#pragma once
// Plays an AnimatorController on its object: one state at a time (a single
// layer), cross-fades between states, boolean and trigger parameters that
// drive the controller's transitions, and the clips' event markers, sent as
// text messages when the state's time passes them.
//
// No art exists: a clip is a length and its events, so the animator's work
// is keeping time. Each frame (Update) it steps by the scaled frame time
// times `speed`; one step may cross several events, loop ends and even
// states (exit-time transitions carry the rest of the step into the next
// state), and the events of the step are sent afterwards in time order:
//   - to every component of this object implementing AnimationEventReceiver,
//   - then to the subscribers of animationEvent.
// During a cross-fade the state faded from keeps its time for the length of
// the fade and its events are sent too (before those of the new state).
// The state reported as current is the one played or faded to.
//
// Play and CrossFade act at once (the next step starts from there). A state
// asked for by an unknown name, or on a layer other than 0, is refused with
// a warning and nothing changes.

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Component.h"
#include "engine/event/Event.h"

namespace engine {

struct AnimatorClipInfo {
    const AnimationClip* clip = nullptr;
    float weight = 1.0f;
};

class Animator : public Component {
    COMPONENT(engine, Animator)
public:
    // Passed as a time to Play / CrossFade: keep a state that already plays,
    // else start it from its beginning.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
    // The most states one step may pass through (guards zero-length loops).
    static constexpr int kMaxStatesPerStep = 64;

    // The controller, by name (found through AnimatorController::Find on
    // first use) or set directly.
    std::string controllerName;
    float speed = 1.0f;

    void set_runtimeAnimatorController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* runtimeAnimatorController();

    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
    // Fades to the state over normalizedTransitionDuration passes of the
    // current state (0: a cut).
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = kKeepTime);

    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter);
    void SetTrigger(std::string_view parameter);
    void ResetTrigger(std::string_view parameter);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0);
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer = 0);
    bool IsInTransition(int layer = 0) const { return from_.state >= 0; }
    // Back to the default state at time 0 with every parameter at its default.
    void Rebind();

    // Steps the animator by deltaTime seconds (times speed) at once.
    void Update(float deltaTime);

    Event<const AnimationEvent&> animationEvent;

protected:
    void Awake() override;
    void Update() override;

private:
    struct Playing {
        int state = -1;
        float time = 0.0f;          // seconds into the state's clip
        bool fresh = true;          // its time-0 events are still to come
    };

    bool EnsureController();
    bool CheckLayer(int layer) const;
    int ParameterIndex(std::string_view parameter, bool warn);
    bool ConditionsHold(const AnimatorController::Transition& t) const;
    void ConsumeTriggers(const AnimatorController::Transition& t);
    void StartState(int state, float normalizedTime, float fadeSeconds);
    float ClipLength(int state) const;
    float StateSpeed(int state) const;
    // Moves p to newTime, collecting the events passed.
    void AdvanceTo(Playing& p, float newTime, std::vector<AnimationEvent>& out) const;
    void Step(float deltaTime);
    void Send(const std::vector<AnimationEvent>& events);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<bool> values_;
    Playing current_;
    Playing from_;                  // state faded from, while a fade runs
    float fadeDuration_ = 0.0f;
    float fadeElapsed_ = 0.0f;
};

} // namespace engine
