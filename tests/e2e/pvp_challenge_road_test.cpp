// The PvP challenge by taps, as a player meets it: at its unlock level the
// menu shows the mode's notice, whose close opens the main view with the
// search pointed out; a search settles on an opponent, the matching popup
// starts the level, the automatic player wins it and the win popup waits for
// the opponent. The game is closed before the result time; the first menu
// after it shows the won result with its prize, and the main view then counts
// one search less. A bot's offer accepted from the menu is decided at once; a
// time-out offers the mode's revive, and giving up shows the lost level.
// The views' figures loop "Idle" and the matching popup plays its arena
// animation, each drawn frame by frame on the game's clock.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "board/building/CameraManager.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "core/GameEvent.h"
#include "engine/net/HttpClient.h"
#include "engine/core/Find.h"
#include "engine/core/Ref.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/DrawList.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/GameManager.h"
#include "flow/MainScreenUI.h"
#include "flow/StartPanel.h"
#include "modes/DailyChallengeManager.h"
#include "modes/ModePVPChallengeManager.h"
#include "modes/NotifyPVPChallengeManager.h"
#include "modes/pvp_challenge/LevelPVPChallengeController.h"
#include "modes/pvp_challenge/PVPChallengeFalsePopupUI.h"
#include "modes/pvp_challenge/PVPChallengeWinPopupUI.h"
#include "modes/pvp_challenge/PopupNotifyPVPChallenge.h"
#include "modes/pvp_challenge/UIMainPVPChallenge.h"
#include "modes/pvp_challenge/UIPVPChallengeMatching.h"
#include "modes/pvp_challenge/UIPVPChallengeModeUnlock.h"
#include "modes/pvp_challenge/UIRevivePVPChallengePopup.h"
#include "platform/services/SimulatedRemoteConfig.h"
#include "tests/support/RecordingHttpsServer.h"
#include "tests/support/ads_world.h"
#include "tests/support/app_world.h"
#include "tests/support/golden_join.h"
#include "tests/support/pack_offers.h"
#include "tools/autoplay/AutoPlayer.h"

namespace {

using Mode = ModePVPChallengeManager;
using Vornic::LevelPVPChallengeController;
constexpr int kPlayerLevel = 30;

class PvPChallengeRoadTest : public AppWorld {
protected:
    void TearDown() override { StopApp(); }

    // A player past the mode's unlock level; the daily challenge introduced.
    void ChallengePlayer(bool searchedBefore) {
        ReturningPlayer(kPlayerLevel);
        ConfigManager::CF_LevelUnlockModePVPChallenge(kPlayerLevel);
        DailyChallengeManager::Status(DailyChallengeManager::kStatusTutorialShown);
        Mode::CountUserPlayModePVPChallengeTutorial(searchedBefore ? 1 : 0);
    }

    // The challenge's board once it takes touches and its start has run.
    LevelPVPChallengeController* ReadyChallengeBoard() {
        LevelPVPChallengeController* controller = nullptr;
        engine_.RunUntil(
            [&controller] {
                controller = engine::FindObjectOfType<LevelPVPChallengeController>();
                const UIPVPChallengeMatching* matching = engine::FindObjectOfType<UIPVPChallengeMatching>();
                return controller && !controller->listRope.empty() && controller->CanHandleSelect() &&
                       (!matching || !matching->isShowing());
            },
            1500, kDt);
        if (!controller) return nullptr;
        engine_.RunFrames(120, kDt);
        return controller;
    }

    autoplay::Outcome Win(LevelPVPChallengeController* controller) {
        engine::Ref<LevelPVPChallengeController> board(controller);
        autoplay::AutoPlayer::Hooks hooks;
        hooks.step = [this](float dt) { engine_.Step(dt); };
        hooks.camera = [] { return engine::FindObjectOfType<Vornic::CameraManager>()->mainCamera.get(); };
        hooks.finished = [board]() -> std::optional<bool> {
            if (!board) return true;
            return autoplay::AutoPlayer::LevelOutcome(*board);
        };
        return autoplay::AutoPlayer(*controller, hooks).Play(300.0f).outcome;
    }

