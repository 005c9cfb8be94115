/*
 * Drives the shuffle part through setup, a timed run, clearing and a missing effect. The fixture
 * joins the part to the controller and effect but leaves Setup to each test, so the first can
 * check the state before it. Effect time passes only in Run, which lets a test look just before
 * and just after the end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/controllers/LevelHandleShuffle.h"
#include "core/Observer.h"
#include "engine/core/Log.h"
#include "tests/support/shuffle_world.h"

namespace {

class LevelHandleShuffleTest : public ShuffleWorld {
protected:
    void SetUp() override {
        ShuffleWorld::SetUp();
        part = engine::GameObject::Create("HandleShuffle", controller->transform())
                   ->AddComponent<Vornic::LevelHandleShuffle>();
        part->shuffle = shuffle;
        part->Initialized(controller);
        controller->handleShuffle = part;
    }

    Vornic::LevelHandleShuffle* part = nullptr;
};

} // namespace

TEST_F(LevelHandleShuffleTest, SetupHandsTheControllerToTheEffect) {
    EXPECT_EQ(part->levelController.get(), controller);
    EXPECT_FALSE(shuffle->levelController);
    part->Setup();
    EXPECT_EQ(shuffle->levelController.get(), controller);
    EXPECT_EQ(shuffle->solver.get(), solver);
}

TEST_F(LevelHandleShuffleTest, TheFlipBoardBoosterEndsWhenTheEffectHasEnded) {
    part->Setup();
    std::vector<bool> shuffles;
    const engine::EventToken shuffleToken =
        Vornic::AbsLevelController::OnShuffle.Subscribe([&](bool on) { shuffles.push_back(on); });
    std::vector<master::ObserverValue> finished;
    auto channel = master::Observer::GetObservable(master::ObserverName::OnFinishBooster, -1);
    const engine::EventToken finishToken =
        channel.Subscribe([&](const master::ObserverValue& value) { finished.push_back(value); });
    // Drops anything delivered while subscribing, so the counts below cover only these shuffles.
    finished.clear();
    controller->IsBlockAction = true;

    controller->ShuffleMap();
    EXPECT_EQ(shuffles, std::vector<bool>{true});
    EXPECT_TRUE(GameManager::IsBoosterPlay);
    // The effect is still running at 1.4 s and over by 1.6 s, so its end falls between the two
    // checks.
    Run(1.4f);
    EXPECT_TRUE(finished.empty());
    EXPECT_TRUE(controller->IsBlockAction);
    Run(0.2f);
    EXPECT_EQ(shuffles, (std::vector<bool>{true, false}));
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0], master::ObserverValue(2));
    EXPECT_FALSE(controller->IsBlockAction);
    EXPECT_FALSE(GameManager::IsBoosterPlay);

    // Used again while the board still turns: ignored, never reported.
    controller->ShuffleMap();
    Run(0.5f);
    controller->ShuffleMap();
    Run(3.0f);
    // The ignored request still raises true, but only one false follows. Even two effects run back
    // to back would have ended within these 3.5 s.
    EXPECT_EQ(shuffles, (std::vector<bool>{true, false, true, true, false}));
    EXPECT_EQ(finished.size(), 2u);

    // Both handlers write to local vectors by reference, so they must be removed before the test
    // returns.
    Vornic::AbsLevelController::OnShuffle.Unsubscribe(shuffleToken);
    channel.Unsubscribe(finishToken);
}

TEST_F(LevelHandleShuffleTest, ClearEmptiesTheEffectsKnotList) {
    part->Setup();
    part->ShuffleMap([] {});
    EXPECT_FALSE(shuffle->listKnots.empty());
    // No time has run since the request, so this clears a shuffle still in progress.
    part->Clear();
    EXPECT_TRUE(shuffle->listKnots.empty());
}

TEST_F(LevelHandleShuffleTest, WithoutAnEffectTheRequestLogsAndEndsAtOnce) {
    part->shuffle = nullptr;
    engine::LogCapture log;
    int done = 0;
    part->Setup();
    part->Clear();
    part->ShuffleMap([&] { ++done; });
    // The callback has run without any Run call, so a caller waiting on it is not left hanging.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}
