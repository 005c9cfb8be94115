/*
 * Covers a single tween from start to end: exact landing, delay, loops, integer and snapped
 * values, start and relative settings, rotation, and the playback controls. The tests animate
 * local variables or the fixture's transform, step a frame count derived from the duration, and
 * compare the value with what the ease predicts. Linear easing is set where a mid-way value is
 * checked, so that it follows by proportion. Handles are used on after the tween has ended, which
 * must be harmless.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TweenTestFixture.h"
#include "engine/tween/Shortcuts.h"

using namespace engine;
using tween_test::TweenTest;

namespace {

TEST_F(TweenTest, ReachesItsEndExactlyOnTheLastFrameAndCompletesOnce) {
    // Durations that whole frames of 1/60 s sum to only approximately.
    for (float duration : {0.5f, 0.1f, 0.3f, 1.0f / 3.0f}) {
        tr->set_position(glm::vec3(0.0f));
        const glm::vec3 end(1.3f, -2.7f, 0.1f);
        int completes = 0;
        Tweener t = DOMove(tr, end, duration).SetEase(Ease::InOutQuad).OnComplete([&] { ++completes; });
        // Rounds instead of truncating, since a quotient just under a whole number would lose a
        // frame. The four durations give 30, 6, 18 and 20 frames.
        const int frames = static_cast<int>(std::lround(duration / tween_test::kFrame));
        // Stopping one frame short also catches a tween that snaps to its end too early.
        Frames(frames - 1);
        EXPECT_NE(tr->position(), end) << duration;
        EXPECT_TRUE(t.IsPlaying());
        Frames(1);
        EXPECT_EQ(tr->position(), end) << duration;
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(t.IsActive()); // auto-killed; the handle stays safe
        Frames(5);
        t.Kill();
        t.Complete();
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(TweenTest, DelayHoldsTheStartAndTheStartValueIsReadWhenItEnds) {
    std::vector<std::string> log;
    float v = 0.0f;
    Tweener t = DOTween::To([&] { return v; }, [&](float x) { v = x; }, 10.0f, 0.5f)
                    .SetDelay(0.25f)
                    .SetEase(Ease::Linear)
                    .OnStart([&] { log.push_back("start"); });
    Frames(10);
    EXPECT_TRUE(log.empty());
    v = 4.0f; // changed while waiting: the tween runs from here
    // 15 frames make up the 0.25 s delay: OnStart has run, but the value has not yet left its
    // start.
    Frames(5);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_NEAR(v, 4.0f, 1e-4f);
    // Half of the 0.5 s run, from the changed start: (4 + 10) / 2 = 7. With the start read at
    // creation it would be 5.
    Frames(15);
    EXPECT_NEAR(v, 7.0f, 1e-3f);
    Frames(15);
    EXPECT_EQ(v, 10.0f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(TweenTest, RestartLoopsRunFromTheStartEachTime) {
    float v = 0.0f;
    int steps = 0;
    int completes = 0;
    DOTween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.2f)
        .SetEase(Ease::Linear)
        .SetLoops(3, LoopType::Restart)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completes; });
    Frames(6);
    EXPECT_NEAR(v, 0.5f, 1e-3f);
    Frames(6);
    EXPECT_EQ(steps, 1);
    Frames(3);
    EXPECT_NEAR(v, 0.25f, 1e-3f); // second loop from the start again
    // This brings the count to 42 frames, 6 past the end of three 12-frame loops, so a repeated
    // completion or a fourth loop would be noticed.
    Frames(27);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(v, 1.0f);
}

TEST_F(TweenTest, YoyoLoopsRunBackAndEndOnTheStartAfterAnEvenCount) {
    float v = 0.0f;
    std::vector<float> turns;
    Tweener t = DOTween::To([&] { return v; }, [&](float x) { v = x; }, 2.0f, 0.5f)
                    .SetEase(Ease::Linear)
                    .SetLoops(2, LoopType::Yoyo)
                    .OnStepComplete([&] { turns.push_back(v); });
    Frames(30);
    EXPECT_EQ(turns, std::vector<float>{2.0f});
    Frames(15);
    EXPECT_NEAR(v, 1.0f, 1e-3f);
    Frames(15);
    // Two yoyo loops go out and back, so the exact final value is the start, not the end value 2.
    EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(turns.size(), 2u);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilledAndCannotBeCompleted) {
    float v = 0.0f;
    int steps = 0;
    bool completed = false;
    bool killed = false;
    Tweener t = DOTween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.1f)
                    .SetLoops(-1, LoopType::Yoyo)
                    .SetId("pulse")
                    .OnStepComplete([&] { ++steps; })
                    .OnComplete([&] { completed = true; })
                    .OnKill([&] { killed = true; });
    // 600 frames are 10 s, or 100 loops of 0.1 s.
    Frames(600);
    EXPECT_EQ(steps, 100);
    EXPECT_TRUE(t.IsPlaying());
    t.Complete(); // endless: ignored
    EXPECT_TRUE(t.IsActive());
    // A kill runs OnKill but not OnComplete, and leaves the value where it stood.
    EXPECT_EQ(DOTween::Kill("pulse"), 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(killed);
    EXPECT_FALSE(completed);
    const float frozen = v;
    Frames(10);
    EXPECT_EQ(v, frozen);
}

TEST_F(TweenTest, IntegerCounterRoundsAndLandsOnTheTarget) {
    int shown = 800;
    std::vector<int> seen;
    DOTween::To([&] { return shown; }, [&](int x) { shown = x; }, 1000, 0.75f)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { seen.push_back(shown); });
    Frames(45);
    // Stops the test on a mismatch, because back() and seen[0] below need a filled vector.
    ASSERT_EQ(seen.size(), 45u);
    EXPECT_EQ(seen.back(), 1000);
    EXPECT_EQ(seen[0], 804); // 800 + 200 / 45 = 804.4
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
}

TEST_F(TweenTest, FromShowsTheStartAtOnceAndRelativeEndsAreOffsets) {
    tr->set_localScale(glm::vec3(1.0f));
    // From() swaps the roles: 2 becomes the start, and the scale held before the call, 1, becomes
    // the end.
    DOScale(tr, 2.0f, 0.3f).From();
    EXPECT_EQ(tr->localScale(), glm::vec3(2.0f));
    Frames(18);
    EXPECT_EQ(tr->localScale(), glm::vec3(1.0f));

    tr->set_localPosition(glm::vec3(1.0f, 0.0f, 0.0f));
    // The end is counted from the current value: 1 + 5 = 6.
    DOLocalMoveX(tr, 5.0f, 0.2f).SetRelative();
    Frames(12);
    EXPECT_EQ(tr->localPosition().x, 6.0f);

    float v = 3.0f;
    // With an explicit start the current value 3 is ignored and the end stays 10.
    DOTween::To([&] { return v; }, [&](float x) { v = x; }, 10.0f, 0.2f).From(-1.0f);
    EXPECT_EQ(v, -1.0f);
    Frames(12);
    EXPECT_EQ(v, 10.0f);
}

TEST_F(TweenTest, SnappedTweensMoveInWholeUnits) {
    tr->set_localPosition(glm::vec3(0.0f));
    DOLocalMove(tr, glm::vec3(10.0f, 3.0f, 0.0f), 0.5f, true).SetEase(Ease::Linear);
    // Looks at the position after every single frame, as a fractional value on the way would not
    // show at the end.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        const glm::vec3 p = tr->localPosition();
        EXPECT_EQ(p.x, std::round(p.x));
        EXPECT_EQ(p.y, std::round(p.y));
    }
    EXPECT_EQ(tr->localPosition(), glm::vec3(10.0f, 3.0f, 0.0f));
}

TEST_F(TweenTest, FastRotationTurnsTheShortWayBeyond360TakesAnglesAsGiven) {
    tr->set_localEulerAngles(glm::vec3(0.0f, 0.0f, 350.0f));
    DOLocalRotate(tr, glm::vec3(0.0f, 0.0f, 10.0f), 1.0f).SetEase(Ease::Linear);
    Frames(30);
    // Half way the short way (through 360) is 0 degrees, not 180.
    const float z = std::fmod(tr->localEulerAngles().z + 360.0f, 360.0f);
    EXPECT_TRUE(z < 0.5f || z > 359.5f) << z;
    Frames(30);
    EXPECT_NEAR(tr->localEulerAngles().z, 10.0f, 1e-3f);

    GameObject* spinner = GameObject::Create("spinner");
    float seen = 0.0f;
    float last = 0.0f;
    DOLocalRotate(spinner->transform(), glm::vec3(0.0f, 0.0f, 720.0f), 1.0f, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .OnUpdate([&] {
            const float angle = spinner->transform()->localEulerAngles().z;
            // A step is 720 / 60 = 12 degrees. When the reported angle wraps, say from 348 to 0,
            // the difference is -348, and adding 360 restores the 12. The turns are summed because
            // the final angle alone looks the same as not having turned.
            float d = angle - last;
            if (d < -180.0f) d += 360.0f;
            seen += d;
            last = angle;
        });
    Frames(60);
    EXPECT_NEAR(seen, 720.0f, 0.5f); // two full turns
}

TEST_F(TweenTest, PauseHoldsPlayResumesRestartAndRewindGoBackToTheStart) {
    float v = 0.0f;
    Tweener t = DOTween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    Frames(30);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    // Half a second passes while paused and must not count: the 15 frames after Play lead to 0.75.
    Frames(30);
    EXPECT_NEAR(v, 0.5f, 1e-3f);
    t.Play();
    Frames(15);
    EXPECT_NEAR(v, 0.75f, 1e-3f);
    EXPECT_NEAR(t.Elapsed(), 0.75f, 1e-3f);
    EXPECT_NEAR(t.ElapsedPercentage(), 0.75f, 1e-3f);
    t.Restart();
    // Restart writes the start value at once, without waiting for a frame, and keeps playing;
    // Rewind below does the same but stays paused.
    EXPECT_EQ(v, 0.0f);
    Frames(15);
    EXPECT_NEAR(v, 0.25f, 1e-3f);
    t.Rewind();
    EXPECT_EQ(v, 0.0f);
    Frames(10);
    EXPECT_EQ(v, 0.0f);
    // A jump applies its value immediately and does not start playback.
    t.Goto(0.4f);
    EXPECT_NEAR(v, 0.4f, 1e-4f);
    EXPECT_FALSE(t.IsPlaying());
    t.Goto(1.0f);
    EXPECT_FALSE(t.IsActive()); // reached the end: auto-killed
    EXPECT_EQ(v, 1.0f);
}

TEST_F(TweenTest, DurationCountsLoopsAndAutoKillOffKeepsACompletedTween) {
    float v = 0.0f;
    Tweener t = DOTween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.25f)
                    .SetLoops(4)
                    .SetAutoKill(false);
    // The default counts the loops, 4 times 0.25 s; passing false gives the length of one loop.
    EXPECT_FLOAT_EQ(t.Duration(), 1.0f);
    EXPECT_FLOAT_EQ(t.Duration(false), 0.25f);
    Frames(60);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_EQ(t.CompletedLoops(), 4);
    // Possible because the finished tween was kept; it clears the completed state and plays the
    // four loops again.
    t.Restart();
    EXPECT_EQ(v, 0.0f);
    EXPECT_FALSE(t.IsComplete());
    Frames(60);
    EXPECT_EQ(v, 1.0f);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_TRUE(t.IsActive());
}

} // namespace
