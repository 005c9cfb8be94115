// The classic controller with the real board builder on a shipped level.

#include "tests/game/board/level_generate_world.h"

#include "board/controllers/LevelController.h"
#include "board/controllers/NullLevelScreens.h"
#include "board/controllers/LevelHandleTimer.h"
#include "level_data/DataLevelExtractor.h"
#include "level_data/LevelFile.h"

namespace {

// Puts the real builder and timer on one object with the controller, so LoadLevel runs all the way
// from the level data to a playable board. The parts are added before Initialize, so they are
// there when it sets them up.
class LevelControllerShippedTest : public LevelGenerateWorld {
protected:
    void SetUp() override {
        LevelGenerateWorld::SetUp();
        Vornic::ILevelScreens::Install(&screens_);

        engine::GameObject* go = engine::GameObject::Create("ClassicLevelController");
        classic_ = go->AddComponent<Vornic::LevelController>();
        classic_->colorRopeContainer.listColors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
        realBuilder_ = go->AddComponent<Vornic::LevelGenerate>();
        timer_ = go->AddComponent<Vornic::LevelHandleTimer>();
        classic_->Initialize();
    }

    // The installed pointer refers to a member of this fixture, so it is taken back before the
    // rest of the world is torn down.
    void TearDown() override {
        Vornic::ILevelScreens::Install(nullptr);
        LevelGenerateWorld::TearDown();
    }

    // The board as the game plays it behind a shown in-level screen; the
    // revive offer of a loss is recorded and left open.
    class Screens final : public Vornic::NullLevelScreens {
    public:
        std::vector<ELoseBy> revivePopups;
        bool ShowIngameScreen() override { return true; }
        // The result callback is not kept, so the offer is neither accepted nor declined and the
        // level stays ended.
        void ShowRevivePopup(ELoseBy cause, std::function<void(bool, float)>) override {
            revivePopups.push_back(cause);
        }
    } screens_;

    Vornic::LevelController* classic_ = nullptr;
    Vornic::LevelGenerate* realBuilder_ = nullptr;
    Vornic::LevelHandleTimer* timer_ = nullptr;
};

TEST_F(LevelControllerShippedTest, LevelTwoBuildsWithItsRopesTimeLimitAndSimulationOn) {
    std::string bundle;
    // The level is read separately here, so the counts expected below come from its data and are
    // not written into the test.
    std::shared_ptr<DB_Level> file = DataLevelExtractor::LoadLevel(2, bundle);
    ASSERT_TRUE(file);
    ASSERT_GT(file->ropesdata_size(), 0);

    int built = 0;
    classic_->LoadLevel(2, [&built] { ++built; });
    EXPECT_EQ(classic_->levelGenerate.get(), realBuilder_);
    ASSERT_TRUE(classic_->ropeSolver);
    EXPECT_FALSE(classic_->ropeSolver->simulate());

    // The board can be finished some frames after LoadLevel returns, so the wait runs until the
    // callback, with a cap of 600 frames. The thirty frames after it would bring out a second
    // callback.
    ASSERT_TRUE(engine_.RunUntil([&built] { return built > 0; }, 600, kFrame));
    Frames(30);
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(classic_->ropeSolver->simulate());
    EXPECT_FLOAT_EQ(classic_->LevelTimer, 90.0f);
    EXPECT_FALSE(classic_->listPoint.empty());
    ASSERT_EQ(classic_->listRope.size(), static_cast<std::size_t>(file->ropesdata_size()));
    EXPECT_EQ(classic_->total_items, file->ropesdata_size()) << "the level-exit count of the built board";
    for (const auto& rope : classic_->listRope) {
        ASSERT_TRUE(rope);
        EXPECT_TRUE(rope->IsActive());
    }
    int particles = 0;
    // TotalRope counts particles and not ropes: the sum runs over the ropes, their paths and the
    // particles in each path.
    for (const DB_Rope& rope : file->ropesdata())
        for (const DB_ParticleWrapper& path : rope.listparticles()) particles += path.particles_size();
    EXPECT_EQ(classic_->TotalRope, particles);
    EXPECT_TRUE(classic_->CanHandleSelect());

    // Clearing hands the board back: no ropes, no holes, the objects gone.
    classic_->Clear();
    // The holder is checked after two frames, which leaves time for the destroyed objects to go.
    Frames(2);
    EXPECT_TRUE(classic_->listRope.empty());
    EXPECT_TRUE(classic_->listPoint.empty());
    EXPECT_EQ(classic_->ObjectHolder()->childCount(), 0);
}

TEST_F(LevelControllerShippedTest, TheRunningClockEndsTheBuiltLevelOutOfTimeOnce) {
    GameManager::CurrentLevel = 2;
    GameManager::GameState = EGameState::RUNNING;
    int built = 0;
    classic_->LoadLevel(2, [&built] { ++built; });
    ASSERT_TRUE(engine_.RunUntil([&built] { return built > 0; }, 600, kFrame));
    classic_->StartLevel();
    classic_->StartTime();
    classic_->LevelTimer = 0.5f;
    // 0.5 s is used up after about 30 frames. The other 30 would show a second popup if the
    // finished level could end again.
    Frames(60);
    GameManager::GameState = EGameState::NONE;
    EXPECT_TRUE(classic_->isEnded);
    EXPECT_EQ(screens_.revivePopups, std::vector<ELoseBy>{ELoseBy::TIME});
    EXPECT_FLOAT_EQ(classic_->LevelTimer, 0.0f);
}

} // namespace
