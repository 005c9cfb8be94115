/*
 * Runs a knot that spans two or three holes: it builds a model to fit the hole layout, trails the
 * drag target, and glides back to the mean of the holes it holds. SetAttachment has to come before
 * SetStatus and SetFreeze, because spawnModel sets the model that the first one colours and the
 * shape by which the second one picks its ice template. While there is no model, colouring and
 * scaling are skipped and the attachment lookups come back empty.
 */
#include "board/knots/MultiKnot.h"

#include <algorithm>
#include <cmath>

#include "board/building/PinPoint.h"
#include "board/controllers/AbsLevelController.h"
#include "board/ropes/AbsRope.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/text/Format.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "level_data/DB_Level.pb.h"
#include "mechanics/board_mechanics/IceKnot.h"

namespace Vornic {

namespace {

bool SameColumn(const glm::vec3& a, const glm::vec3& b) { return std::abs(a.x - b.x) <= MultiKnot::kSameColumn; }

// Divides by the number of points, so callers rule out an empty list first.
glm::vec3 Mean(const std::vector<glm::vec3>& points) {
    glm::vec3 sum(0.0f);
    for (const glm::vec3& p : points) sum += p;
    return sum / static_cast<float>(points.size());
}

} // namespace

std::optional<TypeMultiKnot> MultiKnot::ShapeFor(const std::vector<glm::vec3>& p) {
    if (p.size() == 3)
        return SameColumn(p[0], p[1]) && SameColumn(p[1], p[2]) ? TypeMultiKnot::multiKnot3Vertical
                                                                : TypeMultiKnot::multiKnot3Horizontal;
    if (p.size() == 2)
        return SameColumn(p[0], p[1]) ? TypeMultiKnot::multiKnot2Vertical : TypeMultiKnot::multiKnot2Horizontal;
    return std::nullopt;
}

void MultiKnot::SetAttachment(const std::vector<glm::vec3>& positions) {
    spawnModel(positions);
    if (!positions.empty()) transform()->set_position(Mean(positions));
}

void MultiKnot::spawnModel(const std::vector<glm::vec3>& positions) {
    // A model with one attachment point per position is kept, which spares a rebuild.
    if (currentMultiKnotModel && currentMultiKnotModel->ListAttachment.size() == positions.size()) return;
    if (MultiKnotModel* old = currentMultiKnotModel.get()) engine::Object::Destroy(old->gameObject());
    // Cleared before the checks below, since their early returns would otherwise leave references
    // to the model just destroyed.
    currentMultiKnotModel = nullptr;
    currentPinModel = nullptr;
    knotCollider = nullptr;

    const std::optional<TypeMultiKnot> shape = ShapeFor(positions);
    if (!shape) {
        engine::Log::Warning(engine::Format("MultiKnot: {0} holes make no knot shape; the knot has no model",
                                            positions.size()));
        return;
    }
    const auto matches = std::count_if(groupModelKnot.begin(), groupModelKnot.end(),
                                       [&](const GroupModelKnot& g) { return g.typeMultiKnot == *shape; });
    const auto group = std::find_if(groupModelKnot.begin(), groupModelKnot.end(),
                                    [&](const GroupModelKnot& g) { return g.typeMultiKnot == *shape; });
    // Exactly one entry must match, so a duplicate is refused like a missing one. The count is
    // tested first because group is the end iterator when nothing matches and must not be
    // dereferenced.
    if (matches != 1 || !group->model.build) {
        engine::Log::Warning(engine::Format("MultiKnot: the template has {0} models for shape {1}; the knot has no model",
                                            matches, static_cast<int>(*shape)));
        return;
    }
    typeMultiKnot = *shape;
    MultiKnotModel* model = engine::Instantiate<MultiKnotModel>(group->model, modelHolder ? modelHolder.get() : transform());
    if (!model) {
        engine::Log::Warning("MultiKnot: the model template of its shape builds no model");
        return;
    }
    model->gameObject()->SetActive(true);
    model->transform()->set_position(glm::vec3(0.0f));
    currentMultiKnotModel = model;
    currentPinModel = model->gameObject();
    knotCollider = model->collider.get();
    if (boxCollider) boxCollider->size = group->sizeCollider;
}

glm::vec3 MultiKnot::position() const { return transform()->position(); }

// Adds a rope on each call instead of replacing the last one, so several strands can share the
// knot. The first one added gives the model its colour in SetStatus.
void MultiKnot::Initialize(AbsRope* rope, AbsLevelController* controller) {
    levelController = controller;
    isActive = true;
    ropes.emplace_back(rope);
}

void MultiKnot::SetStatus(bool /*isLock*/) {
    if (MultiKnotModel* model = currentMultiKnotModel.get())
        if (!ropes.empty() && ropes.front()) model->ChangeColor(ropes.front()->RopeColor());
    GrowInCollider(knotCollider.get());
    SetHolderScale();
}

void MultiKnot::Unlock() { isLocked = false; }

void MultiKnot::SetFreeze(const MechanicPin* mechanicPin) {
    if (!mechanicPin || !mechanicPin->isice() || mechanicPin->icecount() <= 0) return;
    isFreeze = true;
    // Ice that already exists is kept and only initialized again with the new count.
    if (!iceKnot) {
        const auto group = std::find_if(groupModelKnot.begin(), groupModelKnot.end(),
                                        [this](const GroupModelKnot& g) { return g.typeMultiKnot == typeMultiKnot; });
        if (group == groupModelKnot.end() || !group->ice.build) {
            engine::Log::Warning("MultiKnot: no ice template for its shape");
            return;
        }
        iceKnot = engine::Instantiate<::IceKnot>(group->ice, modelHolder ? modelHolder.get() : transform());
        if (iceKnot) iceKnot->gameObject()->SetActive(true);
    }
    if (iceKnot) iceKnot->Initialize(mechanicPin->icecount(), this);
    SetHolderScale();
}

void MultiKnot::RemoveFreeze() {
    isFreeze = false;
    if (iceKnot) engine::Object::Destroy(iceKnot->gameObject());
    iceKnot = nullptr;
}

void MultiKnot::SetBomb(const MechanicPin* /*mechanicPin*/) {}

void MultiKnot::SetModel(engine::GameObject* objModel, engine::Collider* collider) {
    currentPinModel = objModel;
    knotCollider = collider;
}

// The collider stays hidden from here until the tween started by Reposition completes.
void MultiKnot::OnSelect() {
    SetColliderShown(false);
    OnScaleSelect(true);
}

void MultiKnot::OnScaleSelect(bool isScale) {
    if (!CF_ScaleTapKnot() || !currentMultiKnotModel) return;
    engine::DOScale(currentMultiKnotModel->transform(), isScale ? kSelectScale : 1.0f, repositionDuration)
        .SetEase(engine::Ease::OutQuad)
        .SetId(this);
}

// Covers 45% of the remaining distance per call: from x 0 towards 2 the unclamped steps reach 0.9,
// then 1.395. The height is set to _fixedY again after the clamp, so only x and z come from it.
// Returns the clamp's maximum-length flag.
bool MultiKnot::Follow(const glm::vec3& target) {
    const glm::vec3 c = transform()->position();
    const glm::vec3 next(c.x + (target.x - c.x) * kFollowShare, _fixedY, c.z + (target.z - c.z) * kFollowShare);
    auto [clamped, maxLength] = ClampPosition2(next);
    transform()->set_position(glm::vec3(clamped.x, _fixedY, clamped.z));
    return maxLength;
}

void MultiKnot::Reposition(std::function<void()> complete) {
    if (repositionTween.valid()) repositionTween.Kill();
    std::vector<glm::vec3> held;
    for (const auto& hole : ListPinPoint)
        if (hole) held.push_back(hole->position());
    // Without a hole there is no target, so no tween starts and complete is not called.
    if (held.empty()) return;
    SetColliderShown(false);
    OnScaleSelect(false);
    // The callback holds a Ref instead of using this, because the knot may be gone when the tween
    // ends.
    engine::Ref<MultiKnot> self(this);
    repositionTween = engine::DOMove(transform(), Mean(held), repositionDuration)
                          .SetEase(engine::Ease::OutQuart)
                          .SetId(this)
                          .OnComplete([self, complete = std::move(complete)] {
                              MultiKnot* knot = self.get();
                              if (!knot) return;
                              knot->SetColliderShown(true);
                              knot->SetUnselectRope(zentrik::sdk::Type_vibreate::Vib_Min);
                              if (complete) complete();
                          });
    // Runs as the tween starts, not when it ends.
    for (auto& rope : ropes)
        if (rope) rope->ResetColor();
}

// Empty entries are left out, so an index in the result can differ from the one in ListAttachment.
std::vector<engine::Transform*> MultiKnot::GetAttachments() {
    std::vector<engine::Transform*> points;
    if (MultiKnotModel* model = currentMultiKnotModel.get())
        for (const auto& point : model->ListAttachment)
            if (point) points.push_back(point.get());
    return points;
}

// List order decides, not nearness: a point 0.4 away wins over a later one 0.1 away.
engine::Transform* MultiKnot::GetAttachment(const glm::vec3& at) {
    if (MultiKnotModel* model = currentMultiKnotModel.get())
        for (const auto& point : model->ListAttachment) {
            if (!point) continue;
            const glm::vec3 d = point->position() - at;
            if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) <= kAttachmentReach) return point.get();
        }
    return nullptr;
}

