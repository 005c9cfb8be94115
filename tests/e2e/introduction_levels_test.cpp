// The boards that introduce a mechanic at its unlock level: each introduction
// file of both folders loads through the game's level loader in place of the
// level's own file, carries its mechanic and is won by the automatic player;
// the bomb introduction lets knot 0 of rope 3 go to hole 14. A shipped
// limit-move level keeps its fenced knots in their group and is won.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"

#include "board/building/PinPoint.h"
#include "board/controllers/AbsLevelController.h"
#include "board/knots/KnotBase.h"
#include "board/ropes/AbsRope.h"
#include "core/ConfigManager.h"
#include "level_data/DB_Level.pb.h"
#include "level_data/DataLevelExtractor.h"
#include "mechanics/board_mechanics/LimitMovePinManager.h"
#include "tests/support/autoplay_world.h"

namespace {

constexpr int kLimitMoveLevel = 33;
constexpr int kBombIntroduction = 10;
constexpr std::size_t kBombTutorialRope = 3;
constexpr std::size_t kBombTutorialHole = 14;

// What an introduction board must carry.
enum class Shows { Ice, Bomb, Door, Grass, Fence };

struct Introduction {
    int tutorial;             // the file number, the tutorial id
    std::int32_t (*unlock)(); // the mechanic's unlock level
    Shows shows;
};

bool Carries(const DB_Level& level, Shows shows) {
    auto anyPin = [&level](bool (*test)(const DB_Pin&)) {
        for (const DB_Rope& rope : level.ropesdata())
            for (const DB_Pin& pin : rope.pinsdata())
                if (test(pin)) return true;
        return false;
    };
    switch (shows) {
    case Shows::Ice: return anyPin([](const DB_Pin& p) { return p.mechanic().isice(); });
    case Shows::Bomb: return anyPin([](const DB_Pin& p) { return p.mechanic().isboom(); });
    case Shows::Door: return level.mapdata().typescroll() != 0 && level.mapdata().numberopen() > 0;
    case Shows::Grass: return level.grassdata().listpostionindex_size() > 0;
    case Shows::Fence: return level.limitmovedata().listgroups_size() > 0;
    }
    return false;
}

class IntroductionLevelsTest : public TutorialFileWorld {};

} // namespace

TEST_F(IntroductionLevelsTest, EachIntroductionFileLoadsAtItsUnlockLevelCarriesItsMechanicAndIsWon) {
    const std::vector<Introduction> introductions = {
        {9, &ConfigManager::CF_LevelUnlockPinFreeze, Shows::Ice},
        {10, &ConfigManager::CF_LevelUnlockPinBomb, Shows::Bomb},
        {11, &ConfigManager::CF_LevelUnlockRollingDoor, Shows::Door},
        {12, &ConfigManager::CF_LevelUnlockGlassHolder, Shows::Grass},
        {13, &ConfigManager::CF_LevelUnlockHolderLayer, Shows::Fence},
    };
    // The shipped levels that first show ice, bombs and doors.
    EXPECT_EQ(ConfigManager::CF_LevelUnlockPinFreeze(), 12);
    EXPECT_EQ(ConfigManager::CF_LevelUnlockPinBomb(), 20);
    EXPECT_EQ(ConfigManager::CF_LevelUnlockRollingDoor(), 36);
    for (const bool useNew : {true, false}) {
        for (const Introduction& intro : introductions) {
            const int level = intro.unlock();
            SCOPED_TRACE(std::string(useNew ? "New" : "Old") + " Level " + std::to_string(intro.tutorial) +
                         " at level " + std::to_string(level));
            ASSERT_GT(level, 0) << "the mechanic ships";
            ChooseTutorialFile(intro.tutorial, useNew);
            std::string bundle;
            const std::shared_ptr<DB_Level> file = DataLevelExtractor::LoadLevel(level, bundle);
            ASSERT_TRUE(file);
            EXPECT_TRUE(Carries(*file, intro.shows));

            // The automatic player draws its tries from the engine's random
            // numbers: the same draws for every run, whatever ran before.
            engine::Random::InitState(static_cast<std::uint32_t>(100 + intro.tutorial));
            ASSERT_TRUE(run_->Start(level));
            EXPECT_EQ(board_.controller->listRope.size(), static_cast<std::size_t>(file->ropesdata_size()))
                << "the board is the introduction's, not the level's own";
            const autoplay::PlayResult result = run_->Play(300.0f);
            EXPECT_EQ(result.outcome, autoplay::Outcome::Won) << result.moves << " moves";
            EXPECT_EQ(run_->reviveOffers, 0);
            run_->Clear();
        }
    }
}

TEST_F(IntroductionLevelsTest, TheBombIntroductionLetsKnotZeroOfRopeThreeGoToHoleFourteen) {
    for (const bool useNew : {true, false}) {
        SCOPED_TRACE(useNew ? "New" : "Old");
        ChooseTutorialFile(kBombIntroduction, useNew);
        ASSERT_TRUE(run_->Start(ConfigManager::CF_LevelUnlockPinBomb()));
        ASSERT_GT(board_.controller->listRope.size(), kBombTutorialRope);
        ASSERT_GT(board_.controller->listPoint.size(), kBombTutorialHole);
        Vornic::KnotBase* knot = board_.controller->listRope[kBombTutorialRope]->Knots().front();
        Vornic::PinPoint* hole = board_.controller->listPoint[kBombTutorialHole].get();
        ASSERT_TRUE(hole->IsEmpty());
        const int before = moves_;
        autoplay::AutoPlayer player(*board_.controller, run_->Hooks());
        run_->Idle(1.0f);  // the ropes settle before the first touch
        player.Drag(knot->position(), hole->position());
        run_->Idle(0.5f);
        EXPECT_EQ(moves_, before + 1);
        ASSERT_EQ(knot->ListPinPoint.size(), 1u);
        EXPECT_EQ(knot->ListPinPoint.front().get(), hole);
        // The move frees the bomb's rope and the board is still won.
        EXPECT_EQ(run_->Play(300.0f).outcome, autoplay::Outcome::Won);
        run_->Clear();
    }
}

TEST_F(IntroductionLevelsTest, TheShippedLimitMoveLevelKeepsFencedKnotsInTheirGroupAndIsWon) {
    ASSERT_TRUE(run_->Start(kLimitMoveLevel));
    LimitMovePinManager* limits = LimitMovePinManager::Current();
    ASSERT_NE(limits, nullptr);
    ASSERT_TRUE(limits->isActive);
    ASSERT_FALSE(limits->knotToLimitRegion.empty()) << "the level starts with knots in its fenced area";
    const std::vector<std::pair<engine::Ref<Vornic::KnotBase>, std::size_t>> fenced = limits->knotToLimitRegion;
    int strays = 0;
    const engine::EventToken token = Vornic::AbsLevelController::OnKnotMoved.Subscribe([&] {
        for (const auto& [knot, group] : fenced) {
            if (!knot || !knot->gameObject()->activeInHierarchy()) continue;
            const LimitMovePinManager::Group& holes = limits->pinPointsMoveList.at(group);
            for (const auto& at : knot->ListPinPoint)
                if (std::find(holes.begin(), holes.end(), at) == holes.end()) ++strays;
        }
    });
    const autoplay::PlayResult result = run_->Play(300.0f);
    Vornic::AbsLevelController::OnKnotMoved.Unsubscribe(token);
    EXPECT_EQ(result.outcome, autoplay::Outcome::Won) << result.moves << " moves";
    EXPECT_EQ(strays, 0);
}
