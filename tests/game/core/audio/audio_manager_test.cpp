/*
 * Drives the audio manager through whole scenarios on a recording back end, then checks the
 * sources, the mixer levels and the log. The fixture fetches the manager on first use and steps
 * one frame so that its start-up has run; after that, time moves only when a test steps the
 * engine. The back end's list of plays shows what was started, and its voices show how loud each
 * one is, so a track that runs silently can be told from one that never started. The music and
 * sound switches are stored preferences shared by the manager and the AudioPlayer component, which
 * the last test builds by itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/audio/AudioContainerSO.h"
#include "core/audio/AudioManager.h"
#include "core/audio/AudioPlayer.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/Sandbox.h"

using engine::AudioSource;
using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;

namespace {

constexpr float kFrame = 0.125f; // exact in binary, so frame counts are exact

class AudioManagerTest : public SandboxTest {
protected:
    // The manager as the game's first scene makes it, on the default set-up.
    AudioManager& Manager() {
        // Only the first call fetches the manager and spends a frame. Later calls leave time
        // alone, so a test can use Manager() between steps without upsetting its frame counts.
        if (!manager_) {
            manager_ = AudioManager::Instance();
            engine_.Step(kFrame); // Start: the sound level is applied
        }
        return *manager_;
    }
    engine::NullAudioBackend& Recorder() { return *engine::AudioSettings::Recorder(); }
    int PlaysOf(const std::string& clip) {
        int n = 0;
        // Each comparison adds 0 or 1. This counts starts, not sounding voices, so a track that is
        // silenced and later heard again still counts once.
        for (const auto& r : Recorder().plays()) n += r.clip == clip;
        return n;
    }
    float Level(const char* parameter) {
        // The starting value is neither of the expected levels, 0 and -80 dB, so a parameter that
        // was not found cannot pass for a real reading.
        float db = 1.0f;
        EXPECT_TRUE(Manager().audioMixer->GetFloat(parameter, db));
        return db;
    }

    AudioManager* manager_ = nullptr;
};

TEST_F(AudioManagerTest, SwitchesPersistAndDriveTheMixerLevels) {
    EXPECT_EQ(AudioManager::MusicSetting(), 1);
    EXPECT_EQ(AudioManager::SoundSetting(), 1);
    // This first use of Level() also creates the manager and runs the frame that applies the
    // stored sound switch.
    EXPECT_FLOAT_EQ(Level("SFXVolume"), 0.0f);

    Manager().EnableSound(0);
    EXPECT_FLOAT_EQ(Level("SFXVolume"), -80.0f);
    Manager().EnableMusic(0);
    EXPECT_FLOAT_EQ(Level("SFXMusic"), 0.0f); // only ResetAudio writes the music level
    // EnableMusic(0) left the mixer's music parameter at 0 dB; this call brings it in line with
    // the stored switch.
    Manager().FixVolumeMusic();
    EXPECT_FLOAT_EQ(Level("SFXMusic"), -80.0f);

    // The stored switches outlive the session.
    engine::PlayerPrefs::Close();
    // The default of -1 is no switch value, so reading 0 after the close proves that the value was
    // stored.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("music_setting", -1), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("sound_setting", -1), 0);
    Manager().EnableSound(1);
    EXPECT_FLOAT_EQ(Level("SFXVolume"), 0.0f);
    // Values other than 0 and 1 are mapped too: 2 gives the level for on, -1 the level for off.
    EXPECT_FLOAT_EQ(AudioManager::LevelDb(2), 0.0f);
    EXPECT_FLOAT_EQ(AudioManager::LevelDb(-1), -80.0f);
}

TEST_F(AudioManagerTest, MusicSwitchedOffPlaysSilentlyAndComesBackWhereTheTrackIs) {
    // The switch is off before the track starts. The track is still started, at volume 0, so that
    // it can be brought back later without a new play.
    Manager().EnableMusic(0);
    Manager().PlayMusicMain();
    AudioSource* track = Manager().IsPlaying("BG_Music_Track_0");
    ASSERT_NE(track, nullptr);
    EXPECT_TRUE(track->isPlaying());
    EXPECT_TRUE(track->loop);
    EXPECT_FLOAT_EQ(track->volume, 0.0f);
    const auto voice = track->voice();
    EXPECT_FLOAT_EQ(Recorder().Voice(voice)->volume, 0.0f);

    engine_.RunFrames(16, kFrame); // two seconds of silent music
    Manager().EnableMusic(1);
    EXPECT_FLOAT_EQ(track->volume, 0.3f);
    // The source's own volume changed within the call; the voice is checked after a frame. That
    // frame also brings the position to 17 × 0.125 = 2.125 s.
    engine_.Step(kFrame);
    EXPECT_FLOAT_EQ(track->time(), 2.125f); // it kept its place
    EXPECT_EQ(track->voice(), voice);        // the same voice, now heard
    EXPECT_FLOAT_EQ(Recorder().Voice(voice)->volume, 0.3f);
    EXPECT_EQ(PlaysOf("BG_Music_Track_0"), 1);

    // Switched off again while it plays: silenced, still running.
    Manager().EnableMusic(0);
    engine_.Step(kFrame);
    EXPECT_FLOAT_EQ(Recorder().Voice(voice)->volume, 0.0f);
    EXPECT_TRUE(track->isPlaying());
}

TEST_F(AudioManagerTest, MusicPoolStartsOneSourcePerTrackAndReusesFreedOnes) {
    AudioManager& m = Manager();
    // The pool begins with two idle sources. Playing moves one to the active list and stopping
    // moves it back, so the two lists together hold two until the pool runs dry.
    ASSERT_EQ(m.inActiveAudioSources.size(), 2u);
    m.PlayMusicMain();
    m.PlayMusicInGame(); // the same track: nothing new
    EXPECT_EQ(m.activeAudioSources.size(), 1u);
    EXPECT_EQ(PlaysOf("BG_Music_Track_0"), 1);
    // Kept across StopAllMusic, which returns the source to the idle list, so it can still be
    // asked whether it plays.
    AudioSource* first = m.activeAudioSources[0].get();

    m.StopAllMusic();
    EXPECT_TRUE(m.activeAudioSources.empty());
    EXPECT_EQ(m.inActiveAudioSources.size(), 2u);
    EXPECT_FALSE(first->isPlaying());
    m.PlayMusicMain();
    ASSERT_EQ(m.activeAudioSources.size(), 1u);
    EXPECT_EQ(m.inActiveAudioSources.size(), 1u);
    EXPECT_NE(m.activeAudioSources[0].get(), nullptr);
    EXPECT_EQ(m.musicPlayer->gameObject()->GetComponents<AudioSource>().size(), 1u); // nothing new made

    // Two more tracks at once: the pool runs dry and a source is added on
    // the template's object, playing into the same mixer group.
    m.musics->clips.push_back(std::make_shared<engine::AudioClip>("Track_A", 30.0f));
    m.musics->clips.push_back(std::make_shared<engine::AudioClip>("Track_B", 30.0f));
    // The main track holds one source, so Track_A takes the last idle one and Track_B finds none
    // left. The source added for it makes three active and none idle.
    m.PlayMusic("Track_A", 0.5f, true);
    m.PlayMusic("Track_B", 0.5f, false);
    EXPECT_EQ(m.activeAudioSources.size(), 3u);
    EXPECT_TRUE(m.inActiveAudioSources.empty());
    auto onTemplate = m.musicPlayer->gameObject()->GetComponents<AudioSource>();
    ASSERT_EQ(onTemplate.size(), 2u);
    EXPECT_EQ(onTemplate[1], m.IsPlaying("Track_B"));
    EXPECT_EQ(onTemplate[1]->outputAudioMixerGroup, m.musicPlayer->outputAudioMixerGroup);

    // StopMusic frees the main track only.
    m.StopMusic();
    EXPECT_EQ(m.IsPlaying("BG_Music_Track_0"), nullptr);
    EXPECT_NE(m.IsPlaying("Track_A"), nullptr);
    EXPECT_EQ(m.inActiveAudioSources.size(), 1u);

    LogCapture capture;
    m.PlayMusic("No_Such_Track", 0.5f, true);
    EXPECT_TRUE(capture.Contains("Clip not found: No_Such_Track"));
    // The unknown name took no source from the pool: Track_A and Track_B are still the two active
    // ones.
    EXPECT_EQ(m.activeAudioSources.size(), 2u);
}

TEST_F(AudioManagerTest, OneShotsFollowTheSoundSwitchAndTheirDelay) {
    AudioManager& m = Manager();
    {
        // Sound off: no look-up at all, so not even a missing clip is reported.
        m.EnableSound(0);
        LogCapture capture;
        m.PlayOneShot("SFX_UI_Button_Click");
        m.PlayOneShot("No_Such_Sound");
        m.PlayLoop("SFX_CountDown_Clock");
        EXPECT_EQ(capture.Count(LogLevel::Error), 0);
        EXPECT_TRUE(Recorder().plays().empty());
        m.EnableSound(1);
    }
    LogCapture capture;
    m.PlayOneShot("No_Such_Sound");
    EXPECT_TRUE(capture.Contains("Clip not found: No_Such_Sound"));

    m.PlayOneShot("SFX_UI_Button_Click", 0.5f, 1.5f);
    ASSERT_EQ(Recorder().plays().size(), 1u); // no delay: within the call
    // One-shots are played through the sound player, not through a source of the music pool.
    EXPECT_EQ(Recorder().plays()[0].source, m.soundPlayer->gameObject()->name());
    EXPECT_FLOAT_EQ(Recorder().plays()[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(Recorder().plays()[0].pitch, 1.5f);

    // A delay counts frames of game time: 0.3 s at 1/8 s frames plays in the third.
    m.PlayOneShot("SFX_Claim", 1.0f, 1.0f, 0.3f);
    // Two frames reach 0.25 s, short of the 0.3 s delay; the third reaches 0.375 s and plays the
    // clip.
    engine_.RunFrames(2, kFrame);
    EXPECT_EQ(PlaysOf("SFX_Claim"), 0);
    engine_.Step(kFrame);
    EXPECT_EQ(PlaysOf("SFX_Claim"), 1);

    // The looping effect.
    m.PlayLoop("SFX_CountDown_Clock", 0.7f);
    EXPECT_TRUE(m.IsLooping("SFX_CountDown_Clock"));
    EXPECT_FALSE(m.IsLooping("SFX_Claim"));
    // Forty frames are five seconds, and the loop runs on until StopLoop ends it.
    engine_.RunFrames(40, kFrame);
    EXPECT_TRUE(m.IsLooping("SFX_CountDown_Clock"));
    m.StopLoop();
    EXPECT_FALSE(m.IsLooping("SFX_CountDown_Clock"));
}

TEST_F(AudioManagerTest, PlayByNameCountsTheClipAsPlayingForItsHold) {
    AudioManager& m = Manager();
    // PlayByName is a coroutine, so it has to be handed to StartCoroutine. The last argument is
    // the delay, here two frames.
    m.StartCoroutine(m.PlayByName(m.soundPlayer, "SFX_Pop", 0.6f, 0.25f));
    engine_.Step(kFrame);
    EXPECT_EQ(PlaysOf("SFX_Pop"), 0);
    engine_.RunFrames(2, kFrame); // the delay is over
    EXPECT_EQ(PlaysOf("SFX_Pop"), 1);
    EXPECT_EQ(m.playing, 1);
    EXPECT_FLOAT_EQ(Recorder().plays().back().volume, 0.6f);
    // The count went up when the clip started and must come down again once the hold is over, or
    // the clip would count as playing for good.
    engine_.RunFrames(2, kFrame);
    EXPECT_EQ(m.playing, 0);

    // An unknown name plays nothing and reports nothing.
    LogCapture capture;
    m.StartCoroutine(m.PlayByName(m.soundPlayer, "No_Such_Sound", 1.0f, 0.0f));
    // One second of frames lets the coroutine run to its end, so a count left raised would show.
    engine_.RunFrames(8, kFrame);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
    EXPECT_EQ(m.playing, 0);
}

TEST_F(AudioManagerTest, ResetAudioBringsBackTheMusicWhereItWas) {
    AudioManager& m = Manager();
    m.PlayMusicMain();
    AudioSource* track = m.IsPlaying("BG_Music_Track_0");
    engine_.RunFrames(8, kFrame);
    // SetCacheAudio has to come before ResetAudio, which restores what was saved. Eight frames
    // have put the track at 1.0 s, and the restart is recorded with that start time.
    m.SetCacheAudio();
    EXPECT_FALSE(m.musicIsPlaying); // the template itself is silent
    m.ResetAudio();
    EXPECT_TRUE(track->isPlaying());
    EXPECT_FLOAT_EQ(Recorder().plays().back().startTime, 1.0f);
    EXPECT_FLOAT_EQ(Level("SFXMusic"), 0.0f);
    // The restarted track must replace the old voice; two audible voices would mean that the music
    // is doubled.
    EXPECT_EQ(Recorder().AudibleVoiceCount(), 1);

    // The template's own playing state is saved and restored as well.
    m.musicPlayer->clip = std::make_shared<engine::AudioClip>("Menu", 10.0f);
    // This starts the template itself, not a pool source, so musicIsPlaying becomes true and four
    // frames give a saved time of 0.5 s.
    m.ResumeMusic();
    engine_.RunFrames(4, kFrame);
    m.SetCacheAudio();
    EXPECT_TRUE(m.musicIsPlaying);
    EXPECT_FLOAT_EQ(m.musicPlayTime, 0.5f);
    m.ResetAudio();
    EXPECT_TRUE(m.musicPlayer->isPlaying());
    EXPECT_FLOAT_EQ(m.musicPlayer->time(), 0.5f);
}

TEST_F(AudioManagerTest, VibrationIsLoggedByKindName) {
    LogCapture capture;
    Manager().PlayVibrate(zentrik::sdk::Type_vibreate::Vib_Medium);
    EXPECT_TRUE(capture.Contains("Check Vibrate Vib_Medium"));
}

TEST_F(AudioManagerTest, AudioPlayerPlaysItsClipUnderTheSwitches) {
    auto clip = std::make_shared<engine::AudioClip>("ambience", 4.0f);
    auto build = [&](bool oneShot) {
        // The fields are filled in between BeginBuild and EndBuild, so the clip and the flags are
        // in place before the player acts on them.
        engine_.BeginBuild();
        GameObject* go = GameObject::Create(oneShot ? "effect" : "ambience");
        auto* source = go->AddComponent<AudioSource>();
        // With the source's own autoplay off, the recorded plays come from the AudioPlayer alone.
        source->playOnAwake = false;
        auto* player = go->AddComponent<AudioPlayer>();
        player->audioClip = clip;
        player->playOneShot = oneShot;
        // Set for both kinds on purpose: the effect below shows that playOneShot wins over isLoop.
        player->isLoop = true;
        player->volume = 0.4f;
        engine_.EndBuild();
        return player;
    };
    AudioPlayer* music = build(false);
    // The build never assigns audioSource, so the player found the source on its own object.
    ASSERT_TRUE(music->audioSource);
    EXPECT_TRUE(music->audioSource->isPlaying());
    EXPECT_TRUE(music->audioSource->loop);
    EXPECT_EQ(Recorder().plays().size(), 1u); // music only, no one-shot
    music->AdjustVolume(0.1f);
    EXPECT_FLOAT_EQ(music->audioSource->volume, 0.1f);
    music->Stop();
    EXPECT_FALSE(music->audioSource->isPlaying());

    AudioPlayer* effect = build(true);
    EXPECT_EQ(Recorder().plays().size(), 2u);
    EXPECT_FALSE(effect->audioSource->loop); // a one-shot, not the looping clip
    AudioManager::set_SoundSetting(0);
    effect->PlayOneShot(1.0f);
    EXPECT_EQ(Recorder().plays().size(), 2u);
    AudioManager::set_MusicSetting(0);
    // With music off the player starts nothing, so the count stays at 2. The manager differs here:
    // it starts its track silently.
    build(false);
    EXPECT_EQ(Recorder().plays().size(), 2u);
}

} // namespace
