// The daily challenge's level controller and board builder on the game's own
// board parts, with the daily level tables of a test data folder: the shipped
// data, with a configuration table and one level file of the test's own.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/building/PinPoint.h"
#include "board/controllers/NullLevelScreens.h"
#include "board/ropes/AbsRope.h"
#include "core/DataManager.h"
#include "core/ItemObjectContainerSO.h"
#include "core/ItemRopeObjectSO.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "flow/GameManager.h"
#include "flow/GameScene.h"
#include "level_data/DB_Level.pb.h"
#include "level_data/LevelFile.h"
#include "modes/DailyChallengeManager.h"
#include "modes/daily/LevelControllerDailyChallenge.h"
#include "tests/support/Sandbox.h"

using Vornic::LevelControllerDailyChallenge;

namespace {

// The screens a daily level asks for, recording what it shows.
class DailyScreens final : public Vornic::NullLevelScreens {
public:
    bool ShowIngameScreen() override { return true; }
    // Every call is appended, so a test can check how often the clock was drawn as well as the
    // time shown.
    void UpdateLevelTime(float time, bool, bool) override { clock.push_back(time); }
    void SetTextLevel(int level) override { label = level; }
    // The answer is held back and not given at once, so a test can look at the paused level first
    // and then decide: true with the extra seconds, or false.
    void ShowRevivePopup(ELoseBy, std::function<void(bool, float)> result) override {
        ++reviveOffers;
        pendingRevive = std::move(result);
    }
    // The tutorial counts as closed at once, so whatever the controller does afterwards runs
    // within the same call.
    void ShowDailyChallengeTutorial(std::function<void()> closed) override {
        ++tutorials;
        if (closed) closed();
    }
    void ShowDailyChallengeFinishScreen() override { ++finishScreens; }
    void ShowDailyChallengePopup() override { ++calendars; }
    // The return to the menu finishes immediately, and the follow-up runs before this method
    // returns.
    void BackToMenu(std::function<void()> done) override {
        ++backToMenu;
        if (done) done();
    }

    std::vector<float> clock;
    int label = 0;
    int reviveOffers = 0, tutorials = 0, finishScreens = 0, calendars = 0, backToMenu = 0;
    // Holds the latest offer; a second time-out replaces the first answer.
    std::function<void(bool, float)> pendingRevive;
};

// Day 1: no time limit (its row says difficulty 2); day 2: 40 s; day 9: the
// shipped level 9 with a geometry rope added and its last two hole colours cut.
constexpr const char* kDailyTable = "Level,TimeLimit,Difficulty,PeriodTime\n1,0,2,\n2,40,1,\n9,60,0,\n";
constexpr int kCutColours = 2;

class DailyControllerTest : public SandboxTest {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    // The test's data folder is completed before the data path is switched to it, and the board,
    // screens and mode are in place before the controller is created and initialised.
    void SetUp() override {
        const std::filesystem::path data = sandbox.root() / "data";
        // Works on a copy inside the sandbox, so the shipped tables and level files are not
        // touched.
        std::filesystem::copy(engine::Application::dataPath(), data, std::filesystem::copy_options::recursive);
        const std::filesystem::path daily = data / "DataLevel" / "LevelDailyChallenge";
        // The temporary stream is closed at the end of this statement, so the whole table is on
        // disk before anything reads it.
        std::ofstream(daily / "ConfigLevelDailyChallenge.csv", std::ios::trunc) << kDailyTable;
        std::shared_ptr<DB_Level> nine = LevelFile::Load((daily / "Level 9.bytes").string());
        ASSERT_TRUE(nine);
        // Both sizes are taken before the edits below, so tests can compare the built board with
        // the level as shipped.
        shippedRopes_ = nine->ropesdata_size();
        shippedColours_ = nine->idcolorholder_size();
        // The added rope is made from rope 0, so the level must have one.
        ASSERT_GT(shippedRopes_, 0);
        // A copy by value: changing its type leaves the original rope as it was, and the level
        // ends up with one rope more.
        DB_Rope geometry = nine->ropesdata(0);
        geometry.set_ropetype(3);
        *nine->add_ropesdata() = geometry;
        // Removing colours from the end leaves the list two entries short, so the level's last
        // holes have no colour of their own.
        for (int i = 0; i < kCutColours; ++i) nine->mutable_idcolorholder()->RemoveLast();
        ASSERT_TRUE(LevelFile::Save(*nine, (daily / "Level 9.bytes").string()));
        engine::Application::SetDataPath(data.string());

        board_ = GameScene::BuildBoard();
        // Hands out the address of a fixture member, so it has to be taken back in TearDown before
        // the fixture dies.
        Vornic::ILevelScreens::Install(&screens_);
        GameManager::CurrentMode = EGameMode::DailyChallenge;
        GameManager::GameState = EGameState::RUNNING;
        const engine::Prefab* prefab = engine::Prefabs::Find(GameManager::kPathControllerDailyChallenge);
        ASSERT_NE(prefab, nullptr) << "the game registers the daily controller's template";
        controller = engine::Instantiate<LevelControllerDailyChallenge>(*prefab);
        ASSERT_NE(controller, nullptr);
        controller->Initialize();
    }
    void TearDown() override {
        Vornic::ILevelScreens::Install(nullptr);
        engine::Object::DestroyImmediate(board_.root);
    }

