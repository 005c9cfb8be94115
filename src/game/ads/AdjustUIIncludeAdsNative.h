#pragma once
// Moves groups of a screen's elements by a fixed offset when the native-ad
// panel it watches stays hidden, and back to their authored places otherwise.

#include <vector>

#include <glm/vec2.hpp>

#include "ads/UINativeAds.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

struct GroupPostion {
    glm::vec2 offsetNewPosition{0.0f, 0.0f};
    std::vector<engine::Ref<engine::RectTransform>> rect;
    std::vector<glm::vec2> RootPosition;
};

class AdjustUIIncludeAdsNative : public engine::Component {
    COMPONENT(, AdjustUIIncludeAdsNative)
public:
    engine::Ref<UINativeAds> uiNativeAds;
    std::vector<GroupPostion> groupPosition;

protected:
    void Awake() override;
    void OnEnable() override;
};
