#pragma once
// The small "+N" pop of the in-level screen that announces bonus seconds: the
// body grows in, holds for a moment and shrinks away, then the announcer's
// done action runs.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

class VisualBonusTimeLevel : public engine::Component {
    COMPONENT(, VisualBonusTimeLevel)
public:
    // Seconds of the pop's grow-in, hold and shrink-away.
    static constexpr float kGrowSeconds = 0.5f;
    static constexpr float kHoldSeconds = 1.0f;
    static constexpr float kShrinkSeconds = 0.3f;

    // The animated body and its text.
    engine::Ref<engine::GameObject> obj;
    engine::Ref<engine::Text> txtBonusTime;

    // Shows "+n" and runs done once when the pop has gone. A pop cut short by
    // hiding the component never runs its done action; one replaced by a new
    // pop runs it at once.
    void SetBonusTime(int n, std::function<void()> done);

protected:
    void OnDisable() override;

private:
    std::function<void()> done_;
};
