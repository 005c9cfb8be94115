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

void ParticleAttachment::Bind() {
    Unbind();
    Transform* target = target_.get();
    if (!actor_ || !actor_->isLoaded() || !target || !isActiveAndEnabled()) return;
    const auto& groups = actor_->particleGroups();
    if (group_ < 0 || group_ >= static_cast<int>(groups.size())) return;
    const RopeSolver& solver = *actor_->solver();
    const glm::mat4 toTarget = target->worldToLocalMatrix() * solver.transform()->localToWorldMatrix();
    for (int own : groups[static_cast<std::size_t>(group_)].particleIndices) {
        if (!actor_->IsParticleActive(own)) continue;
        const int particle = actor_->solverIndices()[static_cast<std::size_t>(own)];
        const glm::vec3 p = solver.positions()[static_cast<std::size_t>(particle)];
        particles_.push_back(particle);
        offsets_.push_back(glm::vec3(toTarget * glm::vec4(p, 1.0f)));
        lastTargets_.push_back(p);
    }
    bound_ = true;
    hasLast_ = false;
}

void ParticleAttachment::Unbind() {
    bound_ = false;
    hasLast_ = false;
    particles_.clear();
    offsets_.clear();
    lastTargets_.clear();
}

void ParticleAttachment::ForgetParticle(int particle) {
    for (std::size_t k = 0; k < particles_.size(); ++k)
        if (particles_[k] == particle) {
            particles_.erase(particles_.begin() + static_cast<std::ptrdiff_t>(k));
            offsets_.erase(offsets_.begin() + static_cast<std::ptrdiff_t>(k));
            lastTargets_.erase(lastTargets_.begin() + static_cast<std::ptrdiff_t>(k));
            return;
        }
}

} // namespace engine
