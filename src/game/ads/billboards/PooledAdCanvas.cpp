/*
 * Moves billboards between a free list and an in-use list per format, and holds back the app-open
 * ad around a tap on a board. preparePools has to run first, because takeFromPool and freeAd
 * refuse a format it did not open. A board taken out is placed, given its target and activated;
 * freeing deactivates it and returns it to the free list. The click guard is a small state machine
 * shared by guardClick, OnApplicationPause and two timed routines, joined by stateClick and the
 * adapter's clicking flag.
 */
#include "ads/billboards/PooledAdCanvas.h"

#include <algorithm>

#include "ads/billboards/AdCanvasHelper.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "sdk/FIRhelper.h"
#include "sdk/GameHelper.h"
#include "sdk/SdkUtil.h"

namespace {

std::shared_ptr<engine::Texture2D> DefaultTexture() {
    const AdCanvasHelper* helper = AdCanvasHelper::Instance.get();
    return helper ? helper->textureDefault : nullptr;
}

} // namespace

void PooledAdCanvas::preparePools(const std::string& defaultPlacement) {
    listAdsFree.clear();
    listAdsUse.clear();
    for (const AdCanvasTemplate& entry : templates) {
        PooledAdCanvasObject* board = entry.board.get();
        // The first live template of a format wins; later ones of the same format are skipped.
        if (!board || listAdsFree.contains(board->adType)) continue;
        board->initAds(this, defaultPlacement, DefaultTexture());
        listAdsFree[board->adType].listAds.emplace_back(board);
        board->gameObject()->SetActive(false);
        // The bare lookup creates the empty in-use entry that marks this format as open.
        listAdsUse[board->adType];
    }
}

std::size_t PooledAdCanvas::inUse(AdCanvasSize type) const {
    // Uses find because operator[] would add an entry and so open a format that has no template.
    auto found = listAdsUse.find(type);
    return found == listAdsUse.end() ? 0 : found->second.listAds.size();
}

PooledAdCanvasObject* PooledAdCanvas::takeFromPool(AdCanvasSize type, const std::string& placement, glm::vec3 pos,
                                                   glm::vec3 placeAt, glm::vec3 forward, engine::Transform* target,
                                                   int stateLookat, bool isFloowY) {
    auto used = listAdsUse.find(type);
    if (used == listAdsUse.end() || used->second.listAds.size() >= kMostInUse) return nullptr;
    std::vector<engine::Ref<PooledAdCanvasObject>>& free = listAdsFree[type].listAds;
    // Dead references go first, since the search below calls isLoaded on each one.
    std::erase_if(free, [](const engine::Ref<PooledAdCanvasObject>& board) { return !board; });
    PooledAdCanvasObject* board = nullptr;
    if (free.empty()) {
        auto entry = std::find_if(templates.begin(), templates.end(), [type](const AdCanvasTemplate& t) {
            // Only a template whose board still exists can be copied, as the copy takes its parent
            // from that board.
            return t.board && t.board->adType == type;
        });
        if (entry == templates.end() || !entry->prefab.build) return nullptr;
        engine::Transform* parent = entry->board->gameObject()->transform()->parent();
        engine::GameObject* made = engine::Instantiate(entry->prefab, parent);
        board = made ? made->GetComponent<PooledAdCanvasObject>() : nullptr;
        if (!board) return nullptr;
        board->initAds(this, placement, DefaultTexture());
        for (BaseAdInfo& face : board->listAdInfo) face.isLoadDefault = false;
    } else {
        auto loaded = std::find_if(free.begin(), free.end(),
                                   [](const engine::Ref<PooledAdCanvasObject>& each) { return each->isLoaded(); });
        // With no loaded board the front one is taken; freeAd appends at the back, so that is the
        // one waiting longest.
        if (loaded == free.end()) loaded = free.begin();
        board = loaded->get();
        // The pointer was read out beforehand because erasing invalidates the iterator.
        free.erase(loaded);
        board->setPlacement(placement);
    }
    board->gameObject()->transform()->set_position(placeAt);
    // The target must be set before setFollowY, which reads its height and returns early without
    // one.
    board->target = target;
    board->pos = pos;
    board->forward = forward;
    board->stateLoockat = stateLookat;
    used->second.listAds.emplace_back(board);
    board->gameObject()->SetActive(true);
    board->setFollowY(isFloowY, PooledAdCanvasObject::kTargetHeight);
    // Clears height movement left over from the board's previous use, which would otherwise shift
    // it from placeAt.
    board->enableMesh();
    return board;
}

