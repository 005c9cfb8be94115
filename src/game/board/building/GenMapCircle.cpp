/*
 * Lays holes evenly on a circle in the XZ plane. CanGenerate copies the matching layout into data
 * and GenerateMap works from that copy without looking at the level, so a successful CanGenerate
 * must come first. GenerateRing does the placing and also serves the double-ring layout.
 */
#include "board/building/GenMapCircle.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "board/building/GenMapHoles.h"
#include "board/ropes/AbsRope.h"

namespace Vornic {

namespace {

constexpr float kFullTurnDegrees = 360.0f;
// Margin added to the ring's diameter for the board's side (board units).
constexpr float kBoardMargin = 0.5f;

} // namespace

int GenerateRing(float radius, int count, engine::Transform* holder, std::vector<engine::Ref<PinPoint>>& holes) {
    // The angle is summed hole by hole in single precision, as the ring is laid.
    float angle = 0.0f;
    // Ten holes give a step of 36 degrees; the test avoids dividing by zero.
    const float step = count > 0 ? kFullTurnDegrees / static_cast<float>(count) : 0.0f;
    for (int k = 0; k < count; ++k) {
        const float theta = glm::radians(angle);
        if (PinPoint* hole = TakeHole(holder, k)) {
            // Sine on X and cosine on Z put angle 0 at +Z: with radius 2, 90 degrees lands on (2,
            // 0, 0).
            hole->transform()->set_position(glm::vec3(radius * std::sin(theta), 0.0f, radius * std::cos(theta)));
            holes.emplace_back(hole);
        }
        // Advances even when no hole was obtained, so the others keep their places.
        angle += step;
    }
    // Radius 2 gives 4.5, rounded up to 5.
    return static_cast<int>(std::ceil(2.0f * radius + kBoardMargin));
}

bool GenMapCircle::CanGenerate(int mapId) {
    for (const MapCriPoperties& map : listMaps) {
        if (map.id == mapId) {
            data = map;
            return true;
        }
    }
    return false;
}

std::vector<engine::Ref<PinPoint>> GenMapCircle::GenerateMap(const DB_Level&, const engine::Prefab&,
                                                             engine::Transform* holder, int& width, int& height) {
    AbsRope::RADIUS = data.radius * kRopeRadiusPerRingRadius;
    std::vector<engine::Ref<PinPoint>> holes;
    width = height = GenerateRing(data.radius, data.numberHolder, holder, holes);
    return holes;
}

} // namespace Vornic
