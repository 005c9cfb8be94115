/*
 * Checks audio sources, mixer groups and the clip table without sound, by reading what the null
 * backend recorded. Playback advances with engine steps of a fixed length, so each test plays
 * something, runs a known number of frames and compares positions and voices with exact
 * arithmetic. Recorded plays hold the values from the moment of starting, while a voice looked up
 * by its id shows its current state. Volume changes made during playback therefore show on the
 * voice after a further step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "tests/support/Sandbox.h"

using namespace engine;

namespace {

constexpr float kFrame = 0.125f; // exact in binary, so frame counts are exact

class AudioSourceTest : public SandboxTest {
protected:
    // Needs an installed backend that offers a recorder, since the pointer is dereferenced without
    // a check.
    NullAudioBackend& Recorder() { return *AudioSettings::Recorder(); }

    // With playOnAwake off, a source made here starts when the test says so. One test turns it on
    // again to check playing on enable.
    AudioSource* MakeSource(const char* name) {
        auto* source = GameObject::Create(name)->AddComponent<AudioSource>();
        source->playOnAwake = false;
        return source;
    }

    // One second long, which is 8 frames of kFrame at normal pitch.
    std::shared_ptr<const AudioClip> click = std::make_shared<AudioClip>("click", 1.0f);
};

TEST_F(AudioSourceTest, NonLoopingClipEndsWhenItsLengthHasPassedInEngineTime) {
    struct Case {
        const char* name;
        float pitch;
        float timeScale;
        int framesPlaying;  // frames after which it still plays; it stops in the next
    };
    // At pitch 1 the clip lasts 1.0 / 0.125 = 8 frames, so it still plays after 7. Pitch 2 halves
    // that to 4 frames, so it still plays after 3. With a time scale of 0 the count stays at 7,
    // because sound does not follow the scaled time.
    for (const Case& c : {Case{"plain", 1.0f, 1.0f, 7}, Case{"double pitch", 2.0f, 1.0f, 3},
                          Case{"game paused: sound goes on", 1.0f, 0.0f, 7}}) {
        SCOPED_TRACE(c.name);
        Time::set_timeScale(c.timeScale);
        AudioSource* source = MakeSource("sfx");
        source->clip = click;
        source->pitch = c.pitch;
        source->volume = 0.5f;
        source->Play();
        ASSERT_TRUE(source->isPlaying());
        engine_.RunFrames(c.framesPlaying, kFrame);
        EXPECT_TRUE(source->isPlaying());
        engine_.Step(kFrame);
        EXPECT_FALSE(source->isPlaying());
        // A source that ran out goes back to position 0 instead of staying at the clip's end.
        EXPECT_FLOAT_EQ(source->time(), 0.0f);
        const auto& last = Recorder().plays().back();
        EXPECT_EQ(last.clip, "click");
        EXPECT_EQ(last.source, "sfx");
        EXPECT_FLOAT_EQ(last.volume, 0.5f);
        EXPECT_FLOAT_EQ(last.pitch, c.pitch);
        EXPECT_TRUE(Recorder().Voice(last.voice)->stopped);
    }
}

TEST_F(AudioSourceTest, LoopPauseSeekAndStopKeepTheTrackInPlace) {
    AudioSource* music = MakeSource("music");
    music->clip = std::make_shared<AudioClip>("track", 2.0f);
    music->loop = true;
    music->Play();
    engine_.RunFrames(20, kFrame); // 2.5 s: one loop and a half
    EXPECT_TRUE(music->isPlaying());
    // 20 frames are 2.5 s. Taking off one full pass of the 2 s track leaves 0.5.
    EXPECT_FLOAT_EQ(music->time(), 0.5f);

    music->Pause();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(Recorder().Voice(music->voice())->paused);
    engine_.RunFrames(8, kFrame);
    // The 8 paused frames add nothing, so the 2 frames after UnPause bring the position to 0.5 +
    // 0.25 = 0.75.
    EXPECT_FLOAT_EQ(music->time(), 0.5f);
    music->UnPause();
    engine_.RunFrames(2, kFrame);
    EXPECT_FLOAT_EQ(music->time(), 0.75f);

    // A stopped source starts again from a position it is given.
    music->Stop();
    EXPECT_FLOAT_EQ(music->time(), 0.0f);
    // The position is set after Stop because Stop returns it to 0. It serves the next Play, and
    // the Play after that begins at 0 again.
    music->set_time(1.25f);
    music->Play();
    EXPECT_FLOAT_EQ(Recorder().plays().back().startTime, 1.25f);
    // Play on a playing source starts it over.
    music->Play();
    EXPECT_FLOAT_EQ(Recorder().plays().back().startTime, 0.0f);
    // Starting over replaces the earlier voice. If the old one were left running, two would be
    // audible.
    EXPECT_EQ(Recorder().AudibleVoiceCount(), 1);
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAndCountAsPlaying) {
    AudioSource* sfx = MakeSource("sfx");
    sfx->volume = 0.8f;
    sfx->PlayOneShot(click, 0.5f);
    sfx->PlayOneShot(std::make_shared<AudioClip>("pop", 0.25f));
    ASSERT_EQ(Recorder().plays().size(), 2u);
    // The source's volume and the shot's own scale multiply: 0.8 * 0.5 = 0.4. The second shot
    // gives no scale and keeps 0.8.
    EXPECT_FLOAT_EQ(Recorder().plays()[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(Recorder().plays()[1].volume, 0.8f);
    EXPECT_TRUE(sfx->isPlaying());
    // Two frames are 0.25 s, the whole of "pop", while the one-second click goes on and keeps the
    // source playing. Six more frames reach 1.0 s and end it.
    engine_.RunFrames(2, kFrame);
    EXPECT_TRUE(Recorder().Voice(Recorder().plays()[1].voice)->stopped);
    EXPECT_TRUE(sfx->isPlaying());
    engine_.RunFrames(6, kFrame);
    EXPECT_FALSE(sfx->isPlaying());

    LogCapture capture;
    sfx->PlayOneShot(nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
    // A null clip is answered with a warning and leaves no entry in the record.
    EXPECT_EQ(Recorder().plays().size(), 2u);
}

TEST_F(AudioSourceTest, DisabledSourcesRefuseToPlayAndStopWhenDisabled) {
    AudioSource* source = MakeSource("fuse");
    source->clip = click;
    source->loop = true;
    // Set once the source is already enabled, so it takes effect when the object is activated
    // again further down.
    source->playOnAwake = true;
    source->Play();
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    // The capture opens after the object was deactivated, so the message comes from the refused
    // Play.
    LogCapture capture;
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(capture.Contains("disabled audio source"));
    source->gameObject()->SetActive(true); // plays on enable
    EXPECT_TRUE(source->isPlaying());

    // A reset of the output stops everything that sounds.
    AudioSettings::Reset();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(Recorder().AudibleVoiceCount(), 0);
}

TEST_F(AudioSourceTest, MixerParametersAreSetByNameInDecibelsAndScaleTheirGroups) {
    auto mixer = AudioMixer::Create("Main");
    mixer->ExposeParameter("SFXVolume");
    mixer->ExposeParameter("SFXMusic", -6.0f);
    auto sfxGroup = mixer->AddGroup("SFX", "SFXVolume");

    float value = 1.0f;
    // The parameter was exposed with a level of -6, and GetFloat reports that before anything is
    // set.
    EXPECT_TRUE(mixer->GetFloat("SFXMusic", value));
    EXPECT_FLOAT_EQ(value, -6.0f);
    EXPECT_TRUE(mixer->SetFloat("SFXVolume", -80.0f));
    EXPECT_FALSE(mixer->SetFloat("NotExposed", 0.0f));
    EXPECT_FALSE(mixer->GetFloat("NotExposed", value));
    EXPECT_TRUE(mixer->SetFloat("SFXMusic", -200.0f)); // clamped to the floor
    mixer->GetFloat("SFXMusic", value);
    EXPECT_FLOAT_EQ(value, AudioMixer::kMinDb);
    // Clearing brings back the level given when the parameter was exposed, not 0 dB.
    EXPECT_TRUE(mixer->ClearFloat("SFXMusic"));
    mixer->GetFloat("SFXMusic", value);
    EXPECT_FLOAT_EQ(value, -6.0f);
    // The gain is 10 to the power of dB / 20, so -20 dB gives 0.1.
    EXPECT_FLOAT_EQ(AudioMixer::DbToGain(-20.0f), 0.1f);

    // A source in the silenced group plays at gain 0, and is heard again
    // (from the next frame) when the level comes back.
    AudioSource* source = MakeSource("sfx");
    source->outputAudioMixerGroup = sfxGroup;
    source->clip = click;
    source->loop = true;
    source->Play();
    // The group's level is -80 dB, which the plain formula would turn into 0.0001. The check
    // expects full silence.
    EXPECT_FLOAT_EQ(Recorder().plays().back().volume, 0.0f);
    mixer->SetFloat("SFXVolume", 0.0f);
    // A changed mixer level reaches a voice that is already playing during the step. 0 dB is a
    // gain of 1, so the voice returns to full volume.
    engine_.Step(kFrame);
    EXPECT_FLOAT_EQ(Recorder().Voice(source->voice())->volume, 1.0f);
    // Muting also takes effect at the next step and brings the volume to 0 without stopping the
    // voice.
    source->mute = true;
    engine_.Step(kFrame);
    EXPECT_FLOAT_EQ(Recorder().Voice(source->voice())->volume, 0.0f);
}

TEST(AudioClipTable, TheGamesClipsAreFoundByNameWithTheirLengths) {
    // Registered clips outlive a single test, so they are cleared first to make the lookups below
    // answer from the table.
    AudioClip::ClearRegistered();
    auto click = AudioClip::Find("SFX_UI_Button_Click");
    ASSERT_NE(click, nullptr);
    EXPECT_GT(click->length(), 0.0f);
    auto music = AudioClip::Find("BG_Music_Track_0");
    ASSERT_NE(music, nullptr);
    // Lengths are compared with each other, not with fixed numbers, so the table's entries can
    // change without breaking the test.
    EXPECT_GT(music->length(), click->length());
    EXPECT_EQ(AudioClip::Find("no_such_clip"), nullptr);
    // A clip registered in code wins over the table.
    AudioClip::Register(std::make_shared<AudioClip>("SFX_UI_Button_Click", 9.0f));
    EXPECT_FLOAT_EQ(AudioClip::Find("SFX_UI_Button_Click")->length(), 9.0f);
    // Removes the 9 second override so that the table's entry shows again, and leaves no
    // registered clip behind for other tests.
    AudioClip::ClearRegistered();
    EXPECT_FLOAT_EQ(AudioClip::Find("SFX_UI_Button_Click")->length(), click->length());
}

} // namespace
