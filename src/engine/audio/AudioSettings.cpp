/*
 * Owns the one backend and a list of plain pointers to the live sources, which each source joins
 * in its constructor and leaves in its destructor. Changing the backend stops the sources first,
 * while their voice handles still belong to the old one.
 */
#include "engine/audio/AudioSettings.h"

#include <algorithm>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"

namespace engine {

namespace {

struct Output {
    std::unique_ptr<AudioBackend> backend;
    std::vector<AudioSource*> sources;     // every live source (main thread)
};

Output& TheOutput() {
    static Output output;
    return output;
}

void StopEverySource() {
    // A copy: stopping never adds or removes sources, but stay safe.
    std::vector<AudioSource*> sources = TheOutput().sources;
    for (AudioSource* s : sources) s->Stop();
}

} // namespace

AudioBackend& AudioSettings::Backend() {
    Output& out = TheOutput();
    // Made on first use, so callers get a working backend even when none was ever set.
    if (!out.backend) out.backend = std::make_unique<NullAudioBackend>();
    return *out.backend;
}

void AudioSettings::SetBackend(std::unique_ptr<AudioBackend> backend) {
    StopEverySource();
    TheOutput().backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

// Goes through Backend(), so asking for the recorder may itself create the null backend.
NullAudioBackend* AudioSettings::Recorder() { return dynamic_cast<NullAudioBackend*>(&Backend()); }

void AudioSettings::Reset() {
    StopEverySource();
    Backend().StopAll();
}

void AudioSettings::Attach(AudioSource* source) { TheOutput().sources.push_back(source); }

void AudioSettings::Detach(AudioSource* source) {
    auto& v = TheOutput().sources;
    v.erase(std::remove(v.begin(), v.end(), source), v.end());
}

} // namespace engine
