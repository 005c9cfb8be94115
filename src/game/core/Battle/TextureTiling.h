#pragma once
// Scrolls the texture of a UI graphic sideways, endlessly: the offset runs
// from 0 towards -1 and starts over.

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace Battle {

class TextureTiling : public engine::Component {
    COMPONENT(Battle, TextureTiling)
public:
    float speed = 0.0f; // UV units per second
    float x = 0.0f;     // current offset
    std::shared_ptr<engine::Material> target;
    engine::Ref<engine::Graphic> rendererTarget;

protected:
    void Start() override;
    void Update() override;
};

} // namespace Battle
