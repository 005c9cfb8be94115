/*
 * Ties a rope component to its place in a solver's world. TryLoad obtains a handle from the
 * nearest solver in the hierarchy, then binds the attachments and places the cursor; Unload undoes
 * this in reverse dependency order. solver_ doubles as the loaded flag, so queries return zero,
 * false or an empty list while it is null. Attachments register here and are bound or unbound
 * along with the rope.
 */
#include "engine/rope/RopeActor.h"

#include <algorithm>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/rope/ParticleAttachment.h"
#include "engine/rope/RopeCursor.h"
#include "engine/rope/RopeSolver.h"

namespace engine {

namespace {
const std::vector<RopeElement> kNoElements;
const std::vector<int> kNoIndices;
} // namespace

bool RopeActor::SetBlueprint(const RopePathBlueprint& blueprint) {
    if (!blueprint.generated()) {
        Log::Error("Rope actor " + name() + ": the blueprint has not been generated");
        return false;
    }
    // Must come before TryLoad, which returns at once while solver_ is set. It also detaches the
    // attachments while the old groups are still in place.
    Unload();
    blueprint_ = blueprint;
    hasBlueprint_ = true;
    filterOverride_.reset();
    TryLoad();
    // True means the blueprint was accepted; the rope may still be unloaded, for instance while
    // the component is disabled.
    return true;
}

float RopeActor::restLength() const { return solver_ ? solver_->world().restLength(handle_) : 0.0f; }

float RopeActor::CalculateLength() const { return solver_ ? solver_->world().CalculateLength(handle_) : 0.0f; }

const std::vector<RopeElement>& RopeActor::elements() const {
    return solver_ ? solver_->world().elements(handle_) : kNoElements;
}

void RopeActor::WorldSegments(std::vector<RopeWorldSegment>& out) const {
    out.clear();
    if (!solver_) return;
    const glm::mat4 solverToWorld = solver_->transform()->localToWorldMatrix();
    const auto& positions = solver_->positions();
    const auto& radii = solver_->radii();
    const std::size_t slots = positions.size();
    for (const RopeElement& element : elements()) {
        if (element.particle1 < 0 || element.particle2 < 0) continue;
        const auto p1 = static_cast<std::size_t>(element.particle1);
        const auto p2 = static_cast<std::size_t>(element.particle2);
        if (p1 >= slots || p2 >= slots) continue;
        // Positions are in solver space, so w = 1 lets the matrix apply its translation too. The
        // segment gets the mean radius: ends of 0.2 and 0.4 give 0.3.
        out.push_back({glm::vec3(solverToWorld * glm::vec4(positions[p1], 1.0f)),
                       glm::vec3(solverToWorld * glm::vec4(positions[p2], 1.0f)), (radii[p1] + radii[p2]) * 0.5f,
                       element.particle1});
    }
}

int RopeActor::activeParticleCount() const { return solver_ ? solver_->world().activeParticleCount(handle_) : 0; }

const std::vector<int>& RopeActor::solverIndices() const {
    return solver_ ? solver_->world().particleIndices(handle_) : kNoIndices;
}

bool RopeActor::IsParticleActive(int ownIndex) const {
    return solver_ && solver_->world().IsParticleActive(handle_, ownIndex);
}

void RopeActor::SetCollisionFilter(std::uint32_t filter) {
    filterOverride_ = filter;
    if (solver_) solver_->world().SetFilter(handle_, filter);
}

void RopeActor::ReplaceCollisionFilter(std::uint32_t from, std::uint32_t to) {
    // An empty override compares unequal to any filter, so this never creates one.
    if (filterOverride_ == from) filterOverride_ = to;
    if (solver_) solver_->world().ReplaceFilter(handle_, from, to);
}

int RopeActor::RaiseOutOfOthers(std::uint32_t filter, std::uint32_t categories) {
    if (!solver_) return 0;
    // The mat3 keeps rotation and scale but drops translation, as gravity is a direction. With an
    // unrotated, unscaled solver, gravity (0, -10, 0) gives up as (0, 10, 0).
    const glm::vec3 up = -(glm::mat3(solver_->transform()->worldToLocalMatrix()) * solver_->gravity);
    return solver_->world().RaiseOutOfOthers(handle_, filter, categories, up);
}

bool RopeActor::Tear(int elementIndex) { return solver_ && solver_->world().Tear(handle_, elementIndex); }

// Attachments already enabled are gathered before loading, so TryLoad binds them. Those enabled
// later add themselves, and AddAttachment ignores duplicates, so either order of enabling works.
void RopeActor::OnEnable() {
    for (ParticleAttachment* att : gameObject()->GetComponents<ParticleAttachment>())
        if (att->isActiveAndEnabled()) AddAttachment(att);
    TryLoad();
}

void RopeActor::OnDisable() { Unload(); }

// Unload comes first because unbinding reads the solver through each attachment's rope pointer,
// which ForgetRope then clears.
void RopeActor::OnDestroy() {
    Unload();
    for (ParticleAttachment* att : attachments_) att->ForgetRope();
    attachments_.clear();
}

void RopeActor::TryLoad() {
    if (solver_ || !hasBlueprint_ || !isActiveAndEnabled()) return;
    RopeSolver* solver = gameObject()->GetComponentInParent<RopeSolver>();
    if (!solver || !solver->isActiveAndEnabled()) return;
    handle_ = solver->LoadRope(*this);
    if (!handle_) return;
    // Set only once a valid handle exists, and before the calls below: both Bind and the cursor
    // check isLoaded, which reads this pointer.
    solver_ = solver;
    for (ParticleAttachment* att : attachments_) att->Bind();
    if (RopeCursor* cursor = GetComponent<RopeCursor>()) cursor->OnRopeLoaded();
}

// Attachments detach while the rope and solver_ are still there, since Unbind reaches the solver
// through this actor. The handle goes last because UnloadRope needs it.
void RopeActor::Unload() {
    if (!solver_) return;
    for (ParticleAttachment* att : attachments_) att->Unbind();
    solver_->UnloadRope(handle_);
    solver_ = nullptr;
    handle_ = {};
}

void RopeActor::AddAttachment(ParticleAttachment* attachment) {
    if (std::find(attachments_.begin(), attachments_.end(), attachment) != attachments_.end()) return;
    attachments_.push_back(attachment);
    attachment->SetRope(this);
    if (solver_) attachment->Bind();
}

void RopeActor::RemoveAttachment(ParticleAttachment* attachment) {
    auto it = std::find(attachments_.begin(), attachments_.end(), attachment);
    if (it == attachments_.end()) return;
    attachment->Unbind();
    attachments_.erase(it);
}

} // namespace engine
