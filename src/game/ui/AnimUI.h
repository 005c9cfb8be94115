#pragma once
// Slides a screen's groups in from the four sides when it opens: the left
// rects from x = -1500, the right ones from +1500, the bottom ones from
// y = -1500 and the top ones from +1500, each back to where it stood, all at
// once. Its tweens are tagged with the component and end when it is
// destroyed. A slide started while the last one still runs (the screen shown
// again at once) takes the groups back to where they stood before either.

#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class AnimUI : public engine::Component {
    COMPONENT(, AnimUI)
public:
    // Canvas units off the side where a group starts its slide.
    static constexpr float kOffScreen = 1500.0f;
    // Seconds of a slide on a fresh component.
    static constexpr float kDefaultTime = 0.6f;

    std::vector<engine::Ref<engine::RectTransform>> leftRectTransforms;
    std::vector<engine::Ref<engine::RectTransform>> rightRectTransforms;
    std::vector<engine::Ref<engine::RectTransform>> bottomTransforms;
    std::vector<engine::Ref<engine::RectTransform>> topTransforms;
    float time = kDefaultTime;
    bool isActiveOnEnable = true;

    // Runs the slide-in over `time` seconds.
    void ActiveAnim(float time);
    float Time() const { return time; }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void SlideX(engine::RectTransform* rect, float fromX, float duration);
    void SlideY(engine::RectTransform* rect, float fromY, float duration);
    // Where the rect stood before its slide began; kept until it is back.
    glm::vec2 Home(engine::RectTransform* rect);
    void Arrived(const engine::RectTransform* rect) { homes_.erase(rect); }

    struct HomePosition {
        engine::Ref<engine::RectTransform> rect;
        glm::vec2 position;
    };
    // The home positions of the rects whose slide still runs.
    std::unordered_map<const engine::RectTransform*, HomePosition> homes_;
};
