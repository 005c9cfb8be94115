#pragma once
// The single rope: one physics rope strung between two knots, built at run
// time from the particle path of the level file. It is also the strand of
// every compound rope, which gives it a parent rope and a strand index.
//
// While one of its knots is dragged the rope measures itself every frame
// and turns red near its length limit; when it is freed it is pulled out
// with a short animation, deactivates itself and raises OnRopePullComplete.

#include <array>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "board/knots/KnotBase.h"
#include "board/ropes/AbsRope.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/rope/ParticleAttachment.h"
#include "engine/rope/RopePathBlueprint.h"
#include "engine/tween/Tweener.h"

namespace engine {
class MeshRenderer;
}

class DB_ParticleWrapper;

namespace Vornic {

class RopeLengthController;
class RopeFreeze;

class Rope : public AbsRope {
    COMPONENT(Vornic, Rope)
public:
    // Path layout: each end hangs on its knot at hole level and kLiftHeight
    // above it, so the rope leaves the knot upwards (board units).
    static constexpr float kLiftHeight = 0.2f;
    static constexpr float kPointMass = 0.1f;
    // A level pin belongs to a rope end when it lies closer than this (board units, height ignored).
    static constexpr float kPinReach = 1.0f;
    // The rope turns red this far below MAX_LENGTH while dragged (board units).
    static constexpr float kRedMargin = 0.2f;
    static constexpr std::uint32_t kBodyMask = 0x7FFF;
    static constexpr int kBodyCategory = 0;
    static constexpr std::uint32_t kEndMask = 0x0001;
    static constexpr std::uint32_t kPulledMask = 0x0000;
    static constexpr int kPulledCategory = 15;
    // The necks of a rope: its body within this path length of either end
    // (board units), where it rises to the lift point over its knot and
    // comes down to the board again. A neck collides as the body does,
    // under a category of its own.
    static constexpr float kNeckLength = 1.0f;
    static constexpr int kNeckCategory = 14;
    // A rope whose knot is in the player's hand is lifted until that knot has
    // settled in its holes: its body still meets the bodies of the other
    // ropes, the board, the pins and blocking objects, but passes through
    // their ends and necks, which stand up from their holes, so it is never
    // hooked under a rope's neck while dragged past its knot; and it is drawn
    // over the ropes it lies on. Laid down again, it comes to rest on the
    // bodies it sank into. Its own ends keep their filter.
    static constexpr std::uint32_t kLiftedMask = (1u << kBodyCategory) | KnotBase::kModelColliderCategoryBits;
    static constexpr int kLiftedSortingRaise = 1;
    // Seconds of the ice pinning delay after the sleeve appears.
    static constexpr float kFreezeDelay = 1.0f;

    // Pull-out animation (seconds from its start).
    static constexpr float kPullTurnSeconds = 0.2f;
    static constexpr float kPullReelSeconds = 0.24f;
    static constexpr float kPullReelBlend = 0.6f;
    static constexpr float kPullReelSnap = 0.5f;  // a gap this short counts as closed
    static constexpr float kPullJumpAt = 0.1f;
    static constexpr float kPullJumpPower = 0.5f;
    static constexpr float kPullJumpSeconds = 0.3f;
    static constexpr float kPullFlipSeconds = 0.18f;
    static constexpr float kPullSoundAt = 0.24f;
    static constexpr float kPullHideAt = 0.27f;
    static constexpr float kPullStunLife = 2.5f;
    static constexpr float kPullPunchAt = 0.3f;
    static constexpr float kPullPunchSeconds = 0.4f;
    static constexpr float kPullEndAt = 0.7f;
    static constexpr float kPullJumpLift = 0.5f;
    static constexpr float kPullJumpLiftPerStrand = 0.1f;
    static constexpr float kDailyColorFadeSeconds = 0.3f;
    // Outline pulse.
    static constexpr float kOutlineFrom = 2.0f;
    static constexpr float kOutlineOff = 3.0f;
    static constexpr float kOutlinePulseSeconds = 0.5f;

