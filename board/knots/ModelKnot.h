#pragma once
// The model of a knot: its visual part is spawned from an asset reference
// by the model's spawner, and it remembers the rope colour it was asked
// to show.

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/loop/Routine.h"
#include "level_data/AddressableSpawnGameObject.h"

namespace Vornic {

class ModelKnot : public engine::Component {
    COMPONENT(Vornic, ModelKnot)
public:
    engine::Ref<AddressableSpawnGameObject> spawner;
    // The last colour asked for.
    glm::vec4 color{1.0f};

    // Stores the colour; spawns the visual part when it is missing and no
    // spawn runs yet (a running spawn picks up the latest colour).
    void ChangeColor(const glm::vec4& newColor);

protected:
    void OnDestroy() override;

private:
    engine::Routine SpawnThenTint();
};

} // namespace Vornic
