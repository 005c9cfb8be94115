#pragma once
// A row of dots under a ClampScrollRect: one per page, the current page's
// dot opaque and the others half transparent.

#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}
class ClampScrollRect;

class PageVisible : public engine::Component {
    COMPONENT(, PageVisible)
public:
    // Alpha of the dots of the other pages.
    static constexpr float kOtherPageAlpha = 0.5f;

    engine::Ref<ClampScrollRect> scrollRect;
    engine::Prefab dotTemplate; // an image
    std::vector<engine::Ref<engine::Image>> imgs;

    void SetUp();
    void SetPage();

protected:
    void Awake() override;
};
