// The race in the running game, by taps: the race button on the home page
// opens the race popup, join brings five racers onto the track, won levels
// move the player and the racers up while the clock runs down, and a
// top-three finish offers its prize, whose claim grants it and offers a new
// race.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "core/DataSpecialEventConfig.h"
#include "core/DataUserManager.h"
#include "core/GameEvent.h"
#include "core/SaveFiles.h"
#include "core/SaveLoadUtil.h"
#include "engine/render/SpriteDrawings.h"
#include "engine/ui/Image.h"
#include "engine/core/Find.h"
#include "engine/core/Random.h"
#include "engine/device/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "events/EventRaceManager.h"
#include "events/EventRaceManager2.h"
#include "events/JourneyManager.h"
#include "events/PopupEventRace.h"
#include "events/PopupEventRace2.h"
#include "events/PopupEventRaceController.h"
#include "events/PopupEventRaceController2.h"
#include "events/PopupJoinEventRace.h"
#include "events/PopupJoinEventRace2.h"
#include "events/PopupReceiveGiftEventRace.h"
#include "events/PopupReceiveGiftEventRace2.h"
#include "events/RaceLine.h"
#include "events/RaceObj.h"
#include "events/VisualEventRace2.h"
#include "flow/GameManager.h"
#include "flow/MainScreenUI.h"
#include "flow/PlayButton.h"
#include "flow/StartPanel.h"
#include "flow/menu_widgets/BtnEventRace.h"
#include "flow/menu_widgets/BtnEventRace2.h"
#include "online/DataUser.h"
#include "meta/PopupJoinBattlePass.h"
#include "tests/support/app_world.h"
#include "tests/support/button_icons.h"
#include "tests/support/golden_join.h"
#include "tests/support/pack_offers.h"

namespace {

// A journey with nothing to claim, so the way back to the menu stays quiet.
constexpr const char* kQuietTrack = R"({"DataReward":{"IsActiveAnimationText":false,"LevelUnlock":1,"DataRewards":[)"
                                    R"({"Level":0,"isReward":false,"IDSprite":0,"LevelMin":1,"LevelMax":500}]}})";

// Boots the whole app on a small screen and plays it through taps, keeping a record of race
// grants. Saves, configs and the player's progress have to be in place before Start, which boots
// the game on them. Each helper expects the home page to be reachable: CloseRace clears the popup
// so that WinALevel can tap play, and WinALevel ends back on the menu so that the race button can
// be tapped again.
class RaceRoadTest : public AppWorld {
protected:
    void SetUp() override {
        AppWorld::SetUp();
        // The last argument replaces a driver already set in the environment, so the run needs no
        // display.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::Screen::SetResolution(270, 480, false);
    }
    void TearDown() override {
        // The callback writes into this fixture, so it is dropped before the app shuts down and
        // nothing raised on the way out is recorded.
        grants_.Reset();
        StopApp();
    }

    // Leaves the app on the home page with the pack offers closed. A failed ASSERT in here ends
    // only this method, not the test that called it, which is why the tests check the manager or
    // button they need next.
    void Start() {
        StartApp();
        ASSERT_TRUE(RunThroughSplash());
        ASSERT_NE(WaitForMenu(), nullptr);
        engine_.RunFrames(60, kDt);
        pack_offers::CloseAll(engine_, kDt);
        // Subscribed only once the menu is up, so grants made during the boot stay out of the
        // record.
        grants_ = {GameEvent::OnReceiveResource,
                   [this](LogEvent::ReasonItem, const std::string& placement, const std::vector<DataResource>& lines) {
                       // Other grants, such as those of a won level, are skipped unless their
                       // placement contains "race". An entry holds the placement and the number of
                       // resource lines, not the amounts: three lines from claim_gift_event_race
                       // become "claim_gift_event_race:3".
                       if (placement.find("race") != std::string::npos)
                           grants.push_back(placement + ":" + std::to_string(lines.size()));
                   }};
    }

    static EventRaceManager* Race() { return GameManager::Instance()->GetManagerComponent<EventRaceManager>(); }
    // The player's own progress figure; one won level raises it by one, which the first test
    // checks against startLevel.
    static int Counter() { return EventRaceBase::PlayerCounter(); }

