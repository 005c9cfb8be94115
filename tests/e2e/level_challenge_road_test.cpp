// The level challenge as a player meets it: at a challenge level the play
// button offers the challenge with its reward, the offer's play starts the
// challenge's own board, a win by drags opens the gift chest, and the claim
// leads on to the win screen with the gift granted.

#include <gtest/gtest.h>

#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "core/EBoosterType.h"
#include "core/ItemType.h"
#include "engine/core/Find.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/GameManager.h"
#include "flow/MainScreenUI.h"
#include "flow/PlayButton.h"
#include "flow/StartPanel.h"
#include "flow/level_challenge/UIReceiveGiftLevelChallenge.h"
#include "flow/level_challenge/UIStartLevelChallenge.h"
#include "flow/level_screens/UIWinScreen.h"
#include "tests/support/app_world.h"
#include "tests/support/golden_join.h"
#include "tests/support/pack_offers.h"

namespace {

// The first level the shipped challenge table plays as a challenge.
constexpr int kChallengeLevel = 24;

class LevelChallengeRoadTest : public AppWorld {
protected:
    template <typename Popup>
    Popup* WaitForPopup() {
        Popup* popup = nullptr;
        engine_.RunUntil(
            [&popup] {
                popup = engine::FindObjectOfType<Popup>();
                return popup && popup->isShowing();
            },
            600, kDt);
        return popup && popup->isShowing() ? popup : nullptr;
    }
};

TEST_F(LevelChallengeRoadTest, AChallengeIsOfferedOnPlayWonByDragsAndRewardedBeforeTheWinScreen) {
    ReturningPlayer(kChallengeLevel);
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    // The golden event unlocks before this level: its tutorial comes first.
    golden_join::Close(engine_, kDt);
    engine_.RunFrames(120, kDt);
    pack_offers::CloseAll(engine_, kDt);
    MainScreenUI* menu = WaitForMenu();
    ASSERT_NE(menu, nullptr);
    pack_offers::CloseAll(engine_, kDt);

    ASSERT_TRUE(engine::ui::Click(menu->GetMenuTabPanel<StartPanel>()->btnPlay->gameObject(), kDt));
    UIStartLevelChallenge* offer = WaitForPopup<UIStartLevelChallenge>();
    ASSERT_NE(offer, nullptr);
    engine_.RunFrames(60, kDt);
    EXPECT_EQ(GameManager::StateLevelChallenge, 1);
    EXPECT_EQ(offer->txtXValue->text(), "X2");
    EXPECT_EQ(offer->txtGoldValue->text(), "+" + std::to_string(ConfigManager::Instance()->GetGoldCompelete(0) * 2));
    Shot("level_challenge_offer");

    const int tickets = DataManager::Ticket();
    const int scissors = DataManager::Instance()->GetItemData(ItemType::Booster, static_cast<int>(EBoosterType::Scissor)).quantity;
    ASSERT_TRUE(engine::ui::Click(offer->btnPlay->gameObject(), kDt));
    ASSERT_EQ(PlayLevelByDrags(), autoplay::Outcome::Won);
    EXPECT_EQ(GameManager::CurrentLevelType, 3) << "the challenge plays its own board";

    UIReceiveGiftLevelChallenge* gift = WaitForPopup<UIReceiveGiftLevelChallenge>();
    ASSERT_NE(gift, nullptr);
    auto* win = engine::FindObjectOfType<UIWinScreen>();
    EXPECT_TRUE(!win || !win->gameObject()->activeInHierarchy()) << "the gift comes before the win screen";
    ASSERT_TRUE(engine_.RunUntil([gift] { return gift->btnClaim->gameObject()->activeInHierarchy(); }, 600, kDt));
    engine_.RunFrames(30, kDt);
    Shot("level_challenge_gift");
    ASSERT_TRUE(engine::ui::Click(gift->btnClaim->gameObject(), kDt));

    ASSERT_TRUE(engine_.RunUntil(
        [&win] {
            win = engine::FindObjectOfType<UIWinScreen>();
            return win && win->gameObject()->activeInHierarchy();
        },
        600, kDt));
    EXPECT_EQ(DataManager::Ticket(), tickets + 5);
    EXPECT_EQ(DataManager::Instance()->GetItemData(ItemType::Booster, static_cast<int>(EBoosterType::Scissor)).quantity,
              scissors + 1);
    EXPECT_EQ(DataManager::Level(), kChallengeLevel + 1);
    // The won challenge counts as played.
    EXPECT_TRUE(DataManager::Instance()->HasPlayLevelChallenge(kChallengeLevel));
}

} // namespace
