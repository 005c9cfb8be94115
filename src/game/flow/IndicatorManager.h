#pragma once
// The menu's page dots: the dot of the current page lit, the others dim.

#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Image.h"

class SwipePanel;

class IndicatorManager : public engine::Component {
    COMPONENT(, IndicatorManager)
public:
    engine::Ref<SwipePanel> swipePanel;
    // One dot per page, in page order.
    std::vector<engine::Ref<engine::Image>> dots;
    glm::vec4 activeColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 inactiveColor{0.5f, 0.5f, 0.5f, 1.0f};

    void UpdateIndicator(int index);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::EventToken panelChanged_ = engine::kNoEventToken;
};
