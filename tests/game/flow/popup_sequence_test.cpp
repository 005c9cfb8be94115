// The popup sequence: the popups of an arrival at the menu and of a win run
// one after another, each when the previous one has closed; the start-up
// steps run the menu sequence once; the offer packs are paced by their
// counters; the queue is dropped by a new sequence and by a level start.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/ConfigManager.h"
#include "core/RES_type.h"
#include "economy/RewardReceivedHub.h"
#include "engine/assets/AssetReference.h"
#include "engine/assets/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "events/EventController.h"
#include "events/EventGoldenManager.h"
#include "events/JourneyManager.h"
#include "events/JourneyPanel.h"
#include "tests/support/event_managers.h"
#include "events/SpecialEventManager.h"
#include "core/Observer.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/GameManager.h"
#include "flow/ShowPopupController.h"
#include "flow/level_challenge/UINotificationLevelChallenge.h"
#include "flow/level_challenge/UIReceiveGiftLevelChallenge.h"
#include "flow/level_screens/UIDailyChallengeUnlock.h"
#include "engine/core/Find.h"
#include "engine/ui/UiTestDriver.h"
#include "ui/UIManager.h"
#include "meta/PopupJoinBattlePass.h"
#include "meta/VisualJoinBattlePassHalloween.h"
#include "flow/level_screens/LevelScreens.h"
#include "flow/level_screens/UIWinScreen.h"
#include "level_data/DataLevelChallenge.h"
#include "meta/BattlePassManager.h"
#include "modes/DailyChallengeManager.h"
#include "modes/ModePVPChallengeManager.h"
#include "modes/pvp_challenge/UIPVPChallengeModeUnlock.h"
#include "sdk/GameRes.h"
#include "sdk/TrackingController.h"
#include "shop/AbsIAPManager.h"
#include "shop/ComIAP_ControlPack.h"
#include "shop/IAPManager.h"
#include "tests/support/NullPacks.h"
#include "tests/game/flow/menu_world.h"
#include "tests/support/LevelWorld.h"

using master::PackType;
using C = ShowPopupController;

namespace {

// The pack manager under the game manager: the live offers are the test's,
// it records the windows started and the offers put on its waiting list, and
// shows the waiting offers as one popup whose close ends the showing.
class WaitingListPacks : public NullPacks {
    COMPONENT(, WaitingListPacks)
public:
    using NullPacks::ActivePack;
    using NullPacks::IsActive;
    int activations = 0;
    std::vector<PackType> started;
    std::vector<PackType> live;
    std::vector<PackType> bought;
    std::vector<std::string> waiting;
    std::function<void(const std::string& name, std::function<void()> onClose)> open;

    // Times the flow asked for the pack control (which opens the booster packs).
    int controlAsks = 0;

    IIAPComponent* GetComponentIAP(std::string_view className) override {
        if (className == Vornic::ComIAP_ControlPack::kClassName) ++controlAsks;
        return nullptr;
    }
    using NullPacks::GetComponentIAP;
    void ActivePack() override { ++activations; }
    void ActivePack(PackType type) override { started.push_back(type); }
    bool IsActive(PackType type) override { return std::find(live.begin(), live.end(), type) != live.end(); }
    std::int32_t GetNumOfPurchase(PackType type) override {
        return static_cast<int>(std::count(bought.begin(), bought.end(), type));
    }
    void ShowPopupPromo(PackType type, const std::string& where, bool isWait) override {
        waiting.push_back(std::string(engine::EnumName(type)) + " " + where + (isWait ? " wait" : ""));
    }
    void ShowPromo(const std::string& where, bool) override {
        open("Promo " + where, [] {
            std::function<void()> closed = std::move(OnCloseAllPopup);
            OnCloseAllPopup = nullptr;
            if (closed) closed();
        });
    }
};

// A timed event under the event controller whose join popup is due while
// the test says so.
class SuggestedEvent : public engine::Component, public NullEventManager {
    COMPONENT(, SuggestedEvent)
public:
    bool due = false;
    std::function<void(const std::string& name, std::function<void()> onClose)> open;

