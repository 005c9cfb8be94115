/*
 * Counts down the ice on a frozen rope and keeps a flat mesh band laid along it. Initialize sets
 * the count and subscribes to the static rope events. After that a completed pull takes one step
 * through DecreaseCount, while the start of the frozen rope's own pull goes straight to Break,
 * which ends in Rope::RemoveFreeze. Independently of the events, LateUpdate reads the rope's
 * segments and rebuilds the band when they have changed.
 */
#include "board/ropes/RopeFreeze.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "board/ropes/Rope.h"
#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/rope/RopeActor.h"

namespace Vornic {

void RopeFreeze::Initialize(int total, Rope* frozen) {
    currentCount = totalCount = total;
    rope = frozen;
    RegisterListener();
    // A new sleeve shows the full ice, whatever its count.
    ShowLook(static_cast<int>(materialIce.size()) - 1);
    RebuildBand();
}

// The flag makes a repeated call do nothing: a second subscription would take two steps per pulled
// rope and overwrite the first tokens. The callbacks capture this, so OnDestroy has to drop them.
void RopeFreeze::RegisterListener() {
    if (isRegister) return;
    isRegister = true;
    completeToken_ = AbsRope::OnRopePullComplete.Subscribe([this](AbsRope* pulled) { DecreaseCount(pulled); });
    pullToken_ = AbsRope::OnRopePull.Subscribe([this](AbsRope* pulling) { CheckPullRope(pulling); });
}

void RopeFreeze::RemoveListener() {
    if (!isRegister) return;
    isRegister = false;
    AbsRope::OnRopePullComplete.Unsubscribe(completeToken_);
    AbsRope::OnRopePull.Unsubscribe(pullToken_);
    completeToken_ = pullToken_ = engine::kNoEventToken;
}

// Follows the steps left, so it can differ from the look shown: a new sleeve with 1 step and 3
// looks shows entry 2, while this returns entry 0.
const engine::Material* RopeFreeze::GetMaterial() const {
    if (materialIce.empty()) return nullptr;
    const int last = static_cast<int>(materialIce.size()) - 1;
    return materialIce[static_cast<std::size_t>(std::clamp(currentCount - 1, 0, last))].get();
}

void RopeFreeze::DecreaseCount(AbsRope* pulled) {
    Rope* frozen = rope.get();
    --currentCount;
    // With 5 steps and 3 looks, the first pull leaves 4 and entry 3 is clamped to 2, so the ice
    // still looks whole; the third leaves 2 and shows entry 1.
    ShowLook(currentCount - 1);
    const glm::vec3 at = frozen ? frozen->middlePoint() : transform()->position();
    PlayFx(at);
    if (pulled == frozen) RemoveListener();
    if (currentCount < 1) Break(at);
}

void RopeFreeze::CheckPullRope(AbsRope* pulling) {
    Rope* frozen = rope.get();
    if (frozen && pulling == frozen) Break(frozen->middlePoint());
}

void RopeFreeze::Break(const glm::vec3& position) {
    // Unsubscribing first keeps later rope events from counting down a sleeve that has already
    // broken.
    RemoveListener();
    PlayFx(position);
    if (Rope* frozen = rope.get()) frozen->RemoveFreeze();
}

void RopeFreeze::PlayFx(const glm::vec3& position) {
    if (!fxFreeze.build) return;
    if (engine::GameObject* fx = engine::Instantiate(fxFreeze, nullptr)) fx->transform()->set_position(position);
}

void RopeFreeze::ShowLook(int entry) {
    if (materialIce.empty()) {
        shownMaterial_ = nullptr;
        return;
    }
    const int last = static_cast<int>(materialIce.size()) - 1;
    const std::shared_ptr<engine::Material>& look = materialIce[static_cast<std::size_t>(std::clamp(entry, 0, last))];
    shownMaterial_ = look.get();
    if (engine::MeshRenderer* renderer = meshRenderer.get()) renderer->materials = {look};
}

void RopeFreeze::LateUpdate() { RebuildBand(); }

namespace {

bool SameSegments(const std::vector<engine::RopeWorldSegment>& a, const std::vector<engine::RopeWorldSegment>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].a != b[i].a || a[i].b != b[i].b || a[i].radius != b[i].radius) return false;
    return true;
}

// The sideways direction of a piece of rope on the board (the board lies in x and z).
glm::vec3 SideOf(const glm::vec3& from, const glm::vec3& to) {
    // Height is dropped, so the band lies flat: a piece from (0,0,0) to (2,0,0) gives (0,0,1). A
    // vertical piece has no sideways direction and gives zero.
    const glm::vec3 along{to.x - from.x, 0.0f, to.z - from.z};
    const float length = glm::length(along);
    return length > 1e-6f ? glm::vec3(-along.z, 0.0f, along.x) / length : glm::vec3(0.0f);
}

} // namespace

void RopeFreeze::RebuildBand() {
    engine::MeshFilter* filter = meshFilter.get();
    Rope* frozen = rope.get();
    engine::RopeActor* physics = frozen ? frozen->PhysicsRope() : nullptr;
    if (!filter || !physics) return;
    physics->WorldSegments(segments_);
    // Testing band_ first lets the first call build a mesh even when both segment lists are empty.
    if (band_ && SameSegments(segments_, laid_)) return;
    laid_ = segments_;
    if (!band_) band_ = std::make_shared<engine::Mesh>();
    engine::Mesh& mesh = *band_;
    mesh.vertices.clear();
    mesh.triangles.clear();
    const glm::mat4 toLocal = glm::inverse(transform()->localToWorldMatrix());
    auto place = [&](const glm::vec3& world) { return glm::vec3(toLocal * glm::vec4(world, 1.0f)); };
    // Runs of joined elements become one band whose corners meet halfway
    // between the sides of the pieces on either side of each joint.
    std::size_t start = 0;
    while (start < segments_.size()) {
        std::size_t end = start + 1;
        while (end < segments_.size() && glm::length(segments_[end].a - segments_[end - 1].b) < 1e-4f) ++end;
        const int first = static_cast<int>(mesh.vertices.size());
        // A run of n pieces has n + 1 corners; the extra pass takes the far end of the last piece.
        for (std::size_t i = start; i <= end; ++i) {
            const bool tail = i == end;
            const engine::RopeWorldSegment& piece = segments_[tail ? i - 1 : i];
            const glm::vec3 point = tail ? piece.b : piece.a;
            glm::vec3 side = SideOf(piece.a, piece.b);
            if (!tail && i > start) {
                const glm::vec3 mean = side + SideOf(segments_[i - 1].a, segments_[i - 1].b);
                // Pieces that fold straight back have opposite sides that cancel out; normalizing
                // their sum would divide by zero, so the corner keeps its own side.
                if (glm::length(mean) > 1e-6f) side = glm::normalize(mean);
            }
            const float half = piece.radius * widthScale;
            mesh.vertices.push_back(place(point + side * half));
            mesh.vertices.push_back(place(point - side * half));
        }
        // Starting at this run's first vertex keeps separate runs unjoined. Three pieces give 8
        // vertices, so from 0 k takes 0, 2 and 4: three quads.
        for (int k = first; k + 3 < static_cast<int>(mesh.vertices.size()); k += 2)
            mesh.triangles.insert(mesh.triangles.end(), {k, k + 1, k + 3, k + 3, k + 2, k});
        start = end;
    }
    mesh.RecalculateBounds();
    filter->sharedMesh = band_;
}

void RopeFreeze::OnDestroy() { RemoveListener(); }

} // namespace Vornic
