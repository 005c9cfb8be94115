#pragma once
// The billboard manager: a registry of vendor adapters, a rotation that
// chooses the vendor serving each billboard request (turning 6x5 requests
// into video ones on strong devices by the video switches), the default
// creatives handed out in turn, and the consent answer passed on to every
// vendor (and kept in "mem_iab_tcv2").
//
// Main thread only. Nothing in the game creates it or asks it for a
// billboard; it acts when a scene holds it.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "ads/billboards/AdCanvasTypes.h"
#include "ads/billboards/BaseAdCanvas.h"
#include "ads/billboards/BaseAdCanvasObject.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/render/Camera.h"

using AdCvCallBack = std::function<void(int statusLoad, BaseAdCanvasObject* newAd, BaseAdCanvasObject* oldAd)>;

struct TTAdCanvas {
    std::vector<std::string> urlImgs;
    std::string urlStore;
    std::vector<std::shared_ptr<engine::Texture2D>> textures;
};

struct TTWithTypeAdcanvas {
    int idx = 0;
    std::vector<TTAdCanvas> list;
};

class AdCanvasHelper : public engine::Component {
    COMPONENT(, AdCanvasHelper)
public:
    static constexpr const char* kKeyEnable = "cf_adcanvas_enable";
    static constexpr const char* kKeyAlShow = "cf_adcanvas_alshow";
    static constexpr const char* kKeyClick = "cf_adcanvas_click";
    static constexpr const char* kKeyList = "cf_list_adcanvas";
    static constexpr const char* kDefaultList = "0,1,0";
    static constexpr const char* kKeyVideo = "cf_adcanvas_video";
    static constexpr const char* kDefaultVideo = "0,1";
    static constexpr const char* kKeyDefault6x5 = "adcanvas_v1_6x5";
    static constexpr const char* kKeyDefault6x5Idx = "adcanvas_6x5_idx";
    static constexpr const char* kKeyIabTcv2 = "mem_iab_tcv2";
    static constexpr const char* kDefaultTextureName = "adcanvasttdefault";
    static constexpr int kDefaultClickBits = 255;
    static constexpr int kDefaultPictureWidth = 60;
    static constexpr int kDefaultPictureHeight = 50;
    static constexpr std::size_t kShortestConsent = 5;

    static inline engine::Ref<AdCanvasHelper> Instance;
    static inline int cf_adcanvas_alshow = 1;

    engine::Ref<engine::Camera> mainCam;
    bool useMyDefault = true;
    std::shared_ptr<engine::Texture2D> textureDefault;
    std::vector<engine::Ref<BaseAdCanvas>> listAdRes;
    std::vector<int> ListTypeAdUse;
    std::vector<int> listVideo;
    int idxListUse = 0;
    bool isDeviceStrong = false;
    int idxVideo = 0;
    std::map<AdCanvasSize, TTWithTypeAdcanvas> dicDefault;

    // The registry, in the order of listAdRes.
    const std::vector<std::pair<int, engine::Ref<BaseAdCanvas>>>& listAdUse() const { return listAdUse_; }
    bool isEnableClick() const { return isEnableClick_; }
    float lenghtRayClick() const { return lenghtRayClick_; }
    const std::string& nameUiObIgnore() const { return nameUiObIgnore_; }

    static BaseAdCanvasObject* GenAd(AdCanvasSize type, const std::string& placement, glm::vec3 pos, bool isDisableObj,
                                     glm::vec3 forward, engine::Transform* target, int stateLookat, bool isFloowY,
                                     int typeExcluse);
    static void InitClick(bool isClick, float lenghtRay, const std::string& nameUiIgnore);
    static void FreeAd(BaseAdCanvasObject* adrm);
    static void FreeAll();
    static void OnChangeCamera(engine::Camera* newCamera);

    BaseAdCanvasObject* _genAdCircle(int countLoad, int idxgen, int idxVd, AdCanvasSize type, const std::string& placement,
                                     glm::vec3 pos, bool isDisableObj, glm::vec3 forward, AdCvCallBack cbcv,
                                     engine::Transform* target, int stateLookat, bool isFloowY, int typeExcluse);
    // The next default creative of a size, its texture into cb once it is there.
    const TTAdCanvas* getTTDefault(BaseAdCanvas* adcvhelper, AdCanvasSize type,
                                   std::function<void(const TTAdCanvas&, std::shared_ptr<engine::Texture2D>)> cb);
    void initListAdcanvas(const std::string& datalist);
    void initListVideo(const std::string& datalist);
    void addRes2Use();
    void configDefault();
    void onShowCmp(int state, const std::string& des);
    void onShowCmpNative();
    void onCMPOK(const std::string& iABTCv2String);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    BaseAdCanvasObject* _genAd(AdCanvasSize type, const std::string& placement, glm::vec3 pos, bool isDisableObj,
                               glm::vec3 forward, engine::Transform* target, int stateLookat, bool isFloowY,
                               int typeExcluse);
    void _initClick(bool isClick, float lenghtRay, const std::string& nameUiIgnore);
    void _freeAd(BaseAdCanvasObject* adrm);
    void _freeAll();
    void _onChangeCamera(engine::Camera* newCamera);
    BaseAdCanvas* registered(int type) const;
    // One pass of the rotation from the cursors given; they move on.
    BaseAdCanvasObject* pass(int& idxgen, int& idxVd, AdCanvasSize type, const std::string& placement, glm::vec3 pos,
                             bool isDisableObj, glm::vec3 forward, engine::Transform* target, int stateLookat,
                             bool isFloowY, int typeExcluse);

    std::vector<std::pair<int, engine::Ref<BaseAdCanvas>>> listAdUse_;
    bool isEnableClick_ = false;
    float lenghtRayClick_ = 0.0f;
    std::string nameUiObIgnore_;
    engine::EventToken consent_ = engine::kNoEventToken;
};
