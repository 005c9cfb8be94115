/*
 * Stores levels in decibels and converts them to linear gain when Gain is called. The mixer owns
 * its groups, while each group points back weakly, so the two do not keep each other alive.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
    // make_shared cannot reach the private constructor. The mixer must be held by a shared_ptr, or
    // weak_from_this in AddGroup would give groups an empty pointer.
    return std::shared_ptr<AudioMixer>(new AudioMixer(std::move(name)));
}

void AudioMixer::ExposeParameter(std::string parameter, float defaultDb) {
    float v = std::clamp(defaultDb, kMinDb, kMaxDb);
    parameters_[std::move(parameter)] = {v, v};
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string groupName, std::string volumeParameter) {
    auto group = std::make_shared<AudioMixerGroup>(std::move(groupName), weak_from_this(), std::move(volumeParameter));
    groups_.push_back(group);
    return group;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view groupName) const {
    for (const auto& g : groups_)
        if (g->name() == groupName) return g;
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float valueDb) {
    auto it = parameters_.find(parameter);
    // NaN is refused here because clamp would pass it through to the gain.
    if (it == parameters_.end() || std::isnan(valueDb)) return false;
    it->second.value = std::clamp(valueDb, kMinDb, kMaxDb);
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& valueDb) const {
    auto it = parameters_.find(parameter);
    if (it == parameters_.end()) return false;
    valueDb = it->second.value;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view parameter) {
    auto it = parameters_.find(parameter);
    if (it == parameters_.end()) return false;
    it->second.value = it->second.defaultValue;
    return true;
}

// Every 20 dB is a factor of ten: -20 gives 0.1, 0 gives 1, 20 gives 10. The floor gives exact
// silence, where the formula would leave 0.0001.
float AudioMixer::DbToGain(float db) { return db <= kMinDb ? 0.0f : std::pow(10.0f, db / 20.0f); }

float AudioMixer::Gain(std::string_view parameter) const {
    auto it = parameters_.find(parameter);
    return it == parameters_.end() ? 1.0f : DbToGain(it->second.value);
}

} // namespace engine
