#pragma once
// Where sound goes: the layer below AudioSource, addressed by voice handles.
// AudioSource keeps the time of what it plays (by the engine's clock); a
// backend only renders, so swapping it never changes when playback ends.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

using AudioVoice = std::uint32_t;
constexpr AudioVoice kNoVoice = 0;

struct AudioPlayRequest {
    std::shared_ptr<const AudioClip> clip;
    std::string source;             // name of the source's object
    float volume = 1.0f;            // linear gain, mixer and mute applied
    float pitch = 1.0f;
    bool loop = false;
    float startTime = 0.0f;         // seconds into the clip
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual AudioVoice Play(const AudioPlayRequest& request) = 0;
    virtual void Stop(AudioVoice voice) = 0;
    virtual void SetPaused(AudioVoice voice, bool paused) = 0;
    virtual void SetVolume(AudioVoice voice, float volume) = 0;
    virtual void SetPitch(AudioVoice voice, float pitch) = 0;
    virtual void StopAll() = 0;
};

} // namespace engine
