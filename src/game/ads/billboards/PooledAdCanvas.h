#pragma once
// The pooled form of a billboard vendor adapter: one template per format,
// the boards ready for use and those in use per format, at most 15 of a
// format in use, a ready board with a loaded ad handed out first and the
// template itself before any copy.

#include <map>
#include <string>
#include <vector>

#include "ads/billboards/BaseAdCanvas.h"
#include "ads/billboards/PooledAdCanvasObject.h"
#include "engine/assets/Prefab.h"
#include "engine/loop/Routine.h"

struct AdCanvasObjectWithType {
    std::vector<engine::Ref<PooledAdCanvasObject>> listAds;
};

// A template board and the prefab its copies are built from.
struct AdCanvasTemplate {
    engine::Ref<PooledAdCanvasObject> board;
    engine::Prefab prefab;
};

class PooledAdCanvas : public BaseAdCanvas {
public:
    static constexpr std::size_t kMostInUse = 15;

    std::vector<AdCanvasTemplate> templates;
    std::map<AdCanvasSize, AdCanvasObjectWithType> listAdsFree;
    std::map<AdCanvasSize, AdCanvasObjectWithType> listAdsUse;
    engine::Ref<engine::Camera> mainCamera;

    virtual PooledAdCanvasObject* getAdsWithType(AdCanvasSize type, const std::string& placement, glm::vec3 pos,
                                                 glm::vec3 forward, engine::Transform* target, int stateLookat,
                                                 bool isFloowY);

    void onChangeCamera(engine::Camera* newCamera) override { mainCamera = newCamera; }
    void freeAd(BaseAdCanvasObject* ad) override;
    void freeAll() override;
    void onStart() override {}
    void onDestroyAd() override {}
    void onUpdate() override {}
    void initClick(bool) override {}
    void onShowCmpNative() override {}
    void onCMPOK(const std::string&) override {}

    // Without a link opened, a tap's block of the resume ad lifts this long
    // after the tap (s); after the app comes back, this long later (s).
    static constexpr float kClickReleaseSeconds = 3.5f;
    static constexpr float kBackReleaseSeconds = 0.35f;

    int stateClick = 0;
    glm::vec2 posClick{0.0f, 0.0f};

    // The scene's main camera: the active one tagged "MainCamera", else the first active one.
    static engine::Camera* SceneMainCamera();

protected:
    // A tap on a board of an adapter with a click guard: the event logged,
    // and, while the adapter's bit of "cf_adcanvas_click" is set, the resume
    // ad blocked until the link opened comes back or 3.5 s pass without one.
    void guardClick(bool& clicking, int bit, const char* event, const char* vendor);
    void OnApplicationPause(bool paused) override;
    // The manager's creation step: every template opens the pool of its format.
    void preparePools(const std::string& defaultPlacement);
    // The pool steps: a board of the format placed at placeAt (pos stored).
    PooledAdCanvasObject* takeFromPool(AdCanvasSize type, const std::string& placement, glm::vec3 pos, glm::vec3 placeAt,
                                       glm::vec3 forward, engine::Transform* target, int stateLookat, bool isFloowY);
    std::size_t inUse(AdCanvasSize type) const;
    void OnDestroy() override;

private:
    engine::Routine waitResetFlagShowOpenAds();
    engine::Routine waitResetFlagShowOpenAdsAfterOpenLink();
    // The guarded adapter's clicking flag, and its name in the debug lines.
    bool* clicking_ = nullptr;
    std::string vendor_;
};