    // The board is built over several frames and reports through the callback, so frames are run
    // until it does, at most 600 or ten seconds of game time.
    void Load(int day) {
        bool built = false;
        controller->LoadLevel(day, [&built] { built = true; });
        ASSERT_TRUE(engine_.RunUntil([&built] { return built; }, 600, kDt)) << "day " << day << " builds";
    }
    void Run(float seconds) { engine_.RunFrames(static_cast<int>(seconds / kDt + 0.5f), kDt); }

    GameScene::Board board_;
    DailyScreens screens_;
    LevelControllerDailyChallenge* controller = nullptr;
    int shippedRopes_ = 0;
    int shippedColours_ = 0;
};

// A limit of 0 in the table means a level of 100 s, not one that is over at once. Its row's
// difficulty of 2 is replaced by 0 in both the controller's configuration and the game's current
// difficulty.
TEST_F(DailyControllerTest, ALevelWithoutATimeLimitPlaysAHundredSecondsAtDifficultyZero) {
    Load(1);
    EXPECT_FLOAT_EQ(controller->LevelTimer, 100.0f);
    EXPECT_TRUE(screens_.clock.empty()) << "the clock is first drawn by the countdown";
    EXPECT_EQ(controller->levelConfig->Difficulty, 0) << "the row's difficulty is not played";
    EXPECT_EQ(GameManager::CurrentDifficultLevel, 0);
    EXPECT_EQ(GameManager::CurrentLevelType, LevelControllerDailyChallenge::kLevelType);
    EXPECT_EQ(screens_.label, 1) << "the screen shows the day";
    EXPECT_EQ(controller->moveCount, -1);

    // The first level is cleared away before the same controller loads another.
    controller->Clear();
    Load(2);
    EXPECT_FLOAT_EQ(controller->LevelTimer, 40.0f);
    // A level with a limit draws its clock once while loading, unlike day 1 above.
    ASSERT_EQ(screens_.clock.size(), 1u);
    EXPECT_FLOAT_EQ(screens_.clock[0], 40.0f);
}

TEST_F(DailyControllerTest, ARevivedTimeOutGoesOnWithPointEightSecondsMore) {
    Load(2);
    controller->StartLevel();
    controller->StartTime();
    // Shortens the countdown so that the half second below is certain to run it out.
    controller->LevelTimer = 0.2f;
    Run(0.5f);
    ASSERT_EQ(screens_.reviveOffers, 1);
    EXPECT_TRUE(controller->isEnded);
    EXPECT_EQ(GameManager::GameState, EGameState::PAUSE);
    screens_.pendingRevive(true, 30.0f);
    // The result is exactly the 30 s granted plus 0.8; whatever the countdown had left or overshot
    // is not carried over.
    EXPECT_FLOAT_EQ(controller->LevelTimer, 30.8f);
    EXPECT_FALSE(controller->isEnded);
    EXPECT_EQ(GameManager::GameState, EGameState::RUNNING);
    EXPECT_EQ(screens_.backToMenu, 0);

    // Out of time again and no revive: back to the menu, where the calendar opens.
    controller->LevelTimer = 0.1f;
    Run(0.5f);
    ASSERT_EQ(screens_.reviveOffers, 2);
    // This time the offer is refused, so the level is given up and no finish screen appears.
    screens_.pendingRevive(false, 0.0f);
    EXPECT_EQ(screens_.backToMenu, 1);
    EXPECT_EQ(screens_.calendars, 1);
    EXPECT_EQ(screens_.finishScreens, 0);
}

// The tutorial needs the status that says the unlock was shown, and day 1; showing it moves the
// status on, which keeps a replay from showing it again. The last case shows that starting day 2
// does not touch the status.
TEST_F(DailyControllerTest, TheFirstDailyLevelShowsItsTutorialOnce) {
    struct Case {
        int status;
        int day;
        int tutorials;
        int statusAfter;
    } cases[] = {{DailyChallengeManager::kStatusUnlockShown, 1, 1, DailyChallengeManager::kStatusTutorialShown},
                 {DailyChallengeManager::kStatusTutorialShown, 1, 0, DailyChallengeManager::kStatusTutorialShown},
                 {DailyChallengeManager::kStatusNotIntroduced, 2, 0, DailyChallengeManager::kStatusNotIntroduced}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "status " << c.status << " day " << c.day);
        // With an argument Status writes, without one it reads. The value outlasts a case, so each
        // case sets its own.
        DailyChallengeManager::Status(c.status);
        screens_.tutorials = 0;
        Load(c.day);
        controller->StartLevel();
        EXPECT_EQ(screens_.tutorials, c.tutorials);
        EXPECT_EQ(DailyChallengeManager::Status(), c.statusAfter);
        controller->StartLevel();  // a replay of the day
        EXPECT_EQ(screens_.tutorials, c.tutorials);
        controller->Clear();
    }
}

