#pragma once
// A decorative rope of a side scene: animated by its animator and tinted
// through its renderers.

#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"

namespace Vornic {

class RopeOnScene : public engine::Component {
    COMPONENT(Vornic, RopeOnScene)
public:
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<engine::MeshRenderer>> renderers;

    // Gives every renderer a copy of its material in that colour ("_Color").
    void SetColor(const glm::vec4& color);
    // Switches at once to the named state (the offset is not used).
    void PlayAnimation(std::string_view stateName, float offset);
};

} // namespace Vornic
