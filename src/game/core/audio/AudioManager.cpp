/*
 * Plays effects and music through audio sources, with the on/off switches kept in PlayerPrefs.
 * One-shot effects share one source and loops another; music takes sources from an inactive list,
 * holds them in an active list while in use, and gives them back on stop. Awake fills in the
 * missing parts that the other methods rely on. SetCacheAudio and ResetAudio work as a pair around
 * a reset of the audio system: the first notes what is playing and where, the second starts it
 * again.
 */
#include "core/audio/AudioManager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSettings.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "sdk/GameHelper.h"

namespace {

constexpr const char* kSfxGroup = "SFX";
constexpr const char* kMusicGroup = "Music";

// Counts the delay down by each frame's game time and then plays.
engine::Routine PlayAfterFrames(float delay, std::function<void()> play) {
    // A positive delay costs at least one frame. With 0.05 s and frames of 0.02 s, the rest goes
    // 0.03, 0.01, -0.01, so the sound plays on the third frame.
    while (delay > 0.0f) {
        co_await engine::NextFrame();
        delay -= engine::Time::deltaTime();
    }
    play();
}

// Play state and position are not copied, so the target does not start playing here.
void CopySettings(const engine::AudioSource& from, engine::AudioSource& to) {
    to.clip = from.clip;
    to.volume = from.volume;
    to.pitch = from.pitch;
    to.loop = from.loop;
    to.mute = from.mute;
    to.playOnAwake = from.playOnAwake;
    to.outputAudioMixerGroup = from.outputAudioMixerGroup;
}

engine::AudioSource* MakeChildSource(engine::GameObject* parent, const char* name,
                                     std::shared_ptr<engine::AudioMixerGroup> group) {
    engine::GameObject* go = engine::GameObject::Create(name, parent->transform());
    auto* source = go->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->outputAudioMixerGroup = std::move(group);
    return source;
}

} // namespace

// --- switches ---

int AudioManager::MusicSetting() { return engine::PlayerPrefs::GetInt(kKeyMusicSetting, 1); }
void AudioManager::set_MusicSetting(int value) { engine::PlayerPrefs::SetInt(kKeyMusicSetting, value); }
int AudioManager::SoundSetting() { return engine::PlayerPrefs::GetInt(kKeySoundSetting, 1); }
void AudioManager::set_SoundSetting(int value) { engine::PlayerPrefs::SetInt(kKeySoundSetting, value); }

// A setting of 1 or more gives 20 * log10(1) = 0 dB, which leaves the level unchanged. The
// logarithm of 0 is minus infinity, so kOffLevel must be above 0 for the result to be finite.
float AudioManager::LevelDb(int setting) { return 20.0f * std::log10(setting >= 1 ? 1.0f : kOffLevel); }

// --- creation ---

void AudioManager::Awake() {
    // This must come before the pool is filled, since the pooled sources are copies of
    // musicPlayer, which may be created only here.
    SetUpDefaults();
    if (musicPlayer) {
        for (int i = 0; i < kPooledMusicSources; ++i)
            inActiveAudioSources.emplace_back(MakeMusicSource(gameObject()));
    }
    // A child object shares the fate of its parent, so only a root object is marked to outlive
    // scene changes.
    if (!gameObject()->parent()) engine::Engine::Current().sceneManager().DontDestroyOnLoad(gameObject());
}

// Only the effects level is set here; the music switch acts through the source volumes set in
// PlayMusic and EnableMusic.
void AudioManager::Start() { FixVolumeSFX(); }

