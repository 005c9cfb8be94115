/*
 * Checks how a hole's pin model reacts to knots being dragged and dropped. The select_knot event
 * carries the knot while it is dragged and null on release. The model remembers the knot from the
 * first and, at the second, looks whether the knot now occupies its own hole; if so, the knot's
 * model holder makes one turn. The knot's holes therefore have to be set before the release is
 * sent.
 */
#include <gtest/gtest.h>

#include "board/building/PinModel.h"
#include "core/Observer.h"
#include "tests/game/board/KnotWorld.h"

using Vornic::PinModel;
using Vornic::PinPoint;

namespace {

class PinModelTest : public KnotWorld {
protected:
    void SetUp() override {
        KnotWorld::SetUp();
        hole_ = pool_->Pool().Get();
        hole_->Initialize(0);
        // A knot was dragged before this model existed: its value must not count.
        master::Observer::Notify(master::ObserverName::select_knot, knot_, true);
        model_ = engine::GameObject::Create("PinModelDaily", hole_->transform())->AddComponent<PinModel>();
        model_->Initialize(hole_);
    }
    void TearDown() override {
        // Replaces the knot in the observer's last value while the knot still exists, so no later
        // subscriber hears of a knot that is gone.
        master::Observer::Notify(master::ObserverName::select_knot, nullptr, true);
        KnotWorld::TearDown();
    }
    void Drag() { master::Observer::Notify(master::ObserverName::select_knot, knot_, true); }
    void Release() { master::Observer::Notify(master::ObserverName::select_knot, nullptr, true); }
    float Turn() const { return knot_->modelHolder->localEulerAngles().y; }

    PinPoint* hole_ = nullptr;
    PinModel* model_ = nullptr;
};

} // namespace

TEST_F(PinModelTest, TheValueHeardWhileSubscribingIsIgnored) {
    EXPECT_TRUE(model_->hasRegisterEvent);
    EXPECT_FALSE(model_->currentKnot);
}

TEST_F(PinModelTest, AKnotDroppedOnTheModelsHoleGetsOneTurnAfterAShortDelay) {
    Drag();
    EXPECT_EQ(model_->currentKnot.get(), knot_);
    std::vector<PinPoint*> holes{hole_};
    knot_->SetPoints(&holes, false);
    Release();
    EXPECT_FALSE(model_->currentKnot);
    Frames(3);  // 0.05 s: still waiting
    EXPECT_NEAR(Turn(), 0.0f, 1e-3f);
    // 15 frames in all, 0.25 s after the release.
    Frames(12);  // into the turn
    EXPECT_GT(std::abs(Turn()), 1.0f);
    Frames(30);
    // A full turn ends where it started.
    EXPECT_NEAR(std::fmod(Turn() + 360.0f, 360.0f), 0.0f, 1e-2f);
}

TEST_F(PinModelTest, AKnotDroppedElsewhereGetsNoTurn) {
    Drag();
    PinPoint* other = pool_->Pool().Get();
    std::vector<PinPoint*> holes{other};
    knot_->SetPoints(&holes, false);
    Release();
    // Twice the 15 frames at which a due turn is already visible in the test above.
    Frames(30);
    EXPECT_NEAR(Turn(), 0.0f, 1e-3f);
    // Disabled: no longer listening.
    model_->gameObject()->SetActive(false);
    EXPECT_FALSE(model_->hasRegisterEvent);
    Drag();
    EXPECT_FALSE(model_->currentKnot);
}
