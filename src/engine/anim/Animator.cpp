/*
 * Plays the states of an AnimatorController: one current state, plus the one being faded from. The
 * public calls first pass EnsureController, which finds the controller by name when it is needed.
 * Step advances both states, takes transitions whose conditions or exit times are met, and gathers
 * the markers passed on the way. Send delivers those markers last, so a receiver that changes the
 * state does not disturb a running step.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"

namespace engine {

void Animator::Awake() { EnsureController(); }

void Animator::Update() { Update(Time::deltaTime()); }

void Animator::set_runtimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    if (controller_) controllerName = controller_->name;
    Rebind();
}

const AnimatorController* Animator::runtimeAnimatorController() {
    EnsureController();
    return controller_.get();
}

// Loads the controller on first use, so calls made before Awake work too. Every method that reads
// controller_ without a check relies on this having returned true.
bool Animator::EnsureController() {
    if (controller_) return true;
    if (controllerName.empty()) return false;
    controller_ = AnimatorController::Find(controllerName);
    if (!controller_) {
        controllerName.clear(); // one error line, not one per frame
        return false;
    }
    Rebind();
    return true;
}

// Puts everything back to the controller's defaults. values_ runs parallel to the controller's
// parameters, so it must be rebuilt whenever the controller changes.
void Animator::Rebind() {
    current_ = {};
    from_ = {};
    fadeDuration_ = fadeElapsed_ = 0.0f;
    values_.clear();
    if (!controller_) return;
    for (const auto& p : controller_->parameters) values_.push_back(p.defaultValue);
    current_.state = controller_->defaultState;
}

bool Animator::CheckLayer(int layer) const {
    // There is one layer; -1 and 0 both mean it.
    if (layer == -1 || layer == 0) return true;
    Log::Warning("Animator " + name() + ": invalid layer index " + std::to_string(layer));
    return false;
}

// Returns the parameter's position in values_, or -1 if there is no controller or no such name.
// Names are compared one by one.
int Animator::ParameterIndex(std::string_view parameter, bool warn) {
    if (!EnsureController()) {
        if (warn) Log::Warning("Animator " + name() + " has no controller; parameter " + std::string(parameter));
        return -1;
    }
    for (std::size_t i = 0; i < controller_->parameters.size(); ++i)
        if (controller_->parameters[i].name == parameter) return static_cast<int>(i);
    if (warn) Log::Warning("Animator " + name() + ": parameter '" + std::string(parameter) + "' does not exist");
    return -1;
}

void Animator::SetBool(std::string_view parameter, bool value) {
    int i = ParameterIndex(parameter, true);
    if (i >= 0) values_[static_cast<std::size_t>(i)] = value;
}

bool Animator::GetBool(std::string_view parameter) {
    int i = ParameterIndex(parameter, true);
    return i >= 0 && values_[static_cast<std::size_t>(i)];
}

// A trigger is stored as a bool that stays set until a transition using it is taken or
// ResetTrigger is called.
void Animator::SetTrigger(std::string_view parameter) { SetBool(parameter, true); }

void Animator::ResetTrigger(std::string_view parameter) { SetBool(parameter, false); }

float Animator::ClipLength(int state) const {
    const AnimationClip* clip = controller_ ? controller_->ClipOf(state) : nullptr;
    return clip ? clip->length : 0.0f;
}

float Animator::StateSpeed(int state) const {
    // A negative state stands for none and gets the neutral speed.
    if (!controller_ || state < 0) return 1.0f;
    return controller_->states[static_cast<std::size_t>(state)].speed;
}

void Animator::StartState(int state, float normalizedTime, float fadeSeconds) {
    // Without a fade, or with nothing playing, the change is a cut, which also ends a fade still
    // running. A new fade replaces the old one, so at most two states are active.
    if (fadeSeconds > 0.0f && current_.state >= 0) {
        from_ = current_;
        fadeDuration_ = fadeSeconds;
        fadeElapsed_ = 0.0f;
    } else {
        from_ = {};
    }
    current_.state = state;
    // Normalized time is a share of the clip: 0.5 of a 2-second clip starts at 1.0. A state
    // without a clip starts at 0.
    current_.time = std::max(0.0f, normalizedTime) * ClipLength(state);
    // Lets a marker exactly at the start time fire on the first advance.
    current_.fresh = true;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    CrossFade(stateName, 0.0f, layer, normalizedTime);
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    if (!CheckLayer(layer)) return;
    if (!EnsureController()) {
        Log::Warning("Animator " + name() + " is not playing a controller: " + std::string(stateName));
        return;
    }
    int state = controller_->FindState(stateName);
    if (state < 0) {
        Log::Warning("Animator " + name() + ": state could not be found: " + std::string(stateName));
        return;
    }
    // Negative infinity means no start time was asked for: the state already playing is left
    // alone, and any other starts at 0. With a real offset the current state is restarted.
    bool keep = std::isinf(normalizedTimeOffset) && normalizedTimeOffset < 0;
    if (keep && state == current_.state) return;
    // The fade is a share of the current state's clip, not of the new one: 0.25 with a 2-second
    // clip fades for 0.5 seconds.
    float fade = std::max(0.0f, normalizedTransitionDuration) * ClipLength(current_.state);
    StartState(state, keep ? 0.0f : normalizedTimeOffset, fade);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) {
    AnimatorStateInfo info;
    if (!CheckLayer(layer) || !EnsureController() || current_.state < 0) return info;
    const auto& state = controller_->states[static_cast<std::size_t>(current_.state)];
    float length = ClipLength(current_.state);
    info.name = state.name;
    info.speed = state.speed;
    // The length reported is playing time: a 2-second clip at speed 2 reports 1. normalizedTime
    // uses the plain clip length and goes past 1 on later passes, so 5 seconds into a 2-second
    // loop it is 2.5.
    info.length = state.speed != 0.0f ? length / std::fabs(state.speed) : length;
    info.normalizedTime = length > 0.0f ? current_.time / length : 1.0f;
    const AnimationClip* clip = controller_->ClipOf(current_.state);
    info.loop = clip && clip->isLooping;
    return info;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) {
    std::vector<AnimatorClipInfo> out;
    if (!CheckLayer(layer) || !EnsureController() || current_.state < 0) return out;
    // Only the current state's clip is reported, at full weight, even during a fade.
    if (const AnimationClip* clip = controller_->ClipOf(current_.state)) out.push_back({clip, 1.0f});
    return out;
}

// An empty list of conditions holds; a condition on an unknown parameter never does.
bool Animator::ConditionsHold(const AnimatorController::Transition& t) const {
    for (const auto& c : t.conditions) {
        const AnimatorController::Parameter* p = controller_->FindParameter(c.parameter);
        if (!p) return false;
        // FindParameter's result points into the parameters vector, so its offset is also the
        // index in values_.
        bool value = values_[static_cast<std::size_t>(p - controller_->parameters.data())];
        if (value != c.value) return false;
    }
    return true;
}

void Animator::ConsumeTriggers(const AnimatorController::Transition& t) {
    for (const auto& c : t.conditions) {
        const AnimatorController::Parameter* p = controller_->FindParameter(c.parameter);
        // Plain bools keep their value, so they can drive later transitions too.
        if (p && p->type == AnimatorController::ParameterType::Trigger)
            values_[static_cast<std::size_t>(p - controller_->parameters.data())] = false;
    }
}

// Moves p to newTime and appends the markers passed, without sending them. Time is not wrapped at
// the clip's end, which is how later passes of a loop are told apart.
void Animator::AdvanceTo(Playing& p, float newTime, std::vector<AnimationEvent>& out) const {
    const AnimationClip* clip = controller_->ClipOf(p.state);
    const float from = p.time;
    const bool fresh = p.fresh;
    p.time = newTime;
    p.fresh = false;
    if (!clip || clip->events.empty()) return;
    auto passed = [&](float at) { return (fresh ? at >= from : at > from) && at <= newTime; };
    const float length = clip->length;
    if (!clip->isLooping || length <= 0.0f) {
        // A clip without length gives out all its markers on the first advance and none after.
        if (length <= 0.0f && !fresh) return;
        for (const auto& e : clip->events)
            if (passed(e.time) || (length <= 0.0f && fresh)) out.push_back(e);
        return;
    }
    // With a length of 1, a step from 0.9 to 2.1 checks passes 0 to 2; a marker at 0.5 fires once,
    // at 1.5.
    const auto first = static_cast<long long>(std::floor(from / length));
    const auto last = static_cast<long long>(std::floor(newTime / length));
    for (long long k = first; k <= last; ++k)
        for (const auto& e : clip->events)
            if (passed(static_cast<float>(k) * length + e.time)) out.push_back(e);
}

void Animator::Update(float deltaTime) {
    if (!EnsureController() || current_.state < 0) return;
    Step(deltaTime * speed);
}

void Animator::Step(float dt) {
    if (dt < 0.0f) dt = 0.0f;
    std::vector<AnimationEvent> events;

    // The state faded from keeps its time until the fade is over.
    if (from_.state >= 0) {
        AdvanceTo(from_, from_.time + dt * StateSpeed(from_.state), events);
        fadeElapsed_ += dt;
        if (fadeElapsed_ >= fadeDuration_) from_ = {};
    }

    // Transitions on parameters alone leave at once.
    for (const auto& t : controller_->transitions) {
        if (t.exitTime || t.conditions.empty()) continue;
        // A from of -1 matches whatever state is playing. The next line stops such a transition
        // from restarting its own target on each step while the condition holds.
        if (t.from != -1 && t.from != current_.state) continue;
        if (t.from == -1 && t.to == current_.state) continue;
        if (!ConditionsHold(t)) continue;
        ConsumeTriggers(t);
        StartState(t.to, 0.0f, t.duration * ClipLength(current_.state));
        // The first match in the controller's order wins, and one such transition is taken per
        // step.
        break;
    }

    float remaining = dt;
    // One step may run through several short states. The cap ends the loop when states without
    // length lead to each other and use up no time.
    for (int passes = 0; passes < kMaxStatesPerStep; ++passes) {
        const float s = StateSpeed(current_.state);
        const float length = ClipLength(current_.state);
        const float start = current_.time;
        const float target = start + remaining * s;
        // The earliest exit-time transition out of this state that this step reaches.
        const AnimatorController::Transition* leave = nullptr;
        float leaveAt = 0.0f;
        // Exit points are reached only when time moves forward, and the division by s below needs
        // s above 0.
        if (s > 0.0f) {
            const AnimationClip* clip = controller_->ClipOf(current_.state);
            for (const auto& t : controller_->transitions) {
                if (!t.exitTime || t.from != current_.state || !ConditionsHold(t)) continue;
                float at = *t.exitTime * length;
                // With a length of 2 and an exit time of 0.75 the exits are at 1.5, 3.5, 5.5. At
                // 3.6 the current pass gives 3.5, which is behind, so the next is 5.5. An exit
                // time of 1 or more is a single point counted from the state's start.
                if (clip && clip->isLooping && *t.exitTime < 1.0f && length > 0.0f) {
                    // A loop passes the exit point once per pass.
                    float pass = std::floor(current_.time / length);
                    at = (pass + *t.exitTime) * length;
                    if (at < current_.time || (at == current_.time && !current_.fresh)) at += length;
                }
                bool reached = (current_.fresh ? at >= current_.time : at > current_.time) && at <= target;
                // On equal times the transition listed first stays.
                if (reached && (!leave || at < leaveAt)) {
                    leave = &t;
                    leaveAt = at;
                }
            }
        }
        if (!leave) {
            AdvanceTo(current_, target, events);
            break;
        }
        AdvanceTo(current_, leaveAt, events);
        // remaining is in step time, before the state's speed. At speed 2, going from 1.0 to 1.6
        // uses 0.3 of it, and the rest goes to the next state.
        remaining -= (leaveAt - start) / s;
        if (remaining < 0.0f) remaining = 0.0f;
        ConsumeTriggers(*leave);
        StartState(leave->to, 0.0f, leave->duration * length);
    }
    // Sent after the last use of the transition pointers, since a receiver may set another
    // controller.
    Send(events);
}

void Animator::Send(const std::vector<AnimationEvent>& events) {
    for (const auto& e : events) {
        // The object's own receivers get each marker before the animationEvent subscribers do.
        if (GameObject* go = gameObject())
            for (AnimationEventReceiver* receiver : go->GetComponents<AnimationEventReceiver>())
                receiver->OnAnimationEvent(e);
        animationEvent.Raise(e);
    }
}

} // namespace engine
