/*
 * Sends each icon through two chained tweens: a short spread to its place in the ring, whose
 * completion starts the flight to the target, whose completion runs the arrival. The three Animate
 * forms all go through Launch and differ only in start point, movement and what an arrival does.
 * An icon's active flag doubles as its pool state: Launch switches it on and the arrival switches
 * it off. Both legs carry the component as id, so OnDisable can find and complete them before it
 * destroys the pool.
 */
#include "ui/ItemFlyUI.h"

#include <cmath>
#include <memory>
#include <utility>

#include "core/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "sdk/GameHelper.h"

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;
// Completing tweens may start the next leg of a flight; this many rounds
// finish any flight.
constexpr int kMaxFinishRounds = 8;

using engine::RectTransformOf;

engine::Tweener AnchorTo(engine::RectTransform* rect, glm::vec2 end, float duration) {
    engine::Ref<engine::RectTransform> ref(rect);
    return engine::DOTween::To([ref] { return ref ? ref->anchoredPosition() : glm::vec2(0.0f); },
                               [ref](glm::vec2 v) {
                                   if (ref) ref->set_anchoredPosition(v);
                               },
                               end, duration)
        .SetTarget(rect);
}

void Vibrate() {
    if (zentrik::sdk::GameHelper* helper = zentrik::sdk::GameHelper::Instance.get()) {
        helper->Vibrate(zentrik::sdk::Type_vibreate::Vib_Medium);
    }
}


} // namespace

float ItemFlyUI::Animate(engine::RectTransform* target, int amount, ArrivalAction onArrive) {
    return Launch(nullptr, target, amount, std::move(onArrive), Form::Glide);
}

float ItemFlyUI::Animate(engine::RectTransform* start, engine::RectTransform* target, int amount,
                         ArrivalAction onArrive) {
    return Launch(start, target, amount, std::move(onArrive), Form::FromStart);
}

float ItemFlyUI::Animate(engine::RectTransform* target, int amount, ArrivalAction onArrive, bool) {
    return Launch(nullptr, target, amount, std::move(onArrive), Form::Jump);
}

// An inactive icon counts as free, so the caller must activate the result before asking for
// another, or it would get the same one twice. The template must be set; Launch checks that.
engine::Image* ItemFlyUI::TakeIcon() {
    for (const auto& pooled : listIcon) {
        if (pooled && !pooled->gameObject()->activeSelf()) return pooled.get();
    }
    // A copy of what the template shows: its sprite, tint and size.
    engine::GameObject* copy = engine::GameObject::CreateWith<engine::RectTransform>(icon->gameObject()->name(),
                                                                                   transform());
    auto* image = copy->AddComponent<engine::Image>();
    image->set_sprite(icon->sprite());
    image->set_color(icon->color());
    // Icons in flight must not catch taps meant for what lies below them.
    image->set_raycastTarget(false);
    if (auto* from = RectTransformOf(icon.get())) RectTransformOf(image)->set_sizeDelta(from->sizeDelta());
    listIcon.emplace_back(image);
    return image;
}

