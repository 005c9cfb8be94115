// The popup sequence: the popups of an arrival at the menu and of a win run
// one after another, each when the previous one has closed; the start-up
// hooks run the menu sequence once; the offer packs are paced by their
// counters; the queue is dropped by a new sequence and by a level start.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "board/controllers/LevelController.h"
#include "core/ConfigManager.h"
#include "core/Observer.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/GameFlowLinks.h"
#include "flow/GameManager.h"
#include "flow/ShowPopupController.h"
#include "flow/ShowPopupLinks.h"
#include "flow/level_screens/LevelScreens.h"
#include "level_data/DataLevelChallenge.h"
#include "meta/BattlePassManager.h"
#include "sdk/GameRes.h"
#include "sdk/TrackingController.h"
#include "shop/AbsIAPManager.h"
#include "tests/game/flow/menu_world.h"
#include "tests/support/LevelWorld.h"

using master::PackType;
using C = ShowPopupController;
using Links = ShowPopupLinks;

namespace {

// The pack manager under the game manager: records the offers put on its
// waiting list.
class WaitingListPacks : public AbsIAPManager {
    COMPONENT(, WaitingListPacks)
public:
    int activations = 0;
    std::vector<std::string> waiting;
    void ActivePack() override { ++activations; }
    void ShowPopupPromo(PackType type, const std::string& where, bool isWait) override {
        waiting.push_back(std::string(engine::EnumName(type)) + " " + where + (isWait ? " wait" : ""));
    }
};

class PopupSequenceTest : public LevelWorld {
protected:
    void SetUp() override {
        LevelWorld::SetUp();
        Links::Clear();
        GameFlowLinks::Clear();
        C::Reset();
        zentrik::sdk::GameRes::lvCommon = -1;
        GameManager::StatePlay = "play";

        engine::GameObject* root = engine::GameObject::Create("GameManager");
        game_ = root->AddComponent<GameManager>();
        engine::GameObject* packsObject = engine::GameObject::Create("IAPManager");
        packsObject->transform()->SetParent(root->transform());
        packs = packsObject->AddComponent<WaitingListPacks>();
        engine::GameObject* passObject = engine::GameObject::Create("BattlePassManager");
        passObject->transform()->SetParent(root->transform());
        passObject->AddComponent<BattlePassManager>();

        // Every popup of the sequence is one that the test closes by hand.
        Links::visualFlyGold = Opener("FlyGold");
        GameFlowLinks::goldenEventVisual = [this](int state, std::function<void()> onDone) {
            Open("Golden " + std::to_string(state), std::move(onDone));
        };
        Links::hasPopupSuggestedEvent = [this] { return suggestedEvent; };
        Links::showPopupSuggestedEvent = Opener("SuggestedEvent");
        Links::packIsActive = [this](PackType type) {
            for (PackType live : livePacks)
                if (live == type) return true;
            return false;
        };
        Links::packShowPromo = [this](const std::string& where, std::function<void()> onCloseAll) {
            Open("Promo " + where, std::move(onCloseAll));
        };
        endSubscription_ = master::Observer::GetObservable(master::ObserverName::active_pack)
                               .Subscribe([this](const master::ObserverValue&) { ++activePackNotices; });
        activePackNotices = 0;
    }

    void TearDown() override {
        master::Observer::getReactiveProperty(master::ObserverName::active_pack).Unsubscribe(endSubscription_);
        if (game_) engine::Object::DestroyImmediate(game_->gameObject());
        Links::Clear();
        GameFlowLinks::Clear();
        C::Reset();
        LevelWorld::TearDown();
    }

    static void Level(int level) { engine::PlayerPrefs::SetInt("game_res_lv_normal", level); }

    std::function<void(std::function<void()>)> Opener(std::string name) {
        return [this, name](std::function<void()> onClose) { Open(name, std::move(onClose)); };
    }
    void Open(const std::string& name, std::function<void()> onClose) {
        opened.push_back(name);
        pending.push_back(std::move(onClose));
    }
    // Closes the popup on top; its close action continues the sequence.
    void CloseTop() {
        ASSERT_FALSE(pending.empty());
        std::function<void()> close = std::move(pending.back());
        pending.pop_back();
        if (close) close();
    }
    // Closes each popup as it opens, stepping frames in between.
    void CloseAll() {
        for (int guard = 0; guard < 20 && !pending.empty(); ++guard) {
            engine_.Step(1.0f / 60.0f);
            CloseTop();
        }
    }

