#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "tests/support/shuffle_world.h"

namespace {

int CountLines(const engine::LogCapture& log, const std::string& text) {
    int n = 0;
    for (const auto& line : log.Lines()) n += line.text.find(text) != std::string::npos;
    return n;
}

class ShuffleTest : public ShuffleWorld {
protected:
    void SetUp() override {
        ShuffleWorld::SetUp();
        shuffle->SetupLevel(controller);
    }
    // Runs frames until `seconds` have passed since the last Until call.
    void Until(float seconds) {
        Run(seconds - elapsed_);
        elapsed_ = seconds;
    }
    float elapsed_ = 0.0f;
};

} // namespace

TEST_F(ShuffleTest, SetupKeepsTheControllerItsSolverAndTheBoardCamera) {
    EXPECT_EQ(shuffle->levelController.get(), controller);
    EXPECT_EQ(shuffle->solver.get(), solver);
    EXPECT_EQ(shuffle->cameraMain.get(), camera);
    EXPECT_TRUE(shuffle->listKnots.empty());
    EXPECT_TRUE(shuffle->start);
}

TEST_F(ShuffleTest, TheBoardTurnsOverAndComesBackAfterOneAndAHalfSeconds) {
    engine::LogCapture log;
    int completed = 0;
    shuffle->ShuffleFuntion([&] { ++completed; });

    // At once: the booster plays, gravity points up, the ground is gone.
    EXPECT_TRUE(GameManager::IsBoosterPlay);
    EXPECT_FALSE(shuffle->start);
    EXPECT_EQ(PlaysOf("SFX_Booster_Shuffle"), 1);
    EXPECT_EQ(CountLines(log, "Check Vibrate Vib_Light"), 1);
    EXPECT_EQ(solver->gravity, Shuffle::kFlipGravity);
    EXPECT_FALSE(ground->enabled());
    // Only the ropes still on the board lend their knots to the turn.
    ASSERT_EQ(shuffle->listKnots.size(), 2u);
    EXPECT_EQ(shuffle->listKnots[0].get(), live.first);
    EXPECT_EQ(shuffle->listKnots[1].get(), live.second);

    Until(0.2f);
    EXPECT_NEAR(solver->transform()->position().y, 2.0f, 1e-4f); // risen in 0.1 s
    Until(0.45f);
    EXPECT_GT(camera->orthographicSize, 6.5f);                    // zooming out by 2
    EXPECT_LT(map->position().y, -2.0f);                           // sinking towards -5
    EXPECT_EQ(solver->gravity, Shuffle::kFlipGravity);

    Until(0.55f);
    // The return: gravity and the ground are back, the solver sinks again.
    EXPECT_EQ(solver->gravity, gravity);
    EXPECT_TRUE(ground->enabled());
    EXPECT_EQ(completed, 0);

    Until(1.45f);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(GameManager::IsBoosterPlay);
    Until(1.55f);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(shuffle->start);
    EXPECT_FALSE(GameManager::IsBoosterPlay);

    Until(2.0f);
    EXPECT_NEAR(solver->transform()->position().y, 0.0f, 1e-4f);
    EXPECT_NEAR(map->position().y, Shuffle::kMapRestY, 1e-4f);
    EXPECT_NEAR(camera->orthographicSize, 5.0f, 1e-4f);
    // The solver lies upside down; its knots turned back and face up again,
    // the knots of the pulled rope turned with the solver only.
    ExpectNear(WorldUp(solver->transform()), glm::vec3(0.0f, -1.0f, 0.0f), "solver");
    for (Vornic::Knot* knot : {live.first, live.second}) {
        ExpectNear(LocalUp(knot->transform()), glm::vec3(0.0f, -1.0f, 0.0f), "knot local");
        ExpectNear(WorldUp(knot->transform()), glm::vec3(0.0f, 1.0f, 0.0f), "knot world");
    }
    for (Vornic::Knot* knot : {gone.first, gone.second})
        ExpectNear(LocalUp(knot->transform()), glm::vec3(0.0f, 1.0f, 0.0f), "pulled rope's knot");
    // Hole models and the object holder's columns turn by minus half a turn.
    ExpectNear(LocalUp(holeModel), glm::vec3(0.0f, -1.0f, 0.0f), "hole model");
    ExpectNear(LocalUp(column), glm::vec3(0.0f, -1.0f, 0.0f), "column");
    EXPECT_EQ(completed, 1);
}

