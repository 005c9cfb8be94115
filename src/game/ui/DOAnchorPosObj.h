#pragma once
// Moves a UI rect from `start` to `end` (anchored positions) whenever its
// object is shown: after `delay` seconds, over `dur` seconds eased by
// `animCurve`, played `loops` times (-1: for ever).

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/RectTransform.h"

class DOAnchorPosObj : public engine::Component {
    COMPONENT(, DOAnchorPosObj)
public:
    // The rect moved; the component's own when unset.
    engine::Ref<engine::RectTransform> rect;
    engine::AnimationCurve animCurve;
    glm::vec2 start{0.0f, 0.0f};
    glm::vec2 end{0.0f, 0.0f};
    float delay = 0.0f;
    float dur = 0.0f;
    int loops = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Tweener tween_;
};