    static inline const glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};

    // Template values.
    engine::Ref<engine::RopeActor> rope;
    engine::RopePathBlueprint bp;
    engine::RopePathBlueprint bpLow;
    engine::Ref<engine::RopeCursor> ropeCursor;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    std::array<engine::Ref<KnotBase>, 2> knots;
    engine::Prefab stunVFXTemplate;
    std::string sfx_pinMerge;
    engine::Ref<RopeLengthController> ropeLengthController;
    glm::vec4 whiteColor{0.83f, 0.83f, 0.83f, 1.0f};

    void Initialize(int index, AbsLevelController* controller, const DB_Rope& data, const engine::Material* material,
                    const glm::vec4& color) override;
    void OnSelect() override;
    void OnUnselect() override;
    void ResetColor() override;
    bool CheckMaxLength() override { return isMaxLength; }
    void PullBack() override;
    void Disappear() override;
    int GetTotalRope() override { return 1; }
    // One entry: the rope's index, its action time (s, to 2 decimals, ties
    // to even), its action count and whether it has come free.
    std::vector<DataTrackingRopeAction> GetDataTrackingRopeAction() override;
    glm::vec3 GetParticle() override;
    void EnableHighlight(bool on, float maxWidth) override;
    void SetRopeProperty(KnotBase* first, KnotBase* second) override;
    glm::vec3 GetParticlePosition(int elementIndex) override;
    std::vector<KnotBase*> Knots() override;
    int Index() const override { return index_; }
    void Index(int value) override { index_ = value; }
    bool IsActive() const override { return isActive_; }
    void IsActive(bool value) override { isActive_ = value; }
    bool IsSelected() const override { return isSelected_; }
    void IsSelected(bool value) override { isSelected_ = value; }
    int ColorIndex() const override { return colorIndex_; }
    void ColorIndex(int value) override { colorIndex_ = value; }
    glm::vec4 RopeColor() const override { return ropeColor_; }
    void RopeColor(const glm::vec4& value) override { ropeColor_ = value; }
    AbsRope* ParentRope() const override { return parentRope_.get(); }
    void ParentRope(AbsRope* value) override { parentRope_ = value; }
    engine::RopeActor* PhysicsRope() const override { return rope.get(); }
    engine::RopeCursor* RopeCursor() const override { return ropeCursor.get(); }
    // Takes the skin id and loads the skin's rope material; once loaded, a
    // copy of it in the rope's colour replaces the renderer's material. A
    // skin the rope container does not hold, or a load that fails, is logged
    // and leaves the rope as it is.
    void ChangeSkin(int skinId) override;

    // Copies the pooled-particle count, thickness and resolution of the
    // template blueprint that fits the solver in use into `blueprint`.
    void SetBlueprint(engine::RopePathBlueprint& blueprint) const;
    void InitComponent();
    void DisposeComponent();
    virtual void Deactive();
    // World position of the first particle of the middle element.
    glm::vec3 middlePoint() const;
    // The position pulled back to at most RADIUS from the other knot.
    virtual glm::vec3 ClampPosition(int knotIndex, const glm::vec3& position);

    float RestLengthDefault() const { return restLengthDefault_; }
    void RestLengthDefault(float value) { restLengthDefault_ = value; }
    float TimeAction() const { return timeAction_; }
    void TimeAction(float value) { timeAction_ = value; }
    int CountAction() const { return countAction_; }
    void CountAction(int value) { countAction_ = value; }

    // The ice sleeve.
    void SetFreezeRope(int iceCount);
    void EnableFreeze(bool on);
    void RemoveFreeze();
    void CheckShuffle(bool flipping);
    RopeFreeze* ropeFreeze() const { return ropeFreeze_.get(); }
    const std::vector<engine::Ref<engine::ParticleAttachment>>& listAttachment() const { return listAttachment_; }

