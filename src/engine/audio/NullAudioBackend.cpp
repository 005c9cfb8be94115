/*
 * Keeps two records of playback without making sound: a growing log of requests and the current
 * state of each voice handle. Play adds to both, while the other calls change only the state, so
 * the log keeps the values as first requested.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/loop/Time.h"

namespace engine {

// Handles count up from 1 and are not reused here. A null clip is logged with an empty name and
// still gets a handle.
AudioVoice NullAudioBackend::Play(const AudioPlayRequest& request) {
    AudioVoice voice = next_++;
    plays_.push_back({voice, request.clip ? request.clip->name() : std::string(), request.source, request.volume,
                      request.pitch, request.loop, request.startTime, static_cast<double>(Time::unscaledTime())});
    voices_[voice] = {request.volume, request.pitch, false, false};
    return voice;
}

void NullAudioBackend::Stop(AudioVoice voice) {
    // An unknown handle is ignored rather than added.
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.stopped = true;
}

void NullAudioBackend::SetPaused(AudioVoice voice, bool paused) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = paused;
}

void NullAudioBackend::SetVolume(AudioVoice voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

void NullAudioBackend::SetPitch(AudioVoice voice, float pitch) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.pitch = pitch;
}

void NullAudioBackend::StopAll() {
    for (auto& [voice, state] : voices_) state.stopped = true;
}

const NullAudioBackend::VoiceState* NullAudioBackend::Voice(AudioVoice voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() ? &it->second : nullptr;
}

int NullAudioBackend::AudibleVoiceCount() const {
    int n = 0;
    for (const auto& [voice, state] : voices_)
        if (!state.stopped && !state.paused) ++n;
    return n;
}

} // namespace engine
