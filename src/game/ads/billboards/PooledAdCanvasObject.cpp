/*
 * Shows or hides a board's faces and decoration, and moves the board with its target. initAds
 * indexes the faces once, then picks visibility from their loaded flags or the show-always
 * setting. setFollowY records the reference heights that onUpdate compares against, so the target
 * has to be assigned before it. onUpdate gathers height changes in yWillSet and works them off at
 * a limited speed, then turns the board if its look state asks for it.
 */
#include "ads/billboards/PooledAdCanvasObject.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "ads/billboards/AdCanvasHelper.h"
#include "engine/loop/Time.h"

namespace {

void SwitchRenderer(engine::MeshRenderer* renderer, bool on) {
    if (renderer) renderer->set_enabled(on);
}

} // namespace

void PooledAdCanvasObject::buildFaces() {
    isFollowY = false;
    dicAds.clear();
    // Maps each mesh's object to its index in listAdInfo; faces without a mesh are left out. The
    // indices hold only while that list keeps its order.
    for (std::size_t i = 0; i < listAdInfo.size(); ++i)
        if (engine::MeshRenderer* mesh = listAdInfo[i].mesh.get()) dicAds[mesh->gameObject()] = i;
    dicBuilt_ = true;
    hideAds();
}

bool PooledAdCanvasObject::anyFaceLoaded() const {
    for (const BaseAdInfo& face : listAdInfo)
        if (face.isAdLoaded) return true;
    return false;
}

void PooledAdCanvasObject::initAds(BaseAdCanvas* adhelper, const std::string& placementName,
                                   const std::shared_ptr<engine::Texture2D>& ttdf) {
    BaseAdCanvasObject::initAds(adhelper, placementName, ttdf);
    if (!dicBuilt_) buildFaces();
    // The setting shows a board even with no loaded face. isLoaded later recomputes the flag from
    // the faces alone, so such a board does not count as loaded when the pool picks one.
    isAdLoaded = anyFaceLoaded() || AdCanvasHelper::cf_adcanvas_alshow == 1;
    if (isAdLoaded)
        showAds();
    else
        hideAds();
}

void PooledAdCanvasObject::hideAds() {
    for (const BaseAdInfo& face : listAdInfo) {
        SwitchRenderer(face.FrameOf(), false);
        SwitchRenderer(face.mesh.get(), false);
        SwitchRenderer(face.defaultMesh.get(), false);
    }
    for (const engine::Ref<engine::GameObject>& ob : listObBoard)
        if (engine::GameObject* each = ob.get()) each->SetActive(false);
}

void PooledAdCanvasObject::showAds() {
    setStatusObj(disableObj);
    const AdCanvasHelper* helper = AdCanvasHelper::Instance.get();
    // Without a helper the default meshes are shown.
    const bool useDefault = helper ? helper->useMyDefault : true;
    for (const BaseAdInfo& face : listAdInfo) {
        SwitchRenderer(face.FrameOf(), true);
        SwitchRenderer(face.mesh.get(), true);
        SwitchRenderer(face.defaultMesh.get(), useDefault);
    }
}

void PooledAdCanvasObject::setStatusObj(bool isDisable) {
    for (const engine::Ref<engine::GameObject>& ob : listObBoard)
        if (engine::GameObject* each = ob.get()) each->SetActive(!isDisable);
}

bool PooledAdCanvasObject::isLoaded() {
    isAdLoaded = anyFaceLoaded();
    return isAdLoaded;
}

void PooledAdCanvasObject::setFollowY(bool isfl, float yTaget) {
    isFollowY = isfl;
    engine::Transform* followed = target.get();
    if (!followed) return;
    // The kTargetHeight value acts as a request for the target's current height.
    if (yTaget <= kTargetHeight) yTaget = followed->position().y;
    yTagetOrigin = yTaget;
    preYtaget = yTaget;
}

void PooledAdCanvasObject::onUpdate() {
    engine::Transform* followed = target.get();
    if (!followed) return;
    engine::Transform* own = gameObject()->transform();
    if (isFollowY) {
        const float h = followed->position().y;
        if (h - yTagetOrigin > kFollowBand || h - yTagetOrigin < -kFollowBand) {
            // With origin and preYtaget at 0, a target at 1.5 queues 1.5; at 1.7 on the next frame
            // it queues only the further 0.2.
            yWillSet += h - preYtaget;
            preYtaget = h;
        }
        if (yWillSet > kLeastMove || yWillSet < -kLeastMove) {
            // At 60 frames per second a step is 7.5 / 60 = 0.125 units, signed like the remaining
            // distance.
            const float step = std::copysign(kFollowSpeed * engine::Time::deltaTime(), yWillSet);
            glm::vec3 at = own->position();
            if (std::fabs(yWillSet) < std::fabs(step)) {
                // The last step covers just the remainder, so the board does not overshoot.
                at.y += yWillSet;
                yWillSet = 0.0f;
            } else {
                at.y += step;
                yWillSet -= step;
            }
            own->set_position(at);
        }
    }
    if (stateLoockat >= kLookAlways) {
        const glm::vec3 from = own->position();
        // Taking the board's own height keeps it upright, turning about the vertical axis only.
        const glm::vec3 to{followed->position().x, from.y, followed->position().z};
        const glm::vec3 facing = to - from;
        // A target straight above or below gives a zero vector, which cannot be normalised.
        if (glm::length(facing) > 0.0f)
            own->set_rotation(glm::quatLookAtLH(glm::normalize(facing), glm::vec3{0.0f, 1.0f, 0.0f}));
        if (stateLoockat == kLookOnce) stateLoockat = kLookNone;
    }
}

void PooledAdCanvasObject::OnDestroy() {
    for (BaseAdInfo& face : listAdInfo) face.mesh = nullptr;
    dicAds.clear();
    // Lets a later initAds index the faces again.
    dicBuilt_ = false;
}
