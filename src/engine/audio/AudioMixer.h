#pragma once
// A mixer: named groups that sources play into, and exposed float
// parameters set by name, in decibels. A group's volume may be bound to an
// exposed parameter; the group then scales its sources by that level.
//
// Levels are clamped to [kMinDb, kMaxDb]; kMinDb is silence.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"

namespace engine {

class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    static constexpr float kMinDb = -80.0f;   // the mixer's floor: no sound
    static constexpr float kMaxDb = 20.0f;    // the mixer's ceiling

    static std::shared_ptr<AudioMixer> Create(std::string name);

    const std::string& name() const { return name_; }

    // Exposes a parameter with its starting level.
    void ExposeParameter(std::string parameter, float defaultDb = 0.0f);
    // A group whose volume follows `volumeParameter` (none: full volume).
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string groupName, std::string volumeParameter = {});
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view groupName) const;

    // False (nothing set) for a parameter that is not exposed.
    bool SetFloat(std::string_view parameter, float valueDb);
    bool GetFloat(std::string_view parameter, float& valueDb) const;
    // Back to the parameter's starting level.
    bool ClearFloat(std::string_view parameter);

    // The linear gain of a parameter's level (1 for an unknown one).
    float Gain(std::string_view parameter) const;
    static float DbToGain(float db);

private:
    explicit AudioMixer(std::string name) : name_(std::move(name)) {}

    struct Parameter {
        float value;
        float defaultValue;
    };
    std::string name_;
    std::map<std::string, Parameter, std::less<>> parameters_;
    std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
};

} // namespace engine