    engine::Ref<GameManager> game_;
    WaitingListPacks* packs = nullptr;
    std::vector<std::string> opened;
    std::vector<std::function<void()>> pending;
    std::vector<PackType> livePacks;
    bool suggestedEvent = false;
    int activePackNotices = 0;
    engine::EventToken endSubscription_{};
};

TEST_F(PopupSequenceTest, AReturnFromALevelShowsEachPopupOnlyAfterThePreviousClosed) {
    Level(12);
    suggestedEvent = true;
    livePacks = {PackType::StarterPack};
    C::OnBackToMenu(StateBackToMenu::QuitGame);
    ASSERT_EQ(opened, (std::vector<std::string>{"FlyGold"}));

    // Nothing moves on while the popup stays open.
    for (int i = 0; i < 30; ++i) engine_.Step(1.0f / 60.0f);
    EXPECT_EQ(opened.size(), 1u);

    CloseTop();
    EXPECT_EQ(opened.back(), "Golden 1");
    CloseTop();
    EXPECT_EQ(opened.back(), "SuggestedEvent");
    // The starter offer was put on the waiting list when the sequence was built.
    EXPECT_EQ(packs->waiting, (std::vector<std::string>{"StarterPack game_enter wait"}));
    CloseTop();
    EXPECT_EQ(opened.back(), "Promo game_enter");
    CloseTop();
    EXPECT_TRUE(pending.empty());
    EXPECT_TRUE(C::listAction.empty());
    EXPECT_EQ(opened, (std::vector<std::string>{"FlyGold", "Golden 1", "SuggestedEvent", "Promo game_enter"}));

    // The start of the game passes state 0 to the golden visual.
    opened.clear();
    C::OnBackToMenu(StateBackToMenu::StartGame);
    CloseAll();
    EXPECT_EQ(opened.at(1), "Golden 0");
}

TEST_F(PopupSequenceTest, TheSeasonalBattlePassJoinPopupComesFirst) {
    Level(12);
    ConfigManager::Instance()->specialEventConfig.eventHalloweenConfig.emplace();
    ConfigManager::Instance()->specialEventConfig.eventHalloweenConfig->active = 1;
    ConfigManager::Instance()->specialEventConfig.eventHalloweenConfig->ID = 7;
    std::vector<std::string> passCalls;
    std::int64_t running = 5;
    Links::isHalloweenTime = [] { return true; };
    Links::isEventPlayed = [&](int id) {
        passCalls.push_back("played? " + std::to_string(id));
        return false;
    };
    Links::battlePassCanActiveImmediate = [] { return true; };
    Links::battlePassTimeActive = [&] { return running; };
    Links::battlePassClose = [&] { passCalls.push_back("close"); };
    Links::battlePassActive = [&] { passCalls.push_back("active"); };
    Links::showPopupJoinBattlePass = Opener("JoinBattlePass");

    C::OnBackToMenu(StateBackToMenu::QuitGame);
    EXPECT_EQ(passCalls, (std::vector<std::string>{"played? 7", "close", "active"}));
    CloseAll();
    EXPECT_EQ(opened, (std::vector<std::string>{"JoinBattlePass", "FlyGold", "Golden 1"}));

    // The season already played: no popup; outside a season the pass is
    // (re)activated without one when it may be.
    opened.clear();
    passCalls.clear();
    Links::isEventPlayed = [](int) { return true; };
    Links::battlePassCanActive = [] { return true; };
    running = 0;
    C::OnBackToMenu(StateBackToMenu::QuitGame);
    CloseAll();
    EXPECT_EQ(passCalls, (std::vector<std::string>{"active"}));
    EXPECT_EQ(opened.front(), "FlyGold");
}

TEST_F(PopupSequenceTest, ANewlyUnlockedChallengeShowsOnlyItsIntroduction) {
    Level(10);
    ConfigManager::CF_LevelUnlockDailyChallenge(10);
    ConfigManager::CF_LevelUnlockModePVPChallenge(10);
    int status = 0;
    int pvpPlays = 0;
    std::vector<std::string> calls;
    Links::dailyChallengeStatus = [&] { return status; };
    Links::setDailyChallengeStatus = [&](int value) { status = value; };
    Links::showDailyChallengeUnlock = [&] { calls.push_back("DailyUnlock"); };
    Links::pvpChallengeCountPlayTutorial = [&] { return pvpPlays; };
    Links::pvpChallengeSetUpNotify = [&] { calls.push_back("SetUpNotify"); };
    Links::showPVPChallengeModeUnlock = [&] { calls.push_back("PvPUnlock"); };

    C::OnBackToMenu(StateBackToMenu::QuitGame);
    EXPECT_EQ(calls, (std::vector<std::string>{"DailyUnlock"}));
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(opened.empty());

    // Next return: the PvP challenge's turn.
    calls.clear();
    C::OnBackToMenu(StateBackToMenu::QuitGame);
    EXPECT_EQ(calls, (std::vector<std::string>{"SetUpNotify", "PvPUnlock"}));
    EXPECT_TRUE(opened.empty());

    // Both introduced: the usual sequence.
    calls.clear();
    pvpPlays = 1;
    C::OnBackToMenu(StateBackToMenu::QuitGame);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(opened, (std::vector<std::string>{"FlyGold"}));
}

TEST_F(PopupSequenceTest, ALevelChallengeLevelEndsWithTheNoticeOnlyOnAReturnFromALevel) {
    WriteTable(X::kLevelChallengeTablePath, "Level,LevelUse,GiftIndex,SkinUse,PeriodTime\n25,3,1,0,90|75|60|45\n");
    Vornic::DataLevelChallenge scores;
    scores.AddPoint(3.0f, 4.0f);
    X::PlayerLevelChallenge = &scores;
    Level(25);
    suggestedEvent = true;
    livePacks = {PackType::StarterPack};
    Links::showNotificationLevelChallenge = [this] { Open("NoticeLevelChallenge", {}); };

    C::OnBackToMenu(StateBackToMenu::QuitGame);
    CloseAll();
    EXPECT_EQ(opened, (std::vector<std::string>{"FlyGold", "Golden 1", "NoticeLevelChallenge"}));
    EXPECT_TRUE(packs->waiting.empty());
    EXPECT_EQ(GameManager::StateLevelChallenge, 1);

    // At the start of the game no notice: the suggested event and the packs.
    opened.clear();
    C::OnBackToMenu(StateBackToMenu::StartGame);
    CloseAll();
    EXPECT_EQ(opened, (std::vector<std::string>{"FlyGold", "Golden 0", "SuggestedEvent", "Promo game_enter"}));
    X::PlayerLevelChallenge = nullptr;
}

TEST_F(PopupSequenceTest, BelowThePackStartLevelNoOfferIsQueuedAndTheRestRuns) {
    Level(7);
    ConfigManager::Instance()->packConfig.levelStartShowPack = 8;
    livePacks = {PackType::StarterPack, PackType::RemoveAdsFull};
    std::vector<PackType> started;
    Links::packActivePack = [&](PackType type) { started.push_back(type); };
    activePackNotices = 0;

    C::OnBackToMenu(StateBackToMenu::QuitGame);
    CloseAll();
    EXPECT_EQ(started, (std::vector<PackType>{PackType::StarterPack}));
    EXPECT_EQ(packs->activations, 1);
    EXPECT_EQ(activePackNotices, 1);
    EXPECT_TRUE(packs->waiting.empty());
    EXPECT_EQ(opened, (std::vector<std::string>{"FlyGold", "Golden 1"}));
    EXPECT_EQ(C::CountShowPack(PackType::SpecialPack), 0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(C::kKeyCountShowPackIAP));
}

TEST_F(PopupSequenceTest, TheRemoveAdsOfferIsPacedByLevelAndAlternatesAtOneLevel) {
    Level(6);
    livePacks = {PackType::RemoveAdsFull24h, PackType::RemoveAdsFull};
    bool done = false;

    C::ShowAvailablePopup(0, [&] { done = true; }, true, 1, 1, true);
    // Only the 24-hour offer is queued.
    EXPECT_EQ(packs->waiting, (std::vector<std::string>{"RemoveAdsFull24h game_enter wait"}));
    EXPECT_EQ(C::CountShowPackIAP(), 1);
    EXPECT_EQ(C::LastLevelShowPackIAP(), 6);
    EXPECT_EQ(C::CountShowPack(PackType::RemoveAdsFull), 1);
    EXPECT_EQ(opened, (std::vector<std::string>{"Promo game_enter"}));
    EXPECT_FALSE(done);
    CloseTop();
    EXPECT_TRUE(done);

    // The next pass at level 6 finds the count odd: nothing, and it turns even.
    packs->waiting.clear();
    opened.clear();
    C::ShowAvailablePopup(0, {}, true, 1, 1, true);
    EXPECT_TRUE(packs->waiting.empty());
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(C::CountShowPackIAP(), 2);
    EXPECT_EQ(C::CountShowPack(PackType::RemoveAdsFull), 2);

    // The one after that may queue again.
    C::ShowAvailablePopup(0, {}, true, 1, 1, true);
    EXPECT_EQ(packs->waiting.size(), 1u);
    EXPECT_EQ(C::CountShowPackIAP(), 3);
    CloseTop();

    // Once bought, the 24-hour offer gives way to the full one; at another
    // level that is not in the list nothing is queued and the count is reset.
    packs->waiting.clear();
    Level(11);
    Links::packGetNumOfPurchase = [](PackType type) { return type == PackType::RemoveAdsFull24h ? 1 : 0; };
    C::ShowAvailablePopup(0, {}, true, 1, 1, true);
    EXPECT_EQ(packs->waiting, (std::vector<std::string>{"RemoveAdsFull game_enter wait"}));
    CloseTop();
    packs->waiting.clear();
    Level(12);
    C::ShowAvailablePopup(0, {}, true, 1, 1, true);
    EXPECT_TRUE(packs->waiting.empty());
    EXPECT_EQ(C::CountShowPackIAP(), 0);
}

TEST_F(PopupSequenceTest, OffersWaitingOrRemovedAdsQueueNothing) {
    Level(6);
    livePacks = {PackType::RemoveAdsFull24h, PackType::RemoveAdsFull, PackType::StarterPack};
    Links::packHasWaitingPromo = [] { return true; };
    C::ShowAvailablePopup(0, {}, true, 1, 1, true);
    EXPECT_TRUE(packs->waiting.empty());
    // Counters still advance while busy.
    EXPECT_EQ(C::CountShowPack(PackType::RemoveAdsFull), 1);
    EXPECT_EQ(C::CountShowPack(PackType::SpecialPack), 1);
}

TEST_F(PopupSequenceTest, AMultipleOfFiveSeesNoRemoveAdsOfferButTheStarterOne) {
    Level(20);
    livePacks = {PackType::RemoveAdsFull24h, PackType::RemoveAdsFull, PackType::StarterPack};
    ConfigManager::CF_LevelShowPackAds("20,");
    C::ShowAvailablePopup(0, {}, true, 1, 1, false);
    EXPECT_EQ(packs->waiting, (std::vector<std::string>{"StarterPack game_enter wait"}));
    EXPECT_EQ(C::CountShowPack(PackType::RemoveAdsFull), 0);
    EXPECT_EQ(C::CountShowPack(PackType::SpecialPack), 1);
}

TEST_F(PopupSequenceTest, TheStarterOfferIsDueWhenTheSpecialCounterComesRound) {
    Level(20);
    livePacks = {PackType::StarterPack};
    C::CountShowPack(PackType::SpecialPack, 16);
    C::ShowAvailablePopup(0, {}, true, 5, 1, false);
    EXPECT_TRUE(packs->waiting.empty());
    EXPECT_EQ(C::CountShowPack(PackType::SpecialPack), 17);
    C::ShowAvailablePopup(0, {}, true, 5, 1, false);
    EXPECT_EQ(packs->waiting.size(), 1u);
    EXPECT_EQ(C::CountShowPack(PackType::SpecialPack), 22);
    // The counters live under the keys the pack components read too.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("count_show_pack_SpecialPack"), 22);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("count_show_pack_iap"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("last_level_show_pack_iap"), 20);
}

TEST_F(PopupSequenceTest, ThePlacementFollowsHowTheLevelWasStarted) {
    Level(20);
    livePacks = {PackType::StarterPack};
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"play", "game_enter"}, {"next_level", "next_game"}, {"replay", "replay"}, {"", "replay"}};
    for (const auto& [statePlay, where] : cases) {
        packs->waiting.clear();
        C::CountShowPack(PackType::SpecialPack, 0);
        C::CountShowPackIAP(0);
        GameManager::StatePlay = statePlay;
        C::ShowAvailablePopup(0, {}, true, 1, 1, false);
        EXPECT_EQ(packs->waiting, (std::vector<std::string>{"StarterPack " + where + " wait"})) << statePlay;
    }
}

