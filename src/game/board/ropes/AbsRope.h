#pragma once
// The base of every rope of the board, whatever its kind: what the level
// controllers, the board builder, the knots, the free-rope detector, the
// boosters and the mechanics reach a rope through. It also carries the
// per-level rope constants that the hole layouts and the game manager set,
// and the two events that tell the board a rope is leaving it.

#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/event/Event.h"
#include "engine/rope/RopeActor.h"
#include "engine/rope/RopeCursor.h"
#include "sdk/DataTrackingRopeAction.h"

namespace engine {
class MeshRenderer;
class Material;
} // namespace engine

class DB_Rope;
class KeyObject;

namespace Vornic {

class AbsLevelController;
class KnotBase;

class AbsRope : public engine::Component {
    COMPONENT(Vornic, AbsRope)
public:
    // How far a rope end reaches from its other end, in board units; a
    // single-ring layout sets it from its ring radius. The game manager
    // resets it at each level start.
    static inline float RADIUS = 3.2f;
    // The physical length (board units) at which a rope counts as stretched
    // to the limit.
    static inline float MAX_LENGTH = 5.5f;
    // Thickness scale of each rope's renderer when it is built.
    static inline float SCALE_THICKNESS_ROPE = 1.0f;

    // A rope starts to leave the board (pull-out or disappearance).
    static inline engine::Event<AbsRope*> OnRopePull;
    // A rope has left the board and is deactivated; raised once per physics rope.
    static inline engine::Event<AbsRope*> OnRopePullComplete;

    // Index of a strand inside its compound rope, 0 for a single rope.
    int SubIndex = 0;
    // Rope skin id from the level or from ChangeSkin.
    int IDSkinRope = 0;
    // The controller of the level.
    engine::Ref<AbsLevelController> levelController;
    // Knot and attachment-point pairs that shaped ropes fill; read by the pull-out.
    struct KnotAttachment {
        engine::Ref<KnotBase> knot;
        engine::Ref<engine::Transform> transform;
    };
    std::vector<KnotAttachment> listTransAtt;

    // Builds the rope from its level record; `index` is its 1-based place in the level.
    virtual void Initialize(int index, AbsLevelController* controller, const DB_Rope& data,
                            const engine::Material* material, const glm::vec4& color) = 0;
    virtual void OnSelect() = 0;
    virtual void OnUnselect() = 0;
    virtual void ResetColor() = 0;
    virtual bool CheckMaxLength() = 0;
    virtual void PullBack() = 0;
    virtual void Disappear() = 0;
    // How many physics ropes this rope consists of.
    virtual int GetTotalRope() = 0;
    // The play record of the rope's actions: one entry for a physics rope,
    // none for a rope of several strands.
    virtual std::vector<DataTrackingRopeAction> GetDataTrackingRopeAction() = 0;
    virtual glm::vec3 GetParticle() { return glm::vec3(0.0f); }
    // The key the rope carries (none when it carries none); the board builder gives it.
    virtual KeyObject* GetKeyItem() const { return keyItem_.get(); }
    virtual void SetKeyItem(KeyObject* key);
    virtual void EnableHighlight(bool on, float maxWidth) = 0;
    virtual void SetRopeProperty(KnotBase* /*first*/, KnotBase* /*second*/) {}
    virtual glm::vec3 GetParticlePosition(int /*elementIndex*/) { return glm::vec3(0.0f); }
    virtual std::vector<KnotBase*> Knots() = 0;
    virtual int Index() const = 0;
    virtual void Index(int value) = 0;
    virtual bool IsActive() const = 0;
    virtual void IsActive(bool value) = 0;
    virtual bool IsSelected() const = 0;
    virtual void IsSelected(bool value) = 0;
    virtual int ColorIndex() const = 0;
    virtual void ColorIndex(int value) = 0;
    virtual glm::vec4 RopeColor() const = 0;
    virtual void RopeColor(const glm::vec4& value) = 0;
    virtual AbsRope* ParentRope() const = 0;
    virtual void ParentRope(AbsRope* value) = 0;
    virtual engine::RopeActor* PhysicsRope() const { return physicsRope_.get(); }
    // Loads and shows the rope skin with this id.
    virtual void ChangeSkin(int skinId) = 0;
    virtual engine::RopeCursor* RopeCursor() const { return ropeCursor_.get(); }
    // Tints a renderer: the colour becomes its "_BaseColor" and the rope's colour.
    virtual void SetColor(engine::MeshRenderer* renderer, const glm::vec4& color);

    float LastLength() const { return lastLength_; }
    void LastLength(float value) { lastLength_ = value; }
    float Length() const { return length_; }
    void Length(float value) { length_ = value; }
    const std::vector<engine::Ref<engine::Transform>>& ListAttachments() const { return listAttachments_; }
    void ListAttachments(std::vector<engine::Ref<engine::Transform>> value) { listAttachments_ = std::move(value); }

    // The "_BaseColor" the rope's renderer shows now.
    glm::vec4 shownColor() const { return shownColor_; }

protected:
    AbsRope() = default;

    engine::Ref<engine::RopeActor> physicsRope_;
    engine::Ref<engine::RopeCursor> ropeCursor_;
    float lastLength_ = 0.0f;
    float length_ = 0.0f;
    std::vector<engine::Ref<engine::Transform>> listAttachments_;
    glm::vec4 shownColor_{1.0f};
    engine::Ref<KeyObject> keyItem_;
};

} // namespace Vornic