float ItemFlyUI::Launch(engine::RectTransform* start, engine::RectTransform* target, int amount,
                        ArrivalAction onArrive, Form form) {
    // Does not grow with the amount: 1.5 s with the default flyTime, and also the answer when
    // nothing is launched.
    const float estimate = flyTime + kFinishMargin;
    // Also keeps the division by amount below from dividing by zero. The arrival action is not
    // called in this case.
    if (amount <= 0) return estimate;
    if (!icon || !target) {
        engine::Log::Error("ItemFlyUI: no icon template or no target on " + gameObject()->name());
        return estimate;
    }

    // Whole degrees: 8 icons stand 45 apart, 7 icons 51 apart. Above 360 icons the step is 0 and
    // they share one direction.
    const int step = 360 / amount;
    // The pulse started by the last arrival of this spray, stopped by the next.
    auto pulse = std::make_shared<engine::Tween>();
    engine::Ref<engine::RectTransform> targetRef(target);
    const glm::vec3 targetAtStart = target->position();

    for (int i = 0; i < amount; ++i) {
        engine::Image* image = TakeIcon();
        engine::RectTransform* rect = RectTransformOf(image);
        image->gameObject()->SetActive(true);
        rect->set_anchoredPosition({0.0f, 0.0f});
        // Set in world space after the reset, so that the anchored position read below is the
        // start point in the effect's own coordinates and the ring opens around it.
        if (start) rect->set_position(start->position());

        // Icon 0 sits one step before straight up, icon 1 straight up, and the rest follow
        // clockwise, each between one and two radii out.
        const float angle = static_cast<float>((i - 1) * step) * kDegToRad;
        const float r = engine::Random::Range(radius, 2.0f * radius);
        const glm::vec2 spread = rect->anchoredPosition() + glm::vec2(std::sin(angle) * r, std::cos(angle) * r);

        engine::Ref<engine::RectTransform> iconRef(rect);
        // Uses the component directly, which holds because OnDisable ends the flights that would
        // call it.
        auto arrive = [this, i, amount, onArrive, iconRef, targetRef, pulse, form] {
            if (fx) fx->Play();
            if (form == Form::FromStart) {
                engine::DOVirtual::DelayedCall(delayTime / 2.0f, [] { AudioManager::PlayOnce(kArriveSound); }, true);
            } else if (targetRef) {
                // Stopping a pulse before its peak also drops its sound. The new one grows from
                // the current scale to a fixed 1.1, so quick arrivals do not add up.
                pulse->Kill();
                engine::RectTransform* t = targetRef.get();
                const bool withSound = form == Form::Glide;
                const float half = delayTime / 2.0f;
                // A weak pointer, because the tween is stored in what it points to; a strong one
                // would let the two keep each other alive.
                std::weak_ptr<engine::Tween> current = pulse;
                *pulse = engine::DOScale(t, kPulseScale, half).OnComplete([targetRef, withSound, half, current] {
                    if (withSound) AudioManager::PlayOnce(kArriveSound);
                    if (!targetRef) return;
                    // The way back is part of the pulse the next arrival stops.
                    engine::Tween back = engine::DOScale(targetRef.get(), 1.0f, half);
                    if (auto p = current.lock()) *p = back;
                });
            }
            if (iconRef) {
                iconRef->set_anchoredPosition({0.0f, 0.0f});
                // Frees the icon before the caller is told, so a spray started from the arrival
                // action can already reuse it.
                iconRef->gameObject()->SetActive(false);
            }
            if (onArrive) onArrive(i, amount);
            if (form != Form::Jump) Vibrate();
        };

        AnchorTo(rect, spread, spawnMoveTime).SetId(this).OnComplete([this, i, iconRef, targetRef, targetAtStart, form, arrive] {
            if (!iconRef) return;
            // The target's position is read once the spread is over, so a counter that moved
            // during it is still hit. FromStart keeps the position from the call instead.
            const glm::vec3 end = form == Form::FromStart ? targetAtStart
                                  : targetRef             ? targetRef->position()
                                                          : targetAtStart;
            // With the defaults icon 0 lands at 1.1 s and icon 4 at 1.5 s: 0.1 spread, 0.4 wait,
            // 1.0 flight.
            const float wait = delayTime * static_cast<float>(i);
            if (form == Form::Jump) {
                engine::DOJump(iconRef.get(), end, 1.0f, 1, flyTime)
                    .SetEase(engine::Ease::InCubic)
                    .SetDelay(wait)
                    .SetId(this)
                    .OnComplete(arrive);
            } else {
                engine::DOMove(iconRef.get(), end, flyTime)
                    .SetDelay(wait)
                    .SetEase(engine::Ease::InCubic)
                    .SetId(this)
                    .OnComplete(arrive);
            }
        });
    }
    return estimate;
}

// One round completes the spreads, which start the flights; the next completes those and runs
// their arrivals; then nothing is left and the loop stops. The limit keeps it finite even if an
// arrival action launches a new spray. The icons are destroyed only afterwards, because both steps
// still use them.
void ItemFlyUI::OnDisable() {
    // Every flight ends now, its arrival included.
    for (int round = 0; round < kMaxFinishRounds && engine::DOTween::Kill(this, true) > 0; ++round) {
    }
    for (const auto& pooled : listIcon) {
        if (pooled) engine::Object::Destroy(pooled->gameObject());
    }
    listIcon.clear();
}
