// The home tab: the play button shows "Level N" with the difficulty of the
// player's level (hard for levels ending in 5, very hard above 10 ending in
// 9, the configuration's special difficulty when its row says so), starts
// the level once per tap, and offers the level challenge first when the
// player's level is one.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Log.h"
#include "engine/ui/UiTestDriver.h"
#include "core/ConfigManager.h"
#include "engine/core/Find.h"
#include "flow/PlayButton.h"
#include "flow/level_challenge/UIStartLevelChallenge.h"
#include "level_data/DataLevelChallenge.h"
#include "tests/game/flow/menu_world.h"

namespace {

// The helpers go from menu through its StartPanel to the play button and check nothing for null on
// the way, so a test has to assert OpenMenu() before it calls one.
class HomeTabTest : public MenuWorld {
protected:
    StartPanel* home() const { return menu->GetMenuTabPanel<StartPanel>(); }
    PlayButton* play() const { return home()->btnPlay.get(); }
    std::string Label() const { return play()->levelTextNormal->text(); }
    // The difficulty markers that show.
    std::vector<bool> Markers() const {
        // One entry per slot of skullObj, with an empty slot read as hidden, so comparing the
        // whole vector also pins how many slots the button has.
        std::vector<bool> shown;
        for (const auto& marker : play()->skullObj)
            shown.push_back(marker && marker->activeSelf());
        return shown;
    }
    std::string Sprite() const { return play()->buttonImg->sprite().name; }
};

TEST_F(HomeTabTest, ThePlayButtonShowsTheLevelAndItsDifficulty) {
    struct Case {
        int level;
        int difficulty;
        const char* sprite;
    };
    // The last digit decides, but only above 10 for the nines: 9 itself stays normal while 19 and
    // 29 are very hard. 105 ends in 5 and is hard like 15.
    const Case cases[] = {
        {15, 1, "btn_play_hard"},  {19, 2, "btn_play_very_hard"}, {20, 0, "btn_play_normal"},
        {9, 0, "btn_play_normal"}, {29, 2, "btn_play_very_hard"}, {105, 1, "btn_play_hard"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        SetPlayerLevel(c.level);
        ASSERT_NE(OpenMenu(), nullptr);
        EXPECT_EQ(Label(), "LEVEL " + std::to_string(c.level)) << "a space and the number in the level key";
        EXPECT_EQ(GameManager::CurrentDifficultLevel, c.difficulty);
        // The normal level has no marker.
        std::vector<bool> expected(4, false);
        // The slot index is the difficulty itself, so hard lights slot 1 and very hard slot 2.
        // Slot 0 exists but stays dark for a normal level.
        if (c.difficulty > 0) expected[static_cast<std::size_t>(c.difficulty)] = true;
        EXPECT_EQ(Markers(), expected);
        EXPECT_EQ(Sprite(), c.sprite);
        // The menu is closed and a frame passes before the next case, so that the next OpenMenu()
        // shows the button afresh for the level set then.
        menu->Deactive();
        Frames(1);
    }
}

TEST_F(HomeTabTest, TheConfigurationsSpecialDifficultyShowsOnTheButton) {
    // Level 12 plays file 7, whose configuration row says difficulty 3;
    // level 13 plays file 8, configured very hard.
    std::string order = "Level,LevelUse,LevelType,BunbleUse\n";
    // The other levels play file 100 + level, for example level 7 plays file 107, so levels 12 and
    // 13 are the only ones that reach files 7 and 8.
    for (int level = 1; level <= 30; ++level)
        order += std::to_string(level) + "," +
                 std::to_string(level == 12   ? 7
                                : level == 13 ? 8
                                              : 100 + level) +
                 ",0,\n";
    WriteTable(X::kLevelOrderPath, order);
    // The rows are keyed by the level file and not by the player's level: the row that starts with
    // 7 is the one for player level 12.
    WriteTable("DataLevel/Config/ConfigLevelDefault", "Level,TimeLimit,Difficulty,PeriodTime\n7,60,3,30\n8,60,2,30\n");
    SetPlayerLevel(12);
    ASSERT_NE(OpenMenu(), nullptr);
    EXPECT_EQ(GameManager::CurrentDifficultLevel, 3);
    EXPECT_EQ(Markers(), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(Sprite(), "btn_play_special");
    menu->Deactive();
    Frames(1);

    // Any other configured difficulty leaves the level rule in charge.
    SetPlayerLevel(13);
    ASSERT_NE(OpenMenu(), nullptr);
    // Level 13 ends in 3, so the level rule gives 0 although its row says 2. Only the 3 of the row
    // above overrides the rule.
    EXPECT_EQ(GameManager::CurrentDifficultLevel, 0);
    EXPECT_EQ(Sprite(), "btn_play_normal");
}

TEST_F(HomeTabTest, AHigherDifficultyThanTheSpritesTakesTheLastSprite) {
    SetPlayerLevel(4);
    ASSERT_NE(OpenMenu(), nullptr);
    // With two sprites the last valid index is 1, so difficulties 2 and 3 both have to end on
    // "two" instead of reading past the list.
    play()->btnSprites = {engine::Sprite{"one"}, engine::Sprite{"two"}};
    play()->skullObj.resize(2);
    // SetUp() shows the numbers it is given: the label reads 19 although the player's level is 4.
    play()->SetUp(19, 2);
    EXPECT_EQ(Sprite(), "two");
    EXPECT_EQ(Label(), "LEVEL 19");
    play()->SetUp(5, 3);
    EXPECT_EQ(Sprite(), "two");
    // Markers are not clamped as the sprites are. Difficulty 3 has no slot among two, so none
    // lights, where a clamp would have lit slot 1.
    EXPECT_EQ(Markers(), (std::vector<bool>{false, false}));
}

TEST_F(HomeTabTest, ATapOnPlayStartsTheLevelOnce) {
    SetPlayerLevel(20);
    ASSERT_NE(OpenMenu(), nullptr);
    ASSERT_TRUE(engine::ui::Click(play()->gameObject()));
    // The two frames give a second, delayed start the chance to show up in plays before the list
    // is compared.
    Frames(2);
    EXPECT_EQ(plays, (std::vector<std::string>{"play"}));
    // No challenge table is written in this test, so the tap leaves the challenge state at 0.
    EXPECT_EQ(GameManager::StateLevelChallenge, 0);
}

TEST_F(HomeTabTest, ThePlayGoesToTheGameManager) {
    SetPlayerLevel(20);
    ASSERT_NE(OpenMenu(), nullptr);
    // Both statics get values that a classic play does not use, so the checks after the tap can
    // pass only if the tap itself wrote them.
    GameManager::StatePlay = "replay";
    GameManager::CurrentMode = EGameMode::PvP;
    engine::LogCapture log;
    ASSERT_TRUE(engine::ui::Click(play()->gameObject()));
    EXPECT_EQ(GameManager::StatePlay, "play");
    EXPECT_EQ(GameManager::CurrentMode, EGameMode::Classic);
    // These statics outlive the test. Without the reset, a later test would begin with the game
    // state that this tap left behind.
    GameManager::SwitchGameState(EGameState::NONE);
    GameManager::IsInGame = false;
}

class HomeTabChallengeTest : public HomeTabTest {
protected:
    // The base runs first because the table and the scores are added to the world it sets up. The
    // row places a challenge at level 25 with gift index 1.
    void SetUp() override {
        HomeTabTest::SetUp();
        WriteTable(X::kLevelChallengeTablePath, "Level,LevelUse,GiftIndex,SkinUse,PeriodTime\n25,3,1,0,90|75|60|45\n");
        X::PlayerLevelChallenge = &scores_;
        scores_.AddPoint(3.0f, 4.0f);
    }
    Vornic::DataLevelChallenge scores_;
};

TEST_F(HomeTabChallengeTest, ALevelChallengeIsOfferedBeforeTheLevelStarts) {
    // The popup is registered, listed and preloaded under one name before the tap. The next test
    // leaves these steps out and gets the warning instead of an offer.
    engine::Prefabs::Register(UIStartLevelChallenge::Template());
    manager_->PopupRefs.push_back({"UIStartLevelChallenge", engine::AssetReference("UIStartLevelChallenge"), true, {}});
    manager_->PreloadHandlePopup({"UIStartLevelChallenge"});
    // Level 25 is a hard level; the offer still counts the normal win gold,
    // times the multiplier of gift group 1.
    ConfigManager::Instance()->df_giftLevelChallenge.groupGifts =
        std::vector<Vornic::DB_GroupGiftLevelChallenge>{{2, {}}, {3, {}}};
    SetPlayerLevel(25);
    ASSERT_NE(OpenMenu(), nullptr);
    ASSERT_TRUE(engine::ui::Click(play()->gameObject()));
    Frames(2);
    // A Ref is held and not a raw pointer, because the popup may be destroyed when it hides. The
    // later checks test the Ref before they use it.
    engine::Ref<UIStartLevelChallenge> offer = engine::FindObjectOfType<UIStartLevelChallenge>();
    ASSERT_TRUE(offer);
    EXPECT_TRUE(offer->isShowing());
    EXPECT_EQ(GameManager::StateLevelChallenge, 1);
    EXPECT_EQ(offer->txtXValue->text(), "X3");
    EXPECT_EQ(offer->txtGoldValue->text(), "+" + std::to_string(ConfigManager::Instance()->GetGoldCompelete(0) * 3));
    // Guards the gold check above: if normal and hard levels paid the same, that check could not
    // tell which of the two amounts the offer had used.
    EXPECT_NE(ConfigManager::Instance()->GetGoldCompelete(0), ConfigManager::Instance()->GetGoldCompelete(1));
    EXPECT_TRUE(plays.empty()) << "the challenge popup starts the level";

    // Close only closes; the next press offers again and play starts the level.
    ASSERT_TRUE(engine::ui::Click(offer->btnClose->gameObject()));
    Frames(30);
    EXPECT_TRUE(!offer || !offer->isShowing());
    EXPECT_TRUE(plays.empty());
    ASSERT_TRUE(engine::ui::Click(play()->gameObject()));
    Frames(2);
    // The offer is looked up again, since the one that was closed may no longer exist.
    offer = engine::FindObjectOfType<UIStartLevelChallenge>();
    ASSERT_TRUE(offer);
    ASSERT_TRUE(offer->isShowing());
    ASSERT_TRUE(engine::ui::Click(offer->btnPlay->gameObject()));
    EXPECT_EQ(plays, (std::vector<std::string>{"play"}));
    // After play the popup is either gone or has dropped its onPlay, so the callback cannot start
    // the level a second time.
    EXPECT_TRUE(!offer || !offer->onPlay);
}

TEST_F(HomeTabChallengeTest, WithoutAChallengePopupTheLevelStartsWithAWarning) {
    SetPlayerLevel(25);
    ASSERT_NE(OpenMenu(), nullptr);
    engine::LogCapture log;
    // PlayButton() is called directly and no frame runs before the check, so without a popup the
    // level has to start within the call itself.
    home()->PlayButton();
    EXPECT_EQ(plays, (std::vector<std::string>{"play"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("level challenge"));

    // A level below the challenge row only hears that one is coming.
    plays.clear();
    // Level 20 lies below the challenge row at 25: the state becomes 2 and the level starts at
    // once. The list was emptied so that this press is counted alone.
    SetPlayerLevel(20);
    home()->PlayButton();
    EXPECT_EQ(plays, (std::vector<std::string>{"play"}));
    EXPECT_EQ(GameManager::StateLevelChallenge, 2);
}

TEST_F(HomeTabTest, ALandedRewardPulsesTheButton) {
    SetPlayerLevel(2);
    ASSERT_NE(OpenMenu(), nullptr);
    engine::Transform* target = play()->GetTransform();
    play()->UpdateVisual();
    Frames(4); // 0.067 s: out at the pulse's far end
    // At its far end the pulse is wider and flatter, about 1.1 by 0.95. The tolerance allows for a
    // frame that does not land exactly on the peak.
    EXPECT_NEAR(target->localScale().x, 1.1f, 0.02f);
    EXPECT_NEAR(target->localScale().y, 0.95f, 0.02f);
    Frames(4);
    // Compared exactly, after eight frames or about 0.133 s: a pulse that ended slightly off one
    // would leave the button a little distorted after a reward.
    EXPECT_EQ(target->localScale(), glm::vec3(1.0f));
}

} // namespace
