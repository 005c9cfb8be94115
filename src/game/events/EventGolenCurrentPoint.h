#pragma once
// The marker of the golden event's multiplier strip: it stands on a step
// view and shows that step's multiplier, and slides from step to step while
// its text counts through the multipliers passed. Without step views it
// serves as a text badge (the home button, the fly effect).
//
// The two steps come from the player's record: tempState is the step already
// shown and applied to queued items, currentState the live step.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweener.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class EventGolenCurrentPoint : public engine::Component {
    COMPONENT(, EventGolenCurrentPoint)
public:
    // The pop of ScaleText, and the pop of the text at each step passed.
    static constexpr float kScaleTextPeak = 1.4f;
    static constexpr float kScaleTextUpSeconds = 0.2f;
    static constexpr float kScaleTextDownSeconds = 0.1f;
    static constexpr float kStepPopPeak = 1.3f;
    static constexpr float kStepPopSeconds = 0.1f;
    // How far the Varnet item's icon is raised (local units).
    static constexpr float kVarnetIconLift = 20.0f;
    static constexpr float kVarnetIconTurn = -25.0f;

    engine::Ref<engine::Text> textPoint;
    engine::Ref<engine::Image> icon;

    std::vector<std::int32_t> points;
    std::vector<engine::Ref<engine::Transform>> transforms;
    std::int32_t tempState = 0;
    std::int32_t currentState = 0;
    std::int32_t tempPoint = 1;
    std::int32_t currentPoint = 1;
    std::optional<engine::Tweener> moveTween;

    // Reads the multipliers and both steps; transforms may be empty.
    void Init(std::vector<engine::Ref<engine::Transform>> stepViews);
    void SetPosIcon();
    void SetRotIcon();
    void SetPosTemp();
    void SetPosCurent();
    void UpdatePointTemp();
    void UpdatePointCurrent();
    void ScaleText();
    // Slides from tempState to target (-1: currentState) over time.
    void MovePos(std::function<void()> onDone, float time, engine::Ease ease, std::int32_t target);
    std::int32_t GetTempState() const { return tempState; }
    glm::vec3 GetPosMultiPoint(std::int32_t index) const;

protected:
    void OnDestroy() override;

private:
    std::int32_t PointAt(std::int32_t step) const;
    void ShowPoint(std::int32_t multiplier);
};
