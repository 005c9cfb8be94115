#pragma once
// A claim item: shows one reward line through the drawing that handles its
// kind, chosen among its own drawings, else its default one. Claimed, it
// travels to the on-screen counter of its kind the way the reward hub gives
// for the kind, or shrinks away where it is when no counter is on screen.
// Every tween of an item is tagged with it and ends when it is destroyed.

#include <vector>

#include <glm/vec3.hpp>

#include "core/DataResource.h"
#include "core/RES_type.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class GameObject;
class RectTransform;
class Transform;
} // namespace engine

class IResourceTarget;
class VisualClaimBase;

class RewardVisualClaim : public engine::Component {
    COMPONENT(, RewardVisualClaim)
public:
    static constexpr const char* kClaimSound = "SFX_Claim";
    static constexpr const char* kPopSound = "SFX_Match_Pop";
    static constexpr const char* kLandSound = "SFX_Item_Jump_End";
    // The animator's flag, set while the item rests in a chest layout.
    static constexpr const char* kClaimFlag = "claim";
    // Appear: 0 -> 1 in this time; the punch goes to kPunchScale first.
    static constexpr float kAppearTime = 0.2f;
    static constexpr float kPunchScale = 1.1f;
    static constexpr float kPunchTime = 0.5f;
    static constexpr float kPunchSettleTime = 0.05f;
    static constexpr float kDisappearTime = 0.2f;
    // The quick travel backs off this many world units, then flies in.
    static constexpr float kBackOff = 2.0f;
    static constexpr float kBackOffTime = 0.15f;
    static constexpr float kMoveInTime = 0.3f;
    // The slow travel: its move, a swell and a shrink on the way.
    static constexpr float kSlowMoveTime = 0.55f;
    static constexpr float kSwellAt = 0.05f;
    static constexpr float kSwellScale = 1.2f;
    static constexpr float kSwellTime = 0.2f;
    static constexpr float kShrinkAt = 0.3f;
    static constexpr float kShrinkScale = 0.6f;
    static constexpr float kShrinkTime = 0.25f;
    // The jump: one hop a world unit high.
    static constexpr float kJumpHeight = 1.0f;
    static constexpr float kJumpTime = 0.5f;
    // The fly travel: icons of the kind and the sorting of its "+N".
    static constexpr int kFlyIcons = 5;
    static constexpr int kFlyTextSorting = 160;
    // Two points closer than this give no direction.
    static constexpr float kSamePoint = 0.00001f;

    // Draws a line no listed drawing accepts.
    engine::Ref<VisualClaimBase> visualDefault;
    // Tried in order.
    std::vector<engine::Ref<VisualClaimBase>> listVisual;
    ::DataResource dataResource;
    // The effect played in the punch appear and at the arrival: a new one
    // from this template each time, placed where fxPoint is (the item's own
    // place without one).
    engine::Prefab fx;
    engine::Ref<engine::Transform> fxPoint;
    // The glow behind the item.
    engine::Ref<engine::GameObject> fxBG;
    // The bool "claim" is set while the item rests in a chest layout.
    engine::Ref<engine::Animator> animatorHolder;

    const ::DataResource& DataResource() const { return dataResource; }
    engine::RectTransform* RectTF();

    // Hides every drawing, keeps the line, then shows and draws it with the
    // drawing GetVisual chooses (no sprites given, star count 0).
    void Initialize(const ::DataResource& data);
    // The first listed drawing that handles the kind, else visualDefault.
    VisualClaimBase* GetVisual(zentrik::sdk::RES_type type) const;

    // The travel to the kind's counter by the hub's move type for the kind;
    // shrinking away when no counter of the kind is on screen. The caller
    // places it in its own sequence.
    engine::Tween FindTarget(bool waiting);
    engine::Tween AnimAppear();
    engine::Tween AnimAppearPunch();
    engine::Tween AnimDisappear();
    void PlayFX();
    void ActiveFXBg(bool on);
    void AnimTopDown();
    void StopAnimTopDown();

    // Back off, then into the counter.
    engine::Sequence MoveToTarget(IResourceTarget* target);
    // Into the counter, swelling and shrinking on the way.
    engine::Sequence MoveToTargetSlow(IResourceTarget* target);
    // Shrinks away and sends icons of its kind (gold and tickets) to the
    // counter, with its "+N"; the counter counts up when the first lands.
    // Waiting, the sequence ends when the last icon lands.
    engine::Sequence FlyToTarget(IResourceTarget* target, bool waiting);
    // One hop into the counter, which then counts up.
    engine::Sequence JumpToTarget(IResourceTarget* target);

protected:
    void OnDestroy() override;

private:
    // The item lands: it hides, its effect plays on the hub's canvas and
    // the counter bumps.
    void Arrive(IResourceTarget* target);
    // A new effect from the template under the parent, at the point, played.
    void SpawnFx(engine::Transform* parent, const glm::vec3& at);
    glm::vec3 FxPosition();

    engine::RectTransform* rectTF_ = nullptr;
};
