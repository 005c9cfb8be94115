#pragma once
// A developer's path for a UI object: its waypoints, path type and curve.
// It moves nothing; each frame it only looks at the I key and the object's
// position.

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/PathType.h"
#include "engine/ui/RectTransform.h"

class UIPathAnimation : public engine::Component {
    COMPONENT(, UIPathAnimation)
public:
    std::vector<glm::vec3> waypoints;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::PathType pathType{};
    engine::AnimationCurve curve;

    // Reads the object's position.
    glm::vec3 doPath() const;

protected:
    void Update() override;
};
