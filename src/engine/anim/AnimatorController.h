#pragma once
// The state machine an Animator runs: states (each playing one clip),
// boolean and trigger parameters, and transitions between states.
//
// Controllers are found by name: one registered in code (tests, builders),
// else the built-in table "anim/<name>" (data/anim/<name>.json):
//   {
//     "defaultState": "Idle",                        (optional; else the first state)
//     "states": [ { "name": "Idle", "duration": 1.0, "loop": true,
//                   "speed": 1.0, "clip": "Idle",     (optional; clip named after the state)
//                   "events": [ { "time": 0.5, "name": "SendEvent", "string": "Explode" } ] } ],
//     "parameters": [ { "name": "Ready", "type": "bool", "default": false },
//                     { "name": "Click", "type": "trigger" } ],
//     "transitions": [ { "from": "Idle", "to": "Smash",  ("from": "Any" for every state)
//                        "conditions": [ { "parameter": "Ready", "value": true } ],
//                        "exitTime": 1.0,             (optional, in passes of the source state)
//                        "duration": 0.1 } ]          (cross-fade, in passes of the source state)
//   }
// A transition with neither conditions nor an exit time leaves at exit time 1.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimationClip.h"

namespace engine {

class AnimatorController {
public:
    static constexpr const char* kResourceFolder = "anim/";
    static constexpr const char* kAnyState = "Any";

    enum class ParameterType { Bool, Trigger };
    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Bool;
        bool defaultValue = false;
    };
    struct State {
        std::string name;
        int clip = -1;              // index into clips
        float speed = 1.0f;
    };
    struct Condition {
        std::string parameter;
        bool value = true;          // triggers are met when set
    };
    struct Transition {
        int from = -1;              // -1: from any state
        int to = -1;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;
        float duration = 0.0f;
    };

    std::string name;
    std::vector<AnimationClip> clips;
    std::vector<State> states;
    std::vector<Parameter> parameters;
    std::vector<Transition> transitions;
    int defaultState = 0;

    int FindState(std::string_view stateName) const;
    const AnimationClip* FindClip(std::string_view clipName) const;
    const Parameter* FindParameter(std::string_view parameterName) const;
    const AnimationClip* ClipOf(int state) const;
    // Every clip of the controller (what the game searches for a clip length).
    const std::vector<AnimationClip>& animationClips() const { return clips; }

    // Builds a controller from its table; nullopt (with one error line
    // naming it) when the table is malformed.
    static std::optional<AnimatorController> FromJson(std::string name, const nlohmann::json& table);

    // Looks up the controller of that name (registered, else loaded once
    // from data/anim/<name>.json); nullptr with one error line when neither exists.
    static std::shared_ptr<const AnimatorController> Find(std::string_view controllerName);
    static void Register(std::shared_ptr<const AnimatorController> controller);
    static void ClearRegistered();
};

} // namespace engine
