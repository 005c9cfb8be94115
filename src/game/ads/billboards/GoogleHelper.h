#pragma once
// A native ad of Google's ad network on a billboard: one 6x5 board at a
// time, facing its target, with the groups of native ad-unit ids it loads
// from. The native-ad library is not part of the game: nothing loads, and
// genAd hands out nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "ads/billboards/PooledAdCanvas.h"

struct GooglePlacementId {
    std::vector<std::string> ids;
    int idxCurr = 0;
};

class GoogleObject : public PooledAdCanvasObject {
    COMPONENT(, GoogleObject)
public:
    // A new load waits this long after the last attempt (ms).
    static constexpr std::int64_t kLoadRetryMs = 15'000;

    std::int64_t tloadFail = 0;
    bool isCallStart = false;
    bool isLoading = false;
    int isLoadOther = 1;
    int idxFloor = 0;

    void initAds(BaseAdCanvas* adhelper, const std::string& placementName,
                 const std::shared_ptr<engine::Texture2D>& ttdf) override;
    bool isLoaded() override { return isAdLoaded; }
    // The native-ad library's load request and notices.
    void loadAd(bool /*isStart*/) {}
    void OnAdLoaded() { showAds(); }
    void OnAdLoadFail() {}
    void OnAdImplession() {}
    void OnAdClick() {}

protected:
    void Start() override;
    void OnEnable() override;
};

class GoogleHelper : public PooledAdCanvas {
    COMPONENT(, GoogleHelper)
public:
    static constexpr const char* kDefaultPlacement = "cvgg_default";
    static constexpr const char* kKeyListIds = "mem_list_immirsive";
    // The built-in native ad-unit id, used until the remote configuration names others.
    static constexpr const char* kDefaultListIds = "native_default";
    // The bit of "cf_adcanvas_click" that lets a tap block the app-open ad.
    static constexpr int kClickBit = 16;

    static inline engine::Ref<GoogleHelper> Instance;

    std::vector<GooglePlacementId> listIds;
    bool Google_clicking = false;

    GoogleHelper() { TypeAdCanvas = AdCanvasType::Google; }

    void onAwake() override;
    void onStart() override;
    void initListIds(const std::string& slist);
    BaseAdCanvasObject* genAd(AdCanvasSize, const std::string&, glm::vec3, bool, glm::vec3, engine::Transform*, int,
                              bool) override {
        return nullptr;
    }
    PooledAdCanvasObject* getAdsWithType(AdCanvasSize type, const std::string& placement, glm::vec3 pos,
                                         glm::vec3 forward, engine::Transform* target, int stateLookat,
                                         bool isFloowY) override;
    // A tap on the board, before the vendor opens the advertiser's page.
    void onclickGoogle() { guardClick(Google_clicking, kClickBit, "Google_onclick", "google"); }

    // Whether the point is in front of the camera and inside its view.
    static bool PointInCameraView(glm::vec3 point, const engine::Camera& camera);
    static bool Is01(float a) { return a > 0.0f && a < 1.0f; }

protected:
    void OnDestroy() override;
};
