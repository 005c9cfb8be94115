// The tutorial of a play is chosen from the player's level: level 1 always
// teaches the first drag, level 2 the clock until it was shown, and each
// booster or board mechanic only at exactly its unlock level and only until
// its tutorial is completed; "cf_level_tut_use" picks the New or Old level
// file of the chosen tutorial.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/ConfigManager.h"
#include "core/EFeature.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/GameManager.h"
#include "mechanics/tutorials/UITutorial.h"
#include "sdk/GameRes.h"
#include "tests/support/Sandbox.h"

namespace {

// What a choice writes into the game manager's play context.
struct Choice {
    int tutorial;
    bool tutorialFile;
    bool useNew;
    bool operator==(const Choice&) const = default;
};

void PrintTo(const Choice& c, std::ostream* os) {
    *os << "{" << c.tutorial << ", " << (c.tutorialFile ? "file" : "own level") << ", " << (c.useNew ? "New" : "Old")
        << "}";
}

class TutorialChoiceTest : public SandboxTest {
protected:
    void SetUp() override { config_ = ConfigManager::Instance(); }

    static void AtLevel(int level) { zentrik::sdk::GameRes::SetLevel(zentrik::sdk::Level_type::Normal, level); }

    static Choice ChooseAt(int level) {
        AtLevel(level);
        UITutorial::CheckTutorial();
        return {GameManager::CurrentTutorial, GameManager::IsLoadLevelTutorial, GameManager::IsUseNewTut};
    }

    ConfigManager* config_ = nullptr;
};

TEST_F(TutorialChoiceTest, EachLevelChoosesItsTutorialOnceAndTheFirstLevelAlways) {
    struct Case {
        int level;
        Choice first;
    };
    // The built-in unlock levels: scissors 3, freeze time 5, flip board 7, hammer 9.
    const std::vector<Case> cases{
        {1, {1, true, false}},   {2, {14, false, false}}, {3, {2, true, false}}, {4, {-1, false, false}},
        {5, {3, true, false}},   {7, {4, true, false}},   {9, {5, true, false}}, {10, {-1, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        EXPECT_EQ(ChooseAt(c.level), c.first);
        if (c.first.tutorial > 0) UITutorial::CompleteTutorial(c.first.tutorial);
    }
    // Once completed, a level teaches nothing more; level 1 still teaches the first drag.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("completed_tutorial_14", 0), 1);
    for (int level : {2, 3, 5, 7, 9}) EXPECT_EQ(ChooseAt(level), (Choice{-1, false, false})) << "level " << level;
    EXPECT_EQ(ChooseAt(1), (Choice{1, true, false}));
}

TEST_F(TutorialChoiceTest, AFeatureTeachesOnlyAtItsUnlockLevelAndTheFirstOfTwoWins) {
    ConfigManager::CF_LevelUnlockPinFreeze(3);
    ConfigManager::CF_LevelUnlockPinBomb(20);
    EXPECT_EQ(ChooseAt(3).tutorial, 2) << "the scissors come before the ice knot";
    EXPECT_EQ(ChooseAt(4).tutorial, -1) << "the ice knot's level has passed";
    EXPECT_EQ(ChooseAt(19).tutorial, -1);
    EXPECT_EQ(ChooseAt(20).tutorial, 10);
    EXPECT_EQ(ChooseAt(21).tutorial, -1);
    // An unlock level of 0 keeps the feature and its tutorial off.
    config_->dicLevelUnlock[EFeature::Scissor] = 0;
    EXPECT_EQ(ChooseAt(3).tutorial, 9);
}

TEST_F(TutorialChoiceTest, TheRemoteSwitchPicksTheNewOrOldLevelFile) {
    ConfigManager::CF_LevelUnlockPinBomb(20);
    ConfigManager::CF_LevelTutorialUse("1|1,2|0");
    EXPECT_EQ(ChooseAt(1), (Choice{1, true, true}));
    EXPECT_EQ(ChooseAt(3), (Choice{2, true, false}));
    EXPECT_EQ(ChooseAt(20), (Choice{10, true, false})) << "no entry for 10: Old";
    ConfigManager::CF_LevelTutorialUse("1|1,2|0,10|1");
    EXPECT_EQ(ChooseAt(20), (Choice{10, true, true}));
    // The time tutorial plays level 2's own board whatever the switch says.
    ConfigManager::CF_LevelTutorialUse("14|1");
    EXPECT_EQ(ChooseAt(2), (Choice{14, false, false}));
    // Unreadable text reads as Old.
    ConfigManager::CF_LevelTutorialUse("garbage");
    EXPECT_EQ(ChooseAt(1), (Choice{1, true, false}));
}

} // namespace
