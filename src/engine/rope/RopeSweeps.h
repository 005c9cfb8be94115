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
};

// The sweeps every processor of the build's kind runs.
const RopeSweeps& BaselineSweeps();
// The eight-wide sweeps when this build has them and the processor runs
// them, else null.
const RopeSweeps* WideSweeps();
// The widest of the two.
const RopeSweeps& Sweeps();

} // namespace engine
