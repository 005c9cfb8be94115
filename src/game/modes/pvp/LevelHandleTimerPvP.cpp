/*
 * Runs a board's countdown from the frame update and keeps the clock loop in step with the time
 * left. Initialized has to store the controller first, because until then Update returns early.
 */
#include "modes/pvp/LevelHandleTimerPvP.h"

#include "board/controllers/AbsLevelController.h"
#include "core/audio/AudioManager.h"
#include "ui/AUDIO_CLIP_NAME.h"

namespace Vornic {

namespace {

constexpr const char* kPvPClockClip = AUDIO_CLIP_NAME::SOUND_COUNTDOWN_CLOCK;

void StopPvPClockLoop() {
    AudioManager* audio = AudioManager::Instance();
    if (audio->IsLooping(kPvPClockClip)) audio->StopLoop();
}

} // namespace

void LevelHandleTimerPvP::Initialized(AbsLevelController* controller) {
    levelController = controller;
    StopPvPClockLoop();
}

void LevelHandleTimerPvP::Clear() { StopPvPClockLoop(); }

// Stops the current loop without the clip check that StopPvPClockLoop makes.
void LevelHandleTimerPvP::StopTime() { AudioManager::Instance()->StopLoop(); }

void LevelHandleTimerPvP::Update() {
    AbsLevelController* controller = levelController.get();
    // Exactly 0 still passes, so UpdateTimer gets one more call; below 0 neither the countdown nor
    // the sound is touched here.
    if (!controller || !controller->IsStarted || controller->LevelTimer < 0.0f) return;
    controller->UpdateTimer();
    AudioManager* audio = AudioManager::Instance();
    if (controller->LevelTimer <= kClockSoundSeconds) {
        // Started once, not every frame.
        if (!audio->IsLooping(kPvPClockClip)) audio->PlayLoop(kPvPClockClip, 1.0f, 1.0f, 0.0f);
    } else if (audio->IsLooping(kPvPClockClip)) {
        // Reached when time is added: going from 10 to 20 seconds silences the loop.
        audio->StopLoop();
    }
}

} // namespace Vornic
