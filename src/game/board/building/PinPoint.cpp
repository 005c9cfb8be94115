/*
 * Keeps the state of one hole and the visuals that go with it. Whether a knot may land depends on
 * isLocked and knot together, and both locks and grass write isLocked. originalColor is the
 * sprite's resting colour: Initialize and SetIDColorNew set it, and the hover pulse and PlaceKnot
 * fall back on it. Initialize comes first for a level, then any colour id, since Initialize can
 * put the background's colour back. Tweens are tagged with the hole and the unlock pop is a
 * coroutine, so OnDisable can stop both.
 */
#include "board/building/PinPoint.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "board/building/PinModel.h"
#include "board/knots/KnotBase.h"
#include "board/ropes/AbsRope.h"
#include "core/BackGroundObjectSO.h"
#include "core/DataManager.h"
#include "core/audio/AudioManager.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/tween/DOTween.h"
#include "flow/GameManager.h"
#include "mechanics/board_mechanics/Grass.h"
#include "sdk/Type_vibreate.h"
#include "ui/AUDIO_CLIP_NAME.h"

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
    PlaceSprite(kSpriteLift);
    pinPointFlip = kSpriteLift;
    canFlipBooster = false;
    ResetGlass();
    index = newIndex;
    // Also lifts a lock left by grass, as ResetGlass clears only the grass flag and hides the
    // tile.
    SetLock(false, false);
    transform()->set_localRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));

    // The hole takes its colour from the board's background.
    if (DataManager* data = engine::FindObjectOfType<DataManager>()) {
        const int id = GameManager::isModeVarnet ? 0 : DataManager::GET_ID_ITEM_USING(ItemType::BackGround, 0);
        if (data->backGroundContainer) {
            // Without a matching background item originalColor keeps the value it had.
            if (auto item = data->backGroundContainer->GetItemObject<BackGroundObjectSO>(id, ItemType::BackGround))
                originalColor = item->pinPointColor;
        }
    }
    glm::vec4 ringColor = miniHolder;
    // Runs after the background lookup so that the mini-game's colour wins for sprite, hover and
    // ring.
    if (GameManager::IsModeMiniGame) {
        originalColor = miniColor;
        hoverColor = miniColor;
        ringColor = miniColor;
    }
    if (spriteRenHolder) spriteRenHolder->color = ringColor;
    SetSpriteColor(originalColor);
    transform()->set_localScale(glm::vec3(1.0f));
}

void PinPoint::PlaceSprite(float offset) {
    if (spriteRenderer) spriteRenderer->transform()->set_localPosition(glm::vec3(0.0f, offset, 0.0f));
}

void PinPoint::SetSpriteColor(const glm::vec4& color) {
    if (spriteRenderer) spriteRenderer->color = color;
}

void PinPoint::PlaceKnot(KnotBase* newKnot) {
    // Recorded before anything else, so listeners of OnKnotPlaced already find the knot through
    // GetKnot. Passing null frees the hole and stops at the next line, as does a hole without a
    // wave.
    knot = newKnot;
    if (!newKnot || !waveFX) return;
    const auto& ropes = newKnot->Ropes();
    if (!ropes.empty() && ropes.front() && ropes.front()->ColorIndex() == idColor) waveFX->Play();
    SetSpriteColor(glm::vec4(glm::vec3(originalColor), kColorModeAlpha));
    // Raised whatever the rope's colour; listeners do their own matching.
    OnKnotPlaced.Raise(newKnot);
}

KnotBase* PinPoint::GetKnot() const { return knot.get(); }

// Grass needs no test of its own here, because it sets isLocked.
bool PinPoint::IsEmpty() const { return !isLocked && !knot; }

void PinPoint::EnableHighlight(bool enable) {
    if (highlightObj) highlightObj->SetActive(enable);
}

void PinPoint::SetHover(bool hover) {
    if (tweenHover.valid()) tweenHover.Kill();
    if (!hover) {
        // Killing the pulse leaves the sprite at some colour in between, so the resting colour is
        // put back.
        SetSpriteColor(originalColor);
        return;
    }
    if (!spriteRenderer) return;
    engine::Ref<engine::SpriteRenderer> sprite = spriteRenderer;
    // To the hover colour and back, again and again until stopped.
    tweenHover = engine::DOTween::To([sprite] { return sprite ? sprite->color : glm::vec4(0.0f); },
                                     [sprite](glm::vec4 c) {
                                         if (sprite) sprite->color = c;
                                     },
                                     hoverColor, kHoverHalfSeconds)
                     .SetEase(engine::Ease::Linear)
                     .SetLoops(-1, engine::LoopType::Yoyo)
                     .SetTarget(this);
}

