/*
 * Turns JSON tables into controllers and keeps the finished ones in one library keyed by name.
 * Find asks the library first; on a miss it loads the table, passes it through FromJson and stores
 * the result, while Register puts a controller built in code into the same library. FromJson
 * resolves names to indices as it reads, so the states have to be read before the transitions and
 * the default state that refer to them. Finished controllers are shared as const.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

using Library = std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>>;

// Created on the first call, so it is ready even for a caller that runs during static
// initialisation. The map's std::less<> lets find take a string_view without building a string.
Library& Registered() {
    static Library library;
    return library;
}

} // namespace

// The first match wins, so a later state with a repeated name cannot be reached by name.
int AnimatorController::FindState(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

// The pointer aims into clips and dies when that vector grows, which is why FromJson turns it into
// an index at once.
const AnimationClip* AnimatorController::FindClip(std::string_view clipName) const {
    for (const auto& clip : clips)
        if (clip.name == clipName) return &clip;
    return nullptr;
}

const AnimatorController::Parameter* AnimatorController::FindParameter(std::string_view parameterName) const {
    for (const auto& p : parameters)
        if (p.name == parameterName) return &p;
    return nullptr;
}

// Only the state index is range-checked. A non-negative clip index must lie inside clips, as the
// ones FromJson assigns do.
const AnimationClip* AnimatorController::ClipOf(int state) const {
    if (state < 0 || state >= static_cast<int>(states.size())) return nullptr;
    int clip = states[static_cast<std::size_t>(state)].clip;
    return clip >= 0 ? &clips[static_cast<std::size_t>(clip)] : nullptr;
}

std::optional<AnimatorController> AnimatorController::FromJson(std::string name, const nlohmann::json& table) {
    AnimatorController c;
    c.name = std::move(name);
    try {
        // An empty state list is refused, so defaultState's initial 0 is a valid index when the
        // table names no default.
        if (!table.is_object() || !table.contains("states") || !table.at("states").is_array() ||
            table.at("states").empty()) {
            Log::Error("Animator controller " + c.name + ": no states");
            return std::nullopt;
        }
        for (const auto& s : table.at("states")) {
            State state;
            state.name = s.at("name").get<std::string>();
            state.speed = s.value("speed", 1.0f);
            std::string clipName = s.value("clip", state.name);
            // States naming the same clip share it, and the first of them defines it: duration,
            // loop and events given by a later one are not read. Subtracting data() gives the
            // index, so a match on the third clip yields 2.
            if (const AnimationClip* existing = c.FindClip(clipName)) {
                state.clip = static_cast<int>(existing - c.clips.data());
            } else {
                AnimationClip clip;
                clip.name = clipName;
                clip.length = std::max(0.0f, s.value("duration", 0.0f));
                clip.isLooping = s.value("loop", false);
                if (s.contains("events")) {
                    for (const auto& e : s.at("events")) {
                        AnimationEvent ev;
                        // Keeps the event inside the clip: with a duration of 1.0, a time of 1.5
                        // becomes 1.0 and -0.2 becomes 0.
                        ev.time = std::clamp(e.value("time", 0.0f), 0.0f, clip.length);
                        ev.functionName = e.value("name", std::string());
                        ev.stringParameter = e.value("string", std::string());
                        clip.events.push_back(std::move(ev));
                    }
                    // The sort is stable, so events sharing a time keep their order in the table.
                    std::stable_sort(clip.events.begin(), clip.events.end(),
                                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
                }
                c.clips.push_back(std::move(clip));
                state.clip = static_cast<int>(c.clips.size() - 1);
            }
            c.states.push_back(std::move(state));
        }
        if (table.contains("parameters")) {
            for (const auto& p : table.at("parameters")) {
                Parameter parameter;
                parameter.name = p.at("name").get<std::string>();
                parameter.type = p.value("type", std::string("bool")) == "trigger" ? ParameterType::Trigger
                                                                                   : ParameterType::Bool;
                parameter.defaultValue = p.value("default", false);
                c.parameters.push_back(std::move(parameter));
            }
        }
        if (table.contains("transitions")) {
            for (const auto& t : table.at("transitions")) {
                Transition transition;
                std::string from = t.at("from").get<std::string>();
                std::string to = t.at("to").get<std::string>();
                transition.from = from == kAnyState ? -1 : c.FindState(from);
                transition.to = c.FindState(to);
                // A from of -1 can mean either any state or a failed lookup, so the text is
                // compared as well. One bad name rejects the whole controller.
                if ((from != kAnyState && transition.from < 0) || transition.to < 0) {
                    Log::Error("Animator controller " + c.name + ": transition " + from + " -> " + to +
                               " names an unknown state");
                    return std::nullopt;
                }
                if (t.contains("conditions"))
                    for (const auto& k : t.at("conditions"))
                        transition.conditions.push_back({k.at("parameter").get<std::string>(), k.value("value", true)});
                if (t.contains("exitTime")) transition.exitTime = std::max(0.0f, t.at("exitTime").get<float>());
                // Tests whether an exit time is present, not its value, so an explicit 0 stays 0.
                if (transition.conditions.empty() && !transition.exitTime) transition.exitTime = 1.0f;
                transition.duration = std::max(0.0f, t.value("duration", 0.0f));
                c.transitions.push_back(std::move(transition));
            }
        }
        if (table.contains("defaultState")) {
            c.defaultState = c.FindState(table.at("defaultState").get<std::string>());
            if (c.defaultState < 0) {
                Log::Error("Animator controller " + c.name + ": unknown default state");
                return std::nullopt;
            }
        }
    } catch (const nlohmann::json::exception& e) {
        // A missing required key or a value of the wrong type throws and ends up here, and the
        // half-filled controller is dropped.
        Log::Error("Animator controller " + c.name + ": malformed table: " + e.what());
        return std::nullopt;
    }
    return c;
}

std::shared_ptr<const AnimatorController> AnimatorController::Find(std::string_view controllerName) {
    Library& library = Registered();
    if (auto it = library.find(controllerName); it != library.end()) return it->second;
    std::string path = std::string(kResourceFolder) + std::string(controllerName);
    std::optional<nlohmann::json> table = Resources::LoadJson(path);
    // Failures are not stored, so asking again for a missing name repeats the load and the error
    // line.
    if (!table) {
        Log::Error("Animator controller not found: " + std::string(controllerName));
        return nullptr;
    }
    std::optional<AnimatorController> built = FromJson(std::string(controllerName), *table);
    if (!built) return nullptr;
    auto shared = std::make_shared<const AnimatorController>(std::move(*built));
    library.emplace(std::string(controllerName), shared);
    return shared;
}

void AnimatorController::Register(std::shared_ptr<const AnimatorController> controller) {
    if (!controller) return;
    // Replaces an entry of the same name; holders of the old controller keep it alive. std::move
    // is only a cast here, so the name is still readable when the key is formed.
    Registered()[controller->name] = std::move(controller);
}

// Drops loaded controllers too, so the next Find reads the table again.
void AnimatorController::ClearRegistered() { Registered().clear(); }

} // namespace engine
