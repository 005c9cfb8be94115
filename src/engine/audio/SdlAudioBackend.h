#pragma once
// Sound through SDL2's audio device: a clip whose WAV file exists is loaded
// (converted once to the device's format) and mixed in the device's
// callback; every request is also recorded as the null backend does, and a
// clip without a file is only recorded. SDL's audio is started on the first
// clip that has a file, never before, so a game without sound files never
// opens a device. Pitch is recorded but not applied to the samples.
//
// The callback runs on SDL's audio thread; the voices it mixes are touched
// only under the device lock.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/NullAudioBackend.h"

namespace engine {

class SdlAudioBackend : public NullAudioBackend {
public:
    static constexpr int kFrequency = 44100;      // Hz, the device's rate
    static constexpr int kChannels = 2;
    static constexpr int kBufferFrames = 1024;    // about 23 ms at 44.1 kHz

    SdlAudioBackend();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    AudioVoice Play(const AudioPlayRequest& request) override;
    void Stop(AudioVoice voice) override;
    void SetPaused(AudioVoice voice, bool paused) override;
    void SetVolume(AudioVoice voice, float volume) override;
    void StopAll() override;

    // The voice is being mixed on the device (its file was found and loaded).
    bool IsOnDevice(AudioVoice voice) const;
    bool deviceOpen() const { return device_ != 0; }

    struct Sound;
    struct DeviceVoice;

private:
    bool EnsureDevice();
    std::shared_ptr<const Sound> Load(const std::string& path);
    static void Mix(void* self, unsigned char* stream, int length);

    std::uint32_t device_ = 0;
    bool initialisedAudio_ = false;
    bool deviceFailed_ = false;
    int frameBytes_ = 0;
    int bytesPerSecond_ = 0;
    std::uint16_t format_ = 0;
    std::map<std::string, std::shared_ptr<const Sound>> sounds_;
    std::map<AudioVoice, std::unique_ptr<DeviceVoice>> voices_; // under the device lock
};

} // namespace engine
