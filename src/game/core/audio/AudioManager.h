#pragma once
// Plays every sound and music track of the game and passes vibration
// requests on to the device.
//
// Two switches live in the preference store, read on every use:
//   "music_setting"  1 = music on (default 1)
//   "sound_setting"  1 = sound on (default 1)
// Short effects share soundPlayer, one looping effect plays on
// loopSoundPlayer, and music tracks play on a pool of sources made from the
// musicPlayer template: a track started while music is off plays at volume
// 0 and is heard from where it has got to once music is switched on. The
// mixer's "SFXVolume" and "SFXMusic" levels follow the switches (0 dB on,
// -80 dB off).
//
// The sources, the mixer and the two clip sets are set by the manager's
// template; any left unset get the default set-up when the manager wakes:
// child sources, a mixer with both levels exposed, and the clip sets of the
// tables "audio/commonSound" and "audio/musics". The manager outlives scene
// loads. Main thread only; delayed plays are routines of the manager.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "core/audio/AudioContainerSO.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/loop/Routine.h"
#include "sdk/Type_vibreate.h"

class AudioManager : public Singleton<AudioManager> {
    COMPONENT(, AudioManager)
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    static constexpr const char* kKeyMusicSetting = "music_setting";
    static constexpr const char* kKeySoundSetting = "sound_setting";
    static constexpr const char* kParamSfxVolume = "SFXVolume";
    static constexpr const char* kParamSfxMusic = "SFXMusic";
    static constexpr const char* kMainMusic = "BG_Music_Track_0";
    static constexpr const char* kCommonSoundTable = "audio/commonSound";
    static constexpr const char* kMusicTable = "audio/musics";
    // Linear level of a switch that is off: 20 log10 of it is -80 dB, the mixer's floor.
    static constexpr float kOffLevel = 0.0001f;
    // How long PlayByName counts a clip as playing, then how long it rests (s).
    static constexpr float kPlayByNameHold = 0.2f;
    // Music sources made from the template at creation.
    static constexpr int kPooledMusicSources = 2;

    // Template values.
    std::shared_ptr<AudioContainerSO> commonSound;
    std::shared_ptr<AudioContainerSO> musics;
    engine::Ref<engine::AudioSource> soundPlayer;
    engine::Ref<engine::AudioSource> musicPlayer;
    engine::Ref<engine::AudioSource> loopSoundPlayer;
    std::shared_ptr<engine::AudioMixer> audioMixer;

    // Music sources in use and free.
    std::vector<engine::Ref<engine::AudioSource>> activeAudioSources;
    std::vector<engine::Ref<engine::AudioSource>> inActiveAudioSources;

    float volumnMusic = 0.3f;
    // musicPlayer's position and state saved by SetCacheAudio.
    float musicPlayTime = 0.0f;
    bool musicIsPlaying = false;
    // Bookkeeping of PlayByName.
    int playing = 0;
    bool canPlay = true;

    // The switches (1 = on, anything else = off).
    static int MusicSetting();
    static void set_MusicSetting(int value);
    static int SoundSetting();
    static void set_SoundSetting(int value);

    // Plays a clip once through the scene's audio manager, if there is one.
    static void PlayOnce(std::string_view clipName);
    void PlayOneShot(Clip clip, float volume = 1.0f, float pitch = 1.0f, float delay = 0.0f);
    void PlayOneShot(std::string_view clipName, float volume = 1.0f, float pitch = 1.0f, float delay = 0.0f);
    void PlayLoop(Clip clip, float volume = 1.0f, float pitch = 1.0f, float delay = 0.0f);
    void PlayLoop(std::string_view clipName, float volume = 1.0f, float pitch = 1.0f, float delay = 0.0f);
    void StopLoop();
    bool IsLooping(std::string_view clipName) const;

    void PlayMusicMain();
    void PlayMusicInGame();
    void PlayMusic(std::string_view clipName, float volume, bool isLoop);
    void PlayMusic(Clip clip, float volume, bool isLoop);
    // The first music source in use whose clip has that name (playing or not).
    engine::AudioSource* IsPlaying(std::string_view clipName) const;
    // A music source taken from the free list (or made) and put in use.
    engine::AudioSource* GetAudioSource();
    void StopMusic();
    void StopAllMusic();
    void StopSound();
    void ResumeMusic();

    void EnableMusic(int status);
    void EnableSound(int status);
    void FixVolumeSFX();
    void FixVolumeMusic();

    // Before the audio output is reset: saves where the music is.
    void SetCacheAudio();
    // Resets the output, restores the music level and resumes what played.
    void ResetAudio();

    // Plays the named effect once on `source` after delayPlay seconds;
    // start it as a routine of a component.
    engine::Routine PlayByName(engine::Ref<engine::AudioSource> source, std::string name, float volume,
                               float delayPlay);

    void PlayVibrate(zentrik::sdk::Type_vibreate type);

    // The mixer level of a switch value: 0 dB when on, -80 dB when off.
    static float LevelDb(int setting);

protected:
    void Awake() override;
    void Start() override;

private:
    struct CachedTrack {
        engine::Ref<engine::AudioSource> source;
        float time;
    };

    void SetUpDefaults();
    engine::AudioSource* MakeMusicSource(engine::GameObject* holder);
    void ReleaseSource(engine::AudioSource* source);
    // Runs play now when delay is 0 or less, else after delay seconds of
    // game time counted frame by frame.
    void AfterDelay(float delay, std::function<void()> play);

    // Music pool tracks that were sounding when SetCacheAudio ran.
    std::vector<CachedTrack> cachedTracks_;
};
