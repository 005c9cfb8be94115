/*
 * Keeps a single 6x5 board in play and parses the native ad-unit ids configured for it. onAwake
 * publishes the helper through Instance and opens the pools; onStart then reads the id groups from
 * the preferences. Requests for a board end in the shared pool code, with the format and the
 * turning mode fixed here.
 */
#include "ads/billboards/GoogleHelper.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "sdk/SdkUtil.h"

using engine::PlayerPrefs;

void GoogleObject::initAds(BaseAdCanvas* adhelper, const std::string& placementName,
                           const std::shared_ptr<engine::Texture2D>& ttdf) {
    // Calls the base version directly, skipping the pooled one, so cf_adcanvas_alshow does not
    // force this board visible.
    BaseAdCanvasObject::initAds(adhelper, placementName, ttdf);
    if (!dicBuilt_) buildFaces();
    if (isAdLoaded)
        showAds();
    else
        hideAds();
    isLoadOther = PlayerPrefs::GetInt("cf_adcanvas_loadotherfgg", 1);
}

void GoogleObject::Start() {
    isAdLoaded = false;
    isCallStart = true;
}

void GoogleObject::OnEnable() {
    if (!isCallStart || isAdLoaded || isLoading) return;
    const std::int64_t now = zentrik::sdk::SdkUtil::CurrentTimeMilis();
    if (now - tloadFail >= kLoadRetryMs) tloadFail = now;
}

void GoogleHelper::onAwake() {
    Instance = this;
    preparePools(kDefaultPlacement);
}

void GoogleHelper::onStart() { initListIds(PlayerPrefs::GetString(kKeyListIds, kDefaultListIds)); }

void GoogleHelper::initListIds(const std::string& slist) {
    listIds.clear();
    // "a;b#c" gives two groups, {a, b} and {c}.
    for (std::string_view group : engine::Split(slist, '#')) {
        GooglePlacementId ids;
        for (std::string_view id : engine::Split(group, ';')) ids.ids.emplace_back(id);
        listIds.push_back(std::move(ids));
    }
}

PooledAdCanvasObject* GoogleHelper::getAdsWithType(AdCanvasSize, const std::string& placement, glm::vec3 pos,
                                                   glm::vec3 forward, engine::Transform* target, int,
                                                   bool isFloowY) {
    // The requested format is ignored, and a second board is refused until the first is freed.
    if (!listAdsUse.contains(AdCanvasSize::Size6x5) || inUse(AdCanvasSize::Size6x5) > 0) return nullptr;
    return takeFromPool(AdCanvasSize::Size6x5, placement, pos, pos, forward, target, BaseAdCanvasObject::kLookAlways,
                        isFloowY);
}

bool GoogleHelper::PointInCameraView(glm::vec3 point, const engine::Camera& camera) {
    const glm::vec3 screen = camera.WorldToScreenPoint(point);
    const float x = screen.x / static_cast<float>(camera.pixelWidth());
    const float y = screen.y / static_cast<float>(camera.pixelHeight());
    // A point behind the camera can still project into the 0 to 1 range, so depth is tested too.
    return Is01(x) && Is01(y) && screen.z > 0.0f;
}

void GoogleHelper::OnDestroy() {
    PooledAdCanvas::OnDestroy();
    // Another helper may have taken Instance over since, and its registration must survive.
    if (Instance.get() == this) Instance = nullptr;
}
