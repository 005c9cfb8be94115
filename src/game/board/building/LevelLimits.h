#pragma once
// The bounds a level keeps before its board is built. Level files can come
// from downloaded bundles, and a position that is not a finite number, or
// one far off the board, would send the rope physics astray; a rope path
// that lays a huge number of particles, or a great many ropes, would stall
// the board for minutes.
//
// So every position a level carries must be finite and lie within
// kBoardExtent of the board's centre on each axis, and every rotation must
// be finite. A rope with a position or rotation outside that (in its paths
// or its pins) is skipped; a clamp is skipped together with the key paired
// with it; a column is skipped: one log line each. Keys keep naming the
// ropes they named. A level with more than kMaxRopes ropes, one with a rope
// path that lays more than kMaxParticlesPerRope particles, or one left with
// no rope after the skipping is refused, and its board is not built.

#include <optional>
#include <string>

class DB_Level;
class DB_ParticleWrapper;

namespace Vornic {

class LevelLimits {
public:
    LevelLimits() = delete;

    // Half the side of the box around the board's centre in which every
    // position of a level lies (board units, on X, Y and Z). The largest
    // hole layout reaches 5 units from the centre; twenty times that leaves
    // room for any board, while positions stay where float arithmetic of
    // the physics keeps a hundredth of a unit.
    static constexpr float kBoardExtent = 100.0f;
    // Ropes one level may have. The largest hole grid (8 x 10) has room for
    // 40 ropes with a hole for each knot; the shipped levels have at most 19.
    static constexpr int kMaxRopes = 64;
    // Particles one rope path may lay at the finest spacing of the board's
    // ropes. The longest shipped rope lays about 45; this allows a rope of
    // some 200 board units.
    static constexpr int kMaxParticlesPerRope = 1000;

    // The particles a board rope built from the path lays at the finest
    // rope spacing, its knot lifts included (an upper bound: each segment
    // is counted rounded up).
    static double ParticleCount(const DB_ParticleWrapper& path);

    // Skips what lies outside the board (one warning line each) and checks
    // the counts. The reason the level is refused, or nothing when its
    // board may be built.
    static std::optional<std::string> Apply(DB_Level& level);
};

} // namespace Vornic