TEST(PopupSequenceCounters, TheCounterNeverPassesTheNextMultiple) {
    struct Case {
        int count, value, frequency, expected;
    };
    for (const Case& c : std::vector<Case>{{0, 1, 17, 1},
                                           {16, 1, 17, 17},
                                           {16, 5, 17, 17},
                                           {17, 5, 17, 22},
                                           {3, 1, 0, 0},
                                           {3, 1, -4, 0},
                                           {0, 0, 9, 0}})
        EXPECT_EQ(C::AdvanceCount(c.count, c.value, c.frequency), c.expected)
            << c.count << " + " << c.value << " mod " << c.frequency;
}

TEST(PopupSequenceCounters, TheLevelListMatchesWholeEntries) {
    struct Case {
        int level;
        const char* list;
        bool expected;
    };
    for (const Case& c : std::vector<Case>{{1, "11,21", false},
                                           {11, "11,21", true},
                                           {21, "11,21", true},
                                           {0, "6,11,16,30,40,50,", false},
                                           {6, "6,11,16,30,40,50,", true},
                                           {50, "6,11,16,30,40,50,", true},
                                           {5, " 5 , 7", true},
                                           {7, " 5 , 7", true},
                                           {57, " 5 , 7", false},
                                           {1, "", false},
                                           {0, "", false},
                                           {0, ",,", false},
                                           {9, "x,9a,9", true},
                                           {9, "x,9a", false},
                                           {-3, "-3", true}}) {
        engine::LogCapture log;
        EXPECT_EQ(C::CheckShowPackAds(c.level, c.list), c.expected) << c.level << " in \"" << c.list << "\"";
    }
    engine::LogCapture log;
    C::CheckShowPackAds(9, "x,9");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("\"x\""));
}

