#pragma once
// The ice sleeve over a frozen rope: it cracks one step each time a rope has
// left the board and breaks when no step is left or when the frozen rope
// itself starts to leave; breaking frees the rope.

#include <vector>

#include <glm/vec3.hpp>

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"

namespace engine {
class Material;
class MeshRenderer;
} // namespace engine

namespace Vornic {

class AbsRope;
class Rope;

class RopeFreeze : public engine::Component {
    COMPONENT(Vornic, RopeFreeze)
public:
    // Template values.
    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Prefab fxFreeze;
    // The sleeve's looks: entry k is shown with k + 1 steps left; the last is the full ice.
    std::vector<const engine::Material*> materialIce;

    int currentCount = 0;
    int totalCount = 0;
    bool isRegister = false;
    engine::Ref<Rope> rope;

    void Initialize(int total, Rope* frozen);
    void RegisterListener();
    void RemoveListener();
    // The look for the steps left (clamped to the list); null when there are none.
    const engine::Material* GetMaterial() const;
    void DecreaseCount(AbsRope* pulled);
    void CheckPullRope(AbsRope* pulling);
    void Break(const glm::vec3& position);

    // The look shown now.
    const engine::Material* shownMaterial() const { return shownMaterial_; }

protected:
    void OnDestroy() override;

private:
    void PlayFx(const glm::vec3& position);

    const engine::Material* shownMaterial_ = nullptr;
    engine::EventToken pullToken_ = engine::kNoEventToken;
    engine::EventToken completeToken_ = engine::kNoEventToken;
};

} // namespace Vornic