void PinPoint::ResetGlass() {
    isGrass = false;
    if (grass) grass->SetActive(false);
}

::Grass* PinPoint::SpawnGlass(const engine::Prefab& grassTemplate, bool playSound) {
    if (playSound) {
        AudioManager* audio = AudioManager::Instance();
        audio->PlayOneShot(AUDIO_CLIP_NAME::SFX_Grass_Spawn, 1.0f, 1.0f, 0.0f);
        audio->PlayVibrate(zentrik::sdk::Type_vibreate::Vib_Min);
    }
    // Set directly instead of through SetLock, which would show the lock icon.
    isLocked = true;
    isGrass = true;
    // One tile serves the hole for good: clearing grass hides it rather than destroying it, so it
    // can be shown again here.
    if (grass) {
        grass->SetActive(true);
    } else {
        engine::GameObject* made = engine::Instantiate(grassTemplate, transform());
        if (!made) return nullptr;
        grass = made;
    }
    grass->transform()->set_position(position());
    return grass->GetComponent<::Grass>();
}

void PinPoint::DespawnGrass() {
    if (!grass) return;
    AudioManager* audio = AudioManager::Instance();
    audio->PlayOneShot(AUDIO_CLIP_NAME::SFX_Grass_Clear, 1.0f, 1.0f, 0.0f);
    audio->PlayVibrate(zentrik::sdk::Type_vibreate::Vib_Light);
    engine::Ref<PinPoint> self(this);
    engine::Ref<engine::GameObject> tile = grass;
    // Grass that spread back onto the hole while the tile closed stays shown.
    auto hide = [self, tile] {
        if (tile && !(self && self->isGrass)) tile->SetActive(false);
    };
    // Both flags drop before the tile starts closing: knots can land at once, and hide, which may
    // run straight away below, needs isGrass to be false to hide the tile.
    isLocked = false;
    isGrass = false;
    if (::Grass* closing = grass->GetComponent<::Grass>()) closing->PlayCloseAnimation(hide);
    else hide();
}

void PinPoint::SetIDColor(int id, const glm::vec4& color) { SetIDColorNew(id, color); }

void PinPoint::SetIDColorNew(int id, const glm::vec4& color) {
    idColor = id;
    if (id < 0) return;
    // A hole coloured again gets a fresh wave and model.
    if (waveFX) engine::Object::Destroy(waveFX->gameObject());
    // If the template is missing below, this stays null and PlaceKnot treats the hole as a plain
    // one.
    waveFX = nullptr;
    if (model) engine::Object::Destroy(model.get());
    model = nullptr;

    if (const engine::Prefab* wave = engine::Prefabs::Find(kWaveFX)) {
        if (engine::GameObject* made = engine::Instantiate(*wave, transform())) {
            waveFX = made->GetComponentInChildren<engine::ParticleSystem>(true);
            for (engine::ParticleSystem* system : made->GetComponentsInChildren<engine::ParticleSystem>(true))
                system->startColor = color;
        }
    } else {
        engine::Log::Error(std::string("PinPoint: no template ") + kWaveFX + " for a colour-mode hole");
    }

    const glm::vec4 faded(glm::vec3(color), kColorModeAlpha);
    // Becomes the new resting colour, so a hover pulse ends on the hole's own colour and not on
    // the background's.
    originalColor = faded;
    SetSpriteColor(originalColor);

    if (const engine::Prefab* pin = engine::Prefabs::Find(kPinModelDaily)) {
        if (PinModel* pinModel = engine::Instantiate<PinModel>(*pin, transform())) {
            model = pinModel->gameObject();
            // The pin model compares a dropped knot's first hole with this one.
            pinModel->currentPinPoint = this;
            pinModel->SetColorRender(faded);
        }
    } else {
        engine::Log::Error(std::string("PinPoint: no template ") + kPinModelDaily + " for a colour-mode hole");
    }
}

void PinPoint::SetPinPoinFlipBooster(bool flip) {
    if (!flip) return;
    // From the resting height of 0.01 the first flip gives -0.01 and sets the flag; the second
    // gives 0.01 and clears it.
    const float offset = canFlipBooster ? kSpriteLift : -kSpriteLift;
    canFlipBooster = !canFlipBooster;
    pinPointFlip = offset;
    PlaceSprite(offset);
}

