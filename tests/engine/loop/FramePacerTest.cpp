// The window's frame pacing: the loop holds its rate although each wait
// oversleeps, and a late frame is followed at once without a rush after it.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/loop/FramePacer.h"

using engine::FramePacer;

namespace {

constexpr double kPeriod = 1.0 / 60.0;

// Runs frames of `work` seconds for `seconds` of time, each wait lasting
// what the pacer asks, cut to whole milliseconds as a sleep is, plus
// `oversleep`; returns the frames started.
int FramesIn(double seconds, double work, double oversleep) {
    FramePacer pacer(kPeriod);
    double now = 0.0;
    int frames = 0;
    while (now < seconds) {
        ++frames;
        now += work;
        const double wait = pacer.WaitAfterFrame(now);
        now += wait > 0.0 ? std::floor(wait * 1000.0) / 1000.0 + oversleep : 0.0;
    }
    return frames;
}

TEST(FramePacerTest, HoldsSixtyFramesASecondThoughEveryWaitOversleeps) {
    struct Case {
        double work;
        double oversleep;
    };
    for (const Case c : {Case{0.0070, 0.0}, Case{0.0070, 0.0013}, Case{0.0002, 0.0040}, Case{0.0120, 0.0009}}) {
        const int frames = FramesIn(10.0, c.work, c.oversleep);
        EXPECT_NEAR(frames, 600, 1) << "work " << c.work << " s, oversleep " << c.oversleep << " s";
    }
    // Frames longer than the period set the pace themselves.
    EXPECT_NEAR(FramesIn(10.0, 0.025, 0.001), 400, 1);
}

TEST(FramePacerTest, ALateFrameIsFollowedAtOnceAndThePaceCountsFromIt) {
    FramePacer pacer(kPeriod);
    EXPECT_EQ(pacer.WaitAfterFrame(1.0), 0.0);  // the first frame: no wait
    EXPECT_NEAR(pacer.WaitAfterFrame(1.005), kPeriod - 0.005, 1e-9);
    // Due at 1 + period, it ends three periods later: no wait, and no
    // shortened waits after it.
    const double late = 1.0 + 4.0 * kPeriod;
    EXPECT_EQ(pacer.WaitAfterFrame(late), 0.0);
    EXPECT_NEAR(pacer.WaitAfterFrame(late + 0.004), kPeriod - 0.004, 1e-9);
}

} // namespace
