#pragma once
// The silent backend (the default): it plays nothing and records what was
// asked of it, so tests can read which clip played from which source, at
// what volume and when, and how each voice stands now.

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend : public AudioBackend {
public:
    struct Record {
        AudioVoice voice = kNoVoice;
        std::string clip;
        std::string source;
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        float startTime = 0.0f;     // seconds into the clip
        double at = 0.0;            // engine time (unscaled) when asked
    };
    struct VoiceState {
        float volume = 1.0f;
        float pitch = 1.0f;
        bool paused = false;
        bool stopped = false;
    };

    AudioVoice Play(const AudioPlayRequest& request) override;
    void Stop(AudioVoice voice) override;
    void SetPaused(AudioVoice voice, bool paused) override;
    void SetVolume(AudioVoice voice, float volume) override;
    void SetPitch(AudioVoice voice, float pitch) override;
    void StopAll() override;

    const std::vector<Record>& plays() const { return plays_; }
    // The voice's state; nullptr for a handle never given out.
    const VoiceState* Voice(AudioVoice voice) const;
    // Voices neither stopped nor paused.
    int AudibleVoiceCount() const;
    void ClearRecords() { plays_.clear(); }

private:
    std::vector<Record> plays_;
    std::map<AudioVoice, VoiceState> voices_;
    AudioVoice next_ = 1;
};

} // namespace engine
