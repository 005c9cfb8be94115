/*
 * Keeps one solver attachment in step with the chosen target and group. Setters rebind at once
 * when the rope is loaded; the rope actor calls the same Bind and Unbind as it loads and unloads.
 */
#include "engine/rope/ParticleAttachment.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/rope/RopeActor.h"
#include "engine/rope/RopeSolver.h"

namespace engine {

void ParticleAttachment::set_target(Transform* target) {
    target_ = target;
    if (actor_ && actor_->isLoaded()) Bind();
}

void ParticleAttachment::set_particleGroup(int group) {
    group_ = group;
    if (actor_ && actor_->isLoaded()) Bind();
}

void ParticleAttachment::OnEnable() {
    if (RopeActor* actor = GetComponent<RopeActor>()) actor->AddAttachment(this);
}

void ParticleAttachment::OnDisable() {
    if (actor_) actor_->RemoveAttachment(this);
}

void ParticleAttachment::OnDestroy() {
    if (actor_) actor_->RemoveAttachment(this);
    actor_ = nullptr;
}

// Drops the old attachment first, so an early return, such as for group -1 or no target, leaves it
// unbound.
void ParticleAttachment::Bind() {
    Unbind();
    Transform* target = target_.get();
    if (!actor_ || !actor_->isLoaded() || !target || !isActiveAndEnabled()) return;
    const auto& groups = actor_->particleGroups();
    if (group_ < 0 || group_ >= static_cast<int>(groups.size())) return;
    handle_ = actor_->solver()->Attach(actor_->handle(), groups[static_cast<std::size_t>(group_)].particleIndices,
                                       *target);
}

// Needs the actor's solver still set to detach; the handle is reset either way, so a second call
// does nothing.
void ParticleAttachment::Unbind() {
    if (handle_ && actor_ && actor_->solver()) actor_->solver()->Detach(handle_);
    handle_ = {};
}

} // namespace engine
