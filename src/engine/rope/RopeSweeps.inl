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

// A block is two registers' worth of particles of one rope from slot s on;
// its elements are the even ones (particle s + 2j to s + 2j + 1) and the odd
// ones that end in it (s + 2j - 1 to s + 2j). Per block, kWidth floats each
// of: the even elements' drawn lengths (rest length times keep), the inverse
// masses of their first and second particles and their sum (0, 0 and 1 for
// an element that is not there, torn or held at both ends, so it moves
// nothing); then the same for the odd elements.
constexpr int kBlockCoefficients = 8 * kWidth;

// The coefficients of a register of elements, each from a particle of
// inverse mass wa to the next one (wb) with rest length `rest`, where `on`
// holds.
inline void StoreCoefficients(float* c, Mask on, Floats wa, Floats wb, Floats rest, Floats keep, Floats zero) {
    const Floats wab = wa + wb;
    on = on & (rest >= zero) & (wab > zero);
    Store(c, Select(on, rest * keep, zero));
    Store(c + kWidth, Select(on, wa, zero));
    Store(c + 2 * kWidth, Select(on, wb, zero));
    Store(c + 3 * kWidth, Select(on, wab, Splat(1.0f)));
}

void PrepareElements(const SweepArrays& a, const SlotRange* ropes, int ropeCount, float gather, float* c) {
    const Floats keep = Splat(gather);
    const Floats zero = Splat(0.0f), none = Splat(-1.0f);
    const Floats evenLane = Ramp(0.0f, 2.0f), oddLane = Ramp(-1.0f, 2.0f);
    const float *const w = a.invMass, *const restOf = a.linkRest;
    // In the order ProjectElements walks the blocks.
    for (int r = ropeCount - 1; r >= 0; --r) {
        const int first = ropes[r].first, end = ropes[r].end;
        // Element slots run from the first slot to the one before the last active.
        const Floats from = Splat(static_cast<float>(first)), last = Splat(static_cast<float>(end - 1));
        Floats heldW = zero, heldRest = none;
        for (int s = first; s < end; s += 2 * kWidth, c += kBlockCoefficients) {
            Floats we, wo, re, ro;
            LoadPairs(w + s, we, wo);
            LoadPairs(restOf + s, re, ro);
            const Floats at = Splat(static_cast<float>(s));
            StoreCoefficients(c, at + evenLane < last, we, wo, re, keep, zero);
            const Floats oddAt = at + oddLane;
            StoreCoefficients(c + 4 * kWidth, (from <= oddAt) & (oddAt < last), ShiftIn(wo, heldW), we,
                              ShiftIn(ro, heldRest), keep, zero);
            heldW = wo;
            heldRest = ro;
        }
    }
}

// Draws the elements of a register, each joining a particle (xa, ya, za) to
// the next (xb, ...), to its drawn length, the correction shared by inverse
// mass; an element shorter than the square root of minLength2 gives no
// direction and is left.
inline void DrawElements(const float* c, Floats& xa, Floats& ya, Floats& za, Floats& xb, Floats& yb, Floats& zb,
                         Floats minLength2, Floats zero) {
    const Floats drawn = Load(c), wa = Load(c + kWidth), wb = Load(c + 2 * kWidth), wab = Load(c + 3 * kWidth);
    const Floats dx = xb - xa, dy = yb - ya, dz = zb - za;
    const Floats len2 = (dx * dx + dy * dy) + dz * dz;
    const Floats len = Sqrt(len2);
    const Floats f = Select(len2 >= minLength2, (len - drawn) / (len * wab), zero);
    const Floats cx = dx * f, cy = dy * f, cz = dz * f;
    xa = xa + cx * wa;
    ya = ya + cy * wa;
    za = za + cz * wa;
    xb = xb - cx * wb;
    yb = yb - cy * wb;
    zb = zb - cz * wb;
}

// The particles of one block, their even elements drawn.
struct Block {
    Floats xe, xo, ye, yo, ze, zo;
};

