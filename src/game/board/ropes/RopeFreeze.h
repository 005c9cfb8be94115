#pragma once
// The ice sleeve over a frozen rope: it cracks one step each time a rope has
// left the board and breaks when no step is left or when the frozen rope
// itself starts to leave; breaking frees the rope. The sleeve is a band a
// little wider than the rope laid along its particles, so it takes the
// rope's shape; its look thins as the steps run out.

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"

#include "engine/rope/RopeWorldSegment.h"

namespace engine {
class Material;
class Mesh;
class MeshFilter;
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
    engine::Ref<engine::MeshFilter> meshFilter;
    engine::Prefab fxFreeze;
    // The sleeve's looks: entry k is shown with k + 1 steps left; the last is the full ice.
    std::vector<std::shared_ptr<engine::Material>> materialIce;
    // The band's half width over the rope's radius.
    float widthScale = 1.7f;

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
    // Lays the band along the rope as it lies now (every frame after the
    // rope has moved).
    void RebuildBand();

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void PlayFx(const glm::vec3& position);
    // Shows entry `entry` of the looks (clamped to the list).
    void ShowLook(int entry);

    const engine::Material* shownMaterial_ = nullptr;
    std::shared_ptr<engine::Mesh> band_;
    std::vector<engine::RopeWorldSegment> segments_;
    std::vector<engine::RopeWorldSegment> laid_;
    engine::EventToken pullToken_ = engine::kNoEventToken;
    engine::EventToken completeToken_ = engine::kNoEventToken;
};

} // namespace Vornic
