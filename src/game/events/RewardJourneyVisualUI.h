#pragma once
// The claim look of one reward line on a journey row: a tick that replaces
// the amount once the milestone is claimed, and a copy of the line's drawing
// that floats up and fades when it is claimed.

#include <functional>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "core/DataResource.h"
#include "engine/core/Component.h"

namespace EventJourney {

class RewardJourneyVisualUI : public engine::Component {
    COMPONENT(EventJourney, RewardJourneyVisualUI)
public:
    // How far (canvas units) and how long the claimed copy floats up, and its fade.
    static constexpr float kFlyUp = 100.0f;
    static constexpr float kFlyUpSeconds = 0.8f;
    static constexpr float kFadeDelay = 0.5f;
    static constexpr float kFadeSeconds = 0.4f;
    static constexpr float kTickSeconds = 0.2f;

    engine::Ref<engine::GameObject> _objTick;
    engine::Ref<engine::GameObject> _objText;
    engine::Ref<engine::GameObject> _objVisual;
    // Builds the floating copy of the line's drawing (live objects are not copied).
    engine::Prefab visualTemplate;
    DataResource line;

    void SetTick(bool on);
    // Ticks the line, plays the claim sound and floats a copy of its drawing
    // up; onCompleted runs once the copy has faded.
    void ClaimVisual(std::function<void()> onCompleted);

protected:
    void OnDisable() override;
};

} // namespace EventJourney
