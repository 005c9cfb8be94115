/*
 * Exercises how tweens end before their time: by id or target, with or without completion, through
 * the loss of the object they animate, from their own callback, and together with their engine.
 * The tests start tweens on local floats or components, advance a counted number of frames, then
 * end some of them and read back values, callback flags and the manager's counts. The tweens are
 * found through the static DOTween calls, so an engine must exist while they are made and stepped.
 * The last test builds its own engines because their lifetime is what it examines.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TweenTestFixture.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenManager.h"

using namespace engine;
using tween_test::TweenTest;

namespace {

class Probe : public Component {
    COMPONENT(, Probe)
public:
    float value = 0.0f;
};

using TweenKillTest = TweenTest;

TEST_F(TweenKillTest, KillByIdOrTargetWithAndWithoutComplete) {
    Probe* owner = go->AddComponent<Probe>();
    float a = 0.0f, b = 0.0f, c = 0.0f;
    int completes = 0;
    // The getter and setter hold a reference to the float passed in, so that float has to outlive
    // the tween.
    auto value = [](float& v) {
        return DOTween::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f);
    };
    // The component pointer serves as an id here, not as a target; a and b share it, which is why
    // one Kill(owner) reports 2.
    value(a).SetId(owner).OnComplete([&] { ++completes; });
    value(b).SetId(owner).OnComplete([&] { ++completes; });
    DOScale(tr, 2.0f, 1.0f); // targeted at the transform
    value(c).SetId(7);
    Frames(10);
    EXPECT_TRUE(DOTween::IsTweening(owner));
    EXPECT_TRUE(DOTween::IsTweening(tr));
    EXPECT_TRUE(DOTween::IsTweening(7));
    EXPECT_FALSE(DOTween::IsTweening(8));
    EXPECT_EQ(DOTween::TotalPlayingTweens(), 4);

    EXPECT_EQ(DOTween::Kill(owner, true), 2); // completed first: at the end, completion called
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(DOKill(tr), 1);                 // without complete: left where it was
    EXPECT_GT(tr->localScale().x, 1.0f);
    EXPECT_LT(tr->localScale().x, 2.0f);
    // Completing also auto-kills, so after this call no tween of the four is left active.
    EXPECT_EQ(DOTween::Complete(7), 1);
    EXPECT_EQ(c, 1.0f);
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
    EXPECT_EQ(DOTween::Kill(owner), 0);
}

TEST_F(TweenKillTest, ATweenOfADestroyedObjectNeverTouchesItAgain) {
    Probe* probe = GameObject::Create("probe")->AddComponent<Probe>();
    // The count is shared and owned by the lambdas as well, so it stays readable whether or not
    // the tweens have already been dropped.
    auto calls = std::make_shared<int>(0);
    bool completed = false;
    bool killed = false;
    Tweener t = DOTween::To(
                    [probe, calls] { ++*calls; return probe->value; },
                    [probe, calls](float v) { ++*calls; probe->value = v; }, 1.0f, 1.0f)
                    .SetTarget(probe)
                    .OnComplete([&] { completed = true; })
                    .OnKill([&] { killed = true; });
    // A sequence with a step on the doomed object and one on another.
    float other = 0.0f;
    Probe* doomed = GameObject::Create("doomed")->AddComponent<Probe>();
    Sequence s = DOTween::Sequence();
    s.Append(DOTween::To([doomed, calls] { ++*calls; return doomed->value; },
                         [doomed, calls](float v) { ++*calls; doomed->value = v; }, 1.0f, 0.5f)
                 .SetTarget(doomed))
        .Join(DOTween::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.5f));
    Frames(5);
    Object::Destroy(probe->gameObject());
    Object::Destroy(doomed->gameObject());
    Frames(1); // destroyed at the end of this frame
    // The baseline is taken after the frame that carries out the destruction, since the tweens may
    // still step during that frame.
    const int before = *calls;
    // 60 more frames outlast both the 1 s tween and the 0.5 s sequence, so a late write or
    // completion would show up.
    Frames(60);
    EXPECT_EQ(*calls, before);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_FALSE(killed); // nothing runs for a tween whose object is gone
    EXPECT_EQ(other, 1.0f); // the sequence went on with the rest
    // Completing normally writes the end value; through a stale handle or CompleteAll it must not
    // reach the setter either.
    t.Complete();
    DOTween::CompleteAll();
    EXPECT_EQ(*calls, before);
}

TEST_F(TweenKillTest, KillDuringAStepAndTweensMadeByCallbacksStartNextFrame) {
    float a = 0.0f, b = 0.0f;
    Tweener second;
    Tweener first = DOTween::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    first.OnUpdate([&] {
        // Linear over 1 s gives a = n/60, so 0.11 is first passed in frame 7 (0.1167). The valid()
        // test keeps later updates from making another tween.
        if (a > 0.11f && !second.valid()) {
            first.Kill(); // kills itself from its own callback
            second = DOTween::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 0.5f).SetEase(Ease::Linear);
        }
    });
    Frames(7);
    EXPECT_FALSE(first.IsActive());
    ASSERT_TRUE(second.IsActive());
    EXPECT_EQ(b, 0.0f); // made during the tween phase: first moves in the next frame
    Frames(1);
    // One frame of a 0.5 s tween: (1/60) / 0.5 = 1/30.
    EXPECT_NEAR(b, 1.0f / 30.0f, 1e-4f);
}

TEST_F(TweenKillTest, KillAllAndAFreshEngineDropsTheTweensOfTheOldOne) {
    float a = 0.0f;
    bool killed = false;
    DOTween::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f).OnKill([&] { killed = true; });
    DOVirtual::DelayedCall(0.5f, [] {});
    // The delayed call counts as a tween too, hence 2. OnKill runs inside KillAll, with no frame
    // in between.
    EXPECT_EQ(DOTween::KillAll(), 2);
    EXPECT_TRUE(killed);
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
    DOTween::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f).OnKill([&] { killed = false; });
    EXPECT_EQ(DOTween::TotalActiveTweens(), 1);
}

TEST(TweenEngineLink, TweensDieWithTheirEngineWithoutCallbacks) {
    bool called = false;
    {
        Engine first;
        // Declared after the engine, so it is destroyed before it: the engine's teardown must drop
        // the tween without calling its getter or setter.
        float a = 0.0f;
        DOTween::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f)
            .OnKill([&] { called = true; })
            .OnComplete([&] { called = true; });
        first.RunFrames(5);
        EXPECT_EQ(DOTween::TotalActiveTweens(), 1);
    }
    EXPECT_FALSE(called);
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
    Engine second; // a new engine at the same place links afresh
    float b = 0.0f;
    DOTween::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 0.1f);
    // 0.1 s is 6 frames, so the exact end value shows that the second engine steps its tweens from
    // its first frame on.
    second.RunFrames(6);
    EXPECT_EQ(b, 1.0f);
}

} // namespace
