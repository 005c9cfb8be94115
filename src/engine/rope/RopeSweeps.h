#pragma once
// The rope world's sweeps over the particles of whole ropes, a register's
// worth at a time (Lanes.h). They are built twice on x86-64: for every such
// processor (four floats a register) and for those with AVX2 (eight), and
// Sweeps() hands out the widest the processor runs. Every lane does the
// IEEE arithmetic of one float, so both give the same bits: a board steps
// alike on every machine.
//
// This header and the sweeps' own units include nothing else, so that no
// function built for AVX2 can stand in for one that every processor runs.

namespace engine {

// Floats per register of the widest sweeps built.
inline constexpr int kWidestSweep = 8;

// The per-slot arrays the sweeps read and write. Each holds room for two
// registers past the last slot, as a sweep may run off a rope's end.
struct SweepArrays {
    float *x, *y, *z;
    float *px, *py, *pz;  // where each particle began the substep
    float *vx, *vy, *vz;
    const float* invMass;   // this step's: 0 for a held particle
    const float* linkRest;  // rest length of the element to the next slot, negative for none
    const float* radius;
};

// One rope's active particles: slots [first, end).
struct SlotRange {
    int first, end;
};

// Floats that prepareElements may write for ropes of `particles` active
// particles in all: four per element, and one more block (two registers of
// particles) at the end of every rope.
constexpr int ElementCoefficients(int particles, int ropes) { return 4 * particles + 8 * kWidestSweep * ropes; }

// What a step works out per particle before its substeps, by slot.
struct TravelArrays {
    const float *vx, *vy, *vz;
    const float* invMass;  // the particles' own
    float* stepInvMass;    // this step's, before any particle is held
    float* travel;         // how far the particle may get this step
};

// Where each particle was binned on the grid and how far it may get from
// there (its skin), by slot.
struct SkinArrays {
    const float *x, *y, *z;
    const float *ax, *ay, *az;  // where it was binned
    const float* skin;
    const float* travel;  // this step's
    const float* radius;
};

// Pairs of particles, one array per attribute, `count` pairs.
struct PairArrays {
    const int *slotA, *slotB;
    const float* radii;  // the sum of the two radii
    float* distance2;    // squared distance between the two
    int count;
};

// Pairs of particles that may push each other apart, laid out in batches
// of `width` lanes: no two pairs of a batch share a particle, so a batch is
// worked at once. Batch j's pairs are lanes j * width to j * width +
// lanes[j] - 1 of each array.
struct PairBatches {
    const int *slotA, *slotB;
    const float* reach;  // the sum of the two radii
    const int* lanes;    // pairs in each batch
    int count;           // batches
    int width;           // lanes per batch: at least the sweeps' width, a whole number of registers
};

struct RopeSweeps {
    // Floats per register.
    int width;
    // Keeps where each particle begins the substep; a free particle gains
    // gravity's speed (g times the substep h), is held to maxSpeed and moves.
    void (*integrate)(const SweepArrays& a, const SlotRange* ropes, int ropeCount, float h, float gx, float gy,
                      float gz, float maxSpeed);
    // Works out, for ropes whose inverse masses and rest lengths stay as
    // they are, what every pass over their elements needs (into c, at most
    // ElementCoefficients floats): each element drawn to `keep` times its
    // rest length, the correction shared by inverse mass.
    void (*prepareElements)(const SweepArrays& a, const SlotRange* ropes, int ropeCount, float keep, float* c);
    // One pass over every element, every other one first, then the rest,
    // with what prepareElements worked out for the same ropes; an element
    // shorter than the square root of minLength2 gives no direction and is left.
    void (*projectElements)(const SweepArrays& a, const SlotRange* ropes, int ropeCount, const float* c,
                            float minLength2);
    // Pushes the particles that may collide with it (collides > 0 by slot)
    // out of the plane {p : p . n = offset} and takes back (some of) their
    // sideways slip of the substep: all of it below staticShare times the
    // depth, else dynamicShare times the depth.
    void (*projectOntoPlane)(const SweepArrays& a, const SlotRange* ropes, int ropeCount, const float* collides,
                             float nx, float ny, float nz, float offset, float staticShare, float dynamicShare);
    // Velocity from the substep's travel times `scale` (1/h less damping);
    // below the square root of sleep2 a particle stops.
    void (*deriveVelocities)(const SweepArrays& a, const SlotRange* ropes, int ropeCount, float scale,
                             float sleep2);
    // This step's inverse mass of every particle (its own) and how far it
    // may get: its speed times dt plus `fall`, at most `limit`. Returns the
    // farthest any gets (0 for no particle).
    float (*stepTravel)(const TravelArrays& a, const SlotRange* ropes, int ropeCount, float dt, float fall,
                        float limit);
    // The particles that may leave their skin this step (where the skin
    // less the step's travel is negative or closer than where the particle
    // is from where it was binned), by slot, rope after rope, into `movers`
    // (room for every particle); the largest radius into *largestRadius and
    // the largest skin of those that stay into *largestSkinKept. Returns
    // how many movers.
    int (*listMovers)(const SkinArrays& a, const SlotRange* ropes, int ropeCount, int* movers, float* largestRadius,
                      float* largestSkinKept);
    // Each pair's squared distance as the particles are now (quads: x, y,
    // z and radius of each slot, four floats a slot), into pairs.distance2,
    // and the gap between their surfaces (the distance less each radius)
    // into gaps; the pairs (ascending) whose squared distance is not above
    // ((radii + margin) * slack) squared and whose gap is not above margin
    // into `touching`. Returns how many.
    int (*measurePairs)(const float* quads, const PairArrays& pairs, float margin, float slack, float* gaps,
                        int* touching);
    // The pairs (ascending) whose squared distance is not above (radii plus
    // both particles' travel plus `extra`) squared, into `within`. Returns how many.
    int (*pairsWithinTravel)(const PairArrays& pairs, const float* travel, float extra, int* within);
    // The gap between the plane {p : (p - point) . n = 0} and each of the
    // `count` particles listed by slot (its distance less its radius; quads
    // as for measurePairs), into gaps by list position; the positions
    // (ascending) of those whose filter lets them touch the plane (collides
    // > 0 by slot) and whose gap is not above `margin` into `touching`.
    // Returns how many.
    int (*planeGaps)(const float* quads, const float* collides, const int* slots, int count, const float* point,
                     const float* normal, float margin, float* gaps, int* touching);
    // Pushes apart the particles of every pair of `pairs`, batch after
    // batch, that are closer than the pair's reach, each by its share of
    // the inverse mass; a pair on one spot (no farther apart than the square
    // root of minDistance2) is pushed along the unit vector `apart` (three
    // floats), its first particle that way. Then takes back (some of) the
    // pair's sideways slip of the substep: all of it below staticShare times
    // the depth, else dynamicShare times the depth.
    void (*projectPairs)(const SweepArrays& a, const PairBatches& pairs, float minDistance2, const float* apart,
                         float staticShare, float dynamicShare);
};

// The sweeps every processor of the build's kind runs.
const RopeSweeps& BaselineSweeps();
// The eight-wide sweeps when this build has them and the processor runs
// them, else null.
const RopeSweeps* WideSweeps();
// The widest of the two.
const RopeSweeps& Sweeps();

} // namespace engine
