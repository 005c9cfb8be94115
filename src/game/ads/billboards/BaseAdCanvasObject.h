#pragma once
// One billboard: its format, the adapter that owns it, the placement of its
// current use, and the node it follows and faces. Vendors derive from it.

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "ads/billboards/AdCanvasTypes.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

class BaseAdCanvas;

class BaseAdCanvasObject : public engine::Component {
public:
    // Turning modes.
    static constexpr int kLookNone = 0;
    static constexpr int kLookAlways = 1;
    static constexpr int kLookOnce = 2;

    AdCanvasSize adType = AdCanvasSize::Size6x5;
    bool disableObj = false;
    std::string placement;
    glm::vec3 pos{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    engine::Ref<engine::Transform> target;
    int stateLoockat = kLookNone;

    BaseAdCanvas* adCanvasHelper() const { return adCanvasHelper_.get(); }

    virtual void initAds(BaseAdCanvas* adhelper, const std::string& placementName,
                         const std::shared_ptr<engine::Texture2D>& ttdf);
    virtual void setPlacement(const std::string& placementName) { placement = placementName; }
    virtual void onchangeCamera(engine::Camera* /*cam*/) {}
    virtual void initClick(bool /*isClick*/) {}
    virtual void onUpdate() = 0;
    virtual bool isLoaded() = 0;
    virtual void enableMesh() = 0;
    virtual void setFollowY(bool isfl, float yTaget) = 0;
    virtual void setStatusObj(bool isDisable) = 0;

protected:
    engine::Ref<BaseAdCanvas> adCanvasHelper_;
};
