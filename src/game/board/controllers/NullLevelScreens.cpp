/*
 * Each method that takes a callback runs it before returning, so the caller's next step happens
 * inside its own call, with no frame in between.
 */
#include "board/controllers/NullLevelScreens.h"

#include <utility>

namespace Vornic {

namespace {

// An empty std::function throws when called, so callers may pass none.
void Done(const std::function<void()>& done) {
    if (done) done();
}

} // namespace

void NullLevelScreens::AnimationFadeIn(std::function<void()> done) { Done(done); }

void NullLevelScreens::AnimationFadeOut(std::function<void()> done) { Done(done); }

void NullLevelScreens::SetDifficulty(int, std::function<void()> done) { Done(done); }

void NullLevelScreens::AnimBonusTime(float, int, bool, float, int, std::function<void()> done) { Done(done); }

void NullLevelScreens::ShowNotiBonusTime(int, std::function<void()> done) { Done(done); }

// False with zero seconds is the declined offer.
void NullLevelScreens::ShowRevivePopup(ELoseBy, std::function<void(bool, float)> result) {
    if (result) result(false, 0.0f);
}

void NullLevelScreens::ShowDailyChallengeTutorial(std::function<void()> closed) { Done(closed); }

void NullLevelScreens::BackToMenu(std::function<void()> done) { Done(done); }

} // namespace Vornic
