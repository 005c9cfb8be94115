/*
 * Owns the shared pool of countdowns and ticks it once a frame. Helper::CreateCounter ends up in
 * GetCounter, and Update later advances what it set up. The pool is static while the component is
 * not, so Instance decides which object may tick it.
 */
#include "core/ImmortalObject.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"

namespace Immortal {

engine::Ref<ImmortalObject> ImmortalObject::Instance;
std::vector<std::shared_ptr<Helper::Counter>> ImmortalObject::counters;

void ImmortalObject::Awake() { Init(); }

void ImmortalObject::Init() {
    // Both Awake and Helper::Object call Init; without this test the second call would clear
    // counters already handed out.
    if (Instance.get() == this) return;
    Instance = this;
    engine::Engine::Current().sceneManager().DontDestroyOnLoad(gameObject());
    counters.clear();
}

Helper::CounterHandle ImmortalObject::GetCounter(float duration, std::function<void()> complete) {
    for (const auto& counter : counters) {
        // A paused counter is still active, so it is not given away.
        if (counter->IsActive) continue;
        counter->Setup(duration, std::move(complete));
        return Helper::CounterHandle(counter);
    }
    auto counter = std::make_shared<Helper::Counter>(duration, std::move(complete));
    AddCounter(counter);
    return Helper::CounterHandle(std::move(counter));
}

void ImmortalObject::AddCounter(std::shared_ptr<Helper::Counter> counter) { counters.push_back(std::move(counter)); }

void ImmortalObject::Update() {
    // Only the current kept-alive object ticks the shared list.
    if (Instance.get() != this) return;
    const float delta = engine::Time::deltaTime();
    // By index against the current length: a counter appended by a completion
    // is ticked in this same frame.
    for (std::size_t i = 0; i < counters.size(); ++i) {
        // Copies the pointer because a completion may append to the list, and a reference into it
        // would dangle after reallocation.
        const std::shared_ptr<Helper::Counter> counter = counters[i];
        counter->UpdateCounter(delta);
    }
    if (OnUpdate.HasSubscribers()) OnUpdate.Raise(delta);
}

} // namespace Immortal
