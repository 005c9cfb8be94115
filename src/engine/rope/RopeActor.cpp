#include "engine/rope/RopeActor.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/rope/ParticleAttachment.h"
#include "engine/rope/RopeCursor.h"
#include "engine/rope/RopeSolver.h"

namespace engine {

bool RopeActor::SetBlueprint(const RopePathBlueprint& blueprint) {
    if (!blueprint.generated()) {
        Log::Error("Rope actor " + name() + ": the blueprint has not been generated");
        return false;
    }
    Unload();
    blueprint_ = blueprint;
    hasBlueprint_ = true;
    filterOverride_.reset();
    TryLoad();
    return true;
}

float RopeActor::CalculateLength() const {
    if (!solver_) return 0.0f;
    const auto& x = solver_->positions_;
    float length = 0.0f;
    for (const RopeElement& e : elements_)
        length += glm::distance(x[static_cast<std::size_t>(e.particle1)], x[static_cast<std::size_t>(e.particle2)]);
    return length;
}

bool RopeActor::IsParticleActive(int ownIndex) const {
    return ownIndex >= 0 && ownIndex < particleCapacity() && active_[static_cast<std::size_t>(ownIndex)] != 0;
}

void RopeActor::SetCollisionFilter(std::uint32_t filter) {
    filterOverride_ = filter;
    if (!solver_) return;
    for (int i : solverIndices_) solver_->filters_[static_cast<std::size_t>(i)] = filter;
}

bool RopeActor::Tear(int elementIndex) {
    if (!solver_ || elementIndex < 0 || elementIndex >= static_cast<int>(elements_.size())) return false;
    restLength_ -= elements_[static_cast<std::size_t>(elementIndex)].restLength;
    elements_.erase(elements_.begin() + elementIndex);
    if (RopeCursor* cursor = GetComponent<RopeCursor>()) cursor->OnElementRemoved(elementIndex);
    return true;
}

void RopeActor::OnEnable() {
    for (ParticleAttachment* att : gameObject()->GetComponents<ParticleAttachment>())
        if (att->isActiveAndEnabled()) AddAttachment(att);
    TryLoad();
}

void RopeActor::OnDisable() { Unload(); }

void RopeActor::OnDestroy() {
    Unload();
    for (ParticleAttachment* att : attachments_) att->actor_ = nullptr;
    attachments_.clear();
}

void RopeActor::TryLoad() {
    if (solver_ || !hasBlueprint_ || !isActiveAndEnabled()) return;
    RopeSolver* solver = gameObject()->GetComponentInParent<RopeSolver>();
    if (!solver || !solver->isActiveAndEnabled()) return;
    solver->AddActor(this);
    for (ParticleAttachment* att : attachments_) att->Bind();
    if (RopeCursor* cursor = GetComponent<RopeCursor>()) cursor->OnRopeLoaded();
}

void RopeActor::Unload() {
    if (!solver_) return;
    for (ParticleAttachment* att : attachments_) att->Unbind();
    solver_->RemoveActor(this);
    solver_ = nullptr;
    actorSlot_ = -1;
    firstParticle_ = -1;
    solverIndices_.clear();
    active_.clear();
    pool_.clear();
    elements_.clear();
    activeCount_ = 0;
    restLength_ = 0.0f;
}

void RopeActor::AddAttachment(ParticleAttachment* attachment) {
    if (std::find(attachments_.begin(), attachments_.end(), attachment) != attachments_.end()) return;
    attachments_.push_back(attachment);
    attachment->actor_ = this;
    if (solver_) attachment->Bind();
}

void RopeActor::RemoveAttachment(ParticleAttachment* attachment) {
    auto it = std::find(attachments_.begin(), attachments_.end(), attachment);
    if (it == attachments_.end()) return;
    attachment->Unbind();
    attachments_.erase(it);
}

int RopeActor::TakePooled() {
    if (pool_.empty()) return -1;
    const int k = pool_.back();
    pool_.pop_back();
    active_[static_cast<std::size_t>(k)] = 1;
    ++activeCount_;
    return k;
}

void RopeActor::ReturnToPool(int ownIndex) {
    if (!IsParticleActive(ownIndex)) return;
    active_[static_cast<std::size_t>(ownIndex)] = 0;
    --activeCount_;
    pool_.push_back(ownIndex);
    const int particle = solverIndices_[static_cast<std::size_t>(ownIndex)];
    for (ParticleAttachment* att : attachments_) att->ForgetParticle(particle);
}

int RopeActor::OwnIndexOf(int solverIndex) const {
    const int own = solverIndex - firstParticle_;
    return (own >= 0 && own < particleCapacity()) ? own : -1;
}

} // namespace engine
