#pragma once
// Every tuning number of the rope solver, each defined once with its unit
// and the reason for its value. Lengths are board units (one unit is the
// spacing of neighbouring holes), times are seconds.

#include <glm/vec3.hpp>

namespace engine {

struct RopeTuning {
    // Substeps per solver step. At a 1/60 s step this gives 1/240 s
    // substeps: a particle dragged at the fastest knot speed (18 units/s)
    // then moves 0.075 units per substep, less than one rope thickness, so
    // ropes do not pass through each other.
    static constexpr int kSubsteps = 4;

    // Passes over a rope's elements per substep. A rope hanging between its
    // knots over other ropes carries its weight as tension, and every pass
    // left out leaves it measurably stretched, which the board's length control
    // answers by paying out rope; four passes keep that stretch to a few
    // hundredths of a unit, under the length control's notice.
    static constexpr int kElementPasses = 4;

    // Gap (units) up to which two surfaces count as in contact and are
    // reported. The board treats ropes within 0.1 of each other as touching.
    static constexpr float kContactMargin = 0.1f;

    // Extra gap (units) at which two particles are already watched for
    // pushing apart, beyond what their start-of-step speeds can close: it
    // covers a rope snapping tight under its constraints within a step. A
    // fifth of a thin rope's diameter.
    static constexpr float kSpeculativeDistance = 0.02f;

    // Extra reach (units) of the near-pair list at rest: two particles are
    // listed while their binned points are this much (plus their radii and
    // the contact margin) apart or less, and a particle resting within half
    // of it from where it was binned is never binned again. Half a thin
    // rope's diameter keeps the list short while resting ropes never outrun it.
    static constexpr float kNearPairSkin = 0.05f;
    // A particle that moves is binned again with a skin of this many steps
    // of its travel (or the resting one, if wider), so a steady drag bins
    // it again every other step rather than every step.
    static constexpr float kSkinStepsAhead = 2.0f;

    // Gravity (units/s², world space) of a new solver: the board is laid out
    // in metres' worth of units, so ropes fall as things do.
    static constexpr glm::vec3 kDefaultGravity{0.0f, -9.81f, 0.0f};

    // Fastest a particle may move (units/s): well above the fastest knot
    // drag (18 units/s) so dragging is never held back, yet a stray impulse
    // cannot fling a particle across the board in one step.
    static constexpr float kMaxParticleSpeed = 30.0f;

    // Share of a particle's velocity lost per second (1/s). Ropes lie on a
    // board and should come to rest within a second after a knot lands,
    // without looking sluggish while dragged.
    static constexpr float kDamping = 1.0f;

    // Share of its rest length by which every element draws its particles
    // together (dimensionless): a rope is a slightly elastic cord under a
    // gentle pull. Rope that nothing holds out is gathered in straight
    // between its knots instead of lying in loops, and that slack shows as a
    // physical length under the rest length.
    static constexpr float kGather = 0.15f;

    // Friction between particles and with colliders (dimensionless, as a
    // share of the push-out depth). Static friction holds a rope draped over
    // another in place; dynamic friction lets a dragged rope slide.
    static constexpr float kStaticFriction = 0.6f;
    static constexpr float kDynamicFriction = 0.4f;

    // Below this speed (units/s) a particle stops at the end of a substep, so
    // a resting board does not creep by rounding. Gravity alone adds
    // 9.81/240 = 0.04 units/s per substep, so falling is never mistaken for rest.
    static constexpr float kSleepSpeed = 0.005f;

    // Cursor: an element shorter than this share of the rope's particle
    // spacing absorbs the next particle when the rope reels in (and a longer
    // one splits off a new particle past the full spacing), so element
    // lengths stay between half and one and a half spacings.
    static constexpr float kMergeFraction = 0.5f;
    // An element within this share of the spacing above it still counts as
    // one spacing long, so float rounding of a sum of spacings does not split
    // off one particle too many.
    static constexpr float kSplitTolerance = 1e-4f;

    // Blueprint defaults: particle radius at control-point thickness 1
    // (units), particles per rope diameter of length, and spare particles
    // the length cursor can add.
    static constexpr float kDefaultThickness = 0.1f;
    static constexpr float kDefaultResolution = 1.0f;
    static constexpr int kDefaultPooledParticles = 50;
    // Where a new length cursor sits along its rope (0 first, 1 last element).
    static constexpr float kDefaultCursorMu = 0.5f;

    // Points per path segment of the polyline along which particles are
    // spaced evenly: plenty for the gentle curves of a board.
    static constexpr int kArcLengthSamples = 32;

    // Most near pairs a particle binned again lists; past that only the
    // nearest are kept. A particle touches at most 12 of its own size at
    // once, and on the most crowded shipped board a dragged particle's skin
    // reaches a few dozen: only ropes laid on one another (a level may copy a
    // rope onto itself) list more, up to every particle of every copy, and
    // there the nearest are those that push it.
    static constexpr int kMostNearPairsPerParticle = 48;

    // Broad-phase grid cells per particle at most (cells are widened on a
    // board spread out far), and never fewer cells than the minimum: enough
    // cells that a particle's neighbourhood holds few others, few enough
    // that the grid stays small next to the particles.
    static constexpr int kGridCellsPerParticle = 4;
    static constexpr int kMinGridCells = 64;
};

} // namespace engine