    // The frame as drawn now: a picture in the sandbox folder and its pixel
    // at (x, y) of the 1080 x 1920 window.
    SDL_Color DrawnPixel(const std::string& name, int x, int y) {
        EXPECT_TRUE(std::filesystem::exists(Shot(name)));
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::SdlRenderer renderer;
        renderer.Render(engine_.sceneManager());
        return renderer.PixelAt(x, y);
    }

    // The pictures of the frame as drawn now whose names begin with stem.
    std::vector<std::string> DrawnPictures(const std::string& stem) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::SdlRenderer renderer;
        renderer.Render(engine_.sceneManager());
        std::vector<std::string> names;
        const engine::DrawList& list = renderer.drawList();
        for (const engine::DrawCommand& command : list.commands())
            if (command.shape == engine::DrawShape::Picture && list.picture(command.first).name.starts_with(stem))
                names.push_back(list.picture(command.first).name);
        return names;
    }

    // A figure loops "Idle" and its drawing moves on to its next frame.
    void ExpectIdleLoop(const engine::Ref<engine::SkeletonGraphic>& figure, const std::string& skeleton) {
        ASSERT_TRUE(figure);
        EXPECT_TRUE(figure->gameObject()->activeInHierarchy()) << skeleton;
        const engine::AnimationState::EntryPtr idle = figure->AnimationState().GetCurrent(0);
        ASSERT_TRUE(idle) << skeleton;
        EXPECT_EQ(idle->AnimationName(), "Idle");
        EXPECT_TRUE(idle->loop);
        const std::vector<std::string> before = DrawnPictures(skeleton + "_Idle_");
        ASSERT_EQ(before.size(), 1u) << skeleton << " is drawn by its frames";
        // A third of a second later (a frame lasts a quarter of the 1.2 s
        // pass) another frame shows.
        engine_.RunFrames(20, kDt);
        const std::vector<std::string> after = DrawnPictures(skeleton + "_Idle_");
        ASSERT_EQ(after.size(), 1u);
        EXPECT_NE(after.front(), before.front()) << skeleton << " moves on";
    }

    // The matching popup's arena animation: before (0.5 s), the arena (2 s,
    // the two players' pucks closing in), after (0.5 s), then the level.
    void ExpectArenaAnimation(const engine::Ref<UIPVPChallengeMatching>& matching) {
        ASSERT_TRUE(matching);
        ASSERT_TRUE(matching->_animator && matching->arena);
        const auto state = [&matching] { return matching->_animator->GetCurrentAnimatorStateInfo().name; };
        const auto drawn = [&matching] {
            const engine::AnimationState::EntryPtr entry = matching->arena->AnimationState().GetCurrent(0);
            return entry ? entry->AnimationName() : std::string();
        };
        EXPECT_EQ(state(), UIPVPChallengeMatching::kStateBefore);
        EXPECT_EQ(drawn(), UIPVPChallengeMatching::kStateBefore);
        int frames = 0;
        ASSERT_TRUE(engine_.RunUntil([&] { ++frames; return state() == UIPVPChallengeMatching::kStateArena; }, 120, kDt));
        EXPECT_NEAR(static_cast<float>(frames) * kDt, UIPVPChallengeMatching::kBeforeSeconds, 2.5f * kDt);
        EXPECT_EQ(drawn(), UIPVPChallengeMatching::kStateArena);
        // 1.2 s into the arena's 2 s: its third of four frames, the blue
        // puck at (82, 76) of the 240 x 160 drawing, which fills the
        // 420 x 280 box centred 190 above the bottom of the popup's body.
        engine_.RunFrames(72, kDt);
        EXPECT_EQ(DrawnPictures("pvp_arena"), std::vector<std::string>{"pvp_arena_Safe_arena_2"});
        const SDL_Color puck = DrawnPixel("pvp_challenge_matching", 474, 1313);
        EXPECT_GT(puck.b, puck.r + 60) << "the player's blue puck";
        const SDL_Color floor = DrawnPixel("pvp_challenge_matching", 470, 1250);
        EXPECT_GT(floor.g, floor.r + 50) << "the arena's green floor";
        EXPECT_GT(floor.g, floor.b + 50) << "the arena's green floor";
        ASSERT_TRUE(engine_.RunUntil([&] { return state() == UIPVPChallengeMatching::kStateAfter; }, 120, kDt));
        EXPECT_EQ(DrawnPictures("pvp_arena"), std::vector<std::string>{"pvp_arena_Safe_arena_after"});
        EXPECT_TRUE(matching->isShowing()) << "the level waits for the end of the animation";
    }

