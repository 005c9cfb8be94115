#pragma once
// A progress bar in the world (above a board piece): the fill is a
// transform's horizontal scale, and an optional shrink bar trails it, so a
// drop leaves a short "damage" segment that catches up. The bar hides itself
// 3 s after its last change.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

class SpriteBar : public engine::Component {
    COMPONENT(, SpriteBar)
public:
    // Seconds the bar stays shown after a change.
    static constexpr float kShowTime = 3.0f;
    // Share of the gap to the fill the shrink bar closes each frame.
    static constexpr float kShrinkStep = 0.1f;

    engine::Ref<engine::Transform> fillbar;
    engine::Ref<engine::Transform> shrinkBar;
    // Seconds before the shrink bar starts to follow the fill.
    float shrinkTime = 0.0f;
    // Scale both axes of the fill.
    bool scaleY = false;
    float shrinkTimer = 0.0f;
    float deactiveTimer = 0.0f;

    // Full, hidden.
    void Initialize();
    // Shows the bar at a fill of normalisedAmount (0 at least).
    void UpdateBar(float normalisedAmount);
    void Deactive();

protected:
    void Update() override;
};
