/*
 * Checks that the SDL audio backend records plays whether or not they can sound, and that it opens
 * a device at the first clip whose file it can play. The single test goes through the stages in
 * order: clips without a usable file, then a generated tone on SDL's dummy driver, then removal of
 * the backend. SDL's audio state belongs to the whole process, so it is read before anything else
 * and the checks on it are skipped if audio was already running.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/GameObject.h"
#include "tests/support/Sandbox.h"

using namespace engine;

namespace {

// WAV numbers are stored low byte first, so 22050, which is 0x5622, is written as 22 56.
void Put16(std::ofstream& out, std::uint16_t v) { out.put(static_cast<char>(v & 0xff)).put(static_cast<char>(v >> 8)); }
void Put32(std::ofstream& out, std::uint32_t v) {
    Put16(out, static_cast<std::uint16_t>(v & 0xffff));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}

// A short mono 16-bit tone at 22.05 kHz, so the backend has to convert it.
void WriteWav(const std::filesystem::path& path, int frames) {
    std::ofstream out(path, std::ios::binary);
    // Each mono frame takes 2 bytes. The 2205 frames used below make 4410 bytes of data and a RIFF
    // size of 4446.
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames) * 2;
    out.write("RIFF", 4);
    // The 36 covers what follows this field besides the samples: 4 bytes for "WAVE", 24 for the
    // format chunk and 8 for the data chunk's header.
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);          // PCM
    Put16(out, 1);          // mono
    Put32(out, 22050);
    Put32(out, 22050 * 2);
    Put16(out, 2);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, dataBytes);
    // A square wave with a period of 50 frames, which is 441 Hz at this rate. The cast keeps the
    // bit pattern of the negative samples.
    for (int i = 0; i < frames; ++i) Put16(out, static_cast<std::uint16_t>((i % 50) < 25 ? 8000 : -8000));
}

TEST(AudioSdlBackend, RecordsLikeTheNullBackendAndOpensTheDeviceOnlyForAClipWithAFile) {
    // Only meaningful when nothing else in this process started SDL's audio.
    const bool audioWasUp = SDL_WasInit(SDL_INIT_AUDIO) != 0;
    Sandbox sandbox;
    auto owned = std::make_unique<SdlAudioBackend>();
    // Ownership moves to AudioSettings on the next line, so this plain pointer is usable only
    // while the backend stays installed.
    SdlAudioBackend* sdl = owned.get();
    AudioSettings::SetBackend(std::move(owned));

    auto* source = GameObject::Create("sfx")->AddComponent<AudioSource>();
    source->PlayOneShot(std::make_shared<AudioClip>("no_file", 0.5f));
    source->PlayOneShot(std::make_shared<AudioClip>("missing_file", 0.5f, "/nonexistent/sound.wav"));
    // Both plays are recorded although neither can reach a device.
    ASSERT_EQ(sdl->plays().size(), 2u);
    EXPECT_EQ(sdl->plays()[0].clip, "no_file");
    EXPECT_FALSE(sdl->IsOnDevice(sdl->plays()[1].voice));
    EXPECT_FALSE(sdl->deviceOpen());
    if (!audioWasUp) {
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u); // no file, no SDL
    }

    // This test asks for a device: SDL's dummy driver, which plays into nothing.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto file = sandbox.root() / "tone.wav";
    // 2205 frames at 22050 per second last 0.1 s, the length given to the clip below.
    WriteWav(file, 2205);
    auto tone = std::make_shared<AudioClip>("tone", 0.1f, file.string());
    source->clip = tone;
    source->loop = true;
    source->Play();
    ASSERT_TRUE(sdl->deviceOpen());
    EXPECT_TRUE(sdl->IsOnDevice(source->voice()));
    EXPECT_EQ(sdl->plays().back().clip, "tone");
    // The voice is saved before Stop so that the checks afterwards ask about the one that was
    // playing.
    const AudioVoice voice = source->voice();
    source->Stop();
    EXPECT_FALSE(sdl->IsOnDevice(voice));
    EXPECT_TRUE(sdl->Voice(voice)->stopped);

    AudioSettings::SetBackend(nullptr); // closes the device and SDL's audio
    if (!audioWasUp) {
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    }
    unsetenv("SDL_AUDIODRIVER");
}

} // namespace