inline Block DrawEvenElements(const float* x, const float* y, const float* z, int s, const float* c,
                              Floats minLength2, Floats zero) {
    Block b;
    LoadPairs(x + s, b.xe, b.xo);
    LoadPairs(y + s, b.ye, b.yo);
    LoadPairs(z + s, b.ze, b.zo);
    DrawElements(c, b.xe, b.ye, b.ze, b.xo, b.yo, b.zo, minLength2, zero);
    return b;
}

// Draws the odd elements that end in block b (from slot s on; the first
// begins at `held`, the last particle of the block before) and stores it.
inline void DrawOddElementsAndStore(float* x, float* y, float* z, int s, bool afterFirst, const float* c, Block& b,
                                    const Block& held, Floats minLength2, Floats zero) {
    Floats xp = ShiftIn(b.xo, held.xo), yp = ShiftIn(b.yo, held.yo), zp = ShiftIn(b.zo, held.zo);
    DrawElements(c, xp, yp, zp, b.xe, b.ye, b.ze, minLength2, zero);
    if (afterFirst) {
        StoreFirst(x + s - 1, xp);
        StoreFirst(y + s - 1, yp);
        StoreFirst(z + s - 1, zp);
    }
    // The block's last particle waits for the odd element after it.
    StorePairs(x + s, b.xe, ShiftOut(xp, b.xo));
    StorePairs(y + s, b.ye, ShiftOut(yp, b.yo));
    StorePairs(z + s, b.ze, ShiftOut(zp, b.zo));
}