    // The name of what a tap on the object's centre reaches first.
    static std::string CoveredBy(const engine::GameObject* object) {
        // The first hit is taken as the topmost object, the one that would receive the tap. It
        // serves the failure messages, naming what lies over a button that could not be clicked.
        const auto hits = engine::EventSystem::current()->RaycastAll(engine::ui::ScreenCenterOf(object));
        return hits.empty() || !hits.front().gameObject ? "nothing" : hits.front().gameObject->name();
    }

    // Taps the race button on the home page and waits for the popup.
    engine::Ref<PopupEventRaceController> OpenRace() {
        // On a missing or covered button the failure is recorded and an empty Ref returned, so
        // callers must test the result before using it.
        auto* button = engine::FindObjectOfType<BtnEventRace>();
        EXPECT_TRUE(button && button->gameObject()->activeInHierarchy());
        if (!button) return {};
        if (!engine::ui::Click(button->btn->gameObject(), kDt)) {
            ADD_FAILURE() << "the race button is covered by " << CoveredBy(button->btn->gameObject());
            return {};
        }
        return engine::Ref<PopupEventRaceController>(WaitForPopup<PopupEventRaceController>());
    }

    // Plays one round trip from the menu to the board and back. The play button must be free to
    // tap, so an open race popup has to be closed first.
    void WinALevel() {
        MainScreenUI* menu = WaitForMenu();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(engine::ui::Click(menu->GetMenuTabPanel<StartPanel>()->btnPlay->gameObject(), kDt));
        Vornic::LevelController* controller = ReadyBoard();
        ASSERT_NE(controller, nullptr);
        WinAndContinue(controller);
        ASSERT_NE(WaitForMenu(), nullptr);
        // The offers and the golden event's join popup that the menu's
        // sequence brings after a win are closed.
        for (int pass = 0; pass < 3; ++pass) {
            // Both kinds of popup are tried in every pass, so one that turns up only after an
            // earlier one was closed is still caught.
            golden_join::Close(engine_, kDt, 120);
            pack_offers::CloseAll(engine_, kDt);
        }
    }

    // Works on the race panel, not the join panel, and waits for its close button, which stays
    // hidden while the racers are being found. Returns false when there is no panel, the button
    // never shows or the tap is blocked.
    bool CloseRace(const engine::Ref<PopupEventRaceController>& popup) {
        PopupEventRace* panel = popup ? popup->popupEventRace.get() : nullptr;
        // The null test comes first because the waiting lambda dereferences the panel.
        if (!panel ||
            !engine_.RunUntil([panel] { return panel->btnClose->gameObject()->activeInHierarchy(); }, 600, kDt))
            return false;
        if (!engine::ui::Click(panel->btnClose->gameObject(), kDt)) {
            ADD_FAILURE() << "the close button is covered by " << CoveredBy(panel->btnClose->gameObject());
            return false;
        }
        engine_.RunFrames(5, kDt);
        // An empty Ref counts as closed too, since the popup may already have been destroyed in
        // the frames just run.
        return !popup || !popup->isShowing();
    }

