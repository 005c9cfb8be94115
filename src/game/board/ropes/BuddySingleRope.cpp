#include "board/ropes/BuddySingleRope.h"
#include "level_data/LevelVectors.h"

#include "engine/physics/CollisionFilter.h"
#include "level_data/DB_Level.pb.h"

namespace Vornic {

namespace {
// The particles at each end that take the end filter.
constexpr int kEndParticles = 2;
} // namespace

void BuddySingleRope::Initialize(int newIndex, AbsLevelController* controller, const DB_Rope& data,
                                 const engine::Material* /*material*/, const glm::vec4& color) {
    SetColor(meshRenderer.get(), color);
    RopeColor(color);
    const DB_ParticleWrapper* path = BeginBuild(newIndex, controller, data);
    if (!path) return;

    // One control point per particle: the path holds exactly the particles.
    const glm::vec3 origin = SolverOrigin();
    const std::uint32_t endFilter = engine::CollisionFilter::Make(kEndMask, ropeNum());
    const std::uint32_t bodyFilter = engine::CollisionFilter::Make(kBodyMask, kBodyCategory);
    const int count = path->particles_size();
    for (int i = 0; i < count; ++i) {
        const bool end = i < kEndParticles || i >= count - kEndParticles;
        AddPathPoint(origin + ToVector(path->particles(i).position()), end ? endFilter : bodyFilter);
    }

    // The first end on knot 0 by its first two particles, the last on knot 1
    // by its last two.
    const int last = count - 1;
    HangOnKnot({knots[0].get(), ToVector(path->particles(0).position()), 0, 1, true}, data);
    HangOnKnot({knots[1].get(), ToVector(path->particles(last).position()), last, last - 1, false}, data);
    FinishBuild();
}

} // namespace Vornic
