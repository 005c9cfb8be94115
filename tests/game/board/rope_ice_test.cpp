/*
 * Plays an iced rope on a small physics board and watches the ice counter, the attachments that
 * pin the rope and its length controller change together. Pinning comes about a second after
 * stringing, so the tests run simulated time to stop before or pass that moment. Pulls of other
 * ropes wear the counter down, while a board flip or a pull of the rope itself lifts the pins
 * directly.
 */
#include "tests/support/rope_world.h"

#include "board/controllers/AbsLevelController.h"
#include "board/ropes/RopeFreeze.h"
#include "core/Observer.h"

namespace {

class RopeIceTest : public RopeWorld {};

TEST_F(RopeIceTest, IceCracksOnEachOtherPullAndThawsTheRopeWithLengthControlBack) {
    Strung frozen = String("Frozen", {-1, 0, 0}, {1, 0, 0}, 1, 2);
    Vornic::RopeFreeze* sleeve = frozen.rope->ropeFreeze();
    ASSERT_NE(sleeve, nullptr);
    EXPECT_EQ(sleeve->totalCount, 2);
    EXPECT_EQ(sleeve->currentCount, 2);
    auto* control = frozen.rope->GetComponent<Vornic::RopeLengthController>();
    EXPECT_TRUE(frozen.rope->listAttachment().empty()) << "pinned only after a second";
    // 0.9 s falls short of the delay and the next 0.2 s brings the total to 1.1 s, so the two runs
    // bracket the moment of pinning.
    Run(0.9f);
    EXPECT_TRUE(frozen.rope->listAttachment().empty());
    Run(0.2f);
    EXPECT_EQ(frozen.rope->listAttachment().size(), frozen.rope->PhysicsRope()->particleGroups().size());
    EXPECT_FALSE(control->enabled());
    EXPECT_FALSE(control->hasRegisterEvent);

    Strung other1 = String("Other1", {-1, 0, 2}, {1, 0, 2}, 2);
    Strung other2 = String("Other2", {-1, 0, 4}, {1, 0, 4}, 3);
    other1.rope->PullBack();
    Run(1.0f);
    ASSERT_NE(frozen.rope->ropeFreeze(), nullptr);
    // The first pull takes the counter from 2 to 1, and the pins hold while it is above zero. The
    // raw sleeve pointer is read after ropeFreeze() proved non-null, and not again once the ice
    // breaks.
    EXPECT_EQ(sleeve->currentCount, 1);
    EXPECT_FALSE(frozen.rope->listAttachment().empty());

    other2.rope->PullBack();
    Run(1.0f);
    EXPECT_EQ(frozen.rope->ropeFreeze(), nullptr) << "broken at zero";
    EXPECT_TRUE(frozen.rope->listAttachment().empty());
    // The thawed rope follows its knots again and hears pick-ups again.
    EXPECT_TRUE(control->enabled());
    EXPECT_TRUE(control->hasRegisterEvent);
    master::Observer::Notify(master::ObserverName::select_rope, 1, true);
    EXPECT_TRUE(control->isHasRopeSelect);
    master::Observer::Notify(master::ObserverName::select_rope, 0, true);
}

TEST_F(RopeIceTest, FlipBoardLiftsThePinningAndPutsItBack) {
    Strung frozen = String("Frozen", {-1, 0, 0}, {1, 0, 0}, 1, 3);
    auto* control = frozen.rope->GetComponent<Vornic::RopeLengthController>();
    // A flip during the first second leaves the rope free and pins it once the flip ends.
    Vornic::AbsLevelController::OnShuffle.Raise(true);
    EXPECT_TRUE(frozen.rope->listAttachment().empty());
    // No Raise(false) has come yet, so these pins come from the delay that began at stringing.
    Run(1.2f);
    EXPECT_FALSE(frozen.rope->listAttachment().empty()) << "the delayed pinning still runs";
    Vornic::AbsLevelController::OnShuffle.Raise(true);
    EXPECT_TRUE(frozen.rope->listAttachment().empty());
    EXPECT_TRUE(control->enabled());
    EXPECT_TRUE(control->hasRegisterEvent) << "a controller on again during the flip listens again";
    Vornic::AbsLevelController::OnShuffle.Raise(false);
    EXPECT_FALSE(frozen.rope->listAttachment().empty());
    EXPECT_FALSE(control->enabled());
}

TEST_F(RopeIceTest, PullingTheFrozenRopeBreaksTheIceAtOnce) {
    // With a count of 5, one pull of another rope would not be enough; the rope's own pull clears
    // the ice within the call, before a frame runs.
    Strung frozen = String("Frozen", {-1, 0, 0}, {1, 0, 0}, 1, 5);
    Run(1.2f);
    ASSERT_FALSE(frozen.rope->listAttachment().empty());
    frozen.rope->PullBack();
    EXPECT_EQ(frozen.rope->ropeFreeze(), nullptr);
    EXPECT_TRUE(frozen.rope->listAttachment().empty());
    Run(1.0f);
    EXPECT_FALSE(frozen.rope->gameObject()->activeSelf());
}

TEST_F(RopeIceTest, RopeDeactivatedBeforeTheDelayNeverPins) {
    Strung frozen = String("Frozen", {-1, 0, 0}, {1, 0, 0}, 1, 1);
    frozen.rope->Disappear();
    // 1.5 s passes the moment when the pinning would have come due.
    Run(1.5f);
    EXPECT_TRUE(frozen.rope->listAttachment().empty());
}

} // namespace
