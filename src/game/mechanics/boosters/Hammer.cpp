/*
 * Builds the hammer's template in code and runs it as a chain of callbacks. SmashToKnot starts the
 * flight, the flight's completion plays the smash state, and that clip's two events return through
 * OnAnimationEvent to SmashDone and then Destroy. The target knot is stored at the start and
 * looked up again at the blow, so it may disappear in between.
 */
#include "mechanics/boosters/Hammer.h"

#include <memory>
#include <utility>

#include "board/building/CameraManager.h"
#include "board/knots/KnotBase.h"
#include "core/audio/AudioManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Shortcuts.h"
#include "sdk/Type_vibreate.h"
#include "ui/EffectLooks.h"

namespace Vornic {

namespace {

// The smash: the blow lands at kBlowAt, the hammer is gone at the end.
constexpr float kIdleSeconds = 1.0f;
constexpr float kSmashSeconds = 0.6f;
// Counted from the start of the smash clip: 0.25 of 0.6 s leaves the hammer visible for 0.35 s
// after the blow.
constexpr float kBlowAt = 0.25f;
constexpr int kHammerSortingOrder = 50;
constexpr float kHammerModelSize = 0.1f;
constexpr float kBreakEffectSeconds = 1.0f;
// The chips of the broken lock: steel white.
constexpr glm::vec4 kBreakColor{0.92f, 0.94f, 1.0f, 1.0f};

} // namespace

engine::Prefab Hammer::Template() {
    return engine::Prefab{"Hammer", [](engine::Transform* parent) {
        engine::GameObject* root = engine::GameObject::Create("Hammer", parent);
        engine::GameObject* model = engine::GameObject::Create("Model", root->transform());
        // The quarter turn lays the sprite flat on the board. It sits on the child, so the root
        // that flies keeps its own rotation and scale.
        model->transform()->set_localEulerAngles(glm::vec3(90.0f, 0.0f, 0.0f));
        model->transform()->set_localScale(glm::vec3(kHammerModelSize));
        auto* sprite = model->AddComponent<engine::SpriteRenderer>();
        sprite->sprite = "icon_booster_hammer";
        sprite->color = glm::vec4(0.75f, 0.55f, 0.35f, 1.0f);
        sprite->sortingOrder = kHammerSortingOrder;

        auto controller = std::make_shared<engine::AnimatorController>();
        controller->name = "Hammer";
        controller->clips.push_back(engine::AnimationClip{kIdle, kIdleSeconds, true, {}});
        // The number after the state's name is the clip's place in clips, so clips and states must
        // be pushed in the same order: 0 for idle, 1 for smash.
        controller->states.push_back({kIdle, 0, 1.0f});
        controller->clips.push_back(engine::AnimationClip{
            kSmash, kSmashSeconds, false,
            {engine::AnimationEvent{kBlowAt, kSmashDoneEvent, {}}, engine::AnimationEvent{kSmashSeconds, kDestroyEvent, {}}}});
        controller->states.push_back({kSmash, 1, 1.0f});
        // The animator sits on the root so its events reach the hammer.
        auto* animator = root->AddComponent<engine::Animator>();
        animator->set_runtimeAnimatorController(controller);

        auto* hammer = root->AddComponent<Hammer>();
        hammer->animator = animator;
        hammer->hammerObj = model;
        hammer->smashClip = "SFX_Booster_Hammer";
        hammer->efBreak = engine::Prefab{"HammerBreak", [](engine::Transform* fxParent) {
            engine::GameObject* fx = engine::GameObject::Create("HammerBreak", fxParent);
            EffectLooks::BoardBlast(*fx->AddComponent<engine::ParticleSystem>(), kBreakColor, false);
            // The effect removes itself once it has played.
            engine::Ref<engine::GameObject> self(fx);
            // Not tagged with the hammer, which is gone 0.35 s after the blow while the effect
            // needs its full second.
            engine::DOVirtual::DelayedCall(kBreakEffectSeconds, [self] {
                if (self) engine::Object::Destroy(self.get());
            });
            return fx;
        }};
        return root;
    }};
}

void Hammer::MoveTo(const glm::vec3& position, float time, std::function<void()> callback) {
    // Ends an earlier flight first, so that two tweens never move the hammer at the same time.
    tweenMove.Kill();
    tweenMove = engine::DOMove(transform(), position, time).SetId(this).OnComplete(std::move(callback));
}

void Hammer::SmashToKnot(KnotBase* knot, float time) {
    if (engine::Animator* model = animator.get()) model->Play(kIdle);
    targetKnot = knot;
    // Read once, so the flight does not follow a knot that moves later. Without a knot the hammer
    // stays where it is and still plays its smash.
    const glm::vec3 target = knot ? knot->position() : transform()->position();
    engine::Ref<Hammer> self(this);
    MoveTo(target, time, [self] {
        if (Hammer* hammer = self.get())
            if (engine::Animator* model = hammer->animator.get()) model->Play(kSmash);
    });
}

void Hammer::SmashDone() {
    if (CameraManager* cameras = CameraManager::Instance())
        cameras->ShakeCamera(kShakeSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness);
    if (!smashClip.empty())
        if (AudioManager* audio = AudioManager::Instance()) {
            audio->PlayOneShot(smashClip, 1.0f, 1.0f, 0.0f);
            audio->PlayVibrate(zentrik::sdk::Type_vibreate::Vib_Medium);
        }
    // Empty if the knot was destroyed during the flight or the swing. Shake, sound and effect
    // still run, but the effect is not moved to a knot and nothing is unlocked.
    KnotBase* knot = targetKnot.get();
    if (efBreak.build) {
        // Created without a parent, so that it is not removed together with the hammer.
        if (engine::GameObject* fx = engine::Instantiate(efBreak, nullptr)) {
            if (knot) fx->transform()->set_position(knot->position());
            if (auto* effect = fx->GetComponentInChildren<engine::ParticleSystem>(true)) effect->Play();
        }
    }
    if (knot) knot->Unlock();
}

// Removes the whole object with its model. The call is qualified because a plain Destroy in here
// would name this method.
void Hammer::Destroy() { engine::Object::Destroy(gameObject()); }

void Hammer::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName == kSmashDoneEvent) SmashDone();
    else if (event.functionName == kDestroyEvent) Destroy();
}

// The hammer can be destroyed before it arrives; the flight must not go on moving its transform.
void Hammer::OnDestroy() { tweenMove.Kill(); }

} // namespace Vornic
