#pragma once
// The base of a billboard vendor adapter: set up by the manager, it hands
// out billboards of a format from its pools and takes them back.

#include <string>

#include <glm/vec3.hpp>

#include "ads/billboards/AdCanvasTypes.h"
#include "ads/billboards/BaseAdCanvasObject.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

class AdCanvasHelper;

class BaseAdCanvas : public engine::Component {
public:
    engine::Ref<AdCanvasHelper> adCvHelper;
    AdCanvasType TypeAdCanvas = AdCanvasType::GadsMe;

    virtual void onAwake() = 0;
    virtual void onStart() = 0;
    virtual void onDestroyAd() = 0;
    virtual void onChangeCamera(engine::Camera* newCamera) = 0;
    virtual void onShowCmpNative() = 0;
    virtual void onCMPOK(const std::string& iABTCv2String) = 0;
    virtual void onUpdate() = 0;
    virtual BaseAdCanvasObject* genAd(AdCanvasSize type, const std::string& placement, glm::vec3 pos, bool isDisableObj,
                                      glm::vec3 forward, engine::Transform* target, int stateLookat, bool isFloowY) = 0;
    virtual void initClick(bool isClick) = 0;
    virtual void freeAd(BaseAdCanvasObject* ad) = 0;
    virtual void freeAll() = 0;
};
