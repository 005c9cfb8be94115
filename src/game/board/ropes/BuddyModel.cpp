/*
 * Dresses and animates the character that a BuddyRope creates once its strands are built. Init
 * picks a surface and a skin, gives the character its own body and face materials, and starts the
 * resting expression. Later skin changes and the outline pulse write to those same two materials,
 * and the hand is drawn with the face one. The delayed call and the pulse carry this object as
 * their id, so one kill by id ends both.
 */
#include "board/ropes/BuddyModel.h"

#include <algorithm>

#include "board/ropes/BuddyRope.h"
#include "engine/core/Object.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "flow/GameManager.h"

namespace Vornic {

namespace {

// An index out of range falls back to the nearest entry: with three entries, 7 gives entry 2 and
// -1 gives entry 0. Null means an empty list, which is caught first because std::clamp must not
// get an upper bound (size - 1) below 0.
template <typename T>
const T* Clamped(const std::vector<T>& list, int index) {
    if (list.empty()) return nullptr;
    return &list[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size()) - 1))];
}

void PutOn(engine::MeshRenderer* renderer, const std::shared_ptr<engine::Material>& material) {
    if (!renderer) return;
    renderer->materials.clear();
    renderer->materials.push_back(material);
}

// Shows the children of a plainly drawn animation object named after the
// animation now playing, and hides the others.
void ShowPose(engine::SkeletonAnimation* skeleton, const std::string& animation) {
    if (!skeleton) return;
    engine::Transform* holder = skeleton->transform();
    for (int i = 0; i < holder->childCount(); ++i) {
        engine::GameObject* part = holder->GetChild(i)->gameObject();
        part->SetActive(part->name() == animation);
    }
}

} // namespace

void BuddyModel::Init(int skinId, BuddyRope* rope, const engine::Material* /*material*/) {
    buddyRope = rope;
    idTexture = GameManager::CurrentRopeId;
    if (engine::Collider* collider = characterCollider.get()) {
        collider->gameObject()->SetActive(false);
        // The delayed call keeps a Ref and looks the collider up again when it fires, since the
        // collider may be gone by then.
        engine::Ref<engine::Collider> later(collider);
        engine::DOVirtual::DelayedCall(kColliderOffSeconds,
                                       [later] {
                                           if (engine::Collider* c = later.get()) c->gameObject()->SetActive(true);
                                       })
            .SetId(this);
    }
    if (const GroupTextureRope* surface = Clamped(textRope, idTexture)) {
        // The surface is copied, so textures and outline widths set here do not reach other users
        // of it. Body and face need separate copies because each takes its own base texture.
        const engine::Material base = surface->material ? *surface->material : engine::Material("BuddySurface");
        materialBody = std::make_shared<engine::Material>(base);
        materialFace = std::make_shared<engine::Material>(base);
        PutOn(material1.get(), materialBody);
        PutOn(material2.get(), materialFace);
        if (surface->normalTexture) {
            materialBody->SetTexture("_BumpMap", surface->normalTexture);
            materialFace->SetTexture("_BumpMap", surface->normalTexture);
        }
    }
    if (const GroupSkinBuddy* skin = Clamped(skins, skinId)) {
        // This must follow the material setup: ApplySkin skips a missing material, and CreateHand
        // would leave the hand with the material of its prefab.
        ApplySkin(*skin);
        CreateHand(*skin);
    }
    ChangeAnimation(kRest);
}

void BuddyModel::ApplySkin(const GroupSkinBuddy& skin) {
    if (materialBody) materialBody->SetTexture("_BaseMap", skin.texture1);
    if (materialFace) materialFace->SetTexture("_BaseMap", skin.texture2);
}

void BuddyModel::CreateHand(const GroupSkinBuddy& skin) {
    if (!skin.model.build) return;
    engine::GameObject* hand = engine::Instantiate(skin.model, transHand ? transHand.get() : transform());
    if (!hand) return;
    handModel = hand;
    if (auto* renderer = hand->GetComponentInChildren<engine::MeshRenderer>(true); renderer && materialFace)
        PutOn(renderer, materialFace);
}

void BuddyModel::ChangeAnimation(const std::string& name) {
    expression_ = name;
    const std::string mouth = kMouthPrefix + name;
    const std::string eyes = kEyePrefix + name;
    if (engine::SkeletonAnimation* skeleton = mouthAnimationSkeleton.get()) {
        skeleton->AnimationState().ClearTracks();
        // StopAnimation switches the mouth object off, so a new expression has to switch it on
        // again.
        skeleton->gameObject()->SetActive(true);
        skeleton->AnimationState().SetAnimation(0, mouth, true);
        ShowPose(skeleton, mouth);
    }
    if (engine::SkeletonAnimation* skeleton = eyeAnimationSkeleton.get()) {
        skeleton->AnimationState().SetAnimation(0, eyes, true);
        ShowPose(skeleton, eyes);
    }
}

void BuddyModel::ChangeSkin(int id) {
    const GroupSkinBuddy* skin = Clamped(skins, id);
    if (!skin) return;
    ApplySkin(*skin);
    if (BuddyRope* rope = buddyRope.get()) rope->idTexture = id;
    if (engine::GameObject* old = handModel.get()) engine::Object::Destroy(old);
    // Cleared before CreateHand, which returns early for a skin without a hand model and would
    // otherwise leave the old hand referenced.
    handModel = nullptr;
    CreateHand(*skin);
}

void BuddyModel::StopAnimation() {
    if (engine::SkeletonAnimation* skeleton = mouthAnimationSkeleton.get()) skeleton->gameObject()->SetActive(false);
}

void BuddyModel::EnableHighlight(bool on, float maxWidth) {
    // A running pulse is stopped first, or its next step would overwrite the width set below.
    highlightTween.Kill();
    auto setWidth = [this](float width) {
        outlineWidth_ = width;
        for (const auto& material : {materialBody, materialFace})
            if (material) material->SetFloat("_OutlineWidth", width);
    };
    if (!on) {
        setWidth(kOutlineRest);
        return;
    }
    setWidth(kOutlineRest);
    // With maxWidth 4 the width goes from 2 to 4 in 0.5 seconds and back in the next 0.5,
    // repeating until killed.
    highlightTween = engine::DOTween::To([this] { return outlineWidth_; }, setWidth, maxWidth, kOutlinePulseSeconds);
    highlightTween.SetLoops(-1, engine::LoopType::Yoyo).SetId(this);
}

void BuddyModel::OnDestroy() {
    // The tween callbacks capture this object, so they end before its members are released.
    engine::DOTween::Kill(this);
    materialBody.reset();
    materialFace.reset();
}

} // namespace Vornic
