/*
 * Keeps a local position, rotation and scale per object and derives world values from them through
 * the parent chain. Setters change the local values and mark this transform and its descendants
 * stale; getters recompute on demand, parents first, and cache the result. The inverse matrix has
 * a stale flag of its own, so it is worked out only when asked for. Hierarchy calls read the child
 * and root lists that GameObject and Scene own, and sibling changes reorder those lists in place.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
// Brings an angle into [0, 360). fmod keeps the sign, so -90 becomes 270. A tiny negative value
// plus 360 can round to exactly 360, which the last check turns into 0.
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d >= 360.0f) d -= 360.0f;
    return d;
}
} // namespace

glm::quat Transform::EulerToQuat(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    // Z first, then X, then Y.
    return glm::quat_cast(glm::eulerAngleYXZ(r.y, r.x, r.z));
}

glm::vec3 Transform::QuatToEuler(const glm::quat& q) {
    float y = 0.0f, x = 0.0f, z = 0.0f;
    // The angles come out in y, x, z order, while the returned vector is x, y, z.
    glm::extractEulerAngleYXZ(glm::mat4_cast(q), y, x, z);
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

glm::vec3 Transform::localEulerAngles() const { return QuatToEuler(localRotation_); }
void Transform::set_localEulerAngles(const glm::vec3& degrees) {
    localRotation_ = EulerToQuat(degrees);
    MarkWorldChanged();
}

Transform* Transform::parent() const {
    GameObject* go = gameObject();
    return (go && go->parent()) ? go->parent()->transform() : nullptr;
}

void Transform::MarkWorldChanged() {
    // Stopping here relies on a rule: below a stale transform everything is stale already.
    // UpdateWorld keeps it, as refreshing a child refreshes its parents first. Clearing
    // worldStale_ without doing so would leave descendants with old values.
    if (worldStale_) return;
    worldStale_ = true;
    inverseStale_ = true;
    if (GameObject* go = gameObject())
        for (const auto& child : go->children()) child->transform()->MarkWorldChanged();
}

void Transform::UpdateWorld() const {
    // Read from right to left: scale, then rotate, then move. Under an unrotated parent at x = 10
    // with scale 2, a child at local x = 1 lands at world x = 12.
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                            glm::scale(glm::mat4(1.0f), localScale_);
    if (const Transform* p = parent()) {
        localToWorld_ = p->localToWorldMatrix() * local;
        worldRotation_ = p->rotation() * localRotation_;
        // Multiplied axis by axis, without regard to rotation, so under a rotated parent with
        // uneven scale it only approximates the true world scale.
        worldScale_ = p->lossyScale() * localScale_;
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    worldStale_ = false;
    inverseStale_ = true;
    ++worldVersion_;
}

void Transform::UpdateWorldToLocal() const {
    const glm::mat4& toWorld = localToWorldMatrix();
    // Cleared after localToWorldMatrix(), because a refresh in there sets the flag again.
    inverseStale_ = false;
    if (glm::determinant(toWorld) != 0.0f) {
        worldToLocal_ = glm::inverse(toWorld);
        return;
    }
    // A box scaled flat (a UI element at scale 0 on z, a bubble popping in
    // from 0) has no inverse: undo each level with its zero axes mapped to 0,
    // so points in the box's plane still find their place in it.
    auto safeInverse = [](float s) { return s == 0.0f ? 0.0f : 1.0f / s; };
    // A scale of (2, 1, 0) becomes (0.5, 1, 0). The steps of UpdateWorld are then undone in
    // reverse order: move back, rotate back, unscale.
    const glm::vec3 inverseScale(safeInverse(localScale_.x), safeInverse(localScale_.y), safeInverse(localScale_.z));
    const glm::mat4 local = glm::scale(glm::mat4(1.0f), inverseScale) * glm::mat4_cast(glm::inverse(localRotation_)) *
                            glm::translate(glm::mat4(1.0f), -localPosition_);
    if (const Transform* p = parent()) worldToLocal_ = local * p->worldToLocalMatrix();
    else worldToLocal_ = local;
}

const glm::mat4& Transform::localToWorldMatrix() const {
    if (worldStale_) UpdateWorld();
    return localToWorld_;
}

const glm::mat4& Transform::worldToLocalMatrix() const {
    if (worldStale_) UpdateWorld();
    if (inverseStale_) UpdateWorldToLocal();
    return worldToLocal_;
}

glm::vec3 Transform::position() const {
    // Goes through the parent's matrix alone, so reading a position does not refresh this
    // transform's own cache.
    if (Transform* p = parent()) return p->TransformPoint(localPosition_);
    return localPosition_;
}

void Transform::set_position(const glm::vec3& world) {
    if (Transform* p = parent()) localPosition_ = p->InverseTransformPoint(world);
    else localPosition_ = world;
    MarkWorldChanged();
}

glm::quat Transform::rotation() const {
    if (worldStale_) UpdateWorld();
    return worldRotation_;
}

void Transform::set_rotation(const glm::quat& world) {
    // World rotation is parent times local, so multiplying by the parent's inverse on the left
    // leaves the local part.
    if (Transform* p = parent()) localRotation_ = glm::inverse(p->rotation()) * world;
    else localRotation_ = world;
    MarkWorldChanged();
}

glm::vec3 Transform::eulerAngles() const { return QuatToEuler(rotation()); }
void Transform::set_eulerAngles(const glm::vec3& degrees) { set_rotation(EulerToQuat(degrees)); }

glm::vec3 Transform::lossyScale() const {
    if (worldStale_) UpdateWorld();
    return worldScale_;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    // The 1 in w makes the matrix's translation count.
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

// Rotation only: position and scale are left out, so the vector keeps its length.
glm::vec3 Transform::TransformDirection(const glm::vec3& local) const { return rotation() * local; }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    gameObject()->SetParent(parent ? parent->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const { return static_cast<int>(gameObject()->children().size()); }

Transform* Transform::GetChild(int index) const {
    auto& kids = gameObject()->children();
    if (index < 0 || index >= static_cast<int>(kids.size())) return nullptr;
    return kids[static_cast<std::size_t>(index)]->transform();
}

// Walks a path such as "Panel/Button" one name at a time, looking only at direct children at each
// step. The first child with a matching name wins, with no return to later ones if the rest of the
// path fails. A missing step gives null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty() && at) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto& child : at->gameObject()->children())
            if (child->name() == part) {
                next = child->transform();
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // Still being at the start means the path was empty, which also gives null.
    return const_cast<Transform*>(at == this ? nullptr : at);
}

namespace {
// The list that owns this object: its parent's children, or the scene's roots for a root object.
// Null when it has neither. The const is cast away so that SetSiblingIndex can reorder the owner's
// own list.
std::vector<std::unique_ptr<GameObject>>* SiblingList(GameObject* go) {
    if (go->parent()) return const_cast<std::vector<std::unique_ptr<GameObject>>*>(&go->parent()->children());
    Scene* s = go->scene();
    return s ? const_cast<std::vector<std::unique_ptr<GameObject>>*>(&s->roots()) : nullptr;
}
} // namespace

int Transform::GetSiblingIndex() const {
    auto* list = SiblingList(gameObject());
    if (!list) return 0;
    for (std::size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == gameObject()) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto* list = SiblingList(gameObject());
    if (!list || list->empty()) return;
    int from = GetSiblingIndex();
    // clamp needs a lower bound no greater than the upper, which the empty check above ensures. An
    // index past the end means last place.
    int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    if (from == to) return;
    auto self = std::move((*list)[static_cast<std::size_t>(from)]);
    list->erase(list->begin() + from);
    // The target counts positions after the removal: moving A from 0 to 2 in A B C D leaves B C D,
    // then gives B C A D.
    list->insert(list->begin() + to, std::move(self));
}

void Transform::SetAsLastSibling() {
    auto* list = SiblingList(gameObject());
    if (list) SetSiblingIndex(static_cast<int>(list->size()) - 1);
}

// Climbs from this transform itself, so a transform counts as a child of itself, and a null
// argument gives false.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == other) return true;
    return false;
}

} // namespace engine
