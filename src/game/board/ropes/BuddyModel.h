#pragma once
// The little character sitting on a buddy rope's shared knot. It rests
// ("cuoi") and switches to its other expression ("het") while one of its
// rope's knots is held. Its collider keeps out of the ropes' way for a
// moment after it appears, while the board settles.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweener.h"

namespace engine {
class Texture2D;
}

namespace Vornic {

class BuddyRope;

// One look of the character: its hand model (none for a bare hand), body and face textures.
struct GroupSkinBuddy {
    engine::Prefab model;
    std::shared_ptr<const engine::Texture2D> texture1;
    std::shared_ptr<const engine::Texture2D> texture2;
};

// The surface the character takes for one rope skin.
struct GroupTextureRope {
    std::shared_ptr<const engine::Material> material;
    std::shared_ptr<const engine::Texture2D> normalTexture;
};

class BuddyModel : public engine::Component {
    COMPONENT(Vornic, BuddyModel)
public:
    // Seconds the collider stays off after Init.
    static constexpr float kColliderOffSeconds = 0.5f;
    // Outline pulse: the width it rests at and the seconds of one swing.
    static constexpr float kOutlineRest = 2.0f;
    static constexpr float kOutlinePulseSeconds = 0.5f;
    // The two expressions and the prefixes of their mouth and eye animations.
    static constexpr const char* kRest = "cuoi";
    static constexpr const char* kWatch = "het";
    static constexpr const char* kMouthPrefix = "idle_";
    static constexpr const char* kEyePrefix = "eye_";

    // Template values.
    engine::Ref<engine::Collider> characterCollider;
    engine::Ref<engine::Transform> transHand;
    engine::Ref<engine::MeshRenderer> material1;  // the body
    engine::Ref<engine::MeshRenderer> material2;  // the face
    std::vector<GroupSkinBuddy> skins;
    std::vector<GroupTextureRope> textRope;
    engine::Ref<engine::SkeletonAnimation> mouthAnimationSkeleton;
    engine::Ref<engine::SkeletonAnimation> eyeAnimationSkeleton;

    engine::Ref<BuddyRope> buddyRope;
    engine::Ref<engine::GameObject> handModel;
    std::shared_ptr<engine::Material> materialBody;
    std::shared_ptr<engine::Material> materialFace;
    int idTexture = 0;
    engine::Tweener highlightTween;

    // Takes the skin and the surface of the equipped rope skin and rests;
    // the material is not used.
    void Init(int skinId, BuddyRope* rope, const engine::Material* material);
    // Plays "idle_" + name on the mouth and "eye_" + name on the eyes, looping.
    void ChangeAnimation(const std::string& name);
    void ChangeSkin(int id);
    void StopAnimation();
    void EnableHighlight(bool on, float maxWidth);

    // The expression shown now ("cuoi" or "het"; empty before Init).
    const std::string& expression() const { return expression_; }

protected:
    void OnDestroy() override;

private:
    void ApplySkin(const GroupSkinBuddy& skin);
    void CreateHand(const GroupSkinBuddy& skin);

    std::string expression_;
    float outlineWidth_ = kOutlineRest;
};

} // namespace Vornic
