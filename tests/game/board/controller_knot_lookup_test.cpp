/*
 * Checks how the controller searches its rope list for special knots, both by state across the
 * whole list and by a pair of rope and knot indices. The fixture strings two ropes with two knots
 * each, and the tests then set the state flags directly on those knots before asking the
 * controller again.
 */
#include <gtest/gtest.h>

#include "tests/support/rope_world.h"

namespace {

class ControllerKnotLookupTest : public RopeWorld {
protected:
    void SetUp() override {
        RopeWorld::SetUp();
        a_ = String("RopeA", {0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, 0);
        b_ = String("RopeB", {0.0f, 0.0f, 2.0f}, {2.0f, 0.0f, 2.0f}, 1);
        // The list position is also the rope index used in the lookups: RopeA is 0 and RopeB is 1.
        controller->listRope = {a_.rope, b_.rope};
    }
    Strung a_;
    Strung b_;
};

} // namespace

TEST_F(ControllerKnotLookupTest, FindsTheFirstActiveFrozenOrLockedKnotInRopeOrder) {
    EXPECT_EQ(controller->GetIceKnotExist(), nullptr);
    EXPECT_EQ(controller->GetBombKnotExist(), nullptr);
    // The later rope is frozen first, so finding RopeA's knot shows that list order decides, not
    // the order of freezing.
    b_.second->isFreeze = true;
    a_.second->isFreeze = true;
    EXPECT_EQ(controller->GetIceKnotExist(), a_.second);
    a_.second->gameObject()->SetActive(false); // a hidden knot does not count
    EXPECT_EQ(controller->GetIceKnotExist(), b_.second);

    b_.first->isLocked = true;
    EXPECT_EQ(controller->GetLockedKnotExist(), b_.first);
}

TEST_F(ControllerKnotLookupTest, LockedKnotInRopeNeedsIndicesInRangeAndALockedKnot) {
    b_.second->isLocked = true;
    EXPECT_EQ(controller->GetKnotLockedInRope(1, 1), b_.second);
    EXPECT_EQ(controller->GetKnotLockedInRope(1, 0), nullptr);  // not locked
    EXPECT_EQ(controller->GetKnotLockedInRope(2, 1), nullptr);  // no such rope
    EXPECT_EQ(controller->GetKnotLockedInRope(-1, 0), nullptr);
    EXPECT_EQ(controller->GetKnotLockedInRope(1, 2), nullptr);  // no such knot
    b_.rope->IsActive(false);
    EXPECT_EQ(controller->GetKnotLockedInRope(1, 1), nullptr);  // the rope has left
}