void PinPoint::FadePinHolder() {
    // Both colours are saved before the fade, so the hole can be shown again later without being
    // transparent.
    const glm::vec4 spriteColor = spriteRenderer ? spriteRenderer->color : glm::vec4(1.0f);
    const glm::vec4 ringColor = spriteRenHolder ? spriteRenHolder->color : glm::vec4(1.0f);
    auto fade = [this](const engine::Ref<engine::SpriteRenderer>& sprite) {
        glm::vec4 end = sprite->color;
        end.a = 0.0f;
        return engine::DOTween::To([sprite] { return sprite ? sprite->color : glm::vec4(0.0f); },
                                   [sprite](glm::vec4 c) {
                                       if (sprite) sprite->color = c;
                                   },
                                   end, kFadeSeconds)
            .SetId(this);
    };
    if (spriteRenderer) fade(spriteRenderer);
    engine::Ref<PinPoint> self(this);
    auto done = [self, spriteColor, ringColor] {
        PinPoint* hole = self.get();
        if (!hole) return;
        // Deactivating first runs OnDisable, which kills the fades; only then do the restored
        // colours stay untouched.
        hole->gameObject()->SetActive(false);
        if (hole->spriteRenderer) hole->spriteRenderer->color = spriteColor;
        if (hole->spriteRenHolder) hole->spriteRenHolder->color = ringColor;
    };
    if (spriteRenHolder) fade(spriteRenHolder).OnComplete(done);
    else done();
}

bool PinPoint::CheckHighlightNull() const {
    return topLeft && topRight && botLeft && botRight && doubleCornerTop && doubleCornerBottom && doubleCornerLeft &&
           doubleCornerRight;
}

void PinPoint::HideAllHighlights() {
    // The eight corner pieces work as a set: if one is missing, nothing is hidden, whereas center,
    // ver and hor may each be absent.
    if (!CheckHighlightNull()) return;
    for (engine::GameObject* piece : {topLeft, topRight, botLeft, botRight, doubleCornerTop, doubleCornerBottom,
                                      doubleCornerLeft, doubleCornerRight, center, ver, hor})
        if (piece) piece->SetActive(false);
}

// Strips the colour-mode wave and model, so a hole that is enabled again has neither until a
// colour id is set anew.
void PinPoint::OnDisable() {
    if (waveFX) engine::Object::Destroy(waveFX->gameObject());
    waveFX = nullptr;
    if (model) engine::Object::Destroy(model.get());
    model = nullptr;
    engine::DOTween::Kill(this);
    tweenHover = engine::Tweener();
    StopUnlockAnimation();
}

void PinPoint::SetLock(bool status, bool showAnim) {
    // Changes at once even when the icon is popped away, so a knot can land while the animation
    // still plays.
    isLocked = status;
    if (status) {
        StopUnlockAnimation();
        if (lockObj) {
            // An interrupted pop may have left the icon at another scale.
            SetIconScale(lockObj, 1.0f);
            lockObj->SetActive(true);
        }
        return;
    }
    // An inactive hole cannot run the coroutine, so its icon is hidden directly.
    if (!showAnim || !isActiveAndEnabled()) {
        StopUnlockAnimation();
        if (lockObj) lockObj->SetActive(false);
        return;
    }
    // Two pops must not scale the same icon at once.
    StopUnlockAnimation();
    unlockRoutine_ = StartCoroutine(UnlockAnimation());
}

// Leaves the icon as it is; callers decide whether it shows.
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
            // Clamped so that a long frame ends exactly on the final scale. Halfway through
            // growing, at 0.05 seconds, the icon is at 1 + 0.4 * 0.5 = 1.2; halfway through
            // shrinking it is at 0.7.
            const float t = std::min(elapsed / kUnlockGrowSeconds, 1.0f);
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
    // The pop is over, so a later StopUnlockAnimation has nothing to stop. The sparkle follows
    // even for a hole without an icon.
    unlockRoutine_ = 0;
    if (!fxUnlock.build) co_return;
    // Made without a parent, so it plays on if the hole is deactivated.
    engine::GameObject* sparkle = engine::Instantiate(fxUnlock, nullptr);
    if (!sparkle) co_return;
    sparkle->transform()->set_position(position());
    sparkle->transform()->set_eulerAngles(glm::vec3(kSparkleTiltDegrees, 0.0f, 0.0f));
    sparkle->SetActive(true);
    vfxUnlockInstance = sparkle;
    engine::Ref<engine::GameObject> doomed = sparkle;
    // Scheduled on the engine and not tagged with the hole, so disabling the hole does not cancel
    // the clean-up; the ref covers a sparkle destroyed earlier.
    engine::Engine::Current().DelayedCall(kUnlockSparkleSeconds, [doomed] {
        if (engine::GameObject* go = doomed.get()) engine::Object::Destroy(go);
    });
}

} // namespace Vornic
