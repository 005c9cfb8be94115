/*
 * Plays WAV files by mixing them in a callback that SDL runs on its own audio thread. Play takes a
 * handle from the null backend, opens the device if needed, gets the converted samples and adds a
 * voice under that same handle for Mix to read. The recorded state and the device voices are
 * separate maps, so Stop, SetPaused, SetVolume and StopAll update both. Load needs the format that
 * EnsureDevice sets, so it must come after it.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {

struct SdlAudioBackend::Sound {
    std::vector<Uint8> samples; // in the device's format
};

// Mix moves position and sets finished on the audio thread. A finished voice stays in the map
// until Stop or StopAll removes it.
struct SdlAudioBackend::DeviceVoice {
    std::shared_ptr<const Sound> sound;
    std::size_t position = 0;   // bytes
    float volume = 1.0f;
    bool loop = false;
    bool paused = false;
    bool finished = false;
};

namespace {

// Holds off the callback for the lifetime of a scope. With no device open there is no callback to
// exclude, so a zero id locks nothing.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) {
        if (device_) SDL_LockAudioDevice(device_);
    }
    ~DeviceLock() {
        if (device_) SDL_UnlockAudioDevice(device_);
    }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

} // namespace

SdlAudioBackend::SdlAudioBackend() = default;

SdlAudioBackend::~SdlAudioBackend() {
    // Closing the device ends the callback before the members it reads are destroyed.
    if (device_) SDL_CloseAudioDevice(device_);
    if (initialisedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioBackend::EnsureDevice() {
    if (device_) return true;
    // One failure is final for this backend, so later plays neither retry nor warn again.
    if (deviceFailed_) return false;
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(std::string("Audio: SDL audio could not start, sound stays silent: ") + SDL_GetError());
            deviceFailed_ = true;
            return false;
        }
        initialisedAudio_ = true;
    }
    SDL_AudioSpec want{};
    want.freq = kFrequency;
    want.format = AUDIO_S16SYS;
    want.channels = kChannels;
    want.samples = kBufferFrames;
    want.callback = &SdlAudioBackend::Mix;
    want.userdata = this;
    SDL_AudioSpec have{};
    // The last argument allows no changes, so SDL converts for the hardware itself and the
    // callback keeps the requested format, which Load's conversion relies on.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        Log::Warning(std::string("Audio: no audio device, sound stays silent: ") + SDL_GetError());
        deviceFailed_ = true;
        return false;
    }
    format_ = have.format;
    // 16-bit stereo gives 16 / 8 * 2 = 4 bytes a frame, and 4 * 44100 = 176400 bytes a second.
    frameBytes_ = static_cast<int>(SDL_AUDIO_BITSIZE(have.format) / 8) * have.channels;
    bytesPerSecond_ = frameBytes_ * have.freq;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

std::shared_ptr<const SdlAudioBackend::Sound> SdlAudioBackend::Load(const std::string& path) {
    // A stored nullptr is a remembered failure and is returned without another attempt.
    if (auto it = sounds_.find(path); it != sounds_.end()) return it->second;
    SDL_AudioSpec wavSpec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &wavSpec, &buffer, &length)) {
        Log::Warning("Audio: cannot read " + path + ": " + SDL_GetError());
        sounds_[path] = nullptr; // one line per file
        return nullptr;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, wavSpec.format, wavSpec.channels, wavSpec.freq, format_, kChannels, kFrequency) < 0) {
        Log::Warning("Audio: cannot convert " + path + ": " + SDL_GetError());
        SDL_FreeWAV(buffer);
        sounds_[path] = nullptr;
        return nullptr;
    }
    auto sound = std::make_shared<Sound>();
    // SDL converts in place, so the buffer needs len_mult times the source length to have room for
    // the conversion.
    sound->samples.resize(static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(sound->samples.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = sound->samples.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        Log::Warning("Audio: cannot convert " + path + ": " + SDL_GetError());
        sounds_[path] = nullptr;
        return nullptr;
    }
    sound->samples.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : static_cast<int>(length)));
    sounds_[path] = sound;
    return sound;
}

AudioVoice SdlAudioBackend::Play(const AudioPlayRequest& request) {
    AudioVoice voice = NullAudioBackend::Play(request);
    if (!request.clip || request.clip->filePath().empty()) return voice;
    const std::string path = request.clip->FileOnDisk();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return voice;
    if (!EnsureDevice()) return voice;
    std::shared_ptr<const Sound> sound = Load(path);
    // An empty looping sound must not reach Mix: its chunk would be 0 bytes and the fill loop
    // would not end.
    if (!sound || sound->samples.empty()) return voice;
    auto v = std::make_unique<DeviceVoice>();
    v->sound = sound;
    v->volume = request.volume;
    v->loop = request.loop;
    auto start = static_cast<std::size_t>(std::max(0.0f, request.startTime) * static_cast<float>(bytesPerSecond_));
    // Rounds down to a whole frame, or the channels would be out of step: 0.0001 s gives 17 bytes,
    // cut to 16.
    start -= start % static_cast<std::size_t>(frameBytes_);
    v->position = std::min(start, sound->samples.size());
    // Locked only now, so reading and converting a file does not hold up the callback.
    DeviceLock lock(device_);
    voices_[voice] = std::move(v);
    return voice;
}

void SdlAudioBackend::Stop(AudioVoice voice) {
    NullAudioBackend::Stop(voice);
    DeviceLock lock(device_);
    voices_.erase(voice);
}

void SdlAudioBackend::SetPaused(AudioVoice voice, bool paused) {
    NullAudioBackend::SetPaused(voice, paused);
    DeviceLock lock(device_);
    if (auto it = voices_.find(voice); it != voices_.end()) it->second->paused = paused;
}

void SdlAudioBackend::SetVolume(AudioVoice voice, float volume) {
    NullAudioBackend::SetVolume(voice, volume);
    DeviceLock lock(device_);
    if (auto it = voices_.find(voice); it != voices_.end()) it->second->volume = volume;
}

void SdlAudioBackend::StopAll() {
    NullAudioBackend::StopAll();
    DeviceLock lock(device_);
    voices_.clear();
}

bool SdlAudioBackend::IsOnDevice(AudioVoice voice) const {
    DeviceLock lock(device_);
    auto it = voices_.find(voice);
    return it != voices_.end() && !it->second->finished;
}

void SdlAudioBackend::Mix(void* self, unsigned char* stream, int length) {
    auto* backend = static_cast<SdlAudioBackend*>(self);
    std::memset(stream, 0, static_cast<std::size_t>(length)); // signed 16-bit silence
    for (auto& [id, v] : backend->voices_) {
        if (v->paused || v->finished) continue;
        const auto& samples = v->sound->samples;
        // Full volume is 128 in SDL, so 0.5 becomes 64; values outside 0 to 1 are clamped here,
        // while the recorded volume keeps them.
        const int level = static_cast<int>(std::clamp(v->volume, 0.0f, 1.0f) * SDL_MIX_MAXVOLUME);
        int written = 0;
        // Fills the buffer across loop ends: with length 4096, a looping 1000-byte sound is mixed
        // as four chunks of 1000 and one of 96.
        while (written < length) {
            if (v->position >= samples.size()) {
                if (!v->loop) {
                    v->finished = true;
                    break;
                }
                v->position = 0;
            }
            const auto chunk = static_cast<int>(
                std::min<std::size_t>(static_cast<std::size_t>(length - written), samples.size() - v->position));
            SDL_MixAudioFormat(stream + written, samples.data() + v->position, backend->format_,
                               static_cast<Uint32>(chunk), level);
            written += chunk;
            v->position += static_cast<std::size_t>(chunk);
        }
    }
}

} // namespace engine