    // In the order received, so comparing the whole vector also proves that no further race grant
    // came in.
    std::vector<std::string> grants;
    // Declared after the vector it fills, so it is destroyed before it.
    engine::ScopedSubscription<LogEvent::ReasonItem, const std::string&, const std::vector<DataResource>&> grants_;
};

TEST_F(RaceRoadTest, JoinedRacersMoveWithWinsAndATopThreeFinishPaysThePrize) {
    ReturningPlayer(8);
    EventJourney::JourneyManager::CF_EventJourney(kQuietTrack);
    ConfigManager::CF_BackToMenu(1);
    Start();
    // Seeded after the boot, so the racers' draws do not depend on how many random numbers the
    // start-up used.
    engine::Random::InitState(2026);
    EventRaceManager* race = Race();
    ASSERT_NE(race, nullptr);
    ASSERT_FALSE(race->IsJoinEvent());

    // The race button opens the join panel; join brings the racers in.
    engine::Ref<PopupEventRaceController> popup = OpenRace();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(popup->popupJoinEvent->gameObject()->activeInHierarchy());
    // The race is 15 levels long; the finish further down relies on this.
    EXPECT_NE(popup->popupJoinEvent->decsText->text().find("15"), std::string::npos);
    ASSERT_TRUE(engine::ui::Click(popup->popupJoinEvent->btnJoin->gameObject(), kDt));
    ASSERT_TRUE(race->IsJoinEvent());
    // Progress is measured from the level held on joining, so the later checks are all relative to
    // this value.
    const int start = race->DataEvent->startLevel;
    PopupEventRace* panel = popup->popupEventRace.get();
    ASSERT_TRUE(panel->gameObject()->activeInHierarchy());
    ASSERT_TRUE(engine_.RunUntil([panel] { return panel->btnClose->gameObject()->activeInHierarchy(); }, 300, kDt))
        << "the racers are found, then the panel may close";
    ASSERT_EQ(panel->raceObjList.size(), 5u);
    for (RaceObj* marker : panel->raceObjList) EXPECT_TRUE(marker->gameObject()->activeInHierarchy());
    // The player has the middle of the five places; indices 3 and 4, used after the win, are the
    // racers behind that entry.
    EXPECT_EQ(panel->raceObjList[2]->txtName->text(), "You");
    // Every racer, the player too, shows a drawn avatar.
    for (RaceObj* marker : panel->raceObjList)
        EXPECT_NE(engine::FindSpriteDrawing(marker->avatar->sprite().name), nullptr) << marker->avatar->sprite().name;
    EXPECT_EQ(panel->txtTime->text(), "04H 00M");
    // The size floor rules out an empty or missing picture; it does not compare the drawing
    // itself.
    EXPECT_GT(std::filesystem::file_size(Shot("race_panel_five_racers")), 2000u);
    // The three prizes' buttons are the medals themselves, drawn whole.
    ASSERT_EQ(panel->btnRankInfor.size(), 3u);
    for (const engine::Ref<engine::Button>& rank : panel->btnRankInfor) {
        const engine::SpriteDrawing* medal =
            engine::FindSpriteDrawing(rank->gameObject()->GetComponent<engine::Image>()->sprite().name);
        ASSERT_NE(medal, nullptr);
        EXPECT_FALSE(medal->sliced());
    }
    ASSERT_TRUE(CloseRace(popup));

    // A win moves the player and, with the first-win roll, the racers after
    // the player whose chance beats it.
    std::vector<int> before;
    // Levels are copied as plain numbers because the list read after the win is the manager's live
    // data, not a snapshot.
    for (const DataUserEventRace& entry : *race->DataEvent->userEvents) before.push_back(entry.Level());
    // One hour in milliseconds, which turns the 04H 00M seen on joining into 03H 00M on reopening.
    clock.Advance(3600 * 1000);
    WinALevel();
    EXPECT_EQ(Counter(), start + 1);
    const std::vector<DataUserEventRace>& after = *race->DataEvent->userEvents;
    // The roll is 0.2: a racer at level 3 with a win rate of 0.5 moves to 4, while one with 0.1
    // stays at 3.
    for (std::size_t i : {3u, 4u}) EXPECT_EQ(after[i].Level(), before[i] + (after[i].winRate > 0.2f ? 1 : 0)) << i;

    // Reopened, the racers slide in at their places and the clock has run.
    popup = OpenRace();
    ASSERT_TRUE(popup);
    panel = popup->popupEventRace.get();
    ASSERT_TRUE(engine_.RunUntil([panel] { return panel->btnClose->gameObject()->activeInHierarchy(); }, 300, kDt));
    // The transform comes back as its base type, and the anchored position exists only on the
    // RectTransform.
    auto* own = dynamic_cast<engine::RectTransform*>(panel->raceObjList[2]->transform());
    // One level won since joining puts the marker exactly one step up the track.
    EXPECT_FLOAT_EQ(own->anchoredPosition().y, panel->raceSpace);
    EXPECT_EQ(panel->txtTime->text(), "03H 00M");
    ASSERT_TRUE(CloseRace(popup));

    // One level from the finish, the next win makes the player first.
    master::DataUserManager::Instance()->GetDataUser()->Set(DataUserEventRace::kKeyLevel, start + 14);
    WinALevel();
    // Ranks count from zero, so 0 is first place.
    EXPECT_EQ(race->GetRanking(), 0);
    // Read after the win, so that gold earned by the level is not mistaken for part of the prize.
    const int gold = DataManager::Gold();
    popup = OpenRace();
    ASSERT_TRUE(popup);
    PopupReceiveGiftEventRace* prize = popup->popupReceiveGift.get();
    ASSERT_TRUE(engine_.RunUntil([prize] { return prize->gameObject()->activeInHierarchy(); }, 300, kDt))
        << "a top-three finish offers the prize";
    engine_.RunFrames(40, kDt);
    EXPECT_EQ(prize->txtDes->text(), "Congratulations! You took first place!");
    ASSERT_EQ(prize->gifts.size(), 3u);
    ASSERT_TRUE(engine::ui::Click(prize->btnClaim->gameObject(), kDt));
    EXPECT_EQ(DataManager::Gold(), gold + 500);
    EXPECT_EQ(grants, std::vector<std::string>{"claim_gift_event_race:3"});
    EXPECT_FALSE(race->IsJoinEvent()) << "the claim clears the race";
    EXPECT_TRUE(popup->popupJoinEvent->gameObject()->activeInHierarchy()) << "outside a season a new race is offered";
}

TEST_F(RaceRoadTest, InAHalloweenWindowTheRoundRaceRunsItsRoundsInTheSeasonsVisual) {
    ReturningPlayer(8);
    EventJourney::JourneyManager::CF_EventJourney(kQuietTrack);
    ConfigManager::CF_BackToMenu(1);
    // A Halloween window around now, switched on; Christmas off.
    DataSpecialEventConfig seasons;
    EventHalloweenConfig halloween;
    halloween.startTime = kNow - 24LL * 3600 * 1000;
    halloween.endTime = kNow + 7LL * 24 * 3600 * 1000;
    seasons.eventHalloweenConfig = halloween;
    EventNoelConfig noel;
    noel.active = 0;
    seasons.eventNoelConfig = noel;
    // Saved before Start so that the boot finds the season running: the window opened one day
    // before kNow and closes seven days after it.
    ASSERT_TRUE(master::SaveLoadUtil::SaveData(seasons, master::SaveFiles::kSpecialEventConfig, false,
                                               master::TypeSave::Encryption));
    // Rounds count from zero: 0 is shown as RACE I, and the claim at the end moves it to 1, shown
    // as RACE II.
    EventRaceManager2::CURRENT_ROUND(0);
    Start();
    // In a season the seasonal battle pass announces itself first.
    PopupJoinBattlePass* seasonPass = nullptr;
    // The popup can be showing before its visual is loaded, so the wait covers the visual and its
    // close button, which the next tap dereferences.
    ASSERT_TRUE(engine_.RunUntil(
        [&seasonPass] {
            seasonPass = engine::FindObjectOfType<PopupJoinBattlePass>();
            return seasonPass && seasonPass->isShowing() && seasonPass->currentVisual &&
                   seasonPass->currentVisual->btnClose;
        },
        300, kDt));
    ASSERT_TRUE(engine::ui::Click(seasonPass->currentVisual->btnClose->gameObject(), kDt));
    engine_.RunFrames(30, kDt);
    pack_offers::CloseAll(engine_, kDt);
    engine::Random::InitState(31);
    // Passing true includes inactive objects in the search; without it a hidden button would not
    // be found and its state could not be checked.
    auto* first = engine::FindObjectOfType<BtnEventRace>(true);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->gameObject()->activeSelf()) << "in a season the first race's button gives way";
    auto* button = engine::FindObjectOfType<Vornic::BtnEventRace2>();
    ASSERT_TRUE(button && button->gameObject()->activeInHierarchy());
    auto* noelButton = engine::FindObjectOfType<Vornic::BtnEventRace2Noel>(true);
    ASSERT_NE(noelButton, nullptr);
    EXPECT_FALSE(noelButton->gameObject()->activeSelf());