    // The menu's settled home page, its start popups closed.
    StartPanel* Home() {
        MainScreenUI* menu = WaitForMenu();
        if (!menu) return nullptr;
        engine_.RunFrames(30, kDt);
        golden_join::Close(engine_, kDt);
        pack_offers::CloseAll(engine_, kDt);
        return menu->GetMenuTabPanel<StartPanel>();
    }
};

TEST_F(PvPChallengeRoadTest, ASearchedChallengeIsWonAndItsResultShowsAfterARestart) {
    ChallengePlayer(false);
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    engine::Ref<UIPVPChallengeModeUnlock> unlock(WaitForPopup<UIPVPChallengeModeUnlock>(1200, 30));
    ASSERT_TRUE(unlock) << "the unlock notice shows on the menu";
    EXPECT_FALSE(engine::PlayerPrefs::GetString(NotifyPVPChallengeManager::kKeySaveLoadData, "").empty())
        << "the notices are planned as the notice shows";
    ASSERT_TRUE(engine::ui::Click(unlock->closeBtn->gameObject(), kDt));

    engine::Ref<UIMainPVPChallenge> main(WaitForPopup<UIMainPVPChallenge>(300, 30));
    ASSERT_TRUE(main) << "closing the notice opens the main view";
    EXPECT_TRUE(main->isTutorial) << "the first opening points at the search";
    EXPECT_TRUE(main->objTutorial->activeInHierarchy());
    EXPECT_NE(main->txt_CoutPlay->text().find("3/3"), std::string::npos) << main->txt_CoutPlay->text();
    EXPECT_EQ(main->playerMatchPVP->txt_NameBot->text(), "???");
    // The opponent's card is drawn over the view: its purple plate.
    const SDL_Color card = DrawnPixel("pvp_challenge_main", 840, 1020);
    EXPECT_GT(card.b, card.g + 30) << "the opponent's card";
    ExpectIdleLoop(main->skeleton_Main, "pvp_figure_main");

    const int level = DataManager::LevelPVPChallenge();
    ASSERT_TRUE(engine::ui::Click(main->btn_Search->gameObject(), kDt));
    EXPECT_FALSE(main->btn_Close->gameObject()->activeInHierarchy()) << "no closing during a search";
    EXPECT_EQ(Mode::CountUserPlayModePVPChallengeTutorial(), 1);
    // The scroll runs at least 5 s before it settles on the opponent.
    engine_.RunFrames(270, kDt);
    EXPECT_TRUE(main->playerMatchPVP->IsScrolling());
    ASSERT_TRUE(engine_.RunUntil([&] { return engine::FindObjectOfType<UIPVPChallengeMatching>() != nullptr; }, 900, kDt))
        << "the search settles and the matching popup opens";
    ExpectArenaAnimation(engine::Ref<UIPVPChallengeMatching>(engine::FindObjectOfType<UIPVPChallengeMatching>()));
    std::shared_ptr<DataUser> bot = Mode::DataBot();
    ASSERT_TRUE(bot);
    const std::string botName = bot->name;
    EXPECT_EQ(DataManager::CountTurnPlayPVPChallengeInDay(), 1);

    LevelPVPChallengeController* controller = ReadyChallengeBoard();
    ASSERT_NE(controller, nullptr) << "the challenge level comes up";
    EXPECT_EQ(GameManager::CurrentMode, EGameMode::PvPChallenge);
    EXPECT_EQ(DataManager::LevelPVPChallenge(), level + 1) << "each load moves the mode on";
    EXPECT_EQ(DataManager::CountUserPlayModePVPChallengeFirst(), 1);
    ASSERT_EQ(Win(controller), autoplay::Outcome::Won);

    engine::Ref<PVPChallengeWinPopupUI> waiting(WaitForPopup<PVPChallengeWinPopupUI>(600, 30));
    ASSERT_TRUE(waiting) << "a won level opens the waiting view";
    EXPECT_TRUE(waiting->isShowWaiting);
    EXPECT_EQ(waiting->txt_TimeBot->text(), "Playing");
    EXPECT_FALSE(waiting->sprite_IconWin->gameObject()->activeSelf());
    ExpectIdleLoop(waiting->sprite_IconWaiting, "pvp_figure_waiting");
    EXPECT_FALSE(Mode::IsShowWin()) << "the result is pending";
    const std::int64_t due = Mode::TimePlayerWaitingChallenge();
    EXPECT_GE(due - engine::Clock::Now(), 19'000);
    const int gold = DataManager::Gold();
    const int cups = DataManager::CUP_PVP();

    // Continue leaves the level for the main view, which waits for the opponent.
    ASSERT_TRUE(engine::ui::Click(waiting->btn_Continue->gameObject(), kDt));
    main = engine::Ref<UIMainPVPChallenge>(WaitForPopup<UIMainPVPChallenge>(900, 60));
    ASSERT_TRUE(main) << "the waiting view leads to the main view";
    EXPECT_EQ(GameManager::CurrentMode, EGameMode::Classic) << "the level is left";
    EXPECT_FALSE(main->obj_SearchButton->activeSelf()) << "no search while a result is pending";
    EXPECT_TRUE(main->obj_TextWaiting->activeSelf());
    EXPECT_EQ(main->playerMatchPVP->txt_NameBot->text(), botName);
    EXPECT_NE(main->playerMatchPVP->txt_TimeBot->text().find("Wait"), std::string::npos);
    EXPECT_EQ(DataManager::Gold(), gold) << "the waiting view grants nothing";

    // The game is closed before the opponent "finishes".
    StopApp();
    clock.Set(due + 5'000);
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    engine::Ref<PVPChallengeWinPopupUI> win(WaitForPopup<PVPChallengeWinPopupUI>(1500, 60));
    ASSERT_TRUE(win) << "the first menu after the result time shows the result";
    EXPECT_FALSE(win->isShowWaiting);
    const std::string shown = win->txt_NameBot->text();
    EXPECT_TRUE(shown == botName || (shown.ends_with("...") && botName.starts_with(shown.substr(0, shown.size() - 3))))
        << shown << " for " << botName;
    EXPECT_EQ(DataManager::Gold(), gold + 100) << "the prize is granted as the result shows";
    EXPECT_EQ(DataManager::CUP_PVP(), cups + 10);
    EXPECT_FALSE(Mode::DataBot()) << "a shown win clears the opponent";
    // The popup's green continue button is drawn over the menu.
    const SDL_Color button = DrawnPixel("pvp_challenge_win", 740, 1400);
    EXPECT_GT(button.g, button.r + 30) << "the continue button";
    EXPECT_GT(button.g, button.b + 30) << "the continue button";
    EXPECT_FALSE(win->sprite_IconWaiting->gameObject()->activeSelf());
    ExpectIdleLoop(win->sprite_IconWin, "pvp_figure_win");
    ASSERT_TRUE(engine::ui::Click(win->btn_Continue->gameObject(), kDt));
    engine_.RunUntil([&] { return !win || !win->isShowing(); }, 300, kDt);
    EXPECT_TRUE(!win || !win->isShowing());
    EXPECT_EQ(DataManager::Gold(), gold + 100) << "continue grants nothing more";
    EXPECT_EQ(GameManager::CurrentMode, EGameMode::Classic);

    StartPanel* home = Home();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(home->btnPVPChallenge && home->btnPVPChallenge->gameObject()->activeInHierarchy());
    ASSERT_TRUE(engine::ui::Click(home->btnPVPChallenge->gameObject(), kDt));
    main = engine::Ref<UIMainPVPChallenge>(WaitForPopup<UIMainPVPChallenge>(300, 30));
    ASSERT_TRUE(main);
    EXPECT_FALSE(main->isTutorial);
    EXPECT_NE(main->txt_CoutPlay->text().find("2/3"), std::string::npos) << main->txt_CoutPlay->text();
}

TEST_F(PvPChallengeRoadTest, AnAcceptedBotOfferIsDecidedAtOnceAndLeadsBackToTheMenu) {
    ChallengePlayer(true);
    DataManager::CountTurnBotPVPChallengeInDay(0);
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    engine::Ref<PopupNotifyPVPChallenge> offer(WaitForPopup<PopupNotifyPVPChallenge>(1500, 90));
    ASSERT_TRUE(offer) << "the menu offers a bot's challenge";
    ASSERT_TRUE(offer->dataBot);
    EXPECT_EQ(DataManager::CountShowPopupNotifyPVPChallengeInDay(), 1);
    const std::int64_t wait = NotifyPVPChallengeManager::TimeWaitingForNotify() - engine::Clock::Now();
    EXPECT_GE(wait, 600'000);
    EXPECT_LE(wait, 899'000);
    const int gold = DataManager::Gold();
    ASSERT_TRUE(engine::ui::Click(offer->btn_Accept->gameObject(), kDt));
    EXPECT_EQ(DataManager::CountTurnBotPVPChallengeInDay(), 1);
    EXPECT_EQ(Mode::stateMode, Mode::EStateModePVPChallenge::BOT_CHALLENGE);

    LevelPVPChallengeController* controller = ReadyChallengeBoard();
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(Win(controller), autoplay::Outcome::Won);
    engine::Ref<PVPChallengeWinPopupUI> win(WaitForPopup<PVPChallengeWinPopupUI>(600, 30));
    ASSERT_TRUE(win) << "the first challenge levels are won";
    EXPECT_FALSE(win->isShowWaiting);
    EXPECT_TRUE(win->isGoMain);
    EXPECT_EQ(DataManager::Gold(), gold + 100);
    ASSERT_TRUE(engine::ui::Click(win->btn_Continue->gameObject(), kDt));
    ASSERT_NE(WaitForMenu(), nullptr);
    engine_.RunUntil([] { return GameManager::CurrentMode == EGameMode::Classic; }, 600, kDt);
    EXPECT_EQ(GameManager::CurrentMode, EGameMode::Classic) << "back on the menu";
    EXPECT_FALSE(engine::FindObjectOfType<LevelPVPChallengeController>());
}

TEST_F(PvPChallengeRoadTest, ATimeOutOffersTheReviveAndGivingUpShowsTheLostLevel) {
    ChallengePlayer(true);
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    // The first menu of the day offers a bot's challenge; declining it lets
    // the menu go on.
    engine::Ref<PopupNotifyPVPChallenge> offer(WaitForPopup<PopupNotifyPVPChallenge>(1500, 90));
    ASSERT_TRUE(offer);
    ASSERT_TRUE(engine::ui::Click(offer->btn_NoThanks->gameObject(), kDt));
    engine_.RunFrames(30, kDt);
    EXPECT_TRUE(!offer || !offer->isShowing());
    EXPECT_EQ(DataManager::CountTurnBotPVPChallengeInDay(), 0) << "declining accepts nothing";
    EXPECT_EQ(Mode::stateMode, Mode::EStateModePVPChallenge::NONE);
    StartPanel* home = Home();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(engine::ui::Click(home->btnPVPChallenge->gameObject(), kDt));
    engine::Ref<UIMainPVPChallenge> main(WaitForPopup<UIMainPVPChallenge>(300, 30));
    ASSERT_TRUE(main);
    ASSERT_TRUE(engine::ui::Click(main->btn_Search->gameObject(), kDt));
    LevelPVPChallengeController* controller = ReadyChallengeBoard();
    ASSERT_NE(controller, nullptr);
    const int loseStreak = DataManager::ConsecutiveLoseStreakModePVPChallenge();

    // The clock runs from the first pick; nobody touches the board in its
    // last seconds.
    controller->StartTime();
    controller->LevelTimer = 2.0f;
    engine_.RunFrames(180, kDt);
    engine::Ref<UIRevivePVPChallengePopup> revive(WaitForPopup<UIRevivePVPChallengePopup>(600, 40));
    ASSERT_TRUE(revive) << "a time-out offers the mode's revive";
    EXPECT_EQ(GameManager::GameState, EGameState::PAUSE);
    EXPECT_TRUE(revive->reviveAdsButton->gameObject()->activeSelf());
    EXPECT_EQ(revive->txtTimeAds->text(), "+30s");
    EXPECT_TRUE(revive->reviveGoldButton->gameObject()->activeSelf());
    EXPECT_EQ(revive->goldText->text(), "x300");
    EXPECT_FALSE(revive->reviveTicketButton->gameObject()->activeSelf()) << "tickets cost 0";
    EXPECT_TRUE(revive->listPosition.empty()) << "no gift or keys at stake";
    EXPECT_EQ(GameManager::StateLevelChallenge, 0) << "no level-challenge gift rides on the challenge";

    // An ad that fails to show grants no seconds; the popup stays.
    {
        ads_world::AdsWorld ads(engine_, clock, false);
        ads.Script("gift", ads_world::FailsToShow());
        ads.Ready(kPlayerLevel);
        ASSERT_TRUE(engine::ui::Click(revive->reviveAdsButton->gameObject(), kDt));
        ads.Run(3.0f);
        ASSERT_FALSE(ads.Shown("gift").empty());
        EXPECT_NE(ads.ShownCaller("gift").find("level_second_chance"), std::string::npos);
    }
    EXPECT_TRUE(revive && revive->isShowing()) << "no reward, no revive";
    EXPECT_FLOAT_EQ(controller->LevelTimer, 0.0f);
    EXPECT_EQ(DataManager::NumberOutTimeLevel, 0);

    // A gold revive: 300 gold for 30 s; the clock gets 0.8 s more, which the
    // player's time does not count.
    const int gold = DataManager::Gold();
    const float total = controller->timeTotalLevel;
    ASSERT_TRUE(engine::ui::Click(revive->reviveGoldButton->gameObject(), kDt));
    EXPECT_EQ(DataManager::Gold(), gold - 300);
    EXPECT_EQ(DataManager::NumberOutTimeLevel, 1);
    EXPECT_NEAR(controller->LevelTimer, 30.8f, 0.05f) << "one frame of the clock has run since";
    EXPECT_FLOAT_EQ(controller->timeTotalLevel, total + 30.0f);
    EXPECT_EQ(GameManager::GameState, EGameState::RUNNING);
    const int ratio = engine::PlayerPrefs::GetInt("ratio_win_level_in_mode_pvp_challenge_mode", 90);

    // The next time-out offers the next step: 45 s for an ad or 500 gold.
    controller->LevelTimer = 1.0f;
    engine_.RunFrames(120, kDt);
    revive = engine::Ref<UIRevivePVPChallengePopup>(WaitForPopup<UIRevivePVPChallengePopup>(600, 40));
    ASSERT_TRUE(revive);
    EXPECT_EQ(revive->txtTimeAds->text(), "+45s");
    EXPECT_EQ(revive->goldText->text(), "x500");
    EXPECT_EQ(revive->txtTimeGold->text(), "+45s");
    ASSERT_TRUE(engine::ui::Click(revive->closeButton->gameObject(), kDt));

    engine::Ref<PVPChallengeFalsePopupUI> lost(WaitForPopup<PVPChallengeFalsePopupUI>(600, 30));
    ASSERT_TRUE(lost) << "giving up shows the lost level";
    EXPECT_TRUE(lost->isGoMain);
    EXPECT_FALSE(lost->obj_PlayerTime->activeSelf());
    EXPECT_TRUE(lost->obj_TextLose->activeSelf());
    ExpectIdleLoop(lost->skeleton_lose, "pvp_figure_lose");
    EXPECT_EQ(DataManager::ConsecutiveLoseStreakModePVPChallenge(), loseStreak + 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ratio_win_level_in_mode_pvp_challenge_mode", 90), ratio)
        << "giving up steps no ratio";
    ASSERT_TRUE(engine::ui::Click(lost->btn_Continue->gameObject(), kDt));
    main = engine::Ref<UIMainPVPChallenge>(WaitForPopup<UIMainPVPChallenge>(900, 10));
    ASSERT_TRUE(main) << "back on the menu with the main view open";
    EXPECT_EQ(GameManager::CurrentMode, EGameMode::Classic);
    EXPECT_FALSE(engine::FindObjectOfType<LevelPVPChallengeController>());
}

// The mode's remote document sets its daily limit.
class PvPChallengeRemoteTest : public PvPChallengeRoadTest {
protected:
    static constexpr const char* kRemotePath = "/remote-config.json";

    void SetUp() override {
        PvPChallengeRoadTest::SetUp();
        server.AnswerText("GET", kRemotePath, R"({"cf_pvp_challenge":"{\"maxNumberOfPlaysPerDay\":1}"})");
        server.Start();
        previous_ = testnet::TrustByDefault(server);
        // As the --remote-config option sets it.
        remote.SetSource(server.Url(kRemotePath));
        platform::services::RemoteConfig::Install(&remote);
    }
    void TearDown() override {
        StopApp();
        platform::services::RemoteConfig::Install(nullptr);
        server.Stop();
        engine::HttpClient::SetDefaultSettings(previous_);
    }

    testnet::RecordingHttpsServer server;
    platform::services::SimulatedRemoteConfig remote;
    engine::HttpClientSettings previous_;
};

TEST_F(PvPChallengeRemoteTest, TheRemoteDocumentSetsTheSearchesOfTheDay) {
    ChallengePlayer(true);
    int remoteData = 0;
    StartApp();
    engine::ScopedSubscription<> done{GameEvent::OnReceiveFirebaseDataDone, [&remoteData] { ++remoteData; }};
    ASSERT_TRUE(RunThroughSplash());
    ASSERT_TRUE(testnet::StepUntil(engine_, [&] { return remoteData == 1; }));
    EXPECT_EQ(server.RequestsTo(kRemotePath).size(), 1u);
    EXPECT_EQ(ConfigManager::Instance()->GetMaxNumberOfPlaysPerDay(), 1);
    // The day's first menu offers a bot's challenge; the player declines.
    engine::Ref<PopupNotifyPVPChallenge> offer(WaitForPopup<PopupNotifyPVPChallenge>(600, 90));
    ASSERT_TRUE(offer);
    ASSERT_TRUE(engine::ui::Click(offer->btn_NoThanks->gameObject(), kDt));
    StartPanel* home = Home();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(engine::ui::Click(home->btnPVPChallenge->gameObject(), kDt));
    engine::Ref<UIMainPVPChallenge> main(WaitForPopup<UIMainPVPChallenge>(300, 30));
    ASSERT_TRUE(main);
    EXPECT_NE(main->txt_CoutPlay->text().find("1/1"), std::string::npos) << main->txt_CoutPlay->text();
    EXPECT_TRUE(main->obj_StarTurn->activeSelf());
}

} // namespace