    // The blueprint built for this rope.
    const engine::RopePathBlueprint& currentBlueprint() const { return currentBlueprint_; }
    int ropeNum() const { return ropeNum_; }
    bool isChangeColor() const { return isChangeColor_; }
    bool isMaxLength = false;
    // The "_OutlineWidth" the rope's renderer shows now.
    float outlineWidth() const { return outlineWidth_; }
    // The end attachments made by Initialize, first end first.
    const std::vector<engine::Ref<engine::ParticleAttachment>>& endAttachments() const { return endAttachments_; }

protected:
    // One end of the rope on its knot: the end particle's group hangs on the
    // knot's attachment point with the next group inwards, and the knot
    // takes the hole under the end (added to its holes, or replacing them).
    struct RopeEnd {
        KnotBase* knot;
        glm::vec3 particle;
        int endGroup;
        int innerGroup;
        bool addHole;
    };
    // The start every kind of strand shares: the level fields, the knots
    // told of the rope, an empty path. The particle list to lay, or null
    // (with one log line) when the record gives none the rope can use.
    const DB_ParticleWrapper* BeginBuild(int newIndex, AbsLevelController* controller, const DB_Rope& data);
    // Where the level's rope solver stands; paths are laid from there.
    glm::vec3 SolverOrigin() const;
    void AddPathPoint(const glm::vec3& position, std::uint32_t filter);
    void HangOnKnot(const RopeEnd& end, const DB_Rope& data);
    // Generates the path, gives it to the physics rope and starts length
    // control; false (with one log line) when the path cannot be built.
    bool FinishBuild();

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void UpdateLength();
    glm::vec4 NormalColor() const;
    // Shows a colour on the rope (its renderer through the shared block)
    // without changing the rope's own colour.
    void ShowColor(const glm::vec4& color);
    void HangEnd(int group, engine::Transform* target);
    // Puts one end's knot on its hole and gives it the lock, ice and bomb of the level's pins.
    void PlaceEnd(KnotBase* knot, engine::Transform* attachment, const glm::vec3& particle, const DB_Rope& data,
                  bool addHole);
    // Lifts the rope over the others or lays it back among them (see
    // kLiftedMask); a rope off the board stays as it is.
    void Lift(bool lifted);
    void StartPullAnimation();
    void CompletePull();
    void LeaveShuffle();

    bool lifted_ = false;
    int index_ = 0;
    int index = 0;  // the builder's number, reported to the pulled-rope order
    bool isActive_ = false;
    bool isSelected_ = false;
    int colorIndex_ = 0;
    glm::vec4 ropeColor_{1.0f};
    engine::Ref<AbsRope> parentRope_;
    float restLengthDefault_ = 0.0f;
    int ropeNum_ = 1;
    bool isChangeColor_ = false;
    float timeAction_ = 0.0f;
    int countAction_ = 0;
    float outlineWidth_ = kOutlineOff;
    bool pullStarted_ = false;
    bool deactivated_ = false;
    // The pull-out's fixed end (t1) and moving end (t2).
    engine::Ref<engine::Transform> t1_;
    engine::Ref<engine::Transform> t2_;
    engine::Tweener highlightTween_;
    engine::Ref<KnotBase> actingKnot_;
    engine::Ref<KnotBase> anchorKnot_;
    glm::vec3 jumpTarget_{0.0f};
    glm::vec3 endRotation_{0.0f};
    engine::RopePathBlueprint currentBlueprint_;
    engine::Ref<RopeFreeze> ropeFreeze_;
    std::vector<engine::Ref<engine::ParticleAttachment>> listAttachment_;
    std::vector<engine::Ref<engine::ParticleAttachment>> endAttachments_;
    engine::EventToken shuffleToken_ = engine::kNoEventToken;
};

} // namespace Vornic