    // The button opens the popup, which loads the Halloween visual.
    ASSERT_TRUE(engine::ui::Click(button->btn->gameObject(), kDt));
    engine::Ref<Vornic::PopupEventRaceController2> popup(WaitForPopup<Vornic::PopupEventRaceController2>());
    ASSERT_TRUE(popup);
    // The visual arrives some frames after the popup, and the popup is tested again on each frame
    // in case it has gone.
    ASSERT_TRUE(engine_.RunUntil([&popup] { return popup && popup->currentVisual; }, 60, kDt));
    EXPECT_NE(dynamic_cast<Vornic::VisualEventRace2Halloween*>(popup->currentVisual.get()), nullptr);
    EXPECT_EQ(Vornic::PopupEventRaceController2::prevEvent(), 1);
    Vornic::VisualEventRace2* visual = popup->currentVisual.get();
    Vornic::PopupJoinEventRace2* join = visual->popupJoinEvent.get();
    ASSERT_TRUE(join->gameObject()->activeInHierarchy());
    EXPECT_EQ(join->titleText->text(), "RACE I");
    // A round is 5 levels long, against 15 in the other race.
    EXPECT_NE(join->decsText->text().find("5"), std::string::npos);

    // Join: five lanes, the racers found, then the panel may close.
    ASSERT_TRUE(engine::ui::Click(join->btnJoin->gameObject(), kDt));
    EventRaceManager2* rounds = GameManager::Instance()->GetManagerComponent<EventRaceManager2>();
    ASSERT_TRUE(rounds->IsJoinEvent());
    Vornic::PopupEventRace2* panel = visual->popupEventRace.get();
    ASSERT_TRUE(engine_.RunUntil([panel] { return panel->btnClose->gameObject()->activeInHierarchy(); }, 400, kDt))
        << "the racers are found, then the panel may close";
    for (const engine::Ref<Vornic::RaceLine>& lane : panel->raceObjList)
        EXPECT_TRUE(lane->gameObject()->activeInHierarchy());
    EXPECT_EQ(panel->txtHeader->text(), "RACE I");
    EXPECT_GT(std::filesystem::file_size(Shot("round_race_panel")), 2000u);
    ASSERT_TRUE(engine::ui::Click(panel->btnClose->gameObject(), kDt));
    engine_.RunFrames(5, kDt);
    EXPECT_TRUE(!popup || !popup->isShowing());

