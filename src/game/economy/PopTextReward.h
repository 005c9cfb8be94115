#pragma once
// A reward pop: the template's icon with "+N", rising a little and fading.
// Only the amount comes from the line.

#include "core/DataResource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
} // namespace engine

class PopTextReward : public engine::Component {
    COMPONENT(, PopTextReward)
public:
    static constexpr float kRise = 100.0f;
    static constexpr float kRiseTime = 0.9f;
    static constexpr float kFadeTime = 0.25f;
    static constexpr float kFadeOutAt = 0.65f;

    engine::Ref<engine::Text> txtVisual;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Image> icon;
    // The moving part.
    engine::Ref<engine::RectTransform> canvasGroupRectF;
    engine::Ref<engine::RectTransform> rectTransform;

    void Initialize(const DataResource& line);

protected:
    void OnDestroy() override;
};
