// The rope world's sweeps in both register widths: the same bits from the
// same particles, and nothing touched outside the ropes they are given.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/rope/RopeSweeps.h"

using namespace engine;

namespace {

// Three ropes of awkward lengths with gaps between them (slots 0, 15..16
// and 60.. belong to no rope), plus the room a sweep may run over.
constexpr int kSlots = 64 + 2 * kWidestSweep;
const SlotRange kRopes[] = {{1, 2}, {2, 15}, {17, 60}};
constexpr int kRopeCount = 3;

struct Particles {
    std::vector<float> x, y, z, px, py, pz, vx, vy, vz, w, rest, radius, collides;

    Particles() {
        std::uint32_t seed = 12345u;
        const auto next = [&seed](float lo, float hi) {
            seed = seed * 1664525u + 1013904223u;
            return lo + (hi - lo) * static_cast<float>(seed >> 8) / 16777216.0f;
        };
        for (auto* v : {&x, &y, &z, &px, &py, &pz, &vx, &vy, &vz, &w, &rest, &radius, &collides})
            v->resize(kSlots);
        for (int s = 0; s < kSlots; ++s) {
            const std::size_t i = static_cast<std::size_t>(s);
            x[i] = 0.1f * static_cast<float>(s) + next(-0.04f, 0.04f);
            y[i] = next(-0.03f, 0.08f);  // some below the ground's surface
            z[i] = next(-0.05f, 0.05f);
            px[i] = x[i] + next(-0.01f, 0.01f);
            py[i] = y[i] + next(-0.01f, 0.01f);
            pz[i] = z[i] + next(-0.01f, 0.01f);
            // Some fast enough to be held to the speed limit, some at rest.
            const float speed = s % 7 == 0 ? 40.0f : (s % 5 == 0 ? 0.0f : 1.0f);
            vx[i] = next(-speed, speed);
            vy[i] = next(-speed, speed);
            vz[i] = next(-speed, speed);
            w[i] = s % 9 == 4 ? 0.0f : next(5.0f, 20.0f);     // some held
            rest[i] = s % 11 == 6 ? -1.0f : next(0.08f, 0.12f);  // some torn
            radius[i] = 0.05f;
            collides[i] = s % 13 == 3 ? 0.0f : 1.0f;
        }
        // Two particles on the same spot give no direction.
        x[30] = x[31];
        y[30] = y[31];
        z[30] = z[31];
    }
    SweepArrays Arrays() {
        return {x.data(),  y.data(),  z.data(),  px.data(),   py.data(),    pz.data(),
                vx.data(), vy.data(), vz.data(), w.data(), rest.data(), radius.data()};
    }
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
    sweeps.prepareElements(a, kRopes, kRopeCount, 0.85f, coefficients.data());
    for (int substep = 0; substep < 3; ++substep) {
        sweeps.integrate(a, kRopes, kRopeCount, 1.0f / 240.0f, 0.0f, -9.81f, 0.0f, 30.0f);
        for (int pass = 0; pass < 4; ++pass) sweeps.projectElements(a, kRopes, kRopeCount, coefficients.data(), 1e-12f);
        sweeps.projectOntoPlane(a, kRopes, kRopeCount, p.collides.data(), 0.0f, 1.0f, 0.0f, 0.0f, 0.6f, 0.4f);
        sweeps.deriveVelocities(a, kRopes, kRopeCount, 240.0f * (1.0f - 1.0f / 240.0f), 0.005f * 0.005f);
    }
}

bool SameBits(const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

TEST(RopeSweeps, BothWidthsGiveTheSameBits) {
    const RopeSweeps* wide = WideSweeps();
    if (!wide) GTEST_SKIP() << "no wider sweeps on this processor";
    EXPECT_GT(wide->width, BaselineSweeps().width);
    Particles narrow, broad;
    RunSubsteps(BaselineSweeps(), narrow);
    RunSubsteps(*wide, broad);
    EXPECT_TRUE(SameBits(narrow.All(), broad.All()));
    EXPECT_NE(narrow.All(), Particles().All()) << "the sweeps moved something";
    EXPECT_EQ(&Sweeps(), wide);
}

TEST(RopeSweeps, SlotsOutsideTheRopesKeepTheirBits) {
    for (const RopeSweeps* sweeps : {&BaselineSweeps(), WideSweeps()}) {
        if (!sweeps) continue;
        Particles before, after;
        RunSubsteps(*sweeps, after);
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

} // namespace