// Fills in only what is still unset, so a mixer, source or container assigned beforehand is kept.
void AudioManager::SetUpDefaults() {
    if (!audioMixer) {
        audioMixer = engine::AudioMixer::Create("AudioMixer");
        audioMixer->ExposeParameter(kParamSfxVolume, 0.0f);
        audioMixer->ExposeParameter(kParamSfxMusic, 0.0f);
        audioMixer->AddGroup(kSfxGroup, kParamSfxVolume);
        audioMixer->AddGroup(kMusicGroup, kParamSfxMusic);
    }
    auto sfx = audioMixer->FindGroup(kSfxGroup);
    auto music = audioMixer->FindGroup(kMusicGroup);
    if (!soundPlayer) soundPlayer = MakeChildSource(gameObject(), "SoundPlayer", sfx);
    if (!loopSoundPlayer) loopSoundPlayer = MakeChildSource(gameObject(), "LoopSoundPlayer", sfx);
    if (!musicPlayer) {
        musicPlayer = MakeChildSource(gameObject(), "MusicPlayer", music);
        musicPlayer->loop = true;
    }
    if (!commonSound) commonSound = AudioContainerSO::Load(kCommonSoundTable);
    if (!musics) musics = AudioContainerSO::Load(kMusicTable);
    // When a table fails to load, an empty container takes its place: lookups then log the missing
    // clip and give null, and the later null checks end the call.
    if (!commonSound) commonSound = std::make_shared<AudioContainerSO>();
    if (!musics) musics = std::make_shared<AudioContainerSO>();
}

// The copy takes over the template's mixer group along with its other settings, so both answer to
// the same group level.
engine::AudioSource* AudioManager::MakeMusicSource(engine::GameObject* holder) {
    engine::GameObject* go =
        engine::GameObject::Create(musicPlayer->gameObject()->name() + "(Clone)", holder->transform());
    auto* source = go->AddComponent<engine::AudioSource>();
    CopySettings(*musicPlayer, *source);
    return source;
}

// --- effects ---

void AudioManager::AfterDelay(float delay, std::function<void()> play) {
    // Without a delay the sound starts within the caller's own call. Otherwise the countdown is a
    // coroutine of this component and ends with it.
    if (delay <= 0.0f) {
        play();
        return;
    }
    StartCoroutine(PlayAfterFrames(delay, std::move(play)));
}

void AudioManager::PlayOneShot(Clip clip, float volume, float pitch, float delay) {
    // The switch counts at the time of the request; it is not asked again once the delay is over.
    if (SoundSetting() != 1 || !clip) return;
    // The closure holds a Ref rather than a bare pointer, so it can tell after the delay whether
    // the source still exists.
    engine::Ref<engine::AudioSource> player = soundPlayer;
    AfterDelay(delay, [player, clip, volume, pitch] {
        if (!player) return;
        // Pitch is set on the shared source and stays there until the next call, while the volume
        // goes with this one shot.
        player->pitch = pitch;
        player->PlayOneShot(clip, volume);
    });
}

// Does nothing when no manager exists, so callers need not test Instance() themselves.
void AudioManager::PlayOnce(std::string_view clipName) {
    if (AudioManager* audio = Instance()) audio->PlayOneShot(clipName);
}

void AudioManager::PlayOneShot(std::string_view clipName, float volume, float pitch, float delay) {
    // Tested here as well as in the overload below, so that with sound off no lookup is made and
    // an unknown name logs no error.
    if (SoundSetting() != 1) return;
    PlayOneShot(commonSound ? commonSound->GetClip(clipName) : nullptr, volume, pitch, delay);
}

void AudioManager::PlayLoop(Clip clip, float volume, float pitch, float delay) {
    if (SoundSetting() != 1 || !clip) return;
    // There is a single loop source, so a new loop takes the place of the one before it.
    engine::Ref<engine::AudioSource> player = loopSoundPlayer;
    AfterDelay(delay, [player, clip, volume, pitch] {
        if (!player) return;
        player->clip = clip;
        player->pitch = pitch;
        player->volume = volume;
        player->loop = true;
        player->Play();
    });
}

void AudioManager::PlayLoop(std::string_view clipName, float volume, float pitch, float delay) {
    if (SoundSetting() != 1) return;
    PlayLoop(commonSound ? commonSound->GetClip(clipName) : nullptr, volume, pitch, delay);
}