void ProjectElements(const SweepArrays& a, const SlotRange* ropes, int ropeCount, const float* c, float minimum2) {
    // Every other element first, then the rest: the elements of one parity
    // share no particle, so a register's worth of them are drawn at once.
    // A block is loaded once for both: its even elements are drawn, then
    // the odd ones that end in it (the first of them begins at the last
    // particle of the block before, held over in registers). Each odd
    // element still comes after both even elements beside it, so this gives
    // the bits of a whole sweep of even elements followed by one of odd
    // elements. The order is the same in every substep: an order that
    // changed would move the leftover error of a taut rope from place to
    // place, and that shaking would become speed.
    //
    // The even elements of the next block touch none of the particles the
    // odd elements of this one do, so they are drawn first: the two chains
    // of arithmetic overlap.
    const Floats zero = Splat(0.0f);
    const Floats minLength2 = Splat(minimum2);
    float *const x = a.x, *const y = a.y, *const z = a.z;
    // Ropes share no particle. Last rope first: a block that runs past its
    // rope's end writes back the next rope's first particles unchanged, long
    // after that rope's own blocks were stored.
    for (int r = ropeCount - 1; r >= 0; --r) {
        const int first = ropes[r].first, end = ropes[r].end;
        if (first >= end) continue;
        Block held{zero, zero, zero, zero, zero, zero};
        Block block = DrawEvenElements(x, y, z, first, c, minLength2, zero);
        int s = first;
        for (; s + 2 * kWidth < end; s += 2 * kWidth, c += kBlockCoefficients) {
            const Block next = DrawEvenElements(x, y, z, s + 2 * kWidth, c + kBlockCoefficients, minLength2, zero);
            DrawOddElementsAndStore(x, y, z, s, s > first, c + 4 * kWidth, block, held, minLength2, zero);
            held = block;
            block = next;
        }
        DrawOddElementsAndStore(x, y, z, s, s > first, c + 4 * kWidth, block, held, minLength2, zero);
        c += kBlockCoefficients;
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

// The largest of a register's lanes and 0 (a lane that is not a number is
// passed over).
inline float LargestLane(Floats a) {
    float lanes[kWidth];
    Store(lanes, a);
    float most = 0.0f;
    for (const float v : lanes) most = most < v ? v : most;
    return most;
}

float StepTravel(const TravelArrays& a, const SlotRange* ropes, int ropeCount, float dt, float fall, float limit) {
    const Floats step = Splat(dt), drop = Splat(fall), most = Splat(limit);
    const Floats zero = Splat(0.0f), lane = Ramp(0.0f, 1.0f);
    const float *const vx = a.vx, *const vy = a.vy, *const vz = a.vz, *const w = a.invMass;
    float *const stepW = a.stepInvMass, *const travel = a.travel;
    Floats farthest = zero;
    for (int r = 0; r < ropeCount; ++r) {
        const int end = ropes[r].end;
        const Floats last = Splat(static_cast<float>(end));
        for (int s = ropes[r].first; s < end; s += kWidth) {
            const Mask inRope = Splat(static_cast<float>(s)) + lane < last;
            const Floats ux = Load(vx + s), uy = Load(vy + s), uz = Load(vz + s);
            Floats t = Sqrt((ux * ux + uy * uy) + uz * uz) * step + drop;
            t = Select(most < t, most, t);
            Store(stepW + s, Select(inRope, Load(w + s), Load(stepW + s)));
            Store(travel + s, Select(inRope, t, Load(travel + s)));
            // A travel that is not a number is passed over.
            farthest = Max(Select(inRope, t, zero), farthest);
        }
    }
    return LargestLane(farthest);
}

// Appends base + j for every bit j of `bits` to list[count...]; the new count.
inline int ListBits(int bits, int base, int* list, int count) {
    for (unsigned b = static_cast<unsigned>(bits); b != 0; b &= b - 1) list[count++] = base + __builtin_ctz(b);
    return count;
}

int ListMovers(const SkinArrays& a, const SlotRange* ropes, int ropeCount, int* list, float* largestRadius,
               float* largestSkinKept) {
    const Floats zero = Splat(0.0f), lane = Ramp(0.0f, 1.0f);
    Floats largest = zero, kept = zero;
    int movers = 0;
    for (int r = 0; r < ropeCount; ++r) {
        const int end = ropes[r].end;
        const Floats last = Splat(static_cast<float>(end));
        for (int s = ropes[r].first; s < end; s += kWidth) {
            const Mask inRope = Splat(static_cast<float>(s)) + lane < last;
            const Floats skin = Load(a.skin + s);
            const Floats room = skin - Load(a.travel + s);
            const Floats dx = Load(a.x + s) - Load(a.ax + s), dy = Load(a.y + s) - Load(a.ay + s),
                         dz = Load(a.z + s) - Load(a.az + s);
            const Mask leaves = (room < zero) | ((dx * dx + dy * dy) + dz * dz > room * room);
            movers = ListBits(Bits(inRope & leaves), s, list, movers);
            largest = Max(Select(inRope, Load(a.radius + s), zero), largest);
            kept = Max(Select(AndNot(inRope, leaves), skin, zero), kept);
        }
    }
    *largestRadius = LargestLane(largest);
    *largestSkinKept = LargestLane(kept);
    return movers;
}


int MeasurePairs(const float* quads, const PairArrays& pairs, float margin, float slack, float* gaps, int* touching) {
    const Floats edge = Splat(margin), widen = Splat(slack);
    const int n = pairs.count;
    int count = 0, k = 0;
    for (; k + kWidth <= n; k += kWidth) {
        Floats xa, ya, za, ra, xb, yb, zb, rb;
        GatherQuads(quads, pairs.slotA + k, xa, ya, za, ra);
        GatherQuads(quads, pairs.slotB + k, xb, yb, zb, rb);
        const Floats dx = xa - xb, dy = ya - yb, dz = za - zb;
        const Floats d2 = (dx * dx + dy * dy) + dz * dz;
        Store(pairs.distance2 + k, d2);
        const Floats reach = (Load(pairs.radii + k) + edge) * widen;
        const Floats gap = (Sqrt(d2) - ra) - rb;
        Store(gaps + k, gap);
        count = ListBits(Bits(NotGreater(d2, reach * reach) & (gap <= edge)), k, touching, count);
    }
    // The last few one at a time, with the same arithmetic.
    for (; k < n; ++k) {
        const float *const a = quads + 4 * pairs.slotA[k], *const b = quads + 4 * pairs.slotB[k];
        const float dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
        const float d2 = (dx * dx + dy * dy) + dz * dz;
        pairs.distance2[k] = d2;
        const float reach = (pairs.radii[k] + margin) * slack;
        const float gap = (__builtin_sqrtf(d2) - a[3]) - b[3];
        gaps[k] = gap;
        if (!(d2 > reach * reach) && gap <= margin) touching[count++] = k;
    }
    return count;
}

int PairsWithinTravel(const PairArrays& pairs, const float* travel, float extra, int* within) {
    const Floats more = Splat(extra);
    const int n = pairs.count;
    int count = 0, k = 0;
    for (; k + kWidth <= n; k += kWidth) {
        const Floats reach =
            ((Load(pairs.radii + k) + Gather(travel, pairs.slotA + k)) + Gather(travel, pairs.slotB + k)) + more;
        count = ListBits(Bits(NotGreater(Load(pairs.distance2 + k), reach * reach)), k, within, count);
    }
    for (; k < n; ++k) {
        const float reach = ((pairs.radii[k] + travel[pairs.slotA[k]]) + travel[pairs.slotB[k]]) + extra;
        if (!(pairs.distance2[k] > reach * reach)) within[count++] = k;
    }
    return count;
}

int PlaneGaps(const float* quads, const float* collides, const int* slots, int count, const float* point,
              const float* normal, float margin, float* gaps, int* touching) {
    const float px = point[0], py = point[1], pz = point[2], nx = normal[0], ny = normal[1], nz = normal[2];
    const Floats cx = Splat(px), cy = Splat(py), cz = Splat(pz), ax = Splat(nx), ay = Splat(ny), az = Splat(nz),
                 edge = Splat(margin), zero = Splat(0.0f);
    int found = 0, k = 0;
    for (; k + kWidth <= count; k += kWidth) {
        const int* s = slots + k;
        Floats x, y, z, radius;
        GatherQuads(quads, s, x, y, z, radius);
        const Floats dot = ((x - cx) * ax + (y - cy) * ay) + (z - cz) * az;
        const Floats gap = dot - radius;
        Store(gaps + k, gap);
        found = ListBits(Bits((gap <= edge) & (zero < Gather(collides, s))), k, touching, found);
    }
    for (; k < count; ++k) {
        const float* const q = quads + 4 * slots[k];
        const float gap = (((q[0] - px) * nx + (q[1] - py) * ny) + (q[2] - pz) * nz) - q[3];
        gaps[k] = gap;
        if (gap <= margin && 0.0f < collides[slots[k]]) touching[found++] = k;
    }
    return found;
}

void ProjectPairs(const SweepArrays& a, const PairBatches& pairs, float minDistance2, const float* apart,
                  float staticFriction, float dynamicFriction) {
    // The pairs of a batch share no particle, so each lane reads what no
    // other lane writes: the bits are those of the pairs one at a time.
    const Floats zero = Splat(0.0f), one = Splat(1.0f), lane = Ramp(0.0f, 1.0f);
    const Floats least2 = Splat(minDistance2);
    const Floats apartX = Splat(apart[0]), apartY = Splat(apart[1]), apartZ = Splat(apart[2]);
    const Floats staticShare = Splat(staticFriction), dynamicShare = Splat(dynamicFriction);
    float *const x = a.x, *const y = a.y, *const z = a.z;
    const float *const px = a.px, *const py = a.py, *const pz = a.pz, *const w = a.invMass;
    float moved[6][kWidth];
    for (int batch = 0; batch < pairs.count; ++batch) {
        const int first = batch * pairs.width;
        const Floats filled = Splat(static_cast<float>(pairs.lanes[batch]));
        for (int k = 0; k < pairs.width; k += kWidth) {
            const int *const ia = pairs.slotA + first + k, *const ib = pairs.slotB + first + k;
            const Floats xa = Gather(x, ia), ya = Gather(y, ia), za = Gather(z, ia);
            const Floats xb = Gather(x, ib), yb = Gather(y, ib), zb = Gather(z, ib);
            const Floats reach = Load(pairs.reach + first + k);
            const Floats dx = xa - xb, dy = ya - yb, dz = za - zb;
            const Floats d2 = (dx * dx + dy * dy) + dz * dz;
            const Floats wa = Gather(w, ia), wb = Gather(w, ib);
            const Floats wab = wa + wb;
            const Mask on = AndNot(Splat(static_cast<float>(k)) + lane < filled, (d2 >= reach * reach) | (wab <= zero));
            if (!Any(on)) continue;
            // Two particles on one spot have no direction between them: the
            // first of the pair goes the way `apart` points.
            const Mask onOneSpot = d2 < least2;
            const Floats dist = Select(onOneSpot, zero, Sqrt(d2));
            const Floats depth = reach - dist;
            const Floats nx = Select(onOneSpot, apartX, dx / dist), ny = Select(onOneSpot, apartY, dy / dist),
                         nz = Select(onOneSpot, apartZ, dz / dist);
            const Floats shareA = (depth * wa) / wab, shareB = (depth * wb) / wab;
            const Floats xa1 = xa + nx * shareA, ya1 = ya + ny * shareA, za1 = za + nz * shareA;
            const Floats xb1 = xb - nx * shareB, yb1 = yb - ny * shareB, zb1 = zb - nz * shareB;
            // Friction: (some of) the sideways slip of this substep taken back.
            const Floats sx = (xa1 - Gather(px, ia)) - (xb1 - Gather(px, ib));
            const Floats sy = (ya1 - Gather(py, ia)) - (yb1 - Gather(py, ib));
            const Floats sz = (za1 - Gather(pz, ia)) - (zb1 - Gather(pz, ib));
            const Floats along = (sx * nx + sy * ny) + sz * nz;
            const Floats tx = sx - nx * along, ty = sy - ny * along, tz = sz - nz * along;
            const Floats length2 = (tx * tx + ty * ty) + tz * tz;
            const Floats length = Sqrt(length2);
            const Floats dynamic = (dynamicShare * depth) / length;
            const Floats share = Select(length < staticShare * depth, one, Select(one < dynamic, one, dynamic));
            const Floats backA = (share * wa) / wab, backB = (share * wb) / wab;
            const Mask slides = length2 > zero;
            Store(moved[0], Select(slides, xa1 - tx * backA, xa1));
            Store(moved[1], Select(slides, ya1 - ty * backA, ya1));
            Store(moved[2], Select(slides, za1 - tz * backA, za1));
            Store(moved[3], Select(slides, xb1 + tx * backB, xb1));
            Store(moved[4], Select(slides, yb1 + ty * backB, yb1));
            Store(moved[5], Select(slides, zb1 + tz * backB, zb1));
            for (unsigned bits = static_cast<unsigned>(Bits(on)); bits != 0; bits &= bits - 1) {
                const int j = __builtin_ctz(bits);
                x[ia[j]] = moved[0][j];
                y[ia[j]] = moved[1][j];
                z[ia[j]] = moved[2][j];
                x[ib[j]] = moved[3][j];
                y[ib[j]] = moved[4][j];
                z[ib[j]] = moved[5][j];
            }
        }
    }
}

const RopeSweeps kTable{kWidth,           Integrate,   PrepareElements, ProjectElements,  ProjectOntoPlane,
                        DeriveVelocities, StepTravel,  ListMovers,      MeasurePairs,     PairsWithinTravel,
                        PlaneGaps,        ProjectPairs};

} // namespace

const RopeSweeps& ROPE_SWEEPS_TABLE() { return kTable; }

} // namespace engine
