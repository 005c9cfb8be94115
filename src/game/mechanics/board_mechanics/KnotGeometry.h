#pragma once
// A shaped knot of a geometry rope: one rigid piece over several holes.
// Its shape (attachment points, the points that must lie over holes,
// colliders, lock art) comes from the visual the pin's shape id chose. It
// is dragged like a multi-hole knot, can be locked, never frozen or mined.

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "board/knots/KnotBase.h"
#include "engine/assets/Prefab.h"
#include "engine/tween/Tweener.h"
#include "level_data/DB_Level.pb.h"
#include "mechanics/board_mechanics/KnotGeometryVisual.h"

class KnotGeometry : public Vornic::KnotBase {
    COMPONENT(, KnotGeometry)
public:
    // GetAttachment answers the first rope point this close (board units, 3D).
    static constexpr float kAttachmentReach = 0.5f;
    // Share of the way to the finger the knot moves each frame while dragged.
    static constexpr float kFollowShare = 0.45f;
    // Growth of the picked-up model on x and z.
    static constexpr float kSelectGrowth = 0.2f;

    engine::Ref<engine::Transform> _transSpawnVisual;
    std::vector<engine::Ref<engine::Collider>> colliders;
    engine::Ref<KnotGeometryVisual> knotGeometryVisual;
    DB_Pin dataPin;
    engine::Tweener repositionTween;
    glm::vec3 scaleSave{1.0f};
    float _fixedY = 0.4f;


    // Shows the shape (none without a template), stands on the pin turned by
    // its rotation, and copies the shape's colliders onto the knot for picking.
    void SetupBaseModel(const engine::Prefab* visualTemplate, const DB_Rope* rope, const DB_Pin& pin);
    // Holds the holes under the selection points, each hole once.
    void SetPinPoints();
    std::vector<engine::Transform*> GetAttRope();

    glm::vec3 position() const override;
    void Initialize(Vornic::AbsRope* rope, Vornic::AbsLevelController* controller) override;
    void SetStatus(bool isLock) override;
    void Unlock() override;
    void SetFreeze(const MechanicPin*) override {}
    void RemoveFreeze() override {}
    void SetBomb(const MechanicPin*) override {}
    void OnSelect() override;
    void OnScaleSelect(bool isScale) override;
    void Reposition(std::function<void()> complete) override;
    void SetActive(bool active) override;
    void SetModel(engine::GameObject* objModel, engine::Collider* collider) override;
    bool Follow(const glm::vec3& target) override;
    std::vector<engine::Transform*> GetAttachments() override;
    engine::Transform* GetAttachment(const glm::vec3& position) override;

private:
    void Tint();
    void ShowColliders(bool shown);
};
