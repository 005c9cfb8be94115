#pragma once
// Plays its own clip on the audio source of its object, under the audio
// manager's switches: as music (Play, when music is on) or as a one-shot
// effect (PlayOneShot, when sound is on); playOneShot picks which of the two
// it is. With playOnAwake it plays itself when created.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AudioPlayer : public engine::Component {
    COMPONENT(, AudioPlayer)
public:
    bool playOnAwake = true;
    bool playOneShot = false;
    bool isLoop = false;
    float volume = 1.0f;
    std::shared_ptr<const engine::AudioClip> audioClip;
    // The source on its own object, found at creation.
    engine::Ref<engine::AudioSource> audioSource;

    void Play();
    void PlayOneShot(float volumeScale);
    void Stop();
    void AdjustVolume(float value);

protected:
    void Awake() override;

private:
    bool HasSource();
};
