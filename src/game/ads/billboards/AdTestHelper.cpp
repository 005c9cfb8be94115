/*
 * Serves test boards from the pools, with no wait for an ad: set-up marks a board as loaded and
 * shows it at once. The adapter then adjusts the board for the request and passes its own update
 * on to the boards in use.
 */
#include "ads/billboards/AdTestHelper.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

void AdTestObject::initAds(BaseAdCanvas* adhelper, const std::string& placementName,
                           const std::shared_ptr<engine::Texture2D>& ttdf) {
    BaseAdCanvasObject::initAds(adhelper, placementName, ttdf);
    if (!dicBuilt_) buildFaces();
    // The manager's default picture on every face that shows a picture.
    if (ttdf)
        for (const BaseAdInfo& face : listAdInfo)
            if (engine::MeshRenderer* mesh = face.mesh.get())
                if (engine::Material* material = mesh->material(); material && material->GetTexture("_MainTex"))
                    material->SetTexture("_MainTex", ttdf);
    isAdLoaded = true;
    showAds();
}

BaseAdCanvasObject* AdTestHelper::genAd(AdCanvasSize type, const std::string& placement, glm::vec3 pos,
                                        bool isDisableObj, glm::vec3 forward, engine::Transform* target, int stateLookat,
                                        bool isFloowY) {
    PooledAdCanvasObject* board = getAdsWithType(type, placement, pos, forward, target, stateLookat, isFloowY);
    // An empty result goes back to the caller as null, before any board setting is touched.
    if (!board) return nullptr;
    board->disableObj = isDisableObj;
    if (isDisableObj) board->setStatusObj(true);
    // Boards are reused, so a scale left from an earlier use is reset here.
    board->gameObject()->transform()->set_localScale({1.0f, 1.0f, 1.0f});
    return board;
}

void AdTestHelper::onUpdate() {
    for (auto& [type, used] : listAdsUse)
        for (const engine::Ref<PooledAdCanvasObject>& board : used.listAds)
            if (PooledAdCanvasObject* each = board.get()) each->onUpdate();
}