    bool IsEventActive() override { return due; }
    void ShowPopupJoin(std::function<void()> onClose) override { open("SuggestedEvent", std::move(onClose)); }
    bool HasPopupJoinEvent() override { return true; }
    EEventConfig GetEventName() override { return EEventConfig::Event_Golden; }
};

class PopupSequenceTest : public LevelWorld {
protected:
    // A UI manager on canvas with these popup templates loaded.
    UIManager* ChallengePopups(engine::ui::Node& canvas, std::vector<engine::Prefab> templates) {
        engine::ui::Node screens = engine::ui::Node(canvas, "ScreenHolder").Stretch();
        engine::ui::Node popups = engine::ui::Node(canvas, "PopupHolder").Stretch();
        auto* ui = engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
        ui->screenHolder = screens.rect();
        ui->popupHolder = popups.rect();
        ui->canvas = canvas.Get<engine::Canvas>();
        std::vector<std::string> names;
        for (engine::Prefab& prefab : templates) {
            names.push_back(prefab.name);
            ui->PopupRefs.push_back({prefab.name, engine::AssetReference(prefab.name), true, {}});
            engine::Prefabs::Register(std::move(prefab));
        }
        ui->Initialize();
        ui->PreloadHandlePopup(names);
        engine_.Step(1.0f / 60.0f);
        return ui;
    }

    void SetUp() override {
        LevelWorld::SetUp();

        engine::GameObject* root = engine::GameObject::Create("GameManager");
        game_ = root->AddComponent<GameManager>();
        engine::GameObject* packsObject = engine::GameObject::Create("IAPManager");
        packsObject->transform()->SetParent(root->transform());
        packs = packsObject->AddComponent<WaitingListPacks>();
        packs->open = [this](const std::string& name, std::function<void()> onClose) {
            Open(name, std::move(onClose));
        };
        engine::GameObject* passObject = engine::GameObject::Create("BattlePassManager");
        passObject->transform()->SetParent(root->transform());
        battlePass = passObject->AddComponent<BattlePassManager>();
        engine::GameObject* eventsObject = engine::GameObject::Create("EventController");
        engine::GameObject* eventObject = engine::GameObject::Create("SuggestedEvent", eventsObject->transform());
        suggested = eventObject->AddComponent<SuggestedEvent>();
        suggested->open = packs->open;
        events_ = eventsObject->AddComponent<EventController>();

        // Every popup of the sequence is one that the test closes by hand; the
        // gold fly-in of the win screen goes on at once.
        EventGoldenManager::ActionVisual = [this](int state, std::function<void()> onDone) {
            Open("Golden " + std::to_string(state), std::move(onDone));
        };
        endSubscription_ = master::Observer::GetObservable(master::ObserverName::active_pack)
                               .Subscribe([this](const master::ObserverValue&) { ++activePackNotices; });
        activePackNotices = 0;
    }

