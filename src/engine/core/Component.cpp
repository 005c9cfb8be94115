/*
 * Answers a component's questions through its owner and passes activation and coroutines to the
 * current Engine. Without an owner the look-ups give nullptr, an empty name or false.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"

namespace engine {

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
    static const std::string kNone;
    return gameObject_ ? gameObject_->name() : kNone;
}

bool Component::isActiveAndEnabled() const {
    return IsAlive() && enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

// The flag is stored even when nothing else can happen yet. While the engine is building, or the
// object is inactive, enabling runs no activation here.
void Component::set_enabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (!gameObject_ || !IsAlive()) return;
    Engine& engine = Engine::Current();
    if (value) {
        if (gameObject_->activeInHierarchy() && !engine.building()) engine.Activate(this);
    } else {
        engine.Deactivate(this);
    }
}

RoutineId Component::StartCoroutine(Routine routine) { return Engine::Current().StartRoutine(this, std::move(routine)); }

void Component::StopCoroutine(RoutineId id) { Engine::Current().StopRoutine(id); }

void Component::StopAllCoroutines() { Engine::Current().StopRoutinesOf(this); }

} // namespace engine
