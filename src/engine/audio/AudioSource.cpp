/*
 * Keeps the playing time itself by adding up frame time, and tells the backend only to start,
 * stop, pause and adjust voices. Update first advances the time, which ends what has run out, then
 * sends changed levels to the voices that remain. The main clip has one voice and one position;
 * each one-shot has its own voice and remaining time, but shares the source's pause, pitch and
 * gain. Stop ends them all, and also runs on disable and destruction.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"

namespace engine {

AudioSource::AudioSource() { AudioSettings::Attach(this); }

AudioSource::~AudioSource() {
    Stop();
    AudioSettings::Detach(this);
}

bool AudioSource::CanPlay() const {
    if (isActiveAndEnabled()) return true;
    Log::Warning("Can not play a disabled audio source: " + name());
    return false;
}

float AudioSource::Gain() const {
    if (mute) return 0.0f;
    float gain = std::clamp(volume, 0.0f, 1.0f);
    if (outputAudioMixerGroup) gain *= outputAudioMixerGroup->Gain();
    return gain;
}

void AudioSource::Play() {
    if (!CanPlay()) return;
    if (playing_) {
        // StopMain rather than Stop, so one-shots already sounding carry on when the main clip
        // restarts.
        StopMain();
        time_ = 0.0f;
    }
    if (!clip) return; // nothing to play, as a source without a clip
    // The position may lie past the end, for instance after a change to a shorter clip: 5 s in a 3
    // s clip starts at 2 s when looping, else at 0.
    if (clip->length() > 0.0f && time_ >= clip->length()) time_ = loop ? std::fmod(time_, clip->length()) : 0.0f;
    sentGain_ = Gain();
    sentPitch_ = pitch;
    voice_ = AudioSettings::Backend().Play({clip, gameObject() ? gameObject()->name() : std::string(), sentGain_,
                                            pitch, loop, time_});
    playing_ = true;
    paused_ = false;
    // A clip without length that does not loop is over at once, so isPlaying is false right after
    // Play, though the backend did get the request.
    if (!loop && clip->length() <= 0.0f) StopMain();
}

// Leaves time_ as it is; callers that want the clip back at its start reset it themselves.
void AudioSource::StopMain() {
    if (voice_ != kNoVoice) AudioSettings::Backend().Stop(voice_);
    voice_ = kNoVoice;
    playing_ = false;
    paused_ = false;
}

void AudioSource::Stop() {
    StopMain();
    time_ = 0.0f;
    for (const auto& s : oneShots_) AudioSettings::Backend().Stop(s.voice);
    oneShots_.clear();
}

void AudioSource::Pause() {
    if (paused_) return;
    paused_ = true;
    if (voice_ != kNoVoice) AudioSettings::Backend().SetPaused(voice_, true);
    for (const auto& s : oneShots_) AudioSettings::Backend().SetPaused(s.voice, true);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    if (voice_ != kNoVoice) AudioSettings::Backend().SetPaused(voice_, false);
    for (const auto& s : oneShots_) AudioSettings::Backend().SetPaused(s.voice, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!oneShot) {
        Log::Warning("PlayOneShot was called with a null AudioClip on " + name());
        return;
    }
    if (!CanPlay()) return;
    // The scale has no upper limit, unlike volume: volume 0.5 with scale 3 gives 1.5 before any
    // mixer gain.
    const float gain = Gain() * std::max(0.0f, volumeScale);
    AudioVoice v = AudioSettings::Backend().Play(
        {oneShot, gameObject() ? gameObject()->name() : std::string(), gain, pitch, false, 0.0f});
    // With no length to count down, the voice is stopped straight away and never enters the list.
    if (oneShot->length() <= 0.0f) {
        AudioSettings::Backend().Stop(v);
        return;
    }
    // Keeps the scale, not the final gain, so PushLevels can work out the volume again when the
    // source's gain changes.
    oneShots_.push_back({v, oneShot->length(), std::max(0.0f, volumeScale)});
}

bool AudioSource::isPlaying() const {
    if (paused_) return false;
    return playing_ || !oneShots_.empty();
}

void AudioSource::set_time(float seconds) {
    time_ = std::max(0.0f, seconds);
    // The end itself is allowed: a non-looping clip set there finishes at the next Advance that is
    // not paused.
    if (clip && clip->length() > 0.0f) time_ = std::min(time_, clip->length());
    if (playing_ && clip) {
        // Seek: the backend restarts the voice at the new position.
        AudioSettings::Backend().Stop(voice_);
        voice_ = AudioSettings::Backend().Play(
            {clip, gameObject() ? gameObject()->name() : std::string(), Gain(), pitch, loop, time_});
        // A play request carries no pause state, so a paused source must pause its new voice
        // again.
        if (paused_) AudioSettings::Backend().SetPaused(voice_, true);
    }
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::Update() {
    Advance(Time::unscaledDeltaTime());
    PushLevels();
}

void AudioSource::Advance(float dt) {
    if (paused_) return;
    // Counted in clip seconds: at pitch 2 a frame of 0.5 s uses up 1 s. A negative pitch counts as
    // 0, so time stands still rather than running backwards.
    const float step = dt * std::max(0.0f, pitch);
    if (playing_ && clip) {
        const float length = clip->length();
        time_ += step;
        if (loop) {
            // fmod keeps the overshoot, so the loop does not drift: 2.9 s plus 0.3 s in a 3 s clip
            // goes on at 0.2 s, even if a long frame passes several lengths.
            if (length > 0.0f) time_ = std::fmod(time_, length);
        } else if (time_ >= length) {
            StopMain();
            time_ = 0.0f;
        }
    }
    for (auto& s : oneShots_) s.remaining -= step;
    // The test also stops the voice. That works because remove_if calls it exactly once per
    // element, so each ended one-shot is stopped once, before its handle is erased.
    auto ended = std::remove_if(oneShots_.begin(), oneShots_.end(), [](const OneShot& s) {
        if (s.remaining > 0.0f) return false;
        AudioSettings::Backend().Stop(s.voice);
        return true;
    });
    oneShots_.erase(ended, oneShots_.end());
}

void AudioSource::PushLevels() {
    if (voice_ == kNoVoice && oneShots_.empty()) return;
    const float gain = Gain();
    // Compared with the level last sent, so a steady gain costs no backend calls, while a change
    // of volume, mute or mixer level is picked up within a frame.
    if (gain != sentGain_) {
        if (voice_ != kNoVoice) AudioSettings::Backend().SetVolume(voice_, gain);
        // Each one-shot keeps its own scale on top of the shared gain: gain 0.5 and scale 0.4 give
        // 0.2.
        for (const auto& s : oneShots_) AudioSettings::Backend().SetVolume(s.voice, gain * s.volumeScale);
        sentGain_ = gain;
    }
    if (pitch != sentPitch_) {
        if (voice_ != kNoVoice) AudioSettings::Backend().SetPitch(voice_, pitch);
        for (const auto& s : oneShots_) AudioSettings::Backend().SetPitch(s.voice, pitch);
        sentPitch_ = pitch;
    }
}

} // namespace engine
