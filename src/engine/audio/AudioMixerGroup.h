#pragma once
// A group of an AudioMixer that sources send their output to.

#include <memory>
#include <string>

namespace engine {

class AudioMixer;

class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, std::weak_ptr<AudioMixer> mixer, std::string volumeParameter);

    const std::string& name() const { return name_; }
    std::shared_ptr<AudioMixer> audioMixer() const { return mixer_.lock(); }
    const std::string& volumeParameter() const { return volumeParameter_; }
    // The group's linear gain now (1 once its mixer is gone).
    float Gain() const;

private:
    std::string name_;
    std::weak_ptr<AudioMixer> mixer_;
    std::string volumeParameter_;
};

} // namespace engine
