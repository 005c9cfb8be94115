/*
 * Checks which clock drives a tween and when its effects become visible. The tests change the
 * global time scale or use very short tweens, then step frames and compare what has moved. The
 * last one suspends a coroutine on a tween and follows its progress through an integer.
 */
#include <gtest/gtest.h>

#include "TweenTestFixture.h"
#include "engine/core/Component.h"
#include "engine/loop/Routine.h"
#include "engine/tween/Shortcuts.h"

using namespace engine;
using tween_test::TweenTest;

namespace {

using TweenTimeTest = TweenTest;

TEST_F(TweenTimeTest, UnscaledTweensRunWhileTheTimeScaleIsZeroScaledOnesWait) {
    Time::set_timeScale(0.0f);
    GameObject* button = GameObject::Create("button");
    DOScale(button->transform(), glm::vec3(0.95f, 0.95f, 0.0f), 0.1f).SetEase(Ease::Linear).SetUpdate(true);
    DOScale(tr, 2.0f, 0.1f);
    // 6 frames are 0.1 s of real time, enough to finish the unscaled tween, while game time has
    // not advanced.
    Frames(6);
    EXPECT_EQ(button->transform()->localScale(), glm::vec3(0.95f, 0.95f, 0.0f));
    EXPECT_EQ(tr->localScale(), glm::vec3(1.0f));
    Time::set_timeScale(0.5f);
    Frames(6);
    EXPECT_GT(tr->localScale().x, 1.0f);
    EXPECT_LT(tr->localScale().x, 2.0f); // half speed: half way in time
    Frames(6);
    EXPECT_EQ(tr->localScale(), glm::vec3(2.0f));
}

TEST_F(TweenTimeTest, ScaledDelayWaitsOnGameTime) {
    Time::set_timeScale(0.0f);
    bool ran = false;
    // With no duration of its own, the tween's completion marks the end of the delay.
    DOTween::To([] { return 0.0f; }, [](float) {}, 1.0f, 0.0f).SetDelay(0.1f).OnComplete([&] { ran = true; });
    Frames(30);
    EXPECT_FALSE(ran);
    Time::set_timeScale(1.0f);
    Frames(6);
    EXPECT_TRUE(ran);
}

TEST_F(TweenTimeTest, ZeroDurationTweenCompletesInTheNextTweenPhase) {
    tr->set_localPosition(glm::vec3(0.0f));
    bool done = false;
    DOLocalMoveX(tr, -1500.0f, 0.0f).OnComplete([&] { done = true; });
    // Even a zero-length tween writes nothing when it is made; the value changes in the next step.
    EXPECT_EQ(tr->localPosition().x, 0.0f);
    Frames(1);
    EXPECT_EQ(tr->localPosition().x, -1500.0f);
    EXPECT_TRUE(done);
}

// Gives the coroutine a component to run on.
class Waiter : public Component {
    COMPONENT(, Waiter)
};

TEST_F(TweenTimeTest, RoutinesCanAwaitATween) {
    Waiter* w = go->AddComponent<Waiter>();
    int step = 0;
    Tweener t = DOScale(tr, 3.0f, 0.25f);
    // The lambda captures nothing and takes what it needs as parameters, because a coroutine keeps
    // its parameters but not the closure. The referenced int must outlive the routine.
    auto body = [](Tweener tween, int& s) -> Routine {
        s = 1;
        auto done = tween.WaitForCompletion();
        co_await done;
        s = 2;
    };
    w->StartCoroutine(body(t, step));
    EXPECT_EQ(step, 1);
    Frames(14);
    EXPECT_EQ(step, 1);
    // The tween ends at frame 15; checking at 16 leaves a frame for the routine to resume.
    Frames(2);
    EXPECT_EQ(step, 2);
    EXPECT_EQ(tr->localScale(), glm::vec3(3.0f));
}

} // namespace