TEST_F(PopupSequenceTest, TheStartUpHooksRunTheMenuSequenceOnce) {
    Level(12);
    C::OnNewDay();
    C::OnOpenGame();
    EXPECT_EQ(opened, (std::vector<std::string>{"FlyGold"}));

    // A launch that is not a new day: the open-game hook alone runs it.
    C::Reset();
    opened.clear();
    pending.clear();
    C::OnOpenGame();
    EXPECT_EQ(opened, (std::vector<std::string>{"FlyGold"}));
}

TEST_F(PopupSequenceTest, ANewSequenceOrALevelStartDropsWhatWasQueued) {
    Level(12);
    suggestedEvent = true;
    C::InstallHooks();
    GameFlowLinks::popupOnBackToMenu(StateBackToMenu::QuitGame);
    ASSERT_EQ(opened, (std::vector<std::string>{"FlyGold"}));

    // A second sequence starts while the fly-in runs: the first popup's close
    // action continues the new one.
    suggestedEvent = false;
    GameFlowLinks::popupOnBackToMenu(StateBackToMenu::QuitGame);
    ASSERT_EQ(opened.size(), 2u);
    std::function<void()> firstClose = std::move(pending.front());
    pending.erase(pending.begin());
    firstClose();
    EXPECT_EQ(opened.back(), "Golden 1");
    CloseAll();
    // The new sequence has no suggested event; nothing of the first one ran.
    EXPECT_EQ(opened, (std::vector<std::string>{"FlyGold", "FlyGold", "Golden 1"}));

    // A level start empties the queue: closing the open popup runs nothing more.
    opened.clear();
    pending.clear();
    GameFlowLinks::popupOnBackToMenu(StateBackToMenu::QuitGame);
    GameFlowLinks::popupClearQueue();
    CloseTop();
    EXPECT_EQ(opened, (std::vector<std::string>{"FlyGold"}));
    EXPECT_TRUE(pending.empty());

    // So does an offer-pack purchase.
    opened.clear();
    GameFlowLinks::popupOnBackToMenu(StateBackToMenu::QuitGame);
    C::ClearQueue();
    CloseTop();
    EXPECT_EQ(opened, (std::vector<std::string>{"FlyGold"}));
    C::showAction(); // an empty queue does nothing
}

