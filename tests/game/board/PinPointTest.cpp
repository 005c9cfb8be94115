/*
 * Takes one pooled hole through locking and unlocking, with and without animation. SetLock()
 * changes isLocked at once, while the icon's pop and the sparkle play over later frames, so the
 * tests move time on with Seconds() between checks.
 */
#include <gtest/gtest.h>

#include "board/building/PinPoint.h"
#include "engine/core/Transform.h"
#include "tests/support/BoardWorld.h"

using Vornic::PinPoint;

namespace {

class PinPointTest : public BoardWorld {
protected:
    void SetUp() override {
        BoardWorld::SetUp();
        hole_ = pool_->Pool().Get();
        // Stands in for the effect with a bare object; the hole itself decides where it goes and
        // how long it lives.
        hole_->fxUnlock = engine::Prefab{"FxUnlock", [](engine::Transform* parent) {
                                             return engine::GameObject::Create("FxUnlock", parent);
                                         }};
        hole_->transform()->set_position(glm::vec3(1.0f, 0.0f, 2.0f));
        hole_->Initialize(3);
    }

    float IconScale() const { return hole_->lockObj->transform()->localScale().x; }
    bool IconShown() const { return hole_->lockObj->activeSelf(); }
    // Adding 0.5 rounds to the nearest frame: a quotient of 5.9999 gives 6 frames, where plain
    // truncation would give 5.
    void Seconds(float s) { engine_.RunFrames(static_cast<int>(s / kDt + 0.5f), kDt); }

    PinPoint* hole_ = nullptr;
};

} // namespace

TEST_F(PinPointTest, InitializeNumbersAndOpensTheHole) {
    // Locked first, so that Initialize() has a lock to undo.
    hole_->SetLock(true, false);
    hole_->Initialize(7);
    EXPECT_EQ(hole_->index, 7);
    EXPECT_FALSE(hole_->isLocked);
    EXPECT_FALSE(IconShown());
}

TEST_F(PinPointTest, LockShowsTheIconAndUnlockWithoutAnimationHidesIt) {
    hole_->SetLock(true, false);
    EXPECT_TRUE(hole_->isLocked);
    EXPECT_TRUE(IconShown());
    EXPECT_FLOAT_EQ(IconScale(), 1.0f);
    hole_->SetLock(false, false);
    EXPECT_FALSE(hole_->isLocked);
    EXPECT_FALSE(IconShown());
    // Waits so that a sparkle started late would be caught too.
    Seconds(1.0f);
    EXPECT_FALSE(hole_->vfxUnlockInstance);
}

TEST_F(PinPointTest, AnimatedUnlockPopsTheIconAndSparklesForAWhile) {
    hole_->SetLock(true, false);
    hole_->SetLock(false, true);
    // Open at once, the icon still on screen while it pops.
    EXPECT_FALSE(hole_->isLocked);
    EXPECT_TRUE(IconShown());
    Seconds(0.1f);
    // The pop peaks at 1.4 after 0.1 s; at 0.25 s the icon is shrinking and by 0.45 s it is
    // hidden.
    EXPECT_NEAR(IconScale(), 1.4f, 1e-4f);
    Seconds(0.15f);
    EXPECT_LT(IconScale(), 1.4f);
    EXPECT_GT(IconScale(), 0.0f);
    EXPECT_TRUE(IconShown());
    Seconds(0.2f);
    EXPECT_FALSE(IconShown());
    ASSERT_TRUE(hole_->vfxUnlockInstance);
    engine::GameObject* sparkle = hole_->vfxUnlockInstance.get();
    EXPECT_NEAR(sparkle->transform()->position().x, 1.0f, 1e-5f);
    EXPECT_NEAR(sparkle->transform()->position().z, 2.0f, 1e-5f);
    EXPECT_NEAR(sparkle->transform()->eulerAngles().x, 90.0f, 1e-3f);
    // This reaches 2.85 s after the unlock with the sparkle still there; at 3.05 s it is gone.
    Seconds(2.4f);
    EXPECT_TRUE(hole_->vfxUnlockInstance);
    Seconds(0.2f);
    EXPECT_FALSE(hole_->vfxUnlockInstance);
}

TEST_F(PinPointTest, LockDuringTheUnlockPopShowsTheIconAtFullSizeAndKeepsIt) {
    hole_->SetLock(true, false);
    hole_->SetLock(false, true);
    Seconds(0.2f);
    // At 0.2 s the icon is past its peak and shrinking, so the new lock has to stop the pop as
    // well as restore the scale. Otherwise the rest of it would hide the icon within the next
    // second.
    hole_->SetLock(true, true);
    EXPECT_TRUE(hole_->isLocked);
    EXPECT_FLOAT_EQ(IconScale(), 1.0f);
    Seconds(1.0f);
    EXPECT_TRUE(IconShown());
    EXPECT_FLOAT_EQ(IconScale(), 1.0f);
    EXPECT_FALSE(hole_->vfxUnlockInstance);
}
