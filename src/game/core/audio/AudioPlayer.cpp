/*
 * Starts and stops one clip on the object's own source, reading the music or sound switch at the
 * moment of the call.
 */
#include "core/audio/AudioPlayer.h"

#include "core/audio/AudioManager.h"
#include "engine/core/Log.h"

void AudioPlayer::Awake() {
    audioSource = GetComponent<engine::AudioSource>();
    // Both are called because playOneShot makes one of them return at once.
    if (playOnAwake) {
        Play();
        PlayOneShot(volume);
    }
}

bool AudioPlayer::HasSource() {
    if (audioSource) return true;
    engine::Log::Warning("AudioPlayer " + name() + ": no audio source on its object");
    return false;
}

// HasSource comes last, so its warning is logged just when the clip would otherwise have played.
void AudioPlayer::Play() {
    if (AudioManager::MusicSetting() != 1 || playOneShot || !HasSource()) return;
    audioSource->clip = audioClip;
    audioSource->loop = isLoop;
    audioSource->volume = volume;
    audioSource->Play();
}

void AudioPlayer::PlayOneShot(float volumeScale) {
    if (AudioManager::SoundSetting() != 1 || !playOneShot || !audioClip || !HasSource()) return;
    audioSource->PlayOneShot(audioClip, volumeScale);
}

void AudioPlayer::Stop() {
    if (audioSource) audioSource->Stop();
}

// The value is kept as well, since Play sets the source's volume from it again.
void AudioPlayer::AdjustVolume(float value) {
    volume = value;
    if (audioSource) audioSource->volume = value;
}
