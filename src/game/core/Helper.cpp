/*
 * Shortens money amounts to text and lends out pooled countdowns. CreateCounter asks the
 * kept-alive object for a counter, that object's Update drives UpdateCounter, and the caller holds
 * a handle that compares its stored generation with the counter's before touching it. Setup raises
 * the generation, which is what turns older handles stale.
 */
#include "core/Helper.h"

#include <utility>

#include "core/ImmortalObject.h"
#include "engine/core/GameObject.h"

namespace {
constexpr std::int64_t kBillion = 1'000'000'000;
constexpr std::int64_t kMillion = 1'000'000;
constexpr std::int64_t kThousand = 1'000;
constexpr std::int64_t kShortThousandsFrom = 10'000; // 9,999 still reads better in full
} // namespace

// Integer division cuts instead of rounding: 1,999,999 gives "1M" and 12,999 gives "12K", while
// 9,999 stays "9999". Negative amounts fail all three tests and are written in full.
std::string Helper::ConvertMoneyToString(std::int64_t money) {
    if (money >= kBillion) return std::to_string(money / kBillion) + "B";
    if (money >= kMillion) return std::to_string(money / kMillion) + "M";
    if (money >= kShortThousandsFrom) return std::to_string(money / kThousand) + "K";
    return std::to_string(money);
}

// ------------------------------------------------------------------ counters

Helper::Counter::Counter(float duration, std::function<void()> complete) { Arm(duration, std::move(complete)); }

void Helper::Counter::Setup(float duration, std::function<void()> complete) {
    ++generation_;
    Arm(duration, std::move(complete));
}

void Helper::Counter::Arm(float duration, std::function<void()> complete) {
    // Neither completing nor cancelling removes listeners, so the previous holder's callbacks have
    // to go here or they would fire for the new one.
    OnComplete.Clear();
    if (complete) OnComplete.Subscribe(std::move(complete));
    IsPause = false;
    IsActive = true;
    // UpdateCounter ignores a Timer of 0 or less, so without this floor such a counter would stay
    // active, never complete and never become free for reuse.
    Timer = duration <= 0.0f ? kMinimumDuration : duration;
}

void Helper::Counter::UpdateCounter(float delta) {
    if (IsPause || Timer <= 0.0f || !IsActive) return;
    // With 0.03 s left and steps of 0.02, the first tick leaves 0.01 and returns; the second
    // leaves about -0.01 and completes.
    Timer -= delta;
    if (Timer > 0.0f) return;
    // Inactive before the listeners run, so a countdown started from inside
    // them may take this very counter.
    IsActive = false;
    if (OnComplete.HasSubscribers()) OnComplete.Raise();
}

void Helper::Counter::Cancel() {
    Timer = 0.0f;
    IsActive = false;
}

// Remembers the generation at this moment, so a handle must be made after Setup, as GetCounter
// does.
Helper::CounterHandle::CounterHandle(std::shared_ptr<Counter> counter)
    : counter_(std::move(counter)), generation_(counter_ ? counter_->Generation() : 0) {}

// A handle made at generation 0 yields null once the counter is reused and reads 1. The shared
// pointer keeps the counter's memory valid even after the pool list is cleared.
Helper::Counter* Helper::CounterHandle::get() const {
    return counter_ && counter_->Generation() == generation_ ? counter_.get() : nullptr;
}

float Helper::CounterHandle::Timer() const {
    const Counter* counter = get();
    return counter ? counter->Timer : 0.0f;
}

bool Helper::CounterHandle::IsActive() const {
    const Counter* counter = get();
    return counter && counter->IsActive;
}

bool Helper::CounterHandle::IsPause() const {
    const Counter* counter = get();
    return counter && counter->IsPause;
}

void Helper::CounterHandle::SetPause(bool pause) {
    if (Counter* counter = get()) counter->IsPause = pause;
}

void Helper::CounterHandle::Cancel() {
    if (Counter* counter = get()) counter->Cancel();
}

// On a stale handle the listener is dropped and no token is given. On a counter that has finished
// but is not yet reused it is accepted, yet the next Setup clears it before it could run.
engine::EventToken Helper::CounterHandle::AddOnComplete(std::function<void()> listener) {
    Counter* counter = get();
    return counter ? counter->OnComplete.Subscribe(std::move(listener)) : engine::kNoEventToken;
}

bool Helper::CounterHandle::RemoveOnComplete(engine::EventToken token) {
    Counter* counter = get();
    return counter && counter->OnComplete.Unsubscribe(token);
}

void Helper::CounterHandle::reset() {
    counter_.reset();
    generation_ = 0;
}

// ------------------------------------------------------- kept-alive object

engine::Ref<Immortal::ImmortalObject> Helper::immortal_;

Immortal::ImmortalObject* Helper::Object() {
    if (Immortal::ImmortalObject* live = immortal_.get()) return live;
    engine::GameObject* holder = engine::GameObject::Create("ImmortalObject");
    auto* immortal = holder->AddComponent<Immortal::ImmortalObject>();
    // Awake waits while a scene or prefab is being built; the object is
    // needed now.
    immortal->Init();
    immortal_ = immortal;
    return immortal;
}

engine::RoutineId Helper::StartCoroutine(engine::Routine routine) { return Object()->StartCoroutine(std::move(routine)); }

Helper::CounterHandle Helper::CreateCounter(float duration, std::function<void()> complete) {
    return Object()->GetCounter(duration, std::move(complete));
}