PooledAdCanvasObject* PooledAdCanvas::getAdsWithType(AdCanvasSize type, const std::string& placement, glm::vec3 pos,
                                                     glm::vec3 forward, engine::Transform* target, int stateLookat,
                                                     bool isFloowY) {
    return takeFromPool(type, placement, pos, pos, forward, target, stateLookat, isFloowY);
}

void PooledAdCanvas::freeAd(BaseAdCanvasObject* ad) {
    auto* board = dynamic_cast<PooledAdCanvasObject*>(ad);
    if (!board) return;
    auto used = listAdsUse.find(board->adType);
    if (used == listAdsUse.end()) return;
    std::vector<engine::Ref<PooledAdCanvasObject>>& list = used->second.listAds;
    auto found = std::find_if(list.begin(), list.end(),
                              [board](const engine::Ref<PooledAdCanvasObject>& each) { return each.get() == board; });
    // A board not in use is left alone, so freeing it twice cannot put it in the free list twice.
    if (found == list.end()) return;
    list.erase(found);
    listAdsFree[board->adType].listAds.emplace_back(board);
    board->gameObject()->SetActive(false);
}

void PooledAdCanvas::freeAll() {
    for (auto& [type, used] : listAdsUse) {
        while (!used.listAds.empty()) {
            // Copies the reference before popping, as pop_back destroys the list's own.
            engine::Ref<PooledAdCanvasObject> board = used.listAds.back();
            used.listAds.pop_back();
            if (!board) continue;
            listAdsFree[board->adType].listAds.push_back(board);
            board->gameObject()->SetActive(false);
        }
    }
}

void PooledAdCanvas::OnDestroy() {
    listAdsFree.clear();
    listAdsUse.clear();
}

// ---- The click guard ----

void PooledAdCanvas::guardClick(bool& clicking, int bit, const char* event, const char* vendor) {
    zentrik::sdk::FIRhelper::logEvent(event);
    zentrik::sdk::GameHelper* helper = zentrik::sdk::GameHelper::Instance.get();
    // The event above is logged even when the guard is off. A stored value of 16 guards an adapter
    // using bit 16 but not one using bit 1, since 16 & 1 is 0.
    if ((engine::PlayerPrefs::GetInt(AdCanvasHelper::kKeyClick, AdCanvasHelper::kDefaultClickBits) & bit) == 0 || !helper)
        return;
    clicking_ = &clicking;
    vendor_ = vendor;
    clicking = true;
    stateClick = 1;
    helper->isAlowShowAppOpenAd = false;
    StartCoroutine(waitResetFlagShowOpenAds());
}

engine::Routine PooledAdCanvas::waitResetFlagShowOpenAds() {
    co_await engine::WaitForSecondsRealtime(kClickReleaseSeconds);
    // Another state means the app was paused after the tap, so the return path lifts the block
    // instead.
    if (stateClick != 1) co_return;
    zentrik::sdk::SdkUtil::logd("adcv " + vendor_ + " click but not openLink");
    stateClick = 0;
    if (clicking_) *clicking_ = false;
    if (zentrik::sdk::GameHelper* helper = zentrik::sdk::GameHelper::Instance.get()) helper->isAlowShowAppOpenAd = true;
}

engine::Routine PooledAdCanvas::waitResetFlagShowOpenAdsAfterOpenLink() {
    // The block outlasts the return by 0.35 s, so code reacting to the same resume still finds the
    // app-open ad disallowed.
    co_await engine::WaitForSecondsRealtime(kBackReleaseSeconds);
    zentrik::sdk::SdkUtil::logd("adcv " + vendor_ + " setFlag ads open");
    if (zentrik::sdk::GameHelper* helper = zentrik::sdk::GameHelper::Instance.get()) helper->isAlowShowAppOpenAd = true;
}

void PooledAdCanvas::OnApplicationPause(bool paused) {
    if (!clicking_) return;
    if (paused) {
        // Going to the background after a tap counts as the link opening. Zeroing stateClick
        // disarms the 3.5 s routine, while the clicking flag stays true so that the resume branch
        // recognises the return.
        if (stateClick == 1 && *clicking_) stateClick = 0;
    } else if (*clicking_) {
        *clicking_ = false;
        stateClick = 0;
        StartCoroutine(waitResetFlagShowOpenAdsAfterOpenLink());
    }
}

engine::Camera* PooledAdCanvas::SceneMainCamera() {
    const std::vector<engine::Camera*> cameras = engine::FindObjectsOfType<engine::Camera>();
    for (engine::Camera* camera : cameras)
        if (camera->gameObject()->CompareTag("MainCamera")) return camera;
    // Callers get null when no camera is found.
    return cameras.empty() ? nullptr : cameras.front();
}