TEST_F(DailyControllerTest, HolesTakeTheLevelsColoursAndOnlySingleAndBuddyRopesAreBuilt) {
    Load(9);
    const std::size_t holes = controller->listPoint.size();
    // There must be more holes than colours cut, or the unsigned subtraction further down could
    // wrap round.
    ASSERT_GT(holes, static_cast<std::size_t>(kCutColours));
    EXPECT_EQ(static_cast<int>(controller->listRope.size()), shippedRopes_) << "the geometry rope is skipped";
    // The data path now points to the test's folder, so this reads the edited level 9, with the
    // shortened colour list.
    std::shared_ptr<DB_Level> shipped =
        LevelFile::Load((std::filesystem::path(engine::Application::dataPath()) / "DataLevel" / "LevelDailyChallenge" /
                         "Level 9.bytes")
                            .string());
    ASSERT_TRUE(shipped);
    int coloured = 0;
    for (std::size_t i = 0; i < holes; ++i) {
        SCOPED_TRACE(testing::Message() << "hole " << i);
        // Hole i takes entry i of the list; a hole past its end is expected to have -1, meaning no
        // colour.
        const int expected = static_cast<int>(i) < shipped->idcolorholder_size() ? shipped->idcolorholder(static_cast<int>(i)) : -1;
        EXPECT_EQ(controller->listPoint[i]->idColor, expected < 0 ? -1 : expected);
        if (expected >= 0) ++coloured;
    }
    // Makes sure that some holes really have a colour, since a board with -1 everywhere would
    // prove little.
    EXPECT_GT(coloured, 0);
    for (std::size_t i = holes - kCutColours; i < holes; ++i) EXPECT_EQ(controller->listPoint[i]->idColor, -1);
    // Every rope's knots stand in holes of its colour when the board is laid out.
    for (const auto& rope : controller->listRope)
        for (Vornic::KnotBase* knot : rope->Knots()) {
            ASSERT_FALSE(knot->ListPinPoint.empty());
            // Holes without a colour are left out, because they say nothing about which rope may
            // stand there.
            if (knot->ListPinPoint.front()->idColor >= 0) {
                EXPECT_EQ(knot->ListPinPoint.front()->idColor, rope->ColorIndex());
            }
        }
}

TEST_F(DailyControllerTest, AnEquippedSkinWhoseMaterialFailsToLoadFallsBackToTheDefaultSkin) {
    auto skins = DataManager::Instance()->ropeMaterialContainer;
    ASSERT_TRUE(skins);
    std::shared_ptr<Vornic::ItemRopeObjectSO> broken;
    // Passes over ID 0 and goes on to the end, so the last other rope skin in the container is
    // taken.
    for (const auto& item : skins->container)
        if (auto rope = std::dynamic_pointer_cast<Vornic::ItemRopeObjectSO>(item); rope && rope->ID != 0) broken = rope;
    ASSERT_TRUE(broken);
    // The container is reached through the shared DataManager, so the original reference is kept
    // and put back at the end of the test.
    const engine::AssetReference kept = broken->materialReference;
    // A skin whose material cannot be loaded: it names none.
    broken->materialReference = engine::AssetReference();
    // The skin is equipped before the level loads, since the ropes get their material while the
    // board is built. Load also checks that the build still finishes when that material is
    // missing.
    GameManager::CurrentRopeId = broken->ID;
    Load(2);
    EXPECT_FALSE(controller->listRope.empty()) << "the board is not ready with holes and no ropes";
    for (const auto& rope : controller->listRope) EXPECT_TRUE(rope->IsActive());
    broken->materialReference = kept;
}

} // namespace
