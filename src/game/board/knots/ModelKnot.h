#pragma once
// The model of a knot: its visual part is spawned from an asset reference
// by the model's spawner, and it shows the rope colour it was last asked
// for through the visual part's ModelKnotContainer.

#include <memory>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/loop/Routine.h"
#include "level_data/AddressableSpawnGameObject.h"

namespace engine {
class GameObject;
class Material;
} // namespace engine

namespace Vornic {

class ModelKnot : public engine::Component {
    COMPONENT(Vornic, ModelKnot)
public:
    engine::Ref<AddressableSpawnGameObject> spawner;
    // The last colour asked for.
    glm::vec4 color{1.0f};

    // Stores the colour and tints the visual part at once when it exists;
    // otherwise spawns it (unless a spawn runs already) and tints it when it
    // arrives, with the latest colour asked for by then.
    void ChangeColor(const glm::vec4& newColor);
    // Puts a copy of the material in every slot of every mesh renderer of
    // the model, each keeping the outline width of the material it replaces
    // when that one drew an outline, else with no outline.
    void ChangeMaterial(const std::shared_ptr<engine::Material>& mat);

    static constexpr const char* kUseOutline = "_UseOutline";
    static constexpr const char* kOutlineWidth = "_OutlineWidth";

protected:
    void OnDestroy() override;

private:
    engine::Routine SpawnThenTint();
    void Tint(engine::GameObject* instance) const;
};

} // namespace Vornic
