#pragma once
// The double-reward countdown: writes the time left once a second and hides
// itself when the window ends.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/loop/Routine.h"

namespace engine {
class Text;
}

class TimeDoubleReward : public engine::Component {
    COMPONENT(, TimeDoubleReward)
public:
    static constexpr float kTickSeconds = 1.0f;

    engine::Ref<engine::Text> txtTime;
    // Run when the window has ended and the countdown hid itself.
    std::function<void()> OnDisableAction;

protected:
    void OnEnable() override;

private:
    engine::Routine CountDown();
};
