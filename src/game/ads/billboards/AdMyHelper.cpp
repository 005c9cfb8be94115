/*
 * Keeps a canvas billboard hidden until its native view arrives, and takes boards from the pool
 * for points the camera sees. Arrival and set-up may come in either order: isAdLoaded remembers
 * the first, dicBuilt_ the second, and whichever comes last shows the faces.
 */
#include "ads/billboards/AdMyHelper.h"

#include "engine/core/GameObject.h"

void AdMyObject::initAds(BaseAdCanvas* adhelper, const std::string& placementName,
                         const std::shared_ptr<engine::Texture2D>& ttdf) {
    BaseAdCanvasObject::initAds(adhelper, placementName, ttdf);
    // Done once per board, so a board initialised again keeps its face map.
    if (!dicBuilt_) {
        isFollowY = false;
        dicAds.clear();
        for (std::size_t i = 0; i < listAdMyInfo.size(); ++i) {
            engine::GameObject* face = listAdMyInfo[i].face.get();
            engine::Transform* parent = face ? face->transform()->parent() : nullptr;
            engine::Transform* grand = parent ? parent->parent() : nullptr;
            // The key is the object two levels above the face; a face without such a grandparent
            // gets no entry.
            if (grand) dicAds[grand->gameObject()] = i;
        }
        dicBuilt_ = true;
        hideAds();
    }
    if (isAdLoaded)
        showAds();
    else
        hideAds();
}

void AdMyObject::hideAds() {
    for (const AdMyInfo& info : listAdMyInfo)
        if (engine::GameObject* face = info.face.get()) face->SetActive(false);
    for (const engine::Ref<engine::GameObject>& ob : listObBoard)
        if (engine::GameObject* each = ob.get()) each->SetActive(false);
}

void AdMyObject::showAds() {
    setStatusObj(disableObj);
    for (const AdMyInfo& info : listAdMyInfo)
        if (engine::GameObject* face = info.face.get()) face->SetActive(true);
}

void AdMyObject::onchangeCamera(engine::Camera* cam) {
    // A camera change before the first initAds is dropped.
    if (!dicBuilt_) return;
    for (const AdMyInfo& info : listAdMyInfo)
        if (engine::Canvas* canvas = info.cvAd.get()) canvas->worldCamera = cam;
}

void AdMyObject::setAdLoaded() {
    isAdLoaded = true;
    if (dicBuilt_) showAds();
}

void AdMyObject::OnDestroy() {
    dicAds.clear();
    dicBuilt_ = false;
}

PooledAdCanvasObject* AdMyHelper::getAdsWithType(AdCanvasSize, const std::string& placement, glm::vec3 pos,
                                                 glm::vec3 forward, engine::Transform* target, int, bool isFloowY) {
    engine::Camera* camera = mainCamera.get();
    // With no main camera the view test is skipped. The test uses the requested point, not the
    // raised one: a request at y = 2 is tested at 2, but its board is placed at 9.
    if (camera && !GoogleHelper::PointInCameraView(pos, *camera)) return nullptr;
    // The caller's size and turning mode are ignored: the pool is always asked for a 6x5 board
    // with kLookAlways.
    PooledAdCanvasObject* board = takeFromPool(AdCanvasSize::Size6x5, placement, pos, pos + glm::vec3{0.0f, kLift, 0.0f},
                                               forward, target, BaseAdCanvasObject::kLookAlways, isFloowY);
    if (board && camera) board->onchangeCamera(SceneMainCamera());
    return board;
}

void AdMyHelper::OnDestroy() {
    PooledAdCanvas::OnDestroy();
    // A later adapter may have put itself in Instance, and its entry must survive this one's end.
    if (Instance.get() == this) Instance = nullptr;
}
