#pragma once
// The golden event's multiplier strip: one step view per multiplier of the
// joined variant ("x1", "x2", ...), a red copy of the row laid over it for
// warnings, and the marker on a step. It slides out of view and back, and
// plays the win, loss and loss-warning animations of the streak. The strip
// reads the multipliers and steps only when it is built.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class RectTransform;
class Sequence;
} // namespace engine

class EventGoldenPointState;
class EventGolenCurrentPoint;

class EventGoldenMultiPointControl : public engine::Component {
    COMPONENT(, EventGoldenMultiPointControl)
public:
    // The slide out and in (in-back / out-back with this overshoot).
    static constexpr float kSlideOvershoot = 1.0f;
    // The win slide, the loss and warning blinks, and the slide per step
    // back to the first step after a loss and in the warning (seconds).
    static constexpr float kWinSlideSeconds = 1.0f;
    static constexpr float kBlinkSeconds = 0.3f;
    static constexpr float kLostSlidePerStep = 0.3f;
    static constexpr float kWarningSlidePerStep = 0.25f;
    static constexpr float kWarningPauseSeconds = 1.5f;

    engine::Prefab pointStatePrefab1;
    engine::Prefab pointStatePrefab2;
    engine::Ref<engine::Transform> pointStateWhiteParent;
    engine::Ref<engine::Transform> pointStateRedParent;
    engine::Ref<EventGolenCurrentPoint> currentPoint;

    std::vector<std::int32_t> pointState;
    std::vector<engine::Ref<EventGoldenPointState>> listPointState;
    std::vector<engine::Ref<engine::Transform>> transforms;
    engine::Ref<engine::RectTransform> rectTransform;
    float xPosMove = 0.0f;
    float widthObj = 0.0f;

    // Builds the strip for the joined variant and its marker.
    void Initialized();
    void MoveTransOut(std::function<void()> onDone, float time);
    void MoveTransIn(std::function<void()> onDone, float time);
    void VisualWinStreak();
    void VisualLostStreak();
    // The warning of a streak about to be lost, repeated until the strip is
    // disabled or destroyed.
    void AnimLoseStreak();
    EventGolenCurrentPoint* CurrentPoint() const { return currentPoint.get(); }

protected:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowRed(bool on);
    // The red row shown, hidden, shown, ... for that many states of one blink each.
    void AppendBlinks(engine::Sequence& sequence, int states);
    void Slide(float to, float time, bool out, std::function<void()> onDone);
    // The id of the strip's tagged tweens (those OnDisable stops).
    const void* Tag() const { return &xPosMove; }
};
