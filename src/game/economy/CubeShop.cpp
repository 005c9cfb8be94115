/*
 * Drives the shop preview by sending each chosen skin to the two ropes, the pins or the background
 * patch, and animating the part that changed. Awake records the resting scale and pin positions
 * that later animations return to. A rope skin loads its material asynchronously while Update
 * steps the thickness pulse frame by frame; pin hops and the background swell are left to tweens.
 * Recolouring is separate and depends only on the palette and the last index picked.
 */
#include "economy/CubeShop.h"

#include <string>
#include <utility>

#include "core/BackGroundObjectSO.h"
#include "core/DataManager.h"
#include "engine/core/Find.h"
#include "core/ItemRopeObjectSO.h"
#include "economy/RopeShop.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/loop/Time.h"
#include "engine/render/Material.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"

void CubeShop::Awake() {
    if (engine::GameObject* patch = background.get()) intialBGScale = patch->transform()->localScale();
    intialKnotPos.clear();
    // A missing pin still stores a zero vector, so the positions stay index for index with
    // listKnots.
    for (const engine::Ref<engine::Transform>& knot : listKnots)
        intialKnotPos.push_back(knot ? knot->localPosition() : glm::vec3(0.0f));
}

void CubeShop::OnEnable() { ChangeKnot(DataManager::GET_ID_ITEM_USING(ItemType::Pin, 0)); }

void CubeShop::ChangeModel(int itemType, int id) {
    switch (static_cast<ItemType>(itemType)) {
    case ItemType::Rope: ChangeRopeModel(id); break;
    case ItemType::Pin: ChangeKnotModel(id); break;
    case ItemType::BackGround: ChangeBackgroundModel(id); break;
    default: break;
    }
}

void CubeShop::ChangeKnot(int idKnotModel) {
    if (RopeShop* rope = rope1.get()) rope->ChangeKnot(idKnotModel);
    if (RopeShop* rope = rope2.get()) rope->ChangeKnot(idKnotModel);
}

void CubeShop::ChangeRopeModel(int id) {
    if (engine::ParticleSystem* fx = efRope.get()) fx->Play();
    auto item = dataRope ? dataRope->GetItemObject<Vornic::ItemRopeObjectSO>(id, ItemType::Rope) : nullptr;
    if (!item) {
        engine::Log::Warning("CubeShop: no rope skin " + std::to_string(id) + " to show");
        return;
    }
    const engine::AssetReference reference = item->materialReference;
    engine::AddressablesHandle handle = engine::Addressables::LoadAssetAsync<engine::Material>(reference);
    // The load can finish after this preview is gone, so the callback holds a Ref and checks it
    // before touching the ropes.
    engine::Ref<CubeShop> self(this);
    handle.Completed([self, item, reference](const engine::AddressablesHandle& done) {
        const engine::Material* loaded = done.Asset<engine::Material>();
        if (!loaded) {
            engine::Log::Warning(std::string(kLoadFailed) + reference.key);
            if (done.IsValid()) engine::Addressables::Release(done);
            return;
        }
        if (CubeShop* preview = self.get()) {
            // With no default colours both ropes turn white; with a single one, both ropes share
            // it.
            const glm::vec4 first = item->defaultColors.size() > 0 ? item->defaultColors[0] : glm::vec4(1.0f);
            const glm::vec4 second = item->defaultColors.size() > 1 ? item->defaultColors[1] : first;
            // Each rope gets its own copy of the material, so the two can carry different colours.
            // The copies are made before the handle is released below.
            if (RopeShop* rope = preview->rope1.get()) rope->ChangeRope(std::make_shared<engine::Material>(*loaded), first);
            if (RopeShop* rope = preview->rope2.get()) rope->ChangeRope(std::make_shared<engine::Material>(*loaded), second);
        }
        engine::Addressables::Release(done);
    });
    // The thickness pulse runs meanwhile.
    SetRopeThickness(scaleCurrentRope);
    // Picking another rope skin in mid-pulse starts the pulse over from scaleCurrentRope.
    pulse_ = Pulse::Growing;
}