void AudioManager::StopLoop() {
    // Acts on the source as it is now; a loop still counting down its delay starts afterwards.
    if (loopSoundPlayer) loopSoundPlayer->Stop();
}

bool AudioManager::IsLooping(std::string_view clipName) const {
    return loopSoundPlayer && loopSoundPlayer->clip && loopSoundPlayer->clip->name() == clipName &&
           loopSoundPlayer->isPlaying();
}

void AudioManager::StopSound() {
    if (soundPlayer) soundPlayer->Stop();
}

// --- music ---

void AudioManager::PlayMusicMain() { PlayMusic(kMainMusic, volumnMusic, true); }

void AudioManager::PlayMusicInGame() { PlayMusic(kMainMusic, volumnMusic, true); }

void AudioManager::PlayMusic(std::string_view clipName, float volume, bool isLoop) {
    PlayMusic(musics ? musics->GetClip(clipName) : nullptr, volume, isLoop);
}

void AudioManager::PlayMusic(Clip clip, float volume, bool isLoop) {
    // A track already held in the active list is left alone: asking again does not restart it or
    // change its volume or looping. A failed lookup by name also ends here.
    if (!clip || IsPlaying(clip->name())) return;
    engine::AudioSource* source = GetAudioSource();
    if (!source) return;
    source->clip = clip;
    source->loop = isLoop;
    // With music off the track still runs, at volume 0, so EnableMusic can make it heard later
    // just by raising the volume.
    source->volume = MusicSetting() == 1 ? volume : 0.0f;
    source->Play();
}

// Goes by the clip's name among the sources taken and not yet released; whether a source is
// sounding at the moment is not asked.
engine::AudioSource* AudioManager::IsPlaying(std::string_view clipName) const {
    for (const auto& source : activeAudioSources)
        if (source && source->clip && source->clip->name() == clipName) return source.get();
    return nullptr;
}

engine::AudioSource* AudioManager::GetAudioSource() {
    engine::AudioSource* source = nullptr;
    // Entries whose source is gone give null and are discarded until a live one is found or the
    // list is empty.
    while (!inActiveAudioSources.empty() && !source) {
        source = inActiveAudioSources.front().get();
        inActiveAudioSources.erase(inActiveAudioSources.begin());
    }
    if (!source) {
        if (!musicPlayer) {
            engine::Log::Error("AudioManager: no music player to make a music source on");
            return nullptr;
        }
        // A further track gets a fresh source beside the template, sent to
        // the template's mixer group so the music level reaches it too.
        source = musicPlayer->gameObject()->AddComponent<engine::AudioSource>();
        source->outputAudioMixerGroup = musicPlayer->outputAudioMixerGroup;
    }
    activeAudioSources.emplace_back(source);
    return source;
}

void AudioManager::ReleaseSource(engine::AudioSource* source) {
    auto it = std::find(activeAudioSources.begin(), activeAudioSources.end(), engine::Ref<engine::AudioSource>(source));
    // Only a source in the active list is moved, so releasing the same one twice cannot put it
    // into the inactive list twice.
    if (it == activeAudioSources.end()) return;
    activeAudioSources.erase(it);
    source->Stop();
    inActiveAudioSources.emplace_back(source);
}

void AudioManager::StopMusic() {
    // Ends the main track only; tracks under other names play on until StopAllMusic.
    if (engine::AudioSource* source = IsPlaying(kMainMusic)) ReleaseSource(source);
}

void AudioManager::StopAllMusic() {
    // The list is moved out first, so no source counts as active while they are being stopped.
    // Sources that are gone are dropped rather than returned to the pool.
    std::vector<engine::Ref<engine::AudioSource>> active = std::move(activeAudioSources);
    activeAudioSources.clear();
    for (auto& source : active) {
        if (!source) continue;
        source->Stop();
        inActiveAudioSources.push_back(source);
    }
}

