#pragma once
// A "+N" text that rises from where a reward was granted and fades away.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
class RectTransform;
class Text;
} // namespace engine

class PopText : public engine::Component {
    COMPONENT(, PopText)
public:
    static constexpr float kRise = 300.0f;
    static constexpr float kRiseTime = 1.2f;
    static constexpr float kFadeTime = 0.3f;
    static constexpr float kFadeOutAt = 0.9f;

    engine::Ref<engine::Text> txtVisual;
    // The pop's own canvas, drawn at the asked sorting order.
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::RectTransform> rectTransform;

    // Writes the text and plays the rise; the pop hides itself at the end.
    void Initialize(const std::string& text, int sortingOrder);

protected:
    void OnDestroy() override;
};