// Grows the strips past scaleMaxRope, then shrinks them to scaleDefaultRope and stops. With the
// default values, 1.1 to 2.0 at 5 per second takes about 0.18 s, and 2.0 back to 1.3 about 0.14 s.
void CubeShop::Update() {
    if (pulse_ == Pulse::Off) return;
    const float step = speedTimeScaleRope * engine::Time::deltaTime();
    if (pulse_ == Pulse::Growing) {
        SetRopeThickness(thickness_ + step);
        if (thickness_ > scaleMaxRope) pulse_ = Pulse::Shrinking;
        return;
    }
    SetRopeThickness(thickness_ - step);
    if (thickness_ <= scaleDefaultRope) pulse_ = Pulse::Off;
}

// Only the y scale changes, so a strip keeps its length. thickness_ is the value the pulse steps
// from, not the strips' own scale.
void CubeShop::SetRopeThickness(float scale) {
    thickness_ = scale;
    for (const engine::Ref<engine::Transform>& rope : listRopes)
        if (engine::Transform* strip = rope.get()) {
            glm::vec3 s = strip->localScale();
            s.y = scale;
            strip->set_localScale(s);
        }
}

void CubeShop::ChangeKnotModel(int id) {
    ChangeKnot(id);
    const float now = engine::Time::time();
    // The wait equals the hop's duration, so hops don't overlap. A quicker second choice still
    // changes the pins and plays the effect, just without a hop.
    if (now - oldJump > timeJumpKnot) {
        oldJump = now;
        for (std::size_t i = 0; i < listKnots.size() && i < intialKnotPos.size(); ++i)
            if (engine::Transform* knot = listKnots[i].get())
                engine::DOLocalJump(knot, intialKnotPos[i], powerJumpKnot, 1, timeJumpKnot);
    }
    if (engine::ParticleSystem* fx = efKnot.get()) fx->Play();
}

void CubeShop::ChangeBackgroundModel(int id) {
    DataManager* data = engine::FindObjectOfType<DataManager>();
    auto item = dataBackGround ? dataBackGround->GetItemObject<Vornic::BackGroundObjectSO>(id, ItemType::BackGround)
                               : nullptr;
    if (!item || !data) {
        engine::Log::Warning("CubeShop: no background skin " + std::to_string(id) + " to show");
        return;
    }
    if (engine::Image* patch = backgroundRender.get()) patch->set_sprite(data->GetIcon(*item));
    engine::GameObject* patch = background.get();
    if (!patch) return;
    engine::Transform* t = patch->transform();
    // The patch lies in the canvas: its width and height swell and settle.
    const glm::vec3 swollen = t->localScale() + glm::vec3(scaleBackground, scaleBackground, 0.0f);
    // Settling aims at the scale saved in Awake, not the current one, so quick repeated choices
    // can't leave the patch enlarged.
    const glm::vec3 settled = intialBGScale;
    const float seconds = timeScaleBackground;
    // Stops a swell still running from an earlier choice, which would otherwise compete for the
    // same scale.
    engine::DOKill(t);
    engine::DOScale(t, swollen, seconds).SetEase(engine::Ease::Linear).OnComplete([t, settled, seconds] {
        engine::DOScale(t, settled, seconds).SetEase(engine::Ease::Linear);
    });
}

void CubeShop::ChangeColorRopeShop() {
    const int count = static_cast<int>(dataColor.listColors.size());
    if (count == 0) {
        engine::Log::Warning("CubeShop: no palette to recolour the ropes");
        return;
    }
    // Candidates are all indexes but the last pick. With 4 colours and 2 picked last, they are 0,
    // 1 and 3; picking 3 pairs it with index 4, which GetColor wraps to 0. A one-colour palette
    // leaves no candidates the second time, so index 0 is used again.
    std::vector<int> indexes;
    for (int i = 0; i < count; ++i)
        if (i != oldIndexColor) indexes.push_back(i);
    if (indexes.empty()) indexes.push_back(0);
    const int pick = indexes[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(indexes.size())))];
    oldIndexColor = pick;
    color1 = dataColor.GetColor(pick);
    color2 = dataColor.GetColor(pick + 1);
    if (RopeShop* rope = rope1.get()) rope->ChangeColor(color1);
    if (RopeShop* rope = rope2.get()) rope->ChangeColor(color2);
}
