/*
 * Shows and hides a board's faces by sliding the ad renderers along local x, while frames, default
 * pictures and board objects are switched on or off. Hiding leaves the ad renderer's enabled state
 * as it was.
 */
#include "ads/billboards/AdvertyHelper.h"

#include "ads/billboards/AdCanvasHelper.h"
#include "engine/core/GameObject.h"

namespace {

void MoveFace(engine::MeshRenderer* mesh, float x) {
    if (!mesh) return;
    engine::Transform* face = mesh->gameObject()->transform();
    // Only x is replaced, so the face keeps its height and depth.
    glm::vec3 at = face->localPosition();
    at.x = x;
    face->set_localPosition(at);
}

} // namespace

void AdvertyObject::hideAds() {
    for (const BaseAdInfo& face : listAdInfo) {
        if (engine::MeshRenderer* frame = face.FrameOf()) frame->set_enabled(false);
        MoveFace(face.mesh.get(), kAsideX);
        if (engine::MeshRenderer* df = face.defaultMesh.get()) df->set_enabled(false);
    }
    for (const engine::Ref<engine::GameObject>& ob : listObBoard)
        if (engine::GameObject* each = ob.get()) each->SetActive(false);
}

void AdvertyObject::showAds() {
    setStatusObj(disableObj);
    const AdCanvasHelper* helper = AdCanvasHelper::Instance.get();
    // With no manager in the scene the default pictures are shown.
    const bool useDefault = helper ? helper->useMyDefault : true;
    for (const BaseAdInfo& face : listAdInfo) {
        if (engine::MeshRenderer* frame = face.FrameOf()) frame->set_enabled(true);
        // The face returns to x = 0, not to a remembered position, so faces must be laid out at
        // local x 0.
        MoveFace(face.mesh.get(), 0.0f);
        if (engine::MeshRenderer* mesh = face.mesh.get()) mesh->set_enabled(true);
        if (engine::MeshRenderer* df = face.defaultMesh.get()) df->set_enabled(useDefault);
    }
}
