#pragma once
// A sound emitter on a scene object: one clip played with Play (looping or
// not), any number of one-shots on top, volume, pitch, mute and the mixer
// group it plays into.
//
// Time is the engine's: each frame (Update) the clip advances by the frame's
// unscaled time times pitch (sound does not slow down with the game's time
// scale), so a non-looping clip stops, and isPlaying turns false, in the
// frame its length has passed. time is the position in the main clip; Play
// starts from it (a stopped or finished source is back at 0), or from 0
// again when the clip is already playing.
//
// A source plays only on an active object while enabled; a disabled one
// stops, and plays its clip again on enable when playOnAwake is set.

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
    COMPONENT(engine, AudioSource)
public:
    AudioSource();
    ~AudioSource() override;

    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;            // 0..1
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);

    // The main clip or a one-shot is sounding (not paused).
    bool isPlaying() const;
    float time() const { return time_; }
    void set_time(float seconds);

    // The voice of the main clip in the backend (kNoVoice when silent).
    AudioVoice voice() const { return voice_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    struct OneShot {
        AudioVoice voice;
        float remaining;            // seconds of the clip left
        float volumeScale;
    };

    bool CanPlay() const;
    float Gain() const;
    void StopMain();
    void Advance(float dt);
    void PushLevels();

    std::vector<OneShot> oneShots_;
    AudioVoice voice_ = kNoVoice;
    float time_ = 0.0f;
    bool playing_ = false;
    bool paused_ = false;
    float sentGain_ = -1.0f;
    float sentPitch_ = 1.0f;
};

} // namespace engine