TEST_F(PopupSequenceTest, TheWinSequenceShowsTheChallengeGiftBeforeTheWinScreen) {
    Links::showReceiveGiftLevelChallenge = Opener("GiftLevelChallenge");
    Links::showWinScreen = [this] { Open("WinScreen", {}); };
    C::InstallHooks();

    // The game's level screens hand a classic win to the sequence.
    GameManager::StateLevelChallenge = 1;
    LevelScreens().ShowPopupOnWinGame();
    EXPECT_EQ(opened, (std::vector<std::string>{"GiftLevelChallenge"}));
    CloseTop();
    EXPECT_EQ(opened, (std::vector<std::string>{"GiftLevelChallenge", "WinScreen"}));

    opened.clear();
    GameManager::StateLevelChallenge = 2;
    C::ShowPopupOnWinGame();
    EXPECT_EQ(opened, (std::vector<std::string>{"WinScreen"}));

    // Without the gift popup in the game the win screen still shows.
    opened.clear();
    Links::showReceiveGiftLevelChallenge = {};
    GameManager::StateLevelChallenge = 1;
    C::ShowPopupOnWinGame();
    EXPECT_EQ(opened, (std::vector<std::string>{"WinScreen"}));
}

TEST_F(PopupSequenceTest, ALossOrALongRetryOffersTheBoosterPacks) {
    int offers = 0;
    Links::activeBoosterPack = [&] { ++offers; };
    LevelScreens().OnLose();
    EXPECT_EQ(offers, 1);

    GameManager::CurrentStageLevel = 0;
    TrackingController::totalDurations = {29};
    C::OnRetry();
    EXPECT_EQ(offers, 1);
    TrackingController::totalDurations = {30};
    C::OnRetry();
    EXPECT_EQ(offers, 2);
    GameManager::CurrentStageLevel = 3;
    C::OnRetry();
    TrackingController::totalDurations.clear();
    GameManager::CurrentStageLevel = 0;
    C::OnRetry();
    EXPECT_EQ(offers, 2);
    TrackingController::totalDurations = {0};

    bool started = false;
    C::OnStartLevel([&] { started = true; });
    EXPECT_TRUE(started);
}

