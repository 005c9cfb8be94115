#pragma once
// The settings of a ScrollScreenHorizontal, beside it on the same object: its
// pages and tab buttons, the slider under the current tab and how pages turn.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/GroupScrollScreenComponent.h"

namespace engine {
class RectTransform;
}

class ScrollScreenReferences : public engine::Component {
    COMPONENT(, ScrollScreenReferences)
public:
    std::vector<GroupScrollScreenComponent> component; // in page order
    engine::Ref<engine::RectTransform> ImageSlider;
    float DurationAutoScroll = 0.5f;       // seconds of a page turn
    float DeltaMaxToNextPanel = 200.0f;    // canvas units of drag that turn a page
    float VelocityMaxToNextPanel = 1000.0f; // canvas units per second of a flick that turns a page
    float ButtonScaleUpPercent = 2.0f;     // the current tab's width in plain tab widths
    int StartIndex = 0;

    // Raised with the new page when a turn towards another page starts.
    static inline std::function<void(int)> OnChangePanel;
};