void AudioManager::ResumeMusic() {
    if (musicPlayer) musicPlayer->Play();
}

// --- switches and levels ---

void AudioManager::EnableMusic(int status) {
    set_MusicSetting(status);
    const float level = MusicSetting() == 1 ? volumnMusic : 0.0f;
    // Tracks keep their position, since only the volume changes. Switching on gives each source
    // volumnMusic, whatever volume PlayMusic was called with.
    for (auto& source : activeAudioSources)
        if (source) source->volume = level;
}

void AudioManager::EnableSound(int status) {
    set_SoundSetting(status);
    // The stored switch holds back later effects; the mixer level is what silences those already
    // sounding through the effects group.
    FixVolumeSFX();
}

void AudioManager::FixVolumeSFX() {
    if (audioMixer) audioMixer->SetFloat(kParamSfxVolume, LevelDb(SoundSetting()));
}

void AudioManager::FixVolumeMusic() {
    if (audioMixer) audioMixer->SetFloat(kParamSfxMusic, LevelDb(MusicSetting()));
}

void AudioManager::SetCacheAudio() {
    musicPlayTime = musicPlayer ? musicPlayer->time() : 0.0f;
    musicIsPlaying = musicPlayer && musicPlayer->isPlaying();
    // The tracks themselves play on the pool: keep their places too.
    cachedTracks_.clear();
    // Runs before ResetAudio, which reads these entries. The positions must be noted while the
    // sources still play, and silent sources are left out so that they are not started later.
    for (auto& source : activeAudioSources)
        if (source && source->isPlaying()) cachedTracks_.push_back({source, source->time()});
}

void AudioManager::ResetAudio() {
    engine::AudioSettings::Reset();
    FixVolumeMusic();
    if (musicIsPlaying && musicPlayer) {
        musicPlayer->set_time(musicPlayTime);
        musicPlayer->Play();
    }
    // The position is set before Play so that each track goes on from where it was; a source
    // destroyed since the snapshot is skipped.
    for (auto& track : cachedTracks_) {
        if (!track.source) continue;
        track.source->set_time(track.time);
        track.source->Play();
    }
    // Emptied so that another reset without a new snapshot does not throw these tracks back to old
    // positions.
    cachedTracks_.clear();
}

engine::Routine AudioManager::PlayByName(engine::Ref<engine::AudioSource> source, std::string name, float volume,
                                         float delayPlay) {
    // The routine can outlast the manager, so it keeps a Ref to it and tests that after a wait,
    // before touching any field.
    engine::Ref<AudioManager> self(this);
    // The container is searched directly instead of through GetClip, so an unknown name logs no
    // error.
    Clip clip;
    if (commonSound)
        for (const auto& c : commonSound->clips)
            if (c && c->name() == name) {
                clip = c;
                break;
            }
    co_await engine::WaitForSeconds(delayPlay);
    if (!self) co_return;
    if (clip) {
        canPlay = true;
        // Counts the calls within their first hold: it goes up here and down one kPlayByNameHold
        // later, even if the source is gone. The routine then waits a second hold; without a clip
        // it waits one and leaves canPlay and the count alone.
        ++playing;
        if (source) {
            source->clip = clip;
            source->PlayOneShot(clip, volume);
        }
        co_await engine::WaitForSeconds(kPlayByNameHold);
        if (!self) co_return;
        --playing;
        co_await engine::WaitForSeconds(kPlayByNameHold);
    } else {
        co_await engine::WaitForSeconds(kPlayByNameHold);
    }
}

// --- vibration ---

void AudioManager::PlayVibrate(zentrik::sdk::Type_vibreate type) {
    engine::Log::Info("Check Vibrate " + engine::EnumToString(type));
    // Without a live helper the request ends with the log line above.
    if (zentrik::sdk::GameHelper* helper = zentrik::sdk::GameHelper::Instance.get()) helper->Vibrate(type);
}
