#pragma once
// The pin at the end of a rope that the player drags from hole to hole.
// Every knot kind derives from it: it owns the shown model and the collider
// ropes bump into, the holes it occupies, the pick-up and drop feedback
// (sounds, vibration, the select_rope channel) and the highlight the hammer
// booster shows on locked knots.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "core/RectRegion.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/ModelOutline.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweener.h"
#include "sdk/Type_vibreate.h"

class MechanicPin;
class IceKnot;
class BombKnot;

namespace Vornic {

class AbsLevelController;
class AbsRope;
class PinPoint;

class KnotBase : public engine::Component {
    COMPONENT(Vornic, KnotBase)
public:
    // Knot-model colliders: category 3 (bit 0x0008), touching every rope
    // category except 1 and 2.
    static constexpr std::uint32_t kModelColliderMask = 0xFFF9;
    static constexpr std::uint32_t kModelColliderCategoryBits = 0x0008;
    // A new collider waits this long (unscaled seconds) before it grows in
    // over kColliderGrowSeconds, so ropes settle around the knot first.
    static constexpr float kColliderGrowDelay = 0.5f;
    static constexpr float kColliderGrowSeconds = 0.5f;
    // A knot shared by several ropes keeps each anchor within this share of MAX_LENGTH.
    static constexpr float kMultiReachShare = 0.8f;
    // The hard clamp moves a shared knot this share of the way per frame.
    static constexpr float kHardNudge = 0.01f;
    // Highlight: outline width pulse while the hammer aims.
    static constexpr float kHighlightWidthFrom = 1.0f;
    static constexpr float kHighlightWidthTo = 6.0f;
    static constexpr float kHighlightSeconds = 0.5f;

    // Scale given to the model holder whenever a model, ice or bomb is set up.
    static inline float SCALE_KNOT = 1.0f;

    int index = 0;
    int Index() const { return index; }
    void Index(int value) { index = value; }

    // Duration of the glide onto the holes and of the selection scale.
    float repositionDuration = 0.3f;
    // Set by the knot template.
    std::shared_ptr<const engine::AudioClip> sfx_pinDrag;
    std::shared_ptr<const engine::AudioClip> sfx_pinDrop;
    engine::Ref<engine::Transform> modelHolder;
    engine::Ref<engine::Collider> knotCollider;

    bool isLimit = false;
    bool isLocked = false;
    bool isFreeze = false;
    bool isActive = false;

    engine::Ref<AbsLevelController> levelController;
    AbsLevelController* LevelController() const { return levelController.get(); }

    // Every rope that ends on this knot (each strand of a shared knot).
    std::vector<engine::Ref<AbsRope>> ropes;
    const std::vector<engine::Ref<AbsRope>>& Ropes() const { return ropes; }
    // The holes the knot occupies, in placement order.
    std::vector<engine::Ref<PinPoint>> ListPinPoint;

    engine::Tweener hlTween;
    // The outline effect the highlight puts on the model, and its width
    // (0: no outline).
    engine::Ref<engine::ModelOutline> outline;
    float outlineWidth = 0.0f;
    bool hasOutline = false;

    engine::Ref<engine::GameObject> currentPinModel;
    // The ice and bomb objects, absent when the knot has none.
    engine::Ref<::IceKnot> iceKnot;
    engine::Ref<BombKnot> bombKnot;
    ::IceKnot* IceKnot() const;
    // A bomb object exists and is itself active.
    bool isBomb() const;

    // The holes of the knot's limit-move group and the regions built from them.
    std::vector<engine::Ref<PinPoint>> movePinPoints;
    std::vector<RectRegion> allowedRegions;

    // The preference "cf_scale_tap_knot" (default 1): the model grows on pick-up.
    static bool CF_ScaleTapKnot();
    static void CF_ScaleTapKnot(bool value);

    virtual glm::vec3 position() const = 0;
    virtual void Initialize(AbsRope* rope, AbsLevelController* controller) = 0;
    virtual void SetStatus(bool isLock) = 0;
    virtual void Unlock() = 0;
    virtual void SetFreeze(const MechanicPin* mechanicPin) = 0;
    virtual void RemoveFreeze() = 0;
    virtual void SetBomb(const MechanicPin* mechanicPin) = 0;
    virtual void OnSelect() = 0;
    virtual void OnScaleSelect(bool isScale) = 0;
    virtual void Reposition(std::function<void()> complete) = 0;
    virtual void SetActive(bool active);
    virtual void ActiveHighLight(bool active);
    virtual void SetSelectRope();
    virtual bool CheckMaxLength();
    virtual void SetModel(engine::GameObject* objModel, engine::Collider* collider) = 0;
    // Follows the finger; true when a rope of the knot is at its maximum length.
    virtual bool Follow(const glm::vec3& target) = 0;
    // The points that must each lie over a hole for a drop to be accepted.
    virtual std::vector<engine::Transform*> GetAttachments() = 0;
    // Places the knot on holes (isAdd: keep the held ones and add the new).
    virtual void SetPoints(const std::vector<PinPoint*>* points, bool isAdd);
    virtual engine::Transform* GetAttachment(const glm::vec3& position) = 0;

    // The hard reach clamp: the position kept within reach of every other
    // end of the knot's ropes, and whether a rope is at its maximum length.
    std::pair<glm::vec3, bool> ClampPosition2(const glm::vec3& next);

    // Regions of consecutive grid columns per row of movePinPoints.
    const std::vector<RectRegion>& BuildAllowedRegions();

    // Puts the ropes down after a drop: sound, vibration, select_rope 0.
    void SetUnselectRope(zentrik::sdk::Type_vibreate vibration = zentrik::sdk::Type_vibreate::Vib_Light);

protected:
    KnotBase() = default;
    void OnDisable() override;
    void OnDestroy() override;

    // Gives a freshly shown collider the knot-model filter and grows it in.
    void GrowInCollider(engine::Collider* collider);
    void SetColliderShown(bool shown);
    void SetHolderScale();
    // Forgets the finger's history so the next drag starts afresh.
    virtual void ClearFollowHistory() {}
};

} // namespace Vornic
