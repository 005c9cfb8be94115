// The rope world's sweeps in both register widths: the same bits from the
// same particles, and nothing touched outside the ropes they are given; the
// sweeps over a step's travel and over pairs of particles give what the same
// arithmetic gives one particle (or pair) at a time.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/rope/ContactBatches.h"
#include "engine/rope/RopeSweeps.h"

using namespace engine;

namespace {

// Three ropes of awkward lengths with gaps between them (slots 0, 15..16
// and 60.. belong to no rope), plus the room a sweep may run over.
constexpr int kSlots = 64 + 2 * kWidestSweep;
// The ranges are half open, so {1, 2} is slot 1 alone. The lengths 1, 13 and 43 are no multiples
// of four or eight, which makes a sweep deal with a part-filled register at a rope's end. The
// first two ropes follow each other without a gap.
const SlotRange kRopes[] = {{1, 2}, {2, 15}, {17, 60}};
constexpr int kRopeCount = 3;

// One array per quantity, indexed by slot. Every new Particles holds the same numbers, so a fresh
// one serves as the untouched state to compare with after a sweep has run.
struct Particles {
    std::vector<float> x, y, z, px, py, pz, vx, vy, vz, w, rest, radius, collides;

    Particles() {
        std::uint32_t seed = 12345u;
        const auto next = [&seed](float lo, float hi) {
            // The multiplication wraps modulo 2^32, as unsigned arithmetic does. The upper 24 bits
            // are kept, which a float holds exactly, and dividing by 2^24 gives a fraction from 0
            // up to but not including 1.
            seed = seed * 1664525u + 1013904223u;
            return lo + (hi - lo) * static_cast<float>(seed >> 8) / 16777216.0f;
        };
        for (auto* v : {&x, &y, &z, &px, &py, &pz, &vx, &vy, &vz, &w, &rest, &radius, &collides})
            v->resize(kSlots);
        for (int s = 0; s < kSlots; ++s) {
            const std::size_t i = static_cast<std::size_t>(s);
            // Neighbours are 0.1 apart give or take 0.08 along x, while rest lengths run from 0.08
            // to 0.12, so some elements start stretched and others squeezed.
            x[i] = 0.1f * static_cast<float>(s) + next(-0.04f, 0.04f);
            y[i] = next(-0.03f, 0.08f);  // some below the ground's surface
            z[i] = next(-0.05f, 0.05f);
            px[i] = x[i] + next(-0.01f, 0.01f);
            py[i] = y[i] + next(-0.01f, 0.01f);
            pz[i] = z[i] + next(-0.01f, 0.01f);
            // Some fast enough to be held to the speed limit, some at rest.
            const float speed = s % 7 == 0 ? 40.0f : (s % 5 == 0 ? 0.0f : 1.0f);
            // The speed bounds each axis, not the length of the velocity, so a fast slot may reach
            // about 69, well over the limit of 30 used below. A slot divisible by both 7 and 5,
            // such as 35, counts as fast.
            vx[i] = next(-speed, speed);
            vy[i] = next(-speed, speed);
            vz[i] = next(-speed, speed);
            // Slots 4, 13, 22, 31 and so on are held. They draw no number here, which shifts the
            // draws that follow, but in the same way for every Particles.
            w[i] = s % 9 == 4 ? 0.0f : next(5.0f, 20.0f);     // some held
            rest[i] = s % 11 == 6 ? -1.0f : next(0.08f, 0.12f);  // some torn
            radius[i] = 0.05f;
            collides[i] = s % 13 == 3 ? 0.0f : 1.0f;
        }
        // Two particles on the same spot give no direction.
        x[30] = x[31];
        // Done after the loop, so that both slots have their own numbers first. Only the positions
        // coincide: the previous positions and velocities still differ. Slot 31 is held and slot
        // 30 is free.
        y[30] = y[31];
        z[30] = z[31];
    }
    // The pointers lead into this object's vectors, so sweeps write straight to it. They hold only
    // while the object lives and no vector is resized.
    SweepArrays Arrays() {
        return {x.data(),  y.data(),  z.data(),  px.data(),   py.data(),    pz.data(),
                vx.data(), vy.data(), vz.data(), w.data(), rest.data(), radius.data()};
    }
    // x, y, z and radius of each slot side by side, as the reports take them.
    std::vector<float> Quads() const {
        // This is a copy: it has to be taken again after positions or radii change, and nothing
        // written to it would reach the particles.
        std::vector<float> quads;
        for (std::size_t i = 0; i < x.size(); ++i) quads.insert(quads.end(), {x[i], y[i], z[i], radius[i]});
        return quads;
    }
    // Radii that differ from slot to slot.
    void VaryRadii() {
        // The radii run from 0.04 to 0.058 and repeat every seven slots, so taking the radius of
        // the wrong slot changes a gap.
        for (std::size_t i = 0; i < radius.size(); ++i) radius[i] = 0.04f + 0.003f * static_cast<float>(i % 7);
    }
    // Holds positions, previous positions and velocities. Weights, rest lengths, radii and the
    // collide flags are left out, so a comparison of All() says nothing about them.
    std::vector<float> All() const {
        std::vector<float> all;
        for (const auto* v : {&x, &y, &z, &px, &py, &pz, &vx, &vy, &vz}) all.insert(all.end(), v->begin(), v->end());
        return all;
    }
};

// A substep's sweeps, each pass after the one before.
void RunSubsteps(const RopeSweeps& sweeps, Particles& p) {
    const SweepArrays a = p.Arrays();
    std::vector<float> coefficients(static_cast<std::size_t>(ElementCoefficients(kSlots, kRopeCount)));
    // Needed once before the substeps: every projection pass below reads these coefficients, and
    // the weights and rest lengths are set before this call.
    sweeps.prepareElements(a, kRopes, kRopeCount, 0.85f, coefficients.data());
    for (int substep = 0; substep < 3; ++substep) {
        // The order matters: integrate moves the particles, the passes and the plane correct them,
        // and the velocities are derived last, so the next substep starts from corrected motion.
        // Three substeps let a difference in one sweep carry into the others.
        sweeps.integrate(a, kRopes, kRopeCount, 1.0f / 240.0f, 0.0f, -9.81f, 0.0f, 30.0f);
        for (int pass = 0; pass < 4; ++pass) sweeps.projectElements(a, kRopes, kRopeCount, coefficients.data(), 1e-12f);
        sweeps.projectOntoPlane(a, kRopes, kRopeCount, p.collides.data(), 0.0f, 1.0f, 0.0f, 0.0f, 0.6f, 0.4f);
        // The first factor comes to 239: the 240 substeps a second, lessened by one part in 240.
        sweeps.deriveVelocities(a, kRopes, kRopeCount, 240.0f * (1.0f - 1.0f / 240.0f), 0.005f * 0.005f);
    }
}

// The size is checked first because memcmp would otherwise read past the shorter vector. Unlike
// ==, this tells 0.0 from -0.0 and accepts a NaN that has the same bits.
bool SameBits(const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

TEST(RopeSweeps, BothWidthsGiveTheSameBits) {
    // The wide sweeps are null where the processor cannot run them; then there is nothing to
    // compare and the test is skipped.
    const RopeSweeps* wide = WideSweeps();
    if (!wide) GTEST_SKIP() << "no wider sweeps on this processor";
    EXPECT_GT(wide->width, BaselineSweeps().width);
    Particles narrow, broad;
    RunSubsteps(BaselineSweeps(), narrow);
    RunSubsteps(*wide, broad);
    EXPECT_TRUE(SameBits(narrow.All(), broad.All()));
    // Without this, two sweeps that did nothing at all would agree and pass.
    EXPECT_NE(narrow.All(), Particles().All()) << "the sweeps moved something";
    // Sweeps() must pick the wide set whenever there is one; the addresses are compared, not the
    // contents.
    EXPECT_EQ(&Sweeps(), wide);
}

TEST(RopeSweeps, SlotsOutsideTheRopesKeepTheirBits) {
    for (const RopeSweeps* sweeps : {&BaselineSweeps(), WideSweeps()}) {
        if (!sweeps) continue;
        Particles before, after;
        RunSubsteps(*sweeps, after);
        // These lie before the first rope, in the gap, just past the last rope and at the very
        // end, where a register that runs over a rope's end would leave its mark.
        for (const int s : {0, 15, 16, 60, 61, kSlots - 1}) {
            const std::size_t i = static_cast<std::size_t>(s);
            for (const auto member : {&Particles::x, &Particles::y, &Particles::z, &Particles::px, &Particles::vx,
                                      &Particles::vy, &Particles::vz})
                EXPECT_EQ((after.*member)[i], (before.*member)[i]) << "slot " << s << ", width " << sweeps->width;
        }
        // Inside them, a held particle does not move.
        EXPECT_EQ(after.x[4], before.x[4]);
        EXPECT_EQ(after.y[4], before.y[4]);
    }
}

// The sweeps there are: the baseline and, where the processor runs them, the wide ones.
std::vector<const RopeSweeps*> AllSweeps() {
    std::vector<const RopeSweeps*> all{&BaselineSweeps()};
    if (WideSweeps()) all.push_back(WideSweeps());
    return all;
}

TEST(RopeSweeps, StepTravelAndMoversMatchOneParticleAtATime) {
    // In one step gravity adds about 0.0027 to the travel, and the speed limit allows 0.5.
    const float dt = 1.0f / 60.0f, fall = 9.81f * dt * dt, limit = 30.0f * dt;
    for (const RopeSweeps* sweeps : AllSweeps()) {
        Particles p;
        // Stand-ins for where each particle was binned and its skin.
        Particles binned;
        // Travel is never negative and no weight is below zero, so a slot still at -7 has surely
        // not been written.
        std::vector<float> skin(kSlots), stepW(kSlots, -7.0f), travel(kSlots, -7.0f);
        for (int s = 0; s < kSlots; ++s) skin[static_cast<std::size_t>(s)] = s % 3 == 0 ? 0.01f : 0.2f;
        const float farthest = sweeps->stepTravel({p.vx.data(), p.vy.data(), p.vz.data(), p.w.data(), stepW.data(),
                                                   travel.data()},
                                                  kRopes, kRopeCount, dt, fall, limit);
        float expectedFarthest = 0.0f, expectedSkinKept = 0.0f;
        std::vector<int> expectedMovers;
        for (int s = 0; s < kSlots; ++s) {
            const std::size_t i = static_cast<std::size_t>(s);
            // Spells out kRopes by hand and has to change together with it.
            const bool inRope = s >= 1 && s != 15 && s != 16 && s < 60;
            if (!inRope) {
                EXPECT_EQ(travel[i], -7.0f) << "slot " << s;
                EXPECT_EQ(stepW[i], -7.0f) << "slot " << s;
                continue;
            }
            // The brackets fix the order of the additions. Floats added in another order may round
            // differently, and the checks below ask for exact equality.
            const float speed = std::sqrt((p.vx[i] * p.vx[i] + p.vy[i] * p.vy[i]) + p.vz[i] * p.vz[i]);
            const float t = std::min(speed * dt + fall, limit);
            EXPECT_EQ(travel[i], t) << "slot " << s << ", width " << sweeps->width;
            EXPECT_EQ(stepW[i], p.w[i]);
            expectedFarthest = std::max(expectedFarthest, t);
            // The part of the skin left after the coming travel. A slot at rest with the thin skin
            // of 0.01 travels 0.0027, so it may already lie about 0.0073 from where it was binned.
            const float room = skin[i] - t;
            const float dx = p.x[i] - binned.px[i], dy = p.y[i] - binned.py[i], dz = p.z[i] - binned.pz[i];
            // A negative room is tested by itself because squaring would hide it: -0.3 would
            // become 0.09 and pass for plenty of space. The skin counts towards the largest only
            // for particles that stay.
            if (room < 0.0f || (dx * dx + dy * dy) + dz * dz > room * room) expectedMovers.push_back(s);
            else expectedSkinKept = std::max(expectedSkinKept, skin[i]);
        }
        EXPECT_EQ(farthest, expectedFarthest);
        // A speed of 40 along one axis alone would travel 0.67 in a step, so the fast slots are
        // cut to exactly 0.5.
        EXPECT_EQ(farthest, limit) << "some particles are held to the speed limit";

        float largestRadius = -1.0f, largestSkinKept = -1.0f;
        // Sized for every slot, as the number of movers is known only from the return value;
        // entries beyond that number are not looked at.
        std::vector<int> listed(kSlots, -1);
        const int movers = sweeps->listMovers({p.x.data(), p.y.data(), p.z.data(), binned.px.data(),
                                               binned.py.data(), binned.pz.data(), skin.data(), travel.data(),
                                               p.radius.data()},
                                              kRopes, kRopeCount, listed.data(), &largestRadius, &largestSkinKept);
        // Compared as a sequence, so the movers must come in rising slot order as well as be the
        // right ones.
        EXPECT_EQ(std::vector<int>(listed.begin(), listed.begin() + movers), expectedMovers)
            << "width " << sweeps->width;
        EXPECT_GT(movers, 0);
        EXPECT_LT(movers, 58) << "some stay within their skin";
        EXPECT_EQ(largestSkinKept, expectedSkinKept);
        EXPECT_EQ(largestSkinKept, 0.2f) << "some with the wide skin stay";
        // All radii are 0.05 here, so this shows that the starting -1 was replaced, not which
        // particle was chosen.
        EXPECT_EQ(largestRadius, 0.05f);
    }
}

TEST(RopeSweeps, PairSweepsMatchOnePairAtATime) {
    // 21 pairs (not a whole number of registers), some touching, some far
    // apart, some with a particle on the spot of the other.
    std::vector<int> slotA, slotB;
    std::vector<float> radii;
    for (int k = 0; k < 21; ++k) {
        slotA.push_back((k * 7) % kSlots);
        // Neighbours touch; two wide pairs three slots apart are close but not touching.
        slotB.push_back(k % 4 == 0    ? (k * 7 + 1) % kSlots
                        : k % 10 == 5 ? (k * 7 + 3) % kSlots
                                      : (k * 13 + 5) % kSlots);
        // These radii need not be the sum of the particles' own. Pair 5 joins slots 35 and 38,
        // about 0.3 apart: within 0.5 plus the margin, so close, but the gap between their
        // surfaces is about 0.2, over the margin of 0.1, so not touching.
        radii.push_back(k % 5 == 0 ? 0.5f : 0.1f);
    }
    Particles p;
    p.VaryRadii();
    std::vector<float> travel(kSlots);
    // Odd slots travel and even ones do not, so mixing up the two particles' travel or leaving one
    // out shows in the list.
    for (int s = 0; s < kSlots; ++s) travel[static_cast<std::size_t>(s)] = s % 2 == 0 ? 0.0f : 0.3f;
    const float margin = 0.1f, slack = 1.0001f, extra = 0.02f;
    std::vector<float> expectedDistance2, expectedGaps;
    std::vector<int> expectedClose, expectedTouching, expectedWithin;
    for (std::size_t k = 0; k < slotA.size(); ++k) {
        const std::size_t a = static_cast<std::size_t>(slotA[k]), b = static_cast<std::size_t>(slotB[k]);
        const float dx = p.x[a] - p.x[b], dy = p.y[a] - p.y[b], dz = p.z[a] - p.z[b];
        const float d2 = (dx * dx + dy * dy) + dz * dz;
        expectedDistance2.push_back(d2);
        // A radius of 0.1 gives a reach of 0.20002. Squares are compared, so the coarse test needs
        // no root.
        const float reach = (radii[k] + margin) * slack;
        // The radii are taken off one after the other, not as a sum, since the gaps are compared
        // bit for bit.
        const float gap = (std::sqrt(d2) - p.radius[a]) - p.radius[b];
        expectedGaps.push_back(gap);
        if (d2 <= reach * reach) expectedClose.push_back(static_cast<int>(k));
        // Touching takes both tests: the pair's own radius may let it through while the gap
        // between the surfaces is still too wide, or the other way round.
        if (d2 <= reach * reach && gap <= margin) expectedTouching.push_back(static_cast<int>(k));
        const float within = ((radii[k] + travel[a]) + travel[b]) + extra;
        if (d2 <= within * within) expectedWithin.push_back(static_cast<int>(k));
    }
    ASSERT_FALSE(expectedClose.empty());
    ASSERT_FALSE(expectedTouching.empty());
    // These checks make sure the three lists differ. If they were equal, a sweep that used the
    // wrong test could still pass.
    ASSERT_LT(expectedTouching.size(), expectedClose.size()) << "some close pairs are not touching";
    ASSERT_LT(expectedClose.size(), expectedWithin.size()) << "travel lets more pairs through";
    ASSERT_LT(expectedWithin.size(), slotA.size());

    for (const RopeSweeps* sweeps : AllSweeps()) {
        std::vector<float> distance2(slotA.size(), -1.0f);
        // distance2 is written by measurePairs and read by pairsWithinTravel, which is given no
        // positions, so the measuring has to come first.
        const PairArrays pairs{slotA.data(), slotB.data(), radii.data(), distance2.data(),
                               static_cast<int>(slotA.size())};
        std::vector<int> listed(slotA.size(), -1);
        std::vector<float> gaps(slotA.size(), -1.0f);
        const int touching =
            sweeps->measurePairs(p.Quads().data(), pairs, margin, slack, gaps.data(), listed.data());
        EXPECT_TRUE(SameBits(distance2, expectedDistance2)) << "width " << sweeps->width;
        // Gaps are compared for all pairs, so they must be written for those that do not touch as
        // well.
        EXPECT_TRUE(SameBits(gaps, expectedGaps)) << "width " << sweeps->width;
        EXPECT_EQ(std::vector<int>(listed.begin(), listed.begin() + touching), expectedTouching);
        // The same list is used again; only its first entries, as many as returned, belong to this
        // call.
        const int within = sweeps->pairsWithinTravel(pairs, travel.data(), extra, listed.data());
        EXPECT_EQ(std::vector<int>(listed.begin(), listed.begin() + within), expectedWithin)
            << "width " << sweeps->width;
    }
}

TEST(RopeSweeps, PlaneGapsMatchOneParticleAtATime) {
    // 21 particles listed out of slot order (not a whole number of
    // registers), over a tilted plane; some may not touch it.
    Particles p;
    p.VaryRadii();
    std::vector<int> slots;
    for (int k = 0; k < 21; ++k) slots.push_back((k * 11 + 3) % kSlots);
    const float point[3] = {0.0f, 0.01f, 0.0f};
    // A unit vector, tilted about 5.7 degrees from y towards z, so the products below give true
    // distances and both y and z count.
    const float normal[3] = {0.0f, 0.9950372f, 0.0995037f};
    const float margin = 0.02f;
    std::vector<float> expectedGaps;
    std::vector<int> expectedTouching;
    for (std::size_t k = 0; k < slots.size(); ++k) {
        const std::size_t s = static_cast<std::size_t>(slots[k]);
        const float gap = (((p.x[s] - point[0]) * normal[0] + (p.y[s] - point[1]) * normal[1]) +
                           (p.z[s] - point[2]) * normal[2]) -
                          p.radius[s];
        expectedGaps.push_back(gap);
        // The list holds places in slots, not slot numbers. Place 0 is slot 3, which does not
        // collide, so it is never listed although its gap is still reported.
        if (gap <= margin && p.collides[s] > 0.0f) expectedTouching.push_back(static_cast<int>(k));
    }
    ASSERT_FALSE(expectedTouching.empty());
    ASSERT_LT(expectedTouching.size(), slots.size());

    for (const RopeSweeps* sweeps : AllSweeps()) {
        std::vector<float> gaps(slots.size(), -1.0f);
        std::vector<int> touching(slots.size(), -1);
        // The vector made by Quads() lives until the end of this whole statement, so its data
        // stays valid throughout the call.
        const int count = sweeps->planeGaps(p.Quads().data(), p.collides.data(), slots.data(),
                                            static_cast<int>(slots.size()), point, normal, margin, gaps.data(),
                                            touching.data());
        EXPECT_TRUE(SameBits(gaps, expectedGaps)) << "width " << sweeps->width;
        EXPECT_EQ(std::vector<int>(touching.begin(), touching.begin() + count), expectedTouching)
            << "width " << sweeps->width;
    }
}

} // namespace

namespace {

// Pushes one pair apart as the pair sweep does, one float at a time.
void PushApart(Particles& p, int sa, int sb, float reach, float minDistance2, const float* apart, float staticShare,
               float dynamicShare) {
    const std::size_t a = static_cast<std::size_t>(sa), b = static_cast<std::size_t>(sb);
    float xa = p.x[a], ya = p.y[a], za = p.z[a], xb = p.x[b], yb = p.y[b], zb = p.z[b];
    const float dx = xa - xb, dy = ya - yb, dz = za - zb;
    const float d2 = (dx * dx + dy * dy) + dz * dz;
    // A pair exactly at its reach is left alone: its depth would be zero.
    if (d2 >= reach * reach) return;
    const float wa = p.w[a], wb = p.w[b], w = wa + wb;
    // Two held particles have a weight sum of zero; leaving here avoids dividing by it below.
    if (w <= 0.0f) return;
    // Particles on one spot give no direction and a distance too small to divide by, so the
    // direction passed in is used and the depth is the full reach.
    const bool oneSpot = d2 < minDistance2;
    const float dist = oneSpot ? 0.0f : std::sqrt(d2), depth = reach - dist;
    const float nx = oneSpot ? apart[0] : dx / dist, ny = oneSpot ? apart[1] : dy / dist,
                nz = oneSpot ? apart[2] : dz / dist;
    // The heavier weight moves further: with a depth of 0.03 and weights 10 and 5, a moves 0.02
    // and b 0.01. A held particle has weight 0 and stays put.
    const float shareA = depth * wa / w, shareB = depth * wb / w;
    xa += nx * shareA, ya += ny * shareA, za += nz * shareA;
    xb -= nx * shareB, yb -= ny * shareB, zb -= nz * shareB;
    // How far a has moved relative to b since the previous positions. It is taken after the push,
    // so it includes the correction just made.
    const float sx = (xa - p.px[a]) - (xb - p.px[b]), sy = (ya - p.py[a]) - (yb - p.py[b]),
                sz = (za - p.pz[a]) - (zb - p.pz[b]);
    // Taking off the part along the push leaves only the sideways slip, which the friction below
    // works on.
    const float along = (sx * nx + sy * ny) + sz * nz;
    const float tx = sx - nx * along, ty = sy - ny * along, tz = sz - nz * along;
    const float length2 = (tx * tx + ty * ty) + tz * tz;
    if (length2 > 0.0f) {
        const float length = std::sqrt(length2);
        // With shares 0.6 and 0.4 and a depth of 0.1, a slip under 0.06 is undone completely,
        // while a slip of 0.08 is undone by half, 0.04 of it. The minimum keeps a larger dynamic
        // share from pushing the slip backwards.
        const float share = length < staticShare * depth ? 1.0f : std::min(dynamicShare * depth / length, 1.0f);
        const float backA = share * wa / w, backB = share * wb / w;
        xa -= tx * backA, ya -= ty * backA, za -= tz * backA;
        xb += tx * backB, yb += ty * backB, zb += tz * backB;
    }
    // Only positions are written back; the previous positions and velocities stay as they were.
    p.x[a] = xa, p.y[a] = ya, p.z[a] = za;
    p.x[b] = xb, p.y[b] = yb, p.z[b] = zb;
}

TEST(RopeSweeps, PairsPushedApartInBatchesGiveTheBitsOfOneAtATime) {
    // 45 pairs among the particles, most sharing a particle with pairs
    // before them (as on a board, where a particle touches two or three of
    // a crossing rope), some held at one end or both, two on one spot.
    std::vector<int> slotA, slotB;
    std::vector<float> reach;
    for (int k = 0; k < 45; ++k) {
        // The first slot repeats every ten pairs, so the same particles come up again and again
        // and the order of the pairs affects the result.
        const int a = (k * 5) % 50 + 1;
        slotA.push_back(a);
        slotB.push_back(k % 3 == 0 ? a + 1 : (a + 2 + (k % 7)) % 62 + 1);
        reach.push_back(k % 4 == 0 ? 0.05f : 0.3f);
    }
    slotA.push_back(30), slotB.push_back(31), reach.push_back(0.3f);  // on one spot
    slotA.push_back(4), slotB.push_back(13), reach.push_back(0.3f);   // 4 and 13 are held
    const float minDistance2 = 1e-12f, staticShare = 0.6f, dynamicShare = 0.4f;
    // Of unit length, as 0.36 and 0.64 add to 1, so a pair on one spot is pushed by its full
    // depth.
    const float apart[3] = {0.0f, 0.6f, 0.8f};

    Particles expected;
    for (std::size_t k = 0; k < slotA.size(); ++k)
        PushApart(expected, slotA[k], slotB[k], reach[k], minDistance2, apart, staticShare, dynamicShare);
    ASSERT_NE(expected.All(), Particles().All());

    ContactBatches batches;
    // A first step's pairs, then this one's: nothing is carried over.
    for (int k = 0; k < 30; ++k) batches.Add(k + 1, 63 - k, 0.1f);
    batches.Clear();
    for (std::size_t k = 0; k < slotA.size(); ++k) batches.Add(slotA[k], slotB[k], reach[k]);
    // One layout serves every sweep below, whatever its own width.
    const PairBatches laid = batches.Batches();
    EXPECT_EQ(batches.pairs(), static_cast<int>(slotA.size()));
    // With 47 pairs, fewer than 23 batches are allowed, so they must hold more than two pairs on
    // average.
    EXPECT_LT(laid.count, batches.pairs() / 2) << "batches hold several pairs";
    int listed = 0;
    for (int j = 0; j < laid.count; ++j) {
        std::vector<int> used;
        // A batch has room for width pairs, but only the first lanes[j] places hold real ones; the
        // rest is not checked here.
        for (int lane = 0; lane < laid.lanes[j]; ++lane) {
            used.push_back(laid.slotA[j * laid.width + lane]);
            used.push_back(laid.slotB[j * laid.width + lane]);
        }
        std::sort(used.begin(), used.end());
        // Sorting brings equal slots side by side. Lanes of a batch are worked on together, so
        // with a particle in two of them one correction would overwrite the other.
        EXPECT_EQ(std::adjacent_find(used.begin(), used.end()), used.end()) << "batch " << j << " holds a particle twice";
        listed += laid.lanes[j];
    }
    // Together with the count above, this shows that no pair was dropped or laid out twice.
    EXPECT_EQ(listed, batches.pairs());

    for (const RopeSweeps* sweeps : AllSweeps()) {
        Particles p;
        sweeps->projectPairs(p.Arrays(), laid, minDistance2, apart, staticShare, dynamicShare);
        // The expected result was worked out in list order, so pairs that share a particle must
        // keep their order across batches, or the bits would differ.
        EXPECT_TRUE(SameBits(p.All(), expected.All())) << "width " << sweeps->width;
    }
}

// Batches laid out again from a pair on: the same as laying out the whole
// list afresh, whatever is taken back and whatever comes after.
TEST(RopeSweeps, BatchesTakenBackToAPairAreTheBatchesOfTheListFromScratch) {
    const auto pairsOf = [](int count, int seed) {
        std::vector<std::pair<int, int>> pairs;
        for (int k = 0; k < count; ++k) {
            const int a = (k * 5 + seed) % 50 + 1;
            // The seed changes both the starting slot and the spacing, so the two lists lay out
            // differently. With seed 0 the second slot is always one or three after the first.
            pairs.push_back({a, (k % 3 == 0 ? a + 1 : (a + 2 + (k * seed) % 7) % 62 + 1)});
        }
        return pairs;
    };
    const auto laidOut = [](const ContactBatches& b) {
        const PairBatches p = b.Batches();
        std::vector<int> all(p.lanes, p.lanes + p.count);
        // Goes up to the full width of each batch, so places not filled by a pair must be equal
        // too, not just the pairs themselves.
        all.insert(all.end(), p.slotA, p.slotA + p.count * p.width);
        all.insert(all.end(), p.slotB, p.slotB + p.count * p.width);
        for (const float* r = p.reach; r < p.reach + p.count * p.width; ++r)
            all.push_back(static_cast<int>(*r * 1000.0f));
        return all;
    };
    const std::vector<std::pair<int, int>> first = pairsOf(60, 0), then = pairsOf(60, 3);
    struct Case {
        int kept; // pairs of the first list that stay
        int more; // pairs of the second list that follow them
    };
    // Covers keeping nothing, keeping everything, cutting inside the list with and without new
    // pairs after it, and growing past the first list's length.
    for (const Case c : {Case{0, 60}, Case{1, 0}, Case{7, 20}, Case{30, 30}, Case{59, 1}, Case{60, 0}, Case{60, 9}}) {
        ContactBatches batches, fresh;
        for (const auto& [a, b] : first) batches.Add(a, b, 0.3f);
        batches.KeepFirst(c.kept);
        for (int k = 0; k < c.kept; ++k) {
            const auto [a, b] = first[static_cast<std::size_t>(k)];
            EXPECT_TRUE(batches.Holds(k, a, b, 0.3f));
            fresh.Add(a, b, 0.3f);
        }
        // Place kept is one past the last pair left. With 0 or 30 kept, the pair asked for, (1,
        // 2), stood at exactly that place before, so a leftover entry would wrongly answer yes.
        EXPECT_FALSE(batches.Holds(c.kept, first[0].first, first[0].second, 0.3f));
        for (int k = 0; k < c.more; ++k) {
            const auto [a, b] = then[static_cast<std::size_t>(k)];
            // The new pairs have a reach of 0.2 against 0.3 for the kept ones, so a reach left
            // over from the first list shows up in the comparison.
            batches.Add(a, b, 0.2f);
            fresh.Add(a, b, 0.2f);
        }
        EXPECT_EQ(batches.pairs(), c.kept + c.more);
        EXPECT_EQ(laidOut(batches), laidOut(fresh)) << "kept " << c.kept << ", then " << c.more;
    }
}

} // namespace
