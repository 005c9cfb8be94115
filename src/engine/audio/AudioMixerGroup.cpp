/*
 * Looks up the bound level anew on each Gain call, so a group keeps no copy that could go stale
 * when the mixer changes.
 */
#include "engine/audio/AudioMixerGroup.h"

#include "engine/audio/AudioMixer.h"

namespace engine {

AudioMixerGroup::AudioMixerGroup(std::string name, std::weak_ptr<AudioMixer> mixer, std::string volumeParameter)
    : name_(std::move(name)), mixer_(std::move(mixer)), volumeParameter_(std::move(volumeParameter)) {}

float AudioMixerGroup::Gain() const {
    if (volumeParameter_.empty()) return 1.0f;
    auto mixer = mixer_.lock();
    return mixer ? mixer->Gain(volumeParameter_) : 1.0f;
}

} // namespace engine
