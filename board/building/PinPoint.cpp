/*
 * Shows and hides a hole's lock icon and plays the unlock pop as a coroutine. Each path through
 * SetLock stops a running pop before it touches the icon, so an old pop can't go on scaling an
 * icon that has just been locked again.
 */
#include "board/building/PinPoint.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"

namespace Vornic {

namespace {

// The sparkle lies flat on the board: turned a quarter about X.
constexpr float kSparkleTiltDegrees = 90.0f;

void SetIconScale(engine::GameObject* icon, float scale) {
    icon->transform()->set_localScale(glm::vec3(scale));
}

} // namespace

glm::vec3 PinPoint::position() const { return transform()->position(); }

void PinPoint::Initialize(int newIndex) {
    index = newIndex;
    SetLock(false, false);
    // glm takes w first, so this is the identity rotation.
    transform()->set_localRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void PinPoint::SetLock(bool status, bool showAnim) {
    // Changes before any animation, so the hole already counts as open while its icon is still
    // shrinking.
    isLocked = status;
    if (status) {
        StopUnlockAnimation();
        if (lockObj) {
            // A pop stopped midway leaves the icon at some other scale, and a finished one leaves
            // it at 0.
            SetIconScale(lockObj, 1.0f);
            lockObj->SetActive(true);
        }
        return;
    }
    if (!showAnim || !isActiveAndEnabled()) {
        StopUnlockAnimation();
        if (lockObj) lockObj->SetActive(false);
        return;
    }
    StopUnlockAnimation();
    unlockRoutine_ = StartCoroutine(UnlockAnimation());
}

void PinPoint::StopUnlockAnimation() {
    if (unlockRoutine_ != 0) StopCoroutine(unlockRoutine_);
    unlockRoutine_ = 0;
}

engine::Routine PinPoint::UnlockAnimation() {
    if (lockObj) {
        // Grow, then shrink away, in game time as the board's other tweens.
        float elapsed = 0.0f;
        while (elapsed < kUnlockGrowSeconds) {
            co_await engine::NextFrame();
            elapsed += engine::Time::deltaTime();
            const float t = std::min(elapsed / kUnlockGrowSeconds, 1.0f);
            // Halfway, at 0.05 s, t is 0.5 and the scale 1.2; the clamp on t keeps a long frame
            // from overshooting 1.4.
            SetIconScale(lockObj, 1.0f + (kUnlockPopScale - 1.0f) * t);
        }
        elapsed = 0.0f;
        while (elapsed < kUnlockShrinkSeconds) {
            co_await engine::NextFrame();
            elapsed += engine::Time::deltaTime();
            const float t = std::min(elapsed / kUnlockShrinkSeconds, 1.0f);
            SetIconScale(lockObj, kUnlockPopScale * (1.0f - t));
        }
        lockObj->SetActive(false);
    }
    // No wait follows, so the rest runs in one go and leaves nothing to stop.
    unlockRoutine_ = 0;
    if (!fxUnlock.build) co_return;
    engine::GameObject* sparkle = engine::Instantiate(fxUnlock, nullptr);
    if (!sparkle) co_return;
    sparkle->transform()->set_position(position());
    sparkle->transform()->set_eulerAngles(glm::vec3(kSparkleTiltDegrees, 0.0f, 0.0f));
    sparkle->SetActive(true);
    vfxUnlockInstance = sparkle;
    // The delayed call holds the sparkle and not the hole, and does nothing if the sparkle is
    // already gone.
    engine::Ref<engine::GameObject> doomed = sparkle;
    engine::Engine::Current().DelayedCall(kUnlockSparkleSeconds, [doomed] {
        if (engine::GameObject* go = doomed.get()) engine::Object::Destroy(go);
    });
}

} // namespace Vornic