TEST_F(PopupSequenceTest, TheHooksAreSetAndClearedInOnePlace) {
    C::InstallHooks();
    EXPECT_TRUE(GameFlowLinks::popupOnBackToMenu && GameFlowLinks::popupOnNewDay && GameFlowLinks::popupOnOpenGame &&
                GameFlowLinks::popupClearQueue);
    C::UninstallHooks();
    EXPECT_FALSE(GameFlowLinks::popupOnBackToMenu || GameFlowLinks::popupOnNewDay || GameFlowLinks::popupOnOpenGame ||
                 GameFlowLinks::popupClearQueue);
}

TEST_F(PopupSequenceTest, PreferenceDefaults) {
    EXPECT_EQ(C::CountShowPackIAP(), 0);
    EXPECT_EQ(C::LastLevelShowPackIAP(), 1);
    EXPECT_EQ(C::CountShowPopupBuildingQuest(), 1);
    EXPECT_EQ(C::countShowPopupEventRace(), 0);
    EXPECT_EQ(C::countShowPopupEventRace2(), 0);
    EXPECT_FALSE(C::IsTutorialDecorate());
    C::CountShowPopupBuildingQuest(C::CountShowPopupBuildingQuest() + 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("count_show_popup_building_quest"), 2);
}

TEST(PopupSequencePriorities, AnIntroWithoutPriorityComesLast) {
    EXPECT_EQ(C::GetPriority(C::EventPopupIntro::TeamBattle), 1);
    EXPECT_EQ(C::GetPriority(C::EventPopupIntro::LavaQuest), 5);
    EXPECT_EQ(C::GetPriority(static_cast<C::EventPopupIntro>(9)), 100);
}

class PopupJourneyTest : public MenuWorld {
protected:
    void TearDown() override {
        Links::Clear();
        C::Reset();
        MenuWorld::TearDown();
    }
};

TEST_F(PopupJourneyTest, JourneyRewardsTurnTheMenuToTheJourneyPageWhichGoesOn) {
    std::function<void()> onShown;
    Links::journeyHasRewardToClaim = [] { return true; };
    Links::journeySetOnShowAction = [&](std::function<void()> action) { onShown = std::move(action); };
    int next = 0;

    // Without the menu on screen the step goes on at once.
    C::listAction.push_back([&] { ++next; });
    C::ClaimRewardJourney();
    EXPECT_EQ(next, 1);
    EXPECT_FALSE(onShown);

    OpenMenu();
    C::listAction.push_back([&] { ++next; });
    C::ClaimRewardJourney();
    EXPECT_EQ(menu->currentIndex, 3);
    EXPECT_EQ(next, 1);
    ASSERT_TRUE(onShown);
    Frames(30);
    EXPECT_EQ(next, 1);
    onShown();
    EXPECT_EQ(next, 2);

    // Nothing to claim: on at once.
    Links::journeyHasRewardToClaim = [] { return false; };
    C::listAction.push_back([&] { ++next; });
    C::ClaimRewardJourney();
    EXPECT_EQ(next, 3);
}

} // namespace
