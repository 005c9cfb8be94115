/*
 * Pins down the timeline of a sequence: where its steps, intervals and callbacks fall, in which
 * order they run, and what looping, easing, killing, rewinding and nesting do to them. The tests
 * build a sequence from linear tweens on local floats or scale tweens, advance it by counted
 * frames and compare values at chosen moments. Where order matters, callbacks add their name and
 * frame number to a shared log, which is compared as a whole. The frame counts come from times
 * multiplied by 60, so changing a duration means recomputing them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenTestFixture.h"
#include "engine/core/Log.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Shortcuts.h"

using namespace engine;
using tween_test::kFrame;
using tween_test::TweenTest;

namespace {

// Adds to the tween fixture a log of named events and a maker of linear float tweens, so expected
// values can be worked out by simple proportion.
class SequenceTest : public TweenTest {
protected:
    // Notes what happened with the frame it happened in.
    std::function<void()> Note(std::string what) {
        // The frame number is read when the callback runs, not when Note is called; the text is
        // copied into the lambda, while the log is reached through the fixture.
        return [this, what] { log.push_back(what + "@" + std::to_string(Time::frameCount())); };
    }
    Tweener Value(float& v, float end, float duration) {
        // Later settings replace earlier ones, so a test can still chain another SetEase onto the
        // result.
        return DOTween::To([&v] { return v; }, [&v](float x) { v = x; }, end, duration).SetEase(Ease::Linear);
    }
    std::vector<std::string> log;
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksRunInOrderAtTheirTimes) {
    float a = 0.0f, b = 0.0f, c = 0.0f;
    Sequence s = DOTween::Sequence();
    s.Append(Value(a, 1.0f, 0.5f).OnComplete(Note("a")))   // 0 .. 0.5
        .Join(Value(b, 2.0f, 0.5f).OnComplete(Note("b")))  // 0 .. 0.5
        .AppendInterval(0.5f)                              // .. 1.0
        .AppendCallback(Note("cb1"))                       // 1.0
        .Append(Value(c, 3.0f, 0.25f).OnStart(Note("c")))  // 1.0 .. 1.25
        .InsertCallback(0.25f, Note("cb0"))                // 0.25
        .OnComplete(Note("done"));
    // 0.5 + 0.5 + 0.25 s. The joined tween runs beside the first and the inserted callback lies
    // inside the span, so neither adds length.
    EXPECT_FLOAT_EQ(s.Duration(), 1.25f);
    Frames(29);
    EXPECT_LT(a, 1.0f);
    Frames(1);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 2.0f);
    Frames(45);
    EXPECT_EQ(c, 3.0f);
    // Times become frames at 60 per second: 0.25 s is 15, 0.5 s is 30, 1.0 s is 60 and 1.25 s is
    // 75. Entries that share a time run in the order they were added, so a precedes b and cb1
    // precedes c.
    EXPECT_EQ(log, (std::vector<std::string>{"cb0@15", "a@30", "b@30", "cb1@60", "c@60", "done@75"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, AStepStartsFromWhereThePreviousOneLeftTheValue) {
    tr->set_localScale(glm::vec3(1.0f));
    Sequence s = DOTween::Sequence();
    // The second step has to read its start when it begins. Read while appending, it would be 1.0,
    // equal to its end, and the scale would not pass through values between 1.0 and 1.1.
    s.Append(DOScale(tr, 1.1f, 0.05f)).Append(DOScale(tr, 1.0f, 0.03f));
    Frames(3);
    EXPECT_NEAR(tr->localScale().x, 1.1f, 1e-5f);
    // Frame 4 is at 0.067 s, inside the second step, which spans 0.05 to 0.08 s; frame 5 passes
    // its end.
    Frames(1);
    EXPECT_GT(tr->localScale().x, 1.0f);
    EXPECT_LT(tr->localScale().x, 1.1f);
    Frames(1);
    EXPECT_EQ(tr->localScale(), glm::vec3(1.0f));
}

TEST_F(SequenceTest, ANestedTweensDelayBecomesPartOfItsPlace) {
    float a = 0.0f;
    float b = 0.0f;
    Sequence s = DOTween::Sequence();
    s.Append(Value(a, 1.0f, 0.2f)).Append(Value(b, 1.0f, 0.3f).SetDelay(0.2f));
    // 0.2 s for a, 0.2 s of delay and 0.3 s for b.
    EXPECT_FLOAT_EQ(s.Duration(), 0.7f);
    Frames(23); // b starts at 0.4 s
    EXPECT_EQ(b, 0.0f);
    // 33 frames are 0.55 s, so b is 0.15 s into its 0.3 s.
    Frames(10);
    EXPECT_NEAR(b, 0.5f, 1e-3f);
    Frames(9);
    EXPECT_EQ(b, 1.0f);
}

TEST_F(SequenceTest, ALongFrameRunsEverythingItPassesInOrder) {
    float a = 0.0f;
    Sequence s = DOTween::Sequence();
    s.AppendCallback(Note("start"))
        .Append(Value(a, 1.0f, 0.1f).OnComplete(Note("a")))
        .AppendCallback(Note("mid"))
        .AppendInterval(0.1f)
        .AppendCallback(Note("end"));
    // One step of 0.3 s covers the whole 0.2 s timeline, so the entries share frame 1 and just
    // their order tells them apart.
    engine_.Step(0.3f);
    EXPECT_EQ(log, (std::vector<std::string>{"start@1", "a@1", "mid@1", "end@1"}));
    EXPECT_EQ(a, 1.0f);
}

TEST_F(SequenceTest, RestartLoopsReplayTheValuesAndTheCallbacks) {
    float a = 0.0f;
    int calls = 0;
    int steps = 0;
    Sequence s = DOTween::Sequence();
    // A loop lasts 0.2 s, or 12 frames. OnStepComplete on a sequence counts finished loops, not
    // the entries inside it, so it ends at 3.
    s.Append(Value(a, 1.0f, 0.2f)).AppendCallback([&] { ++calls; }).SetLoops(3).OnStepComplete([&] { ++steps; });
    Frames(12);
    EXPECT_EQ(calls, 1);
    Frames(6);
    EXPECT_NEAR(a, 0.5f, 1e-3f); // the second loop runs the value from its start again
    Frames(18);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(a, 1.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, KillingTheSequenceStopsWhatItHoldsAndCompleteRunsWhatIsLeft) {
    float a = 0.0f, b = 0.0f;
    Tweener inner = Value(a, 1.0f, 1.0f);
    Sequence s = DOTween::Sequence();
    s.Append(inner).SetId("toast");
    Frames(10);
    // The nested tween is not counted on its own: the result is 1, for the sequence, and inner
    // goes with it.
    EXPECT_EQ(DOTween::Kill("toast"), 1);
    EXPECT_FALSE(inner.IsActive());
    const float frozen = a;
    Frames(10);
    EXPECT_EQ(a, frozen);

    Sequence t = DOTween::Sequence();
    t.Append(Value(b, 1.0f, 1.0f).OnComplete(Note("b")))
        .AppendCallback(Note("cb"))
        .AppendInterval(1.0f)
        .OnComplete(Note("done"))
        .SetId("toast");
    Frames(10);
    // Completing runs the remaining entries at once in timeline order, skipping the wait of the
    // interval. The log shows frame 30 for them: 10 + 10 + 10 frames have passed in this test.
    EXPECT_EQ(DOTween::Kill("toast", true), 1);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"b@30", "cb@30", "done@30"}));
    EXPECT_FALSE(t.IsActive());
}

TEST_F(SequenceTest, ANestedTweenIsPlayedByItsSequenceOnly) {
    float a = 0.0f;
    Tweener inner = Value(a, 1.0f, 0.5f).SetId("inner");
    Sequence s = DOTween::Sequence();
    s.Append(inner);
    // Once appended, the tween is no longer counted beside its sequence and its id no longer finds
    // it.
    EXPECT_EQ(DOTween::TotalActiveTweens(), 1);
    EXPECT_FALSE(DOTween::IsTweening("inner"));
    // Has to exist before the refused calls, because it collects the warnings they log.
    LogCapture logs;
    inner.Kill(); // ignored: the sequence plays it
    EXPECT_TRUE(logs.Contains("controlled through its sequence"));
    Frames(30);
    EXPECT_EQ(a, 1.0f);

    // A tween can sit in one sequence only; a running sequence takes no more.
    Sequence other = DOTween::Sequence();
    other.Append(inner);
    EXPECT_FLOAT_EQ(other.Duration(), 0.0f);
    // One warning from the refused Kill, one from the refused Append.
    EXPECT_EQ(logs.Count(LogLevel::Warning), 2);
}

TEST_F(SequenceTest, ToastTimelineFadeMoveHoldAndFade) {
    // Fade in and rise together, hold, fade out, then hide.
    float alpha = 0.0f;
    float y = -200.0f;
    bool hidden = false;
    Sequence s = DOTween::Sequence();
    s.Insert(0.0f, Value(alpha, 1.0f, 0.5f).SetEase(Ease::OutQuad))
        .Insert(0.0f, Value(y, 100.0f, 0.5f).SetEase(Ease::OutQuad))
        .AppendInterval(1.5f)
        .Append(Value(alpha, 0.0f, 0.1f))
        .OnComplete([&] { hidden = true; });
    // The inserted pair ends at 0.5 s, and appending continues from there: 0.5 + 1.5 + 0.1 s.
    EXPECT_FLOAT_EQ(s.Duration(), 2.1f);
    Frames(30);
    EXPECT_EQ(alpha, 1.0f);
    EXPECT_EQ(y, 100.0f);
    // Frame 119 is at 1.983 s, the last one before the fade-out. The end at 2.1 s is frame 126.
    Frames(89); // the fade-out begins at 2.0 s
    EXPECT_EQ(alpha, 1.0f);
    Frames(6);
    EXPECT_FALSE(hidden);
    EXPECT_LT(alpha, 1.0f);
    Frames(1);
    EXPECT_TRUE(hidden);
    EXPECT_EQ(alpha, 0.0f);
}

TEST_F(SequenceTest, DelayedCallRepeatsWithLoopsOnRealTime) {
    int calls = 0;
    Time::set_timeScale(0.0f);
    // By default a delayed call ignores the time scale, so it fires at scale 0: 60 frames are 1 s,
    // or five loops of 0.2 s.
    Sequence dots = DOVirtual::DelayedCall(0.2f, [&] { ++calls; }).SetLoops(-1).SetId(this);
    Frames(60);
    EXPECT_EQ(calls, 5);
    DOTween::Kill(this);
    Frames(60);
    EXPECT_EQ(calls, 5);

    int gameTimeCalls = 0;
    // Passing false ties the call to scaled time; it waits while the scale is 0 and needs 12
    // frames at scale 1.
    DOVirtual::DelayedCall(0.2f, [&] { ++gameTimeCalls; }, false);
    Frames(60);
    EXPECT_EQ(gameTimeCalls, 0);
    Time::set_timeScale(1.0f);
    Frames(12);
    EXPECT_EQ(gameTimeCalls, 1);
}

TEST_F(SequenceTest, EasedSequenceWarpsItsWholeTimeLine) {
    float a = 0.0f;
    Sequence s = DOTween::Sequence();
    s.Append(Value(a, 1.0f, 1.0f)).SetEase(Ease::InQuad);
    Frames(30);
    // The ease bends the sequence's own time: half way gives 0.5 squared = 0.25, which the linear
    // step inside passes on unchanged.
    EXPECT_NEAR(a, 0.25f, 1e-3f);
    Frames(30);
    EXPECT_EQ(a, 1.0f);
}

TEST_F(SequenceTest, YoyoSequenceRunsItsStepsBackInReverse) {
    float a = 0.0f, b = 0.0f;
    Sequence s = DOTween::Sequence();
    s.Append(Value(a, 1.0f, 0.25f)).Append(Value(b, 1.0f, 0.25f)).SetLoops(2, LoopType::Yoyo);
    Frames(30);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    Frames(15); // back through b first
    EXPECT_NEAR(b, 0.0f, 1e-3f);
    EXPECT_EQ(a, 1.0f);
    Frames(8);
    // 8 frames are 0.133 s of the 0.25 s step, so a is about 0.467; the wide tolerance covers the
    // gap to one half.
    EXPECT_NEAR(a, 0.5f, 0.04f);
    Frames(7);
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, RestartAndRewindPutEveryStepBackToItsStart) {
    float a = 0.0f, b = 0.0f;
    int calls = 0;
    Sequence s = DOTween::Sequence();
    s.Append(Value(a, 1.0f, 0.25f)).AppendCallback([&] { ++calls; }).Append(Value(b, 1.0f, 0.25f));
    // Without this the sequence would be killed on completing, and the later IsComplete and Goto
    // would have nothing to work on.
    s.SetAutoKill(false);
    Frames(20);
    EXPECT_EQ(a, 1.0f);
    EXPECT_GT(b, 0.0f);
    s.Rewind();
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 0.0f);
    Frames(10);
    EXPECT_EQ(a, 0.0f); // rewound sequences wait paused
    s.Restart();
    Frames(30);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    // One call from the first pass and one after Restart; rewinding over the callback adds none.
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(s.IsComplete());
    s.Goto(0.125f); // silent jump back
    // 0.125 s is half of the first step, and b, whose step lies later, has to be back at its
    // start.
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_EQ(calls, 2);
}

} // namespace
