/*
 * Steps the controller's countdown each frame and keeps the clock clip looping while the time left
 * is at or under the threshold.
 */
#include "board/controllers/LevelHandleTimer.h"

#include "board/controllers/AbsLevelController.h"
#include "core/audio/AudioManager.h"
#include "flow/GameManager.h"
#include "ui/AUDIO_CLIP_NAME.h"

namespace Vornic {

namespace {

constexpr const char* kClockClip = AUDIO_CLIP_NAME::SOUND_COUNTDOWN_CLOCK;

void StopClockSound() {
    AudioManager* audio = AudioManager::Instance();
    if (audio->IsLooping(kClockClip)) audio->StopLoop();
}

} // namespace

void LevelHandleTimer::Initialized(AbsLevelController* controller) {
    levelController = controller;
    StopClockSound();
}

void LevelHandleTimer::Clear() { StopClockSound(); }

// Stops the loop without asking which clip it is, unlike Clear.
void LevelHandleTimer::StopTime() { AudioManager::Instance()->StopLoop(); }

void LevelHandleTimer::Update() {
    // The first classic level teaches the moves without a running countdown.
    if (levelController && (GameManager::CurrentLevel > 1 || GameManager::CurrentMode != EGameMode::Classic))
        StepTimer();
}

void LevelHandleTimer::StepTimer() {
    AbsLevelController* controller = levelController.get();
    if (!controller->IsStarted || controller->LevelTimer < 0.0f) return;
    controller->UpdateTimer();
    AudioManager* audio = AudioManager::Instance();
    // Tested after the step, so the new time decides: 14.0 starts the clip, and bonus time that
    // lifts it to 20 stops it. The IsLooping test keeps the clip from restarting every frame.
    if (controller->LevelTimer <= kClockSoundSeconds) {
        if (!audio->IsLooping(kClockClip)) audio->PlayLoop(kClockClip, 1.0f, 1.0f, 0.0f);
    } else if (audio->IsLooping(kClockClip)) {
        audio->StopLoop();
    }
}

} // namespace Vornic
