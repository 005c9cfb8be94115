// The bodies of the rope world's sweeps, for the register width of the unit
// that includes this file (RopeSweeps.cpp, RopeSweepsAvx2.cpp). That unit
// defines ROPE_SWEEPS_TABLE, the name of the function that hands out its
// table; everything else here is its own.

#include "engine/rope/Lanes.h"
#include "engine/rope/RopeSweeps.h"

namespace engine {

namespace {

using namespace lanes;

void Integrate(const SweepArrays& a, const SlotRange* ropes, int ropeCount, float h, float gx, float gy, float gz,
               float maxSpeedLimit) {
    const Floats maxSpeed2 = Splat(maxSpeedLimit * maxSpeedLimit);
    const Floats maxSpeed = Splat(maxSpeedLimit);
    const Floats dvx = Splat(gx * h), dvy = Splat(gy * h), dvz = Splat(gz * h);
    const Floats step = Splat(h), zero = Splat(0.0f), lane = Ramp(0.0f, 1.0f);
    float *const x = a.x, *const y = a.y, *const z = a.z;
    float *const px = a.px, *const py = a.py, *const pz = a.pz;
    float *const vx = a.vx, *const vy = a.vy, *const vz = a.vz;
    const float* const w = a.invMass;
    for (int r = 0; r < ropeCount; ++r) {
        const int end = ropes[r].end;
        const Floats last = Splat(static_cast<float>(end));
        for (int s = ropes[r].first; s < end; s += kWidth) {
            // Lanes past the rope's last active particle keep their bits.
            const Mask inRope = Splat(static_cast<float>(s)) + lane < last;
            const Floats x0 = Load(x + s), y0 = Load(y + s), z0 = Load(z + s);
            Store(px + s, Select(inRope, x0, Load(px + s)));
            Store(py + s, Select(inRope, y0, Load(py + s)));
            Store(pz + s, Select(inRope, z0, Load(pz + s)));
            const Mask moves = inRope & (Load(w + s) > zero);
            if (!Any(moves)) continue;
            const Floats ox = Load(vx + s), oy = Load(vy + s), oz = Load(vz + s);
            Floats ux = ox + dvx, uy = oy + dvy, uz = oz + dvz;
            const Floats speed2 = (ux * ux + uy * uy) + uz * uz;
            const Mask fast = speed2 > maxSpeed2;
            if (Any(fast)) {
                const Floats scale = maxSpeed / Sqrt(speed2);
                ux = Select(fast, ux * scale, ux);
                uy = Select(fast, uy * scale, uy);
                uz = Select(fast, uz * scale, uz);
            }
            Store(vx + s, Select(moves, ux, ox));
            Store(vy + s, Select(moves, uy, oy));
            Store(vz + s, Select(moves, uz, oz));
            Store(x + s, Select(moves, x0 + ux * step, x0));
            Store(y + s, Select(moves, y0 + uy * step, y0));
            Store(z + s, Select(moves, z0 + uz * step, z0));
        }
    }
}

void ProjectElements(const SweepArrays& a, const SlotRange* ropes, int ropeCount, float gather, float minimum2) {
    // The elements of one parity share no particle, so a register's worth
    // of them are projected at once. The order is the same in every
    // substep: an order that changed would move the leftover error of a
    // taut rope from place to place, and that shaking would become speed.
    const Floats keep = Splat(gather);
    const Floats zero = Splat(0.0f), lane = Ramp(0.0f, 2.0f);
    const Floats minLength2 = Splat(minimum2);
    float *const x = a.x, *const y = a.y, *const z = a.z;
    const float *const w = a.invMass, *const restOf = a.linkRest;
    // Every rope's even elements, then every rope's odd ones: ropes share no
    // particle, and a rope's odd elements then read what its even ones
    // wrote long after it was written, not straight from the stores in flight.
    for (int parity = 0; parity < 2; ++parity)
        for (int r = 0; r < ropeCount; ++r) {
            // Element slots run from the first slot to the one before the last active.
            const int end = ropes[r].end - 1;
            const Floats last = Splat(static_cast<float>(end));
            for (int s = ropes[r].first + parity; s < end; s += 2 * kWidth) {
                Floats xa, xb, ya, yb, za, zb, wa, wb, rest, unused;
                LoadPairs(restOf + s, rest, unused);
                LoadPairs(w + s, wa, wb);
                const Floats wab = wa + wb;
                Mask on = (Splat(static_cast<float>(s)) + lane < last) & (rest >= zero) & (wab > zero);
                if (!Any(on)) continue;
                LoadPairs(x + s, xa, xb);
                LoadPairs(y + s, ya, yb);
                LoadPairs(z + s, za, zb);
                const Floats dx = xb - xa, dy = yb - ya, dz = zb - za;
                const Floats len2 = (dx * dx + dy * dy) + dz * dz;
                on = on & (len2 >= minLength2);
                const Floats len = Sqrt(len2);
                const Floats f = (len - rest * keep) / (len * wab);
                const Floats cx = dx * f, cy = dy * f, cz = dz * f;
                if (All(on)) {
                    StorePairs(x + s, xa + cx * wa, xb - cx * wb);
                    StorePairs(y + s, ya + cy * wa, yb - cy * wb);
                    StorePairs(z + s, za + cz * wa, zb - cz * wb);
                } else {
                    StorePairs(x + s, Select(on, xa + cx * wa, xa), Select(on, xb - cx * wb, xb));
                    StorePairs(y + s, Select(on, ya + cy * wa, ya), Select(on, yb - cy * wb, yb));
                    StorePairs(z + s, Select(on, za + cz * wa, za), Select(on, zb - cz * wb, zb));
                }
            }
        }
}

void ProjectOntoPlane(const SweepArrays& a, const SlotRange* ropes, int ropeCount, const float* collides, float ax,
                      float ay, float az, float planeOffset, float staticFriction, float dynamicFriction) {
    const Floats nx = Splat(ax), ny = Splat(ay), nz = Splat(az);
    const Floats offset = Splat(planeOffset);
    const Floats zero = Splat(0.0f), one = Splat(1.0f), lane = Ramp(0.0f, 1.0f);
    const Floats staticShare = Splat(staticFriction), dynamicShare = Splat(dynamicFriction);
    float *const x = a.x, *const y = a.y, *const z = a.z;
    const float *const px = a.px, *const py = a.py, *const pz = a.pz;
    const float *const w = a.invMass, *const radius = a.radius;
    for (int r = 0; r < ropeCount; ++r) {
        const int end = ropes[r].end;
        const Floats last = Splat(static_cast<float>(end));
        for (int s = ropes[r].first; s < end; s += kWidth) {
            const Floats x0 = Load(x + s), y0 = Load(y + s), z0 = Load(z + s);
            const Floats gap = (((x0 * nx + y0 * ny) + z0 * nz) - offset) - Load(radius + s);
            const Mask in = (Splat(static_cast<float>(s)) + lane < last) & (Load(collides + s) > zero) &
                            (gap < zero) & (Load(w + s) > zero);
            if (!Any(in)) continue;
            // Out along the normal, then (some of) the sideways slip of the
            // substep taken back.
            const Floats depth = zero - gap;
            const Floats x1 = x0 + nx * depth, y1 = y0 + ny * depth, z1 = z0 + nz * depth;
            const Floats sx = x1 - Load(px + s), sy = y1 - Load(py + s), sz = z1 - Load(pz + s);
            const Floats along = (sx * nx + sy * ny) + sz * nz;
            const Floats tx = sx - nx * along, ty = sy - ny * along, tz = sz - nz * along;
            const Floats length2 = (tx * tx + ty * ty) + tz * tz;
            const Floats length = Sqrt(length2);
            const Floats dynamic = (dynamicShare * depth) / length;
            const Floats share = Select(length < staticShare * depth, one, Select(one < dynamic, one, dynamic));
            const Mask slides = length2 > zero;
            Store(x + s, Select(in, Select(slides, x1 - tx * share, x1), x0));
            Store(y + s, Select(in, Select(slides, y1 - ty * share, y1), y0));
            Store(z + s, Select(in, Select(slides, z1 - tz * share, z1), z0));
        }
    }
}

void DeriveVelocities(const SweepArrays& a, const SlotRange* ropes, int ropeCount, float speedScale,
                      float sleepSpeed2) {
    const Floats scale = Splat(speedScale);
    const Floats sleep2 = Splat(sleepSpeed2);
    const Floats zero = Splat(0.0f), lane = Ramp(0.0f, 1.0f);
    const float *const x = a.x, *const y = a.y, *const z = a.z;
    const float *const px = a.px, *const py = a.py, *const pz = a.pz;
    float *const vx = a.vx, *const vy = a.vy, *const vz = a.vz;
    for (int r = 0; r < ropeCount; ++r) {
        const int end = ropes[r].end;
        const Floats last = Splat(static_cast<float>(end));
        for (int s = ropes[r].first; s < end; s += kWidth) {
            const Mask inRope = Splat(static_cast<float>(s)) + lane < last;
            const Floats ux = (Load(x + s) - Load(px + s)) * scale;
            const Floats uy = (Load(y + s) - Load(py + s)) * scale;
            const Floats uz = (Load(z + s) - Load(pz + s)) * scale;
            // Below the sleep speed a particle stops.
            const Mask set = inRope & ((ux * ux + uy * uy) + uz * uz >= sleep2);
            Store(vx + s, Select(set, ux, Select(inRope, zero, Load(vx + s))));
            Store(vy + s, Select(set, uy, Select(inRope, zero, Load(vy + s))));
            Store(vz + s, Select(set, uz, Select(inRope, zero, Load(vz + s))));
        }
    }
}

const RopeSweeps kTable{kWidth, Integrate, ProjectElements, ProjectOntoPlane, DeriveVelocities};

} // namespace

const RopeSweeps& ROPE_SWEEPS_TABLE() { return kTable; }

} // namespace engine
