#include "board/building/LevelLimits.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "board/building/BoardTemplates.h"
#include "board/ropes/Rope.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "level_data/DB_Level.pb.h"

namespace Vornic {

namespace {

bool Inside(float coordinate) { return std::abs(coordinate) <= LevelLimits::kBoardExtent; }  // false for NaN

bool Inside(const DB_Vector3float& v) { return Inside(v.x()) && Inside(v.y()) && Inside(v.z()); }

bool Finite(const DB_Vector3float& v) { return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z()); }

std::string Text(const DB_Vector3float& v) { return engine::Format("({0}, {1}, {2})", v.x(), v.y(), v.z()); }

// What of the rope lies outside the board, or nothing.
std::optional<std::string> OutsideOf(const DB_Rope& rope) {
    for (int p = 0; p < rope.listparticles_size(); ++p) {
        const DB_ParticleWrapper& path = rope.listparticles(p);
        for (int i = 0; i < path.particles_size(); ++i) {
            const DB_Vector3float& at = path.particles(i).position();
            if (!Inside(at)) return engine::Format("particle {0} of path {1} at {2}", i, p, Text(at));
        }
    }
    for (int i = 0; i < rope.pinsdata_size(); ++i) {
        const DB_Pin& pin = rope.pinsdata(i);
        if (!Inside(pin.position())) return engine::Format("pin {0} at {1}", i, Text(pin.position()));
        if (!Finite(pin.rotation())) return engine::Format("pin {0} turned by {1}", i, Text(pin.rotation()));
    }
    return std::nullopt;
}

// Particles between two points at the spacing, rounded up; at least one, as
// every segment of a rope path ends in a particle.
double SegmentParticles(const DB_Vector3float& a, const DB_Vector3float& b, double spacing) {
    const double dx = static_cast<double>(b.x()) - a.x();
    const double dy = static_cast<double>(b.y()) - a.y();
    const double dz = static_cast<double>(b.z()) - a.z();
    return std::max(1.0, std::ceil(std::sqrt(dx * dx + dy * dy + dz * dz) / spacing));
}

} // namespace

double LevelLimits::ParticleCount(const DB_ParticleWrapper& path) {
    const int points = path.particles_size();
    if (points < 2) return points;
    // The finest spacing of the board's rope settings: neighbouring
    // particles are two radii apart at the resolution.
    const double spacing = 2.0 * BoardTemplates::kRopeThickness /
                           std::max(BoardTemplates::kRopeResolution, BoardTemplates::kRopeResolutionLow);
    // Each end rises to its knot by the lift: one more segment at each end.
    const double lift = std::max(1.0, std::ceil(Rope::kLiftHeight / spacing));
    double count = 1.0 + 2.0 * lift;
    for (int i = 1; i < points; ++i)
        count += SegmentParticles(path.particles(i - 1).position(), path.particles(i).position(), spacing);
    return std::isfinite(count) ? count : std::numeric_limits<double>::infinity();
}

std::optional<std::string> LevelLimits::Apply(DB_Level& level) {
    const int ropes = level.ropesdata_size();
    if (ropes > kMaxRopes)
        return engine::Format("it has {0} ropes, more than the {1} a level may have", ropes, kMaxRopes);

    // Keys and clamps go in pairs by their place in their lists: dropping one
    // drops the other, so the pairs after them stay together.
    const int keys = level.keysdata_size();
    const int clamps = level.clampsdata_size();
    std::vector<bool> dropPair(static_cast<std::size_t>(std::max(keys, clamps)), false);

    std::vector<int> newIndex(static_cast<std::size_t>(ropes), -1);
    int kept = 0;
    for (int r = 0; r < ropes; ++r) {
        const DB_Rope& rope = level.ropesdata(r);
        if (const std::optional<std::string> outside = OutsideOf(rope)) {
            std::string pairs;
            for (int k = 0; k < keys; ++k) {
                if (level.keysdata(k).ropeindex() != r) continue;
                dropPair[static_cast<std::size_t>(k)] = true;
                pairs += (pairs.empty() ? " with " : ", ") +
                         engine::Format(k < clamps ? "key {0} and clamp {0}" : "key {0}", k);
            }
            engine::Log::Warning(
                engine::Format("LevelLimits: rope {0} is off the board: {1}; skipped{2}", r, *outside, pairs));
            continue;
        }
        for (int p = 0; p < rope.listparticles_size(); ++p) {
            const double particles = ParticleCount(rope.listparticles(p));
            if (particles > kMaxParticlesPerRope)
                return engine::Format("path {0} of rope {1} lays {2} particles, more than the {3} a rope may have", p,
                                      r, particles, kMaxParticlesPerRope);
        }
        newIndex[static_cast<std::size_t>(r)] = kept++;
    }
    if (ropes > 0 && kept == 0) return std::string("no rope of it lies on the board");

    for (int c = 0; c < clamps; ++c) {
        const DB_Clamp& clamp = level.clampsdata(c);
        if (dropPair[static_cast<std::size_t>(c)] || (Inside(clamp.position()) && Finite(clamp.rotation()))) continue;
        dropPair[static_cast<std::size_t>(c)] = true;
        engine::Log::Warning(
            engine::Format("LevelLimits: clamp {0} is off the board: at {1}, turned by {2}; skipped{3}", c,
                           Text(clamp.position()), Text(clamp.rotation()),
                           c < keys ? engine::Format(" with key {0}", c) : std::string()));
    }
    std::vector<bool> dropColumn(static_cast<std::size_t>(level.columnsdata_size()), false);
    for (int c = 0; c < level.columnsdata_size(); ++c) {
        const DB_Vector3float& at = level.columnsdata(c).position();
        if (Inside(at)) continue;
        dropColumn[static_cast<std::size_t>(c)] = true;
        engine::Log::Warning(
            engine::Format("LevelLimits: column {0} is off the board: at {1}; skipped", c, Text(at)));
    }

    // What is kept, in its order. A key keeps naming its rope at the rope's
    // new place; an index that named no rope still names none.
    for (int r = ropes - 1; r >= 0; --r)
        if (newIndex[static_cast<std::size_t>(r)] < 0) level.mutable_ropesdata()->DeleteSubrange(r, 1);
    for (int i = static_cast<int>(dropPair.size()) - 1; i >= 0; --i) {
        if (!dropPair[static_cast<std::size_t>(i)]) continue;
        if (i < keys) level.mutable_keysdata()->DeleteSubrange(i, 1);
        if (i < clamps) level.mutable_clampsdata()->DeleteSubrange(i, 1);
    }
    for (DB_Key& key : *level.mutable_keysdata()) {
        const int r = key.ropeindex();
        if (r >= 0 && r < ropes) key.set_ropeindex(newIndex[static_cast<std::size_t>(r)]);
    }
    for (int c = static_cast<int>(dropColumn.size()) - 1; c >= 0; --c)
        if (dropColumn[static_cast<std::size_t>(c)]) level.mutable_columnsdata()->DeleteSubrange(c, 1);
    return std::nullopt;
}

} // namespace Vornic