TEST_F(ShuffleTest, ASecondRequestDuringTheEffectIsIgnoredAndNeverCompleted) {
    int first = 0;
    int second = 0;
    shuffle->ShuffleFuntion([&] { ++first; });
    Until(0.7f);
    shuffle->ShuffleFuntion([&] { ++second; });
    Until(4.0f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_NEAR(camera->orthographicSize, 5.0f, 1e-4f);

    // Once idle again the booster can be used again.
    int third = 0;
    shuffle->ShuffleFuntion([&] { ++third; });
    EXPECT_TRUE(GameManager::IsBoosterPlay);
    Until(6.0f);
    EXPECT_EQ(third, 1);
    EXPECT_EQ(second, 0);
    // Two half turns: the solver stands upright again.
    ExpectNear(WorldUp(solver->transform()), glm::vec3(0.0f, 1.0f, 0.0f));
    ExpectNear(WorldUp(live.first->transform()), glm::vec3(0.0f, 1.0f, 0.0f));
}

TEST_F(ShuffleTest, TheCameraReturnsToTheSizeItHadWhenTheEffectStarted) {
    camera->orthographicSize = 6.0f;
    shuffle->ShuffleFuntion([] {});
    Until(0.3f);
    camera->orthographicSize = 12.0f; // something else zooms meanwhile
    Until(0.8f);
    camera->orthographicSize = 3.0f;
    Until(2.0f);
    EXPECT_NEAR(camera->orthographicSize, 6.0f, 1e-4f);
}

TEST_F(ShuffleTest, WithoutSoundThereIsNoSoundAndNoVibration) {
    shuffle->soundShuffle = nullptr;
    engine::LogCapture log;
    shuffle->ShuffleFuntion([] {});
    EXPECT_TRUE(GameManager::IsBoosterPlay);
    EXPECT_EQ(engine::AudioSettings::Recorder()->plays().size(), 0u);
    EXPECT_EQ(CountLines(log, "Check Vibrate Vib_Light"), 0);
}

TEST_F(ShuffleTest, AnEffectCutShortPutsTheBoardBackAndStillReportsTheEnd) {
    int completed = 0;
    shuffle->ShuffleFuntion([&] { ++completed; });
    Until(0.3f);
    shuffle->gameObject()->SetActive(false);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(shuffle->start);
    EXPECT_FALSE(GameManager::IsBoosterPlay);
    EXPECT_EQ(solver->gravity, gravity);
    EXPECT_TRUE(ground->enabled());
    EXPECT_NEAR(camera->orthographicSize, 5.0f, 1e-4f);
    Until(2.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(camera->orthographicSize, 5.0f, 1e-4f);
}

TEST_F(ShuffleTest, ClearEmptiesTheKnotList) {
    shuffle->ShuffleFuntion([] {});
    EXPECT_FALSE(shuffle->listKnots.empty());
    shuffle->Clear();
    EXPECT_TRUE(shuffle->listKnots.empty());
}

TEST_F(ShuffleTest, AnEffectWhoseObjectIsOffEndsAtOnce) {
    shuffle->gameObject()->SetActive(false);
    int completed = 0;
    engine::LogCapture log;
    shuffle->ShuffleFuntion([&] { ++completed; });
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(shuffle->start);
    EXPECT_FALSE(GameManager::IsBoosterPlay);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}