    void TearDown() override {
        master::Observer::getReactiveProperty(master::ObserverName::active_pack).Unsubscribe(endSubscription_);
        if (game_) engine::Object::DestroyImmediate(game_->gameObject());
        if (events_) engine::Object::DestroyImmediate(events_->gameObject());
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

    // The offers live now, and whether the suggested event's join popup is due.
    void Live(std::vector<PackType> types) { packs->live = std::move(types); }
    void SuggestEvent(bool due) { suggested->due = due; }

    engine::Ref<GameManager> game_;
    engine::Ref<EventController> events_;
    WaitingListPacks* packs = nullptr;
    BattlePassManager* battlePass = nullptr;
    SuggestedEvent* suggested = nullptr;
    std::vector<std::string> opened;
    std::vector<std::function<void()>> pending;
    int activePackNotices = 0;
    engine::EventToken endSubscription_{};
};

TEST_F(PopupSequenceTest, AReturnFromALevelShowsEachPopupOnlyAfterThePreviousClosed) {
    Level(12);
    SuggestEvent(true);
    Live({PackType::StarterPack});
    // The gold of the last win screen, held back for the fly-in.
    UIWinScreen::cacheCoinGet = 30;
    RewardReceivedHub::AddCacheValue(zentrik::sdk::RES_type::GOLD, 30);
    C::OnBackToMenu(StateBackToMenu::QuitGame);
    EXPECT_EQ(UIWinScreen::cacheCoinGet, 0);
    EXPECT_EQ(RewardReceivedHub::GetCacheValue(zentrik::sdk::RES_type::GOLD), 0);
    ASSERT_EQ(opened, (std::vector<std::string>{"Golden 1"}));

    // Nothing moves on while the popup stays open.
    for (int i = 0; i < 30; ++i) engine_.Step(1.0f / 60.0f);
    EXPECT_EQ(opened.size(), 1u);

    CloseTop();
    EXPECT_EQ(opened.back(), "SuggestedEvent");
    // The starter offer was put on the waiting list when the sequence was built.
    EXPECT_EQ(packs->waiting, (std::vector<std::string>{"StarterPack game_enter wait"}));
    CloseTop();
    EXPECT_EQ(opened.back(), "Promo game_enter");
    CloseTop();
    EXPECT_TRUE(pending.empty());
    EXPECT_TRUE(C::listAction.empty());
    EXPECT_EQ(opened, (std::vector<std::string>{"Golden 1", "SuggestedEvent", "Promo game_enter"}));
    // The join popup was shown once: the next pass does not offer it again.
    EXPECT_EQ(EventController::ShowCount(EEventConfig::Event_Golden), 1);
    EXPECT_EQ(EventController::LastLevelShow(EEventConfig::Event_Golden), 12);

    // The start of the game passes state 0 to the golden visual; the join
    // popup already shown and the offer pass just made at this level are
    // not repeated.
    opened.clear();
    C::OnBackToMenu(StateBackToMenu::StartGame);
    CloseAll();
    EXPECT_EQ(opened, (std::vector<std::string>{"Golden 0"}));
}

TEST_F(PopupSequenceTest, TheSeasonalBattlePassJoinPopupComesFirst) {
    Level(12);
    ConfigManager::Instance()->specialEventConfig.eventHalloweenConfig.emplace();
    ConfigManager::Instance()->specialEventConfig.eventHalloweenConfig->active = 1;
    ConfigManager::Instance()->specialEventConfig.eventHalloweenConfig->ID = 7;
    // Halloween runs now; Christmas is switched off.
    ConfigManager::Instance()->specialEventConfig.eventHalloweenConfig->startTime = 0;
    ConfigManager::Instance()->specialEventConfig.eventHalloweenConfig->endTime = std::int64_t{1} << 50;
    ConfigManager::Instance()->specialEventConfig.eventNoelConfig.emplace();
    ConfigManager::Instance()->specialEventConfig.eventNoelConfig->active = 0;
    // A pass runs with progress; it is closed for the seasonal one.
    battlePass->data.timeActive = 5;
    battlePass->data.progress = 40;
    BattlePassManager::lastTimeActiveBattlePass(5);
    ConfigManager::CF_LevelActiveBattlePass(1);
    int activations = 0;
    const engine::EventToken token = master::Observer::GetObservable(master::ObserverName::active_battlepass)
                                         .Subscribe([&](const master::ObserverValue&) { ++activations; });
    activations = 0;
    engine::ui::Node canvas = engine::ui::Canvas("UICanvas", {1080.0f, 1920.0f});
    ChallengePopups(canvas, {PopupJoinBattlePass::Template()});

    C::OnBackToMenu(StateBackToMenu::QuitGame);
    EXPECT_EQ(battlePass->Progress(), 0);
    EXPECT_GT(battlePass->TimeActive(), 5);
    EXPECT_EQ(battlePass->currentEvent(), SpecialEventType::Halloween);
    EXPECT_TRUE(Vornic::SpecialEventManager::IsEventPlayed(7));
    EXPECT_EQ(activations, 1);
    // The join popup, in the Halloween skin, comes before anything else.
    engine::Ref<PopupJoinBattlePass> join(engine::FindObjectOfType<PopupJoinBattlePass>());
    ASSERT_TRUE(join && join->isShowing());
    ASSERT_TRUE(join->currentVisual);
    EXPECT_NE(dynamic_cast<VisualJoinBattlePassHalloween*>(join->currentVisual.get()), nullptr);
    EXPECT_TRUE(opened.empty());
    join->currentVisual->OnClose();
    CloseAll();
    EXPECT_EQ(opened, (std::vector<std::string>{"Golden 1"}));

    // The season already played: no popup; outside a season the pass is
    // (re)activated without one when it may be (here: none was ever started).
    opened.clear();
    battlePass->currentEvent(SpecialEventType::None);
    battlePass->data = DataBattlePass{};
    BattlePassManager::lastTimeActiveBattlePass(0);
    C::OnBackToMenu(StateBackToMenu::QuitGame);
    CloseAll();
    EXPECT_EQ(activations, 2);
    EXPECT_GT(battlePass->TimeActive(), 0);
    EXPECT_EQ(battlePass->currentEvent(), SpecialEventType::None);
    EXPECT_EQ(opened, (std::vector<std::string>{"Golden 1"}));
    master::Observer::GetObservable(master::ObserverName::active_battlepass).Unsubscribe(token);
}

TEST_F(PopupSequenceTest, ANewlyUnlockedChallengeShowsOnlyItsIntroduction) {
    Level(10);
    ConfigManager::CF_LevelUnlockDailyChallenge(10);
    ConfigManager::CF_LevelUnlockModePVPChallenge(10);
    engine::ui::Node canvas = engine::ui::Canvas("UICanvas", {1080.0f, 1920.0f});
    ChallengePopups(canvas, {UIDailyChallengeUnlock::Template(), UIPVPChallengeModeUnlock::Template()});
    auto pvpUnlockShowing = [] {
        auto* popup = engine::FindObjectOfType<UIPVPChallengeModeUnlock>();
        return popup && popup->isShowing();
    };

    C::OnBackToMenu(StateBackToMenu::QuitGame);
    engine::Ref<UIDailyChallengeUnlock> unlock(engine::FindObjectOfType<UIDailyChallengeUnlock>());
    EXPECT_TRUE(unlock && unlock->isShowing()) << "the daily challenge's unlock popup shows";
    EXPECT_FALSE(pvpUnlockShowing());
    EXPECT_EQ(DailyChallengeManager::Status(), DailyChallengeManager::kStatusUnlockShown);
    EXPECT_TRUE(opened.empty());
    unlock->Hide();

    // Next return: the PvP challenge's turn.
    C::OnBackToMenu(StateBackToMenu::QuitGame);
    EXPECT_TRUE(pvpUnlockShowing());
    EXPECT_TRUE(opened.empty());
    engine::FindObjectOfType<UIPVPChallengeModeUnlock>()->Hide();

    // Both introduced: the usual sequence.
    ModePVPChallengeManager::CountUserPlayModePVPChallengeTutorial(1);
    C::OnBackToMenu(StateBackToMenu::QuitGame);
    EXPECT_FALSE(pvpUnlockShowing());
    EXPECT_EQ(opened, (std::vector<std::string>{"Golden 1"}));
}

TEST_F(PopupSequenceTest, ALevelChallengeLevelEndsWithTheNoticeOnlyOnAReturnFromALevel) {
    WriteTable(X::kLevelChallengeTablePath, "Level,LevelUse,GiftIndex,SkinUse,PeriodTime\n25,3,1,0,90|75|60|45\n");
    Vornic::DataLevelChallenge scores;
    scores.AddPoint(3.0f, 4.0f);
    X::PlayerLevelChallenge = &scores;
    Level(25);
    SuggestEvent(true);
    Live({PackType::StarterPack});
    engine::ui::Node canvas = engine::ui::Canvas("UICanvas", {1080.0f, 1920.0f});
    UIManager* ui = ChallengePopups(canvas, {UINotificationLevelChallenge::Template()});
    auto noticeShown = [ui] {
        auto* notice = engine::FindObjectOfType<UINotificationLevelChallenge>();
        return notice && notice->isShowing();
    };

    C::OnBackToMenu(StateBackToMenu::QuitGame);
    CloseAll();
    EXPECT_EQ(opened, (std::vector<std::string>{"Golden 1"}));
    EXPECT_TRUE(noticeShown());
    EXPECT_TRUE(packs->waiting.empty());
    EXPECT_EQ(GameManager::StateLevelChallenge, 1);
    engine::FindObjectOfType<UINotificationLevelChallenge>()->Hide();

    // At the start of the game no notice: the suggested event and the packs.
    opened.clear();
    C::OnBackToMenu(StateBackToMenu::StartGame);
    CloseAll();
    EXPECT_EQ(opened, (std::vector<std::string>{"Golden 0", "SuggestedEvent", "Promo game_enter"}));
    EXPECT_FALSE(noticeShown());
    X::PlayerLevelChallenge = nullptr;
    engine::Object::DestroyImmediate(ui->gameObject());
    engine::Object::DestroyImmediate(canvas.go());
    engine::Prefabs::Clear();
}

TEST_F(PopupSequenceTest, BelowThePackStartLevelNoOfferIsQueuedAndTheRestRuns) {
    Level(7);
    ConfigManager::Instance()->packConfig.levelStartShowPack = 8;
    Live({PackType::StarterPack, PackType::RemoveAdsFull});
    activePackNotices = 0;

    C::OnBackToMenu(StateBackToMenu::QuitGame);
    CloseAll();
    EXPECT_EQ(packs->started, (std::vector<PackType>{PackType::StarterPack}));
    EXPECT_EQ(packs->activations, 1);
    EXPECT_EQ(activePackNotices, 1);
    EXPECT_TRUE(packs->waiting.empty());
    EXPECT_EQ(opened, (std::vector<std::string>{"Golden 1"}));
    EXPECT_EQ(C::CountShowPack(PackType::SpecialPack), 0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(C::kKeyCountShowPackIAP));
}

TEST_F(PopupSequenceTest, TheRemoveAdsOfferIsPacedByLevelAndAlternatesAtOneLevel) {
    Level(6);
    Live({PackType::RemoveAdsFull24h, PackType::RemoveAdsFull});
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
    packs->bought = {PackType::RemoveAdsFull24h};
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
    Live({PackType::RemoveAdsFull24h, PackType::RemoveAdsFull, PackType::StarterPack});
    IAPManager::listPromoWaitShow = {PackType::StarterPack};
    C::ShowAvailablePopup(0, {}, true, 1, 1, true);
    EXPECT_TRUE(packs->waiting.empty());
    // Counters still advance while busy.
    EXPECT_EQ(C::CountShowPack(PackType::RemoveAdsFull), 1);
    EXPECT_EQ(C::CountShowPack(PackType::SpecialPack), 1);
}

TEST_F(PopupSequenceTest, AMultipleOfFiveSeesNoRemoveAdsOfferButTheStarterOne) {
    Level(20);
    Live({PackType::RemoveAdsFull24h, PackType::RemoveAdsFull, PackType::StarterPack});
    ConfigManager::CF_LevelShowPackAds("20,");
    C::ShowAvailablePopup(0, {}, true, 1, 1, false);
    EXPECT_EQ(packs->waiting, (std::vector<std::string>{"StarterPack game_enter wait"}));
    EXPECT_EQ(C::CountShowPack(PackType::RemoveAdsFull), 0);
    EXPECT_EQ(C::CountShowPack(PackType::SpecialPack), 1);
}

TEST_F(PopupSequenceTest, TheStarterOfferIsDueWhenTheSpecialCounterComesRound) {
    Level(20);
    Live({PackType::StarterPack});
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
    Live({PackType::StarterPack});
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
    EXPECT_EQ(opened, (std::vector<std::string>{"Golden 0"}));

    // A launch that is not a new day: the open-game hook alone runs it.
    C::Reset();
    opened.clear();
    pending.clear();
    C::OnOpenGame();
    EXPECT_EQ(opened, (std::vector<std::string>{"Golden 0"}));
}

TEST_F(PopupSequenceTest, ANewSequenceOrALevelStartDropsWhatWasQueued) {
    Level(12);
    SuggestEvent(true);
    C::OnBackToMenu(StateBackToMenu::QuitGame);
    ASSERT_EQ(opened, (std::vector<std::string>{"Golden 1"}));

    // A second sequence starts while the golden visual runs: the first
    // popup's close action continues the new one.
    SuggestEvent(false);
    Live({PackType::StarterPack});
    C::OnBackToMenu(StateBackToMenu::QuitGame);
    ASSERT_EQ(opened.size(), 2u);
    std::function<void()> firstClose = std::move(pending.front());
    pending.erase(pending.begin());
    firstClose();
    EXPECT_EQ(opened.back(), "Promo game_enter");
    CloseAll();
    // The new sequence has no suggested event; nothing of the first one ran.
    EXPECT_EQ(opened, (std::vector<std::string>{"Golden 1", "Golden 1", "Promo game_enter"}));

    // A level start empties the queue: closing the open popup runs nothing more.
    opened.clear();
    pending.clear();
    C::OnBackToMenu(StateBackToMenu::QuitGame);
    C::ClearQueue();
    CloseTop();
    EXPECT_EQ(opened, (std::vector<std::string>{"Golden 1"}));
    EXPECT_TRUE(pending.empty());
    C::showAction(); // an empty queue does nothing
}

TEST_F(PopupSequenceTest, TheWinSequenceShowsTheChallengeGiftBeforeTheWinScreen) {
    // An interface with the win screen loaded.
    engine::ui::Node canvas = engine::ui::Canvas("UICanvas", {1080.0f, 1920.0f});
    engine::ui::Node screens = engine::ui::Node(canvas, "ScreenHolder").Stretch();
    engine::ui::Node popups = engine::ui::Node(canvas, "PopupHolder").Stretch();
    auto* ui = engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
    ui->screenHolder = screens.rect();
    ui->popupHolder = popups.rect();
    ui->canvas = canvas.Get<engine::Canvas>();
    ui->ScreenRefs = {{"UIWinScreen", engine::AssetReference("UIWinScreen"), true}};
    UIWinScreen::RegisterTemplate();
    ui->Initialize();
    ui->PreloadHandleScreen({"UIWinScreen"});
    engine_.Step(1.0f / 60.0f);
    auto winShown = [ui] {
        UIWinScreen* screen = ui->GetScreen<UIWinScreen>();
        return screen && screen->gameObject()->activeInHierarchy();
    };
    auto hideWin = [ui] {
        if (UIWinScreen* screen = ui->GetScreen<UIWinScreen>()) screen->gameObject()->SetActive(false);
    };
    engine::Prefabs::Register(UIReceiveGiftLevelChallenge::Template());
    ui->PopupRefs.push_back({"UIReceiveGiftLevelChallenge", engine::AssetReference("UIReceiveGiftLevelChallenge"), true, {}});
    ui->PreloadHandlePopup({"UIReceiveGiftLevelChallenge"});
    engine_.Step(1.0f / 60.0f);

    // The game's level screens hand a classic win to the sequence: the gift
    // chest opens, its claim button comes once the rewards are out, and the
    // win screen follows the claim.
    GameManager::StateLevelChallenge = 1;
    LevelScreens().ShowPopupOnWinGame();
    auto* gift = engine::FindObjectOfType<UIReceiveGiftLevelChallenge>();
    ASSERT_NE(gift, nullptr);
    EXPECT_TRUE(gift->isShowing());
    EXPECT_FALSE(winShown());
    EXPECT_FALSE(gift->btnClaim->gameObject()->activeSelf());
    engine_.RunFrames(120, 1.0f / 60.0f);
    ASSERT_TRUE(gift->btnClaim->gameObject()->activeInHierarchy());
    ASSERT_TRUE(engine::ui::Click(gift->btnClaim->gameObject()));
    engine_.RunFrames(30, 1.0f / 60.0f);
    EXPECT_TRUE(winShown());

    hideWin();
    opened.clear();
    GameManager::StateLevelChallenge = 2;
    C::ShowPopupOnWinGame();
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(winShown());

    // Without the gift popup in the game the win screen still shows.
    hideWin();
    ui->popupPreloadHandles.clear();
    ui->ListPopupCached.clear();
    GameManager::StateLevelChallenge = 1;
    C::ShowPopupOnWinGame();
    EXPECT_TRUE(winShown());
    engine::Object::DestroyImmediate(ui->gameObject());
    engine::Object::DestroyImmediate(canvas.go());
    engine::Prefabs::Clear();
}

TEST_F(PopupSequenceTest, ALossOrALongRetryOffersTheBoosterPacks) {
    const int& offers = packs->controlAsks;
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
    // A journey whose second milestone is reached at once.
    static void ReachableTrack() {
        auto track = std::make_shared<EventJourney::DataRewardJourneySO>();
        EventJourney::DataRewardJourney start;
        start.isReward = false;
        start.IDSprite = 0;
        start.LevelMin = 1;
        EventJourney::DataRewardJourney gold;
        gold.Level = 1;
        gold.dataResources = {DataResource(zentrik::sdk::RES_type::GOLD, 10)};
        track->DataReward.DataRewards = {start, gold};
        EventJourney::JourneyManager::Instance()->_dataRewardJourneySO = track;
    }
};

TEST_F(PopupJourneyTest, JourneyRewardsTurnTheMenuToTheJourneyTabWhichGoesOn) {
    using EventJourney::JourneyPanel;
    ReachableTrack();
    int next = 0;

    // Without the menu on screen the step goes on at once.
    C::listAction.push_back([&] { ++next; });
    C::ClaimRewardJourney();
    EXPECT_EQ(next, 1);
    EXPECT_FALSE(JourneyPanel::OnShowAction);

    OpenMenu();
    C::listAction.push_back([&] { ++next; });
    C::ClaimRewardJourney();
    EXPECT_EQ(menu->currentIndex, 3);
    EXPECT_EQ(next, 1);
    ASSERT_TRUE(JourneyPanel::OnShowAction) << "the tab holds the sequence until its claim ends";
    JourneyPanel::ShowAction();
    EXPECT_EQ(next, 2);
    EXPECT_FALSE(JourneyPanel::OnShowAction) << "run once";

    // Nothing to claim: on at once.
    EventJourney::JourneyManager::Instance()->SetRewardCompleted(1);
    C::listAction.push_back([&] { ++next; });
    C::ClaimRewardJourney();
    EXPECT_EQ(next, 3);
}

} // namespace