// Each rope whose other knot is at least limit away from next proposes the point at limit on the
// line between them: with a limit of 4 and a distance of 8, the halfway point. The knot then moves
// from its current place, not from next, by kHardNudge towards the mean of these points, keeping
// the height of next. If no rope objects, next is returned unchanged.
std::pair<glm::vec3, bool> MultiKnot::ClampPosition(const glm::vec3& next) {
    bool maxLength = false;
    const float limit = kMultiReachShare * AbsRope::MAX_LENGTH;
    glm::vec3 sum(0.0f);
    int count = 0;
    for (auto& ref : ropes) {
        AbsRope* rope = ref.get();
        if (!rope) continue;
        // Asked before the end knots are checked, so a rope without two ends still counts for the
        // flag.
        if (rope->CheckMaxLength()) maxLength = true;
        const std::vector<KnotBase*> ends = rope->Knots();
        if (ends.size() < 2) continue;
        KnotBase* other = ends[0] == this ? ends[1] : ends[0];
        if (!other) continue;
        const glm::vec3 from = other->position();
        const glm::vec3 d = next - from;
        const float distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        if (distance < limit) continue;
        sum += from + d * (limit / distance);
        ++count;
    }
    if (count == 0) return {next, maxLength};
    const glm::vec3 current = transform()->position();
    const glm::vec3 moved = current + (sum / static_cast<float>(count) - current) * kHardNudge;
    return {glm::vec3(moved.x, next.y, moved.z), maxLength};
}

} // namespace Vornic
