// The special pins' idle rounds: every 3 s three or four of the enabled
// pins (all of them when fewer) play "Idle" within half a second; the rounds
// stop with the last pin and start again with a full wait.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "mechanics/board_mechanics/SpecialPinAnimator.h"
#include "tests/support/Sandbox.h"

namespace {

class SpecialPinAnimatorTest : public SandboxTest {
protected:
    static constexpr float kFrame = 0.05f;

    // A special pin model as the pin skin's template makes it.
    engine::GameObject* Pin() {
        const engine::Prefab model = SpecialPinAnimator::WithIdle(engine::Prefab{
            "Pin", [](engine::Transform* parent) { return engine::GameObject::Create("Pin", parent); }});
        engine::GameObject* go = model.build(nullptr);
        pins_.push_back(go);
        return go;
    }
    static bool Idle(engine::GameObject* pin) {
        return pin->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo().IsName(SpecialPinAnimator::kIdleState);
    }
    int IdleCount() const {
        int n = 0;
        for (engine::GameObject* pin : pins_) n += Idle(pin) ? 1 : 0;
        return n;
    }
    void Run(float seconds) { engine_.RunFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
    // Runs frame by frame and counts the pins seen playing "Idle" meanwhile.
    int RunCounting(float seconds) {
        std::vector<bool> seen(pins_.size(), false);
        for (int f = 0; f < static_cast<int>(seconds / kFrame + 0.5f); ++f) {
            engine_.Step(kFrame);
            for (std::size_t i = 0; i < pins_.size(); ++i) seen[i] = seen[i] || Idle(pins_[i]);
        }
        return static_cast<int>(std::count(seen.begin(), seen.end(), true));
    }

    std::vector<engine::GameObject*> pins_;
};

} // namespace

TEST_F(SpecialPinAnimatorTest, EachRoundAnimatesThreeOrFourPinsOrAllOfFewer) {
    Pin();
    Pin();
    EXPECT_TRUE(SpecialPinAnimator::started);
    EXPECT_EQ(RunCounting(2.9f), 0) << "the first round waits its 3 s";
    EXPECT_EQ(RunCounting(3.0f), 2) << "two pins: both play";

    for (int i = 0; i < 8; ++i) Pin();
    ASSERT_EQ(SpecialPinAnimator::specialPins.size(), 10u);
    // Rounds at 6, 9, 12 and 15 s; each window holds one round and its clips.
    for (int round = 0; round < 4; ++round) {
        const int playing = RunCounting(3.0f);
        EXPECT_GE(playing, 3) << "round " << round;
        EXPECT_LE(playing, 4) << "round " << round;
    }
}

TEST_F(SpecialPinAnimatorTest, TheLastPinDisabledStopsTheRoundsAndANewOneWaitsAFullRoundAgain) {
    engine::GameObject* a = Pin();
    engine::GameObject* b = Pin();
    Run(2.0f);
    a->SetActive(false);
    EXPECT_TRUE(SpecialPinAnimator::started);
    b->SetActive(false);
    EXPECT_FALSE(SpecialPinAnimator::started);
    EXPECT_TRUE(SpecialPinAnimator::specialPins.empty());
    Run(5.0f);
    EXPECT_EQ(IdleCount(), 0);

    Run(1.0f);
    b->SetActive(true);
    EXPECT_TRUE(SpecialPinAnimator::started);
    Run(2.9f);
    EXPECT_FALSE(Idle(b)) << "no round before a full 3 s";
    Run(0.6f);
    EXPECT_TRUE(Idle(b));
    EXPECT_FALSE(Idle(a));
}
