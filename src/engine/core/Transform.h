#pragma once
// Position, rotation and scale of a GameObject relative to its parent.
// World values are derived from the parent chain when first asked for and
// kept until this transform or one above it changes: a change marks the
// transform and everything below it, so reading a world value of a
// transform that did not move costs no walk up the hierarchy.

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {

class Transform : public Component {
    COMPONENT(engine, Transform)
public:
    Transform() = default;

    const glm::vec3& localPosition() const { return localPosition_; }
    void set_localPosition(const glm::vec3& p) {
        localPosition_ = p;
        MarkWorldChanged();
    }
    const glm::quat& localRotation() const { return localRotation_; }
    void set_localRotation(const glm::quat& q) {
        localRotation_ = q;
        MarkWorldChanged();
    }
    const glm::vec3& localScale() const { return localScale_; }
    void set_localScale(const glm::vec3& s) {
        localScale_ = s;
        MarkWorldChanged();
    }
    // Euler angles in degrees (applied Z, then X, then Y).
    glm::vec3 localEulerAngles() const;
    void set_localEulerAngles(const glm::vec3& degrees);

    glm::vec3 position() const;
    void set_position(const glm::vec3& world);
    glm::quat rotation() const;
    void set_rotation(const glm::quat& world);
    glm::vec3 eulerAngles() const;
    void set_eulerAngles(const glm::vec3& degrees);
    glm::vec3 lossyScale() const;

    const glm::mat4& localToWorldMatrix() const;
    const glm::mat4& worldToLocalMatrix() const;
    // Counts the times the world values were derived afresh: it stays the
    // same while neither this transform nor any above it changed, so a
    // reader that keeps what it made of them knows when to make it again.
    unsigned worldVersion() const {
        if (worldStale_) UpdateWorld();
        return worldVersion_;
    }
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;

    Transform* parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    // Direct child by name; a "a/b" path walks down.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;

    static glm::quat EulerToQuat(const glm::vec3& degrees);
    static glm::vec3 QuatToEuler(const glm::quat& q);

private:
    friend class GameObject;  // tells the transform when its object changes parent

    // Marks the world values of this transform and of everything below it as
    // stale. A stale transform's descendants are all stale already (a world
    // value is only brought up to date after its parent's), so the walk stops there.
    void MarkWorldChanged();
    void UpdateWorld() const;
    void UpdateWorldToLocal() const;

    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};

    // World values, valid while worldStale_ is false (the inverse while
    // inverseStale_ is false too).
    mutable glm::mat4 localToWorld_{1.0f};
    mutable glm::mat4 worldToLocal_{1.0f};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 worldScale_{1.0f};
    mutable unsigned worldVersion_ = 0;
    mutable bool worldStale_ = true;
    mutable bool inverseStale_ = true;
};

} // namespace engine
