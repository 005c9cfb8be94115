#pragma once
// The engine's audio output: the backend every AudioSource plays through
// (the silent, recording NullAudioBackend unless the app picks another),
// and the reset of the output, which stops every sound as a device change
// would.

#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioSource;
class NullAudioBackend;

class AudioSettings {
public:
    static AudioBackend& Backend();
    // Every source stops, then the new backend takes over (nullptr: a fresh
    // null backend).
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
    // The backend when it records (null or SDL backend), else nullptr.
    static NullAudioBackend* Recorder();

    // Restarts the output with its configuration: every sound stops.
    static void Reset();

private:
    friend class AudioSource;
    static void Attach(AudioSource* source);
    static void Detach(AudioSource* source);
};

} // namespace engine
