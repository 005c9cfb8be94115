#pragma once
// The knot that covers two or three neighbouring holes in a row or a
// column. Each strand of a multi-knot rope ends on one of its attachment
// points, one per hole; a drop is accepted only when every point lies over
// a free hole. It takes ice, never a bomb, and is never locked.

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "board/knots/GroupModelKnot.h"
#include "board/knots/KnotBase.h"
#include "board/knots/MultiKnotModel.h"
#include "board/knots/TypeMultiKnot.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tweener.h"

namespace Vornic {

class MultiKnot : public KnotBase {
    COMPONENT(Vornic, MultiKnot)
public:
    // Two hole x coordinates this close count as one column (board units).
    static constexpr float kSameColumn = 0.1f;
    // GetAttachment answers the first point this close to the position asked (board units).
    static constexpr float kAttachmentReach = 0.5f;
    // Share of the way to the finger the knot moves each frame while dragged.
    static constexpr float kFollowShare = 0.45f;
    // Model scale while the knot is picked up.
    static constexpr float kSelectScale = 1.2f;

    // Template values.
    engine::Ref<engine::BoxCollider> boxCollider;
    std::vector<GroupModelKnot> groupModelKnot;

    engine::Ref<MultiKnotModel> currentMultiKnotModel;
    TypeMultiKnot typeMultiKnot = TypeMultiKnot::multiKnot2Horizontal;
    // Height of the knot while it is dragged (board units).
    float _fixedY = 0.4f;
    engine::Tweener repositionTween;

    // The shape for the hole positions of a group (level order): two or
    // three holes sharing x are vertical, others horizontal; nothing for any
    // other count.
    static std::optional<TypeMultiKnot> ShapeFor(const std::vector<glm::vec3>& positions);

    // Shows the model for that many holes and puts the knot at their mean.
    void SetAttachment(const std::vector<glm::vec3>& positions);

    glm::vec3 position() const override;
    void Initialize(AbsRope* rope, AbsLevelController* controller) override;
    void SetStatus(bool isLock) override;
    void Unlock() override;
    void SetFreeze(const MechanicPin* mechanicPin) override;
    void RemoveFreeze() override;
    void SetBomb(const MechanicPin* mechanicPin) override;
    void OnSelect() override;
    void OnScaleSelect(bool isScale) override;
    void Reposition(std::function<void()> complete) override;
    void SetModel(engine::GameObject* objModel, engine::Collider* collider) override;
    bool Follow(const glm::vec3& target) override;
    std::vector<engine::Transform*> GetAttachments() override;
    engine::Transform* GetAttachment(const glm::vec3& position) override;

    // The older reach clamp: each rope's other knot keeps the knot within
    // kMultiReachShare of MAX_LENGTH, the knot creeping kHardNudge of the way
    // to where they allow; the position and whether a rope is at its maximum length.
    std::pair<glm::vec3, bool> ClampPosition(const glm::vec3& next);

private:
    void spawnModel(const std::vector<glm::vec3>& positions);
};

} // namespace Vornic
