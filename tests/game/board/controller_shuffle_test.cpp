/*
 * Checks what the controller reports around a board shuffle and when it lifts the action block.
 * ShuffleMap raises the start, hands a callback to the shuffle part, and the end reports follow
 * when that callback runs. The fixture listens on the shuffle event and the booster channel and
 * records what arrives, so the tests can compare the state before and after the callback.
 */
#include <gtest/gtest.h>

#include "tests/support/Sandbox.h"
#include "tests/support/StubLevelController.h"

#include <functional>
#include <string>
#include <vector>

#include "board/controllers/AbsLevelController.h"
#include "board/controllers/AbsLevelHandleShuffle.h"
#include "core/Observer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

using Vornic::AbsLevelController;

namespace {

class ShuffleController : public StubLevelController {
    COMPONENT(, ShuffleController)
};

// A shuffle part that finishes when the test says so.
class HeldShuffle : public Vornic::AbsLevelHandleShuffle {
    COMPONENT(, HeldShuffle)
public:
    void Initialized(AbsLevelController*) override {}
    void Setup() override {}
    void Clear() override {}
    // Keeps the callback instead of running it, which holds the shuffle open until the test calls
    // pending itself.
    void ShuffleMap(std::function<void()> callback) override { pending = std::move(callback); }
    std::function<void()> pending;
};

class ControllerShuffleTest : public SandboxTest {
protected:
    void SetUp() override {
        controller_ = engine::GameObject::Create("LevelController")->AddComponent<ShuffleController>();
        // Both handlers capture the fixture, so TearDown has to remove them before it goes away; a
        // later raise would otherwise write into a destroyed object.
        shuffleToken_ = AbsLevelController::OnShuffle.Subscribe([this](bool start) { shuffles_.push_back(start); });
        booster_ = master::Observer::GetObservable(master::ObserverName::OnFinishBooster, -1)
                       .Subscribe([this](const master::ObserverValue& value) { boosters_.push_back(value); });
        boosters_.clear(); // the channel's current value on subscribing
    }
    void TearDown() override {
        AbsLevelController::OnShuffle.Unsubscribe(shuffleToken_);
        // The channel is looked up again with the same name and -1 key that were used to
        // subscribe, since the token belongs to that channel.
        master::Observer::GetObservable(master::ObserverName::OnFinishBooster, -1).Unsubscribe(booster_);
        engine::Object::DestroyImmediate(controller_->gameObject());
    }

    ShuffleController* controller_ = nullptr;
    engine::EventToken shuffleToken_ = engine::kNoEventToken;
    engine::EventToken booster_ = engine::kNoEventToken;
    std::vector<bool> shuffles_;
    std::vector<master::ObserverValue> boosters_;
};

} // namespace

TEST_F(ControllerShuffleTest, ShuffleMapReportsStartAndEndAroundTheShufflePart) {
    auto* part = engine::GameObject::Create("Shuffle")->AddComponent<HeldShuffle>();
    controller_->handleShuffle = part;
    controller_->IsBlockAction = true; // armed by the booster bar

    controller_->ShuffleMap();
    EXPECT_EQ(shuffles_, std::vector<bool>{true});
    EXPECT_TRUE(boosters_.empty());
    EXPECT_TRUE(controller_->IsBlockAction); // held while the board flips
    ASSERT_TRUE(part->pending);

    // Running the held callback plays the end of the shuffle: the false report, the booster value
    // and the release of the block all come from this call.
    part->pending();
    EXPECT_EQ(shuffles_, (std::vector<bool>{true, false}));
    ASSERT_EQ(boosters_.size(), 1u);
    EXPECT_EQ(boosters_[0], master::ObserverValue(2));
    EXPECT_FALSE(controller_->IsBlockAction);
    engine::Object::DestroyImmediate(part->gameObject());
}

TEST_F(ControllerShuffleTest, ShuffleMapWithoutAShufflePartLogsAndEndsTheBooster) {
    controller_->IsBlockAction = true;
    engine::LogCapture capture;
    controller_->ShuffleMap();
    // With no part to wait for, both reports have already arrived when ShuffleMap returns, so the
    // block cannot stay on.
    EXPECT_EQ(shuffles_, (std::vector<bool>{true, false}));
    ASSERT_EQ(boosters_.size(), 1u);
    EXPECT_FALSE(controller_->IsBlockAction);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
}