    // One level short of the round's five, the next win ends the round with the player first.
    const int start = rounds->DataEvent->startLevel;
    // Same stored key as in the other race: start + 4 plus one win reaches start + 5, the end of
    // the round.
    master::DataUserManager::Instance()->GetDataUser()->Set(DataUserEventRace::kKeyLevel, start + 4);
    WinALevel();
    EXPECT_EQ(rounds->DataEvent->stateFinish, EventRaceBase::kFinishPrize);
    EXPECT_EQ(rounds->GetRanking(), 0);

    // The prize is claimed in the season's visual; the next round is offered.
    button = engine::FindObjectOfType<Vornic::BtnEventRace2>();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(engine::ui::Click(button->btn->gameObject(), kDt));
    popup = engine::Ref<Vornic::PopupEventRaceController2>(WaitForPopup<Vornic::PopupEventRaceController2>());
    ASSERT_TRUE(popup);
    ASSERT_TRUE(engine_.RunUntil([&popup] { return popup && popup->currentVisual; }, 60, kDt));
    // The reopened popup has its own visual, so the panel pointers taken before the win are not
    // reused.
    visual = popup->currentVisual.get();
    Vornic::PopupReceiveGiftEventRace2* prize = visual->popupReceiveGift.get();
    ASSERT_TRUE(engine_.RunUntil([prize] { return prize->gameObject()->activeInHierarchy(); }, 400, kDt));
    ASSERT_EQ(prize->gifts.size(), 3u);
    // Taken just before the claim, so the difference is the prize's gold alone.
    const int gold = DataManager::Gold();
    ASSERT_TRUE(engine::ui::Click(prize->btnClaim->gameObject(), kDt));
    EXPECT_EQ(DataManager::Gold(), gold + 200);
    // The season's placement still contains "race", so the fixture's filter lets it through.
    EXPECT_EQ(grants, std::vector<std::string>{"claim_gift_event_race_halloween:3"});
    EXPECT_EQ(EventRaceManager2::CURRENT_ROUND(), 1);
    EXPECT_FALSE(rounds->IsJoinEvent());
    join = visual->popupJoinEvent.get();
    ASSERT_TRUE(join->gameObject()->activeInHierarchy());
    EXPECT_EQ(join->titleText->text(), "RACE II");
    EXPECT_EQ(join->joinText->text(), "Continue");
}

} // namespace
