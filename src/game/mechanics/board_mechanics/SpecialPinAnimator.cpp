/*
 * Keeps one round timer for all enabled pins together. The first pin to be enabled starts it, each
 * round schedules the next, and disabling the last pin kills it. A round gives the chosen pins
 * their own delayed calls, tagged with the pin, so that a pin can leave without disturbing the
 * others. WithIdle wraps a model's build function so that each model it builds carries the
 * animator and this component.
 */
#include "mechanics/board_mechanics/SpecialPinAnimator.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <utility>

#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/loop/Clock.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"

void SpecialPinAnimator::OnEnable() {
    specialPins.emplace_back(this);
    if (!started) {
        started = true;
        RunOperation();
    }
}

void SpecialPinAnimator::OnDisable() {
    // Expired references go too, as one left in the list would keep it from being empty and the
    // timer running.
    std::erase_if(specialPins, [this](const engine::Ref<SpecialPinAnimator>& pin) { return !pin || pin.get() == this; });
    // Cancels this pin's waiting idle start, which PlayRound tagged with the pin. The round timer
    // carries no such tag and goes on for the other pins.
    engine::DOTween::Kill(this);
    if (started && specialPins.empty()) {
        started = false;
        tween.Kill();
    }
}

// A single call, not a loop: PlayRound has to come back here. Storing it in tween each time lets
// OnDisable kill the call that is pending.
void SpecialPinAnimator::RunOperation() { tween = engine::DOVirtual::DelayedCall(kCycleSeconds, PlayRound, true); }

void SpecialPinAnimator::PlayRound() {
    std::mt19937 generator(static_cast<std::uint32_t>(engine::Clock::Now()));
    std::erase_if(specialPins, [](const engine::Ref<SpecialPinAnimator>& pin) { return !pin; });
    // The integer range leaves out its upper end, so it gives 3 or 4; with only two pins on the
    // board the minimum makes it 2.
    const std::size_t picked =
        std::min(static_cast<std::size_t>(engine::Random::Range(kMinPicked, kMaxPicked)), specialPins.size());
    std::vector<std::pair<std::uint32_t, engine::Ref<SpecialPinAnimator>>> order;
    order.reserve(specialPins.size());
    for (const engine::Ref<SpecialPinAnimator>& pin : specialPins) order.emplace_back(generator(), pin);
    // Sorting by random keys shuffles the pins, and taking them from the front means no pin is
    // picked twice in a round. Only the keys are compared; equal ones keep their list order.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < picked; ++i) {
        engine::Ref<SpecialPinAnimator> pin = order[i].second;
        engine::DOVirtual::DelayedCall(engine::Random::Range(0.0f, kMaxDelaySeconds),
                                       [pin] {
                                           if (SpecialPinAnimator* p = pin.get())
                                               if (engine::Animator* a = p->animator.get())
                                                   a->CrossFade(kIdleState, kIdleTransition, 0);
                                       },
                                       true)
            .SetId(pin.get());
    }
    RunOperation();
}

engine::Prefab SpecialPinAnimator::WithIdle(engine::Prefab model) {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        // Idle does not loop and leads back to Rest when it has played. With a delay of at most
        // 0.5 s and a clip of 0.6 s, a pin is resting again well before the next round at 3 s.
        const nlohmann::json table = {{"defaultState", "Rest"},
                                      {"states",
                                       {{{"name", "Rest"}, {"duration", 1.0}, {"loop", true}},
                                        {{"name", kIdleState}, {"duration", kIdleSeconds}, {"loop", false}}}},
                                      {"transitions", {{{"from", kIdleState}, {"to", "Rest"}, {"exitTime", 1.0}}}}};
        std::optional<engine::AnimatorController> built = engine::AnimatorController::FromJson(kAnimations, table);
        return built ? std::make_shared<engine::AnimatorController>(std::move(*built)) : nullptr;
    }();
    // Copied out first, because model.build is replaced next and the new function still has to
    // call the old one.
    auto build = model.build;
    model.build = [build](engine::Transform* parent) -> engine::GameObject* {
        // Registered with every pin, as tests may clear the registry between boards.
        if (controller) engine::AnimatorController::Register(controller);
        engine::GameObject* go = build ? build(parent) : nullptr;
        if (!go) return go;
        auto* animator = go->AddComponent<engine::Animator>();
        animator->controllerName = kAnimations;
        go->AddComponent<SpecialPinAnimator>()->animator = animator;
        return go;
    };
    return model;
}
