#pragma once
// The grass mechanic of the classic board. The level names seed holes that
// start under grass; a grassy hole takes no knot. Each drop that pulls no
// rope lets every seed spread to the nearest free hole, unless the knot went
// back on the holes it came from. A rope pulled out clears the grass around
// its knots; when no hole is left free the level is lost by grass, and the
// revive after it clears all grass.

#include <tuple>
#include <vector>

#include "core/ObserverValue.h"
#include "core/Singleton.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/core/LayerMask.h"
#include "level_data/DB_Level.pb.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Collider;
}
namespace Vornic {
class AbsLevelController;
class AbsRope;
class KnotBase;
class PinPoint;
} // namespace Vornic

class GrassPinManager : public Singleton<GrassPinManager> {
    COMPONENT(, GrassPinManager)
public:
    // Every grass object this manager spawned and has not cleared.
    std::vector<engine::Ref<engine::GameObject>> grassPins;
    // The holes of the level that were active when the level was seeded.
    std::vector<engine::Ref<Vornic::PinPoint>> pins;
    // Set by the game scene.
    engine::Prefab grassPrefab;
    engine::Ref<Vornic::AbsLevelController> levelController;
    engine::Prefab close_vfx;
    // The holes of the knot picked up last.
    std::vector<engine::Ref<Vornic::PinPoint>> pinOfRope;
    std::vector<engine::Ref<Vornic::PinPoint>> grassSeedPins;
    // The last accepted drop put the knot back on the holes it came from.
    bool samePoint = false;
    engine::Ref<Vornic::PinPoint> lastPin;
    // An empty level record; only its GrassData is used: the seed holes of
    // the level being built (indices into the controller's hole list).
    DB_Level db_level;
    float spreadGrassRadius = 1.0f;
    engine::LayerMask layerMask;
    std::vector<std::tuple<engine::Collider*, float, float>> sortedList;
    float clearGrassRadius = 0.8f;
    std::vector<engine::Ref<Vornic::PinPoint>> grassToClear;

    // The search box grows in whole steps up to this half size.
    static constexpr float kMaxSpreadRadius = 20.0f;
    static constexpr float kCloseVfxSeconds = 2.0f;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Starts a level: forgets the last level's grass and waits for the
    // controller's holes to seed the new one. A new Init ends an old wait.
    void Init();
    void SetSeed();
    void SpawnGrass(Vornic::PinPoint* pin, Vornic::PinPoint* startPin, bool playSound);
    void SpreadGrass(const glm::vec3& seedPosition);
    void CheckLose();
    void RemoveGrass(const std::vector<Vornic::KnotBase*>& knots);
    void DespawnGrass(Vornic::PinPoint* pin);
    // Clears the grass of every hole of pins that has grass.
    void ClearAllGrass();
    static glm::vec2 GetDirection(const glm::vec2& from, const glm::vec2& to);

    void SelectKnot(const master::ObserverValue& value);
    void ReleaseKnot(const master::ObserverValue& value);
    void PullFailHandle(const master::ObserverValue& value);
    void OnRopePullComplete(Vornic::AbsRope* rope);

    bool WaitingForHoles() const { return waitingForHoles_; }

private:
    void GetPinsForSpread(const glm::vec3& seedPosition, float radius);
    void GetGrassToClear(const glm::vec3& position);
    Vornic::PinPoint* GetStartPinForSpread(const Vornic::PinPoint* target);
    bool Listed(const engine::GameObject* grass) const;

    bool waitingForHoles_ = false;
    engine::EventToken selectToken_ = engine::kNoEventToken;
    engine::EventToken pullFailToken_ = engine::kNoEventToken;
    engine::EventToken releaseToken_ = engine::kNoEventToken;
    engine::EventToken ropePullToken_ = engine::kNoEventToken;
    engine::EventToken mapDoneToken_ = engine::kNoEventToken;
};
