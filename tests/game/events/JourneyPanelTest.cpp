// The journey tab on the main menu: how many rows it builds, the fill that
// rises once per showing of the menu, the claim of waiting milestones (one
// grant of the merged lines, the background row last) and the new-background
// popup with its try-it, next and close buttons.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/RewardClaimPanel.h"
#include "economy/RewardReceivedHub.h"
#include "economy/UIReceiveGift.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/ElementBGJourney.h"
#include "events/ElementRewardJourney.h"
#include "events/JourneyManager.h"
#include "events/JourneyPanel.h"
#include "events/PopUpNewBackgroundJourney.h"
#include "flow/GameScene.h"
#include "flow/ShowPopupController.h"
#include "sdk/LogEvent.h"
#include "tests/game/flow/menu_world.h"

namespace {

using EventJourney::DataRewardJourney;
using EventJourney::JourneyManager;
using EventJourney::JourneyPanel;
using EventJourney::PopUpNewBackgroundJourney;
using zentrik::sdk::RES_type;

// Leaves isReward at its default of true, so the entry is a reward row.
DataRewardJourney Reward(int level, std::vector<DataResource> lines) {
    DataRewardJourney milestone;
    milestone.Level = level;
    milestone.dataResources = std::move(lines);
    return milestone;
}

// The sprite is an index into the background table, and levelMin and levelMax are the range shown
// to the player. A background may carry resources too, which are granted with the rewards.
DataRewardJourney Background(int level, int sprite, int levelMin, int levelMax, std::vector<DataResource> lines = {}) {
    DataRewardJourney milestone;
    milestone.Level = level;
    milestone.isReward = false;
    milestone.IDSprite = sprite;
    milestone.LevelMin = levelMin;
    milestone.LevelMax = levelMax;
    milestone.dataResources = std::move(lines);
    return milestone;
}

struct Grant {
    std::string placement;
    std::vector<DataResource> lines;
    // RewardCompleted as it stood while the grant was being raised. It shows whether the claim was
    // recorded before the resources were handed out, which a look at the end of the test could not
    // tell.
    int rewardCompletedThen = 0;
};

// Runs the journey inside the whole menu, with the reward popups, the background popup and the
// reward hub in place, and records each grant that is raised.
class JourneyTabTest : public MenuWorld {
protected:
    void SetUp() override {
        MenuWorld::SetUp();
        // There is no space before {0}: the text filled in brings its own, so the range 20 to 29
        // reads "Beat levels 20 - 29".
        MutilLanguage::Instance().dicStringCurr["beat_levels_x"] = "Beat levels{0}";
        // The description key of background 1 in the table built by Track.
        MutilLanguage::Instance().dicStringCurr["des_1"] = "Boats in the harbour";
        GameScene::RegisterRewardPopups();
        engine::Prefabs::Register(PopUpNewBackgroundJourney::Template());
        for (const char* name : {"UIReceiveGift", "PopUpNewBackgroundJourney"})
            manager_->PopupRefs.push_back({name, engine::AssetReference(name), true, {}});
        // Both popups need their template registered and their entry in PopupRefs by now, so the
        // preload comes after those steps.
        manager_->PreloadHandlePopup({"UIReceiveGift", "PopUpNewBackgroundJourney"});
        hub = GameScene::BuildRewardHub(root_);
        engine_.Step(kDt);
        // The handler reads the manager while the event is being raised, so the claimed index is
        // stored beside each grant.
        grants_ = {GameEvent::OnReceiveResource,
                   [this](LogEvent::ReasonItem reason, const std::string& placement, const std::vector<DataResource>& lines) {
                       EXPECT_EQ(reason, LogEvent::ReasonItem::reward);
                       grants.push_back({placement, lines, JourneyManager::Instance()->RewardCompleted()});
                   }};
    }
    void TearDown() override {
        // The handler captures this fixture and asks for the manager, so it is dropped before the
        // menu world is taken down.
        grants_.Reset();
        MenuWorld::TearDown();
    }

    // The track of the tests: the starting background, two rewards, a
    // background, a reward, and a far reward; three backgrounds in the table.
    JourneyManager* Track(std::vector<DataRewardJourney> milestones = {}, bool animationText = true) {
        // Without a track of its own a test gets six entries, indices 0 to 5. Indices 1, 2 and 3
        // need positions 2, 3 and 4, index 4 needs 6, and index 5 lies far off at 50.
        if (milestones.empty())
            milestones = {Background(0, 0, 1, 20),
                          Reward(2, {DataResource(RES_type::GOLD, 100)}),
                          Reward(3, {DataResource(RES_type::GOLD, 50), DataResource(RES_type::Ticket, 1)}),
                          Background(4, 1, 4, 40, {DataResource(RES_type::GOLD, 20)}),
                          Reward(6, {DataResource(RES_type::Ticket, 2)}),
                          Reward(50, {DataResource(RES_type::GOLD, 500)})};
        JourneyManager* journey = JourneyManager::Instance();
        auto track = std::make_shared<EventJourney::DataRewardJourneySO>();
        track->DataReward.IsActiveAnimationText = animationText;
        track->DataReward.DataRewards = std::move(milestones);
        // Set this before OpenMenu: the tab builds its rows from the track when the menu opens.
        journey->_dataRewardJourneySO = track;
        auto table = std::make_shared<EventJourney::DataBGJourneySO>();
        for (int i = 0; i < 3; ++i)
            table->SpritesBG.push_back({"Place " + std::to_string(i), engine::AssetReference("journey/bg_journey_" + std::to_string(i)),
                                        "des_" + std::to_string(i)});
        journey->_dataBGJourneySO = table;
        return journey;
    }

    // Asks the menu that is open now. After closing and reopening the menu, fetch the tab again
    // instead of keeping the old pointer.
    JourneyPanel* Tab() const { return menu->GetMenuTabPanel<JourneyPanel>(); }

    // The menu sequence's journey step, with a continuation that counts.
    void RunJourneyStep() {
        // The continuation is queued before the step starts, so it is already there however soon
        // the step hands on. Each run of the sequence past the journey adds one to continued.
        ShowPopupController::listAction.push_back([this] { ++continued; });
        ShowPopupController::ClaimRewardJourney();
    }

    template <typename T>
    T* Showing() const {
        // A popup object can exist without being shown, so finding one is not enough.
        T* popup = engine::FindObjectOfType<T>();
        return popup && popup->isShowing() ? popup : nullptr;
    }

    // The claim button appears some time after the popup, so wait for it before clicking; the 200
    // frames then let the popup finish and close. A failed ASSERT here leaves only this helper,
    // and the calling test goes on.
    void ClaimGift() {
        RewardClaimPanel* panel = hub->rewardClaimPanel.get();
        ASSERT_TRUE(engine_.RunUntil([panel] { return panel->claimBtn->gameObject()->activeInHierarchy(); }, 300, kDt));
        ASSERT_TRUE(engine::ui::Click(panel->claimBtn->gameObject(), kDt));
        Frames(200);
    }

    std::vector<std::string> RowNames() const {
        std::vector<std::string> names;
        for (const auto& row : Tab()->listElements) names.push_back(row->gameObject()->name());
        return names;
    }

    RewardReceivedHub* hub = nullptr;
    std::vector<Grant> grants;
    // How often the sequence went on past the journey. A test that runs several rounds sets it
    // back itself.
    int continued = 0;
    engine::ScopedSubscription<LogEvent::ReasonItem, const std::string&, const std::vector<DataResource>&> grants_;
};

// Up to a claimed index of 29 the tab builds 30 rows, from 30 to 60 it builds 60, and beyond that
// the whole track. The furthest claimable index raises the number if its row would be missing, and
// the track size caps it.
TEST(JourneyTabRows, ThirtySixtyOrAllRowsAndNeverShortOfAClaimableMilestone) {
    struct Case {
        int rewardCompleted;
        int furthestClaimable;
        int trackSize;
        int rows;
    };
    // A furthestClaimable of -1 stands for nothing to claim. Index 44 needs 45 rows because
    // indices start at 0, and a track of 12 entries gives 12 rows even though 30 are allowed.
    const Case cases[] = {{0, -1, 100, 30},  {29, -1, 100, 30}, {30, -1, 100, 60}, {60, -1, 100, 60},
                          {61, -1, 100, 100}, {0, -1, 12, 12},  {0, 44, 100, 45},  {30, 70, 100, 71},
                          {61, -1, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(JourneyPanel::RowCount(c.rewardCompleted, c.furthestClaimable, c.trackSize), c.rows)
            << c.rewardCompleted << " claimed, " << c.furthestClaimable << " claimable, " << c.trackSize;
}

TEST(JourneyTabRows, LinesMergeByKindInOrderAndTheMilestonesKeepTheirOwn) {
    const std::vector<DataRewardJourney> milestones = {
        Reward(2, {DataResource(RES_type::GOLD, 100)}),
        Reward(3, {DataResource(RES_type::Ticket, 1), DataResource(RES_type::GOLD, 50)}),
        Background(4, 1, 4, 9)};
    // Kinds come in the order they first appear: gold from the first entry, then the ticket. Gold
    // adds up to 100 + 50 = 150, and the background without lines adds nothing.
    const std::vector<DataResource> merged = JourneyPanel::MergeLines(milestones);
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0].resType, RES_type::GOLD);
    EXPECT_EQ(merged[0].amount, 150);
    EXPECT_EQ(merged[1].resType, RES_type::Ticket);
    EXPECT_EQ(merged[1].amount, 1);
    // Merging must add up copies. Had it added into the track's own lines, the next claim would
    // start from 150.
    EXPECT_EQ(milestones[0].dataResources[0].amount, 100);
    EXPECT_EQ(milestones[1].dataResources[1].amount, 50);
}

TEST_F(JourneyTabTest, TheTabBuildsItsRowsUpwardOnceAndDrawsTheirState) {
    std::vector<DataRewardJourney> long_track = {Background(0, 0, 1, 20)};
    // Every tenth entry is a background and its sprite runs through the three of the table: entry
    // 10 gets 1, entry 20 gets 2, entry 30 gets 0.
    for (int i = 1; i < 100; ++i) long_track.push_back(i % 10 == 0 ? Background(i, i / 10 % 3, i, i + 9)
                                                                   : Reward(i, {DataResource(RES_type::GOLD, i)}));
    JourneyManager* journey = Track(long_track);
    journey->SetLevelCompleted(28); // position 29, nothing beyond 29 reached
    // 29 is the highest claimed index that still gives 30 rows. It also covers every entry reached
    // at position 29, so nothing waiting adds rows or starts a claim.
    journey->SetRewardCompleted(29);
    OpenMenu();
    JourneyPanel* tab = Tab();
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->listElements.size(), 30u);
    // The backgrounds among the first 30 entries, at indices 0, 10 and 20.
    EXPECT_EQ(tab->listElementsBG.size(), 3u);
    EXPECT_EQ(tab->listElements[7]->gameObject()->name(), "AbsElementJourney_7");
    // Each new row stands before the previous one: the highest on top.
    EXPECT_GT(tab->listElements[0]->transform()->GetSiblingIndex(), tab->listElements[29]->transform()->GetSiblingIndex());
    // Each row is put in at this same place and pushes the earlier ones further down, so the last
    // one built is the one still standing there.
    EXPECT_EQ(tab->listElements[29]->transform()->GetSiblingIndex(), JourneyPanel::kRowSiblingIndex);

    // Reached and claimed rows, then one not reached.
    auto* claimed = dynamic_cast<EventJourney::ElementRewardJourney*>(tab->listElements[5].get());
    ASSERT_NE(claimed, nullptr);
    EXPECT_EQ(claimed->_txtLevel->text(), "5");
    EXPECT_TRUE(claimed->_objCompeleted->activeSelf());
    EXPECT_FALSE(claimed->_objLock->activeSelf());
    ASSERT_EQ(claimed->listDatasReward.size(), 1u);
    EXPECT_TRUE(claimed->listDatasReward[0]->_objTick->activeSelf());
    auto* background = dynamic_cast<EventJourney::ElementBGJourney*>(tab->listElements[20].get());
    ASSERT_NE(background, nullptr);
    EXPECT_TRUE(background->isActive);
    EXPECT_EQ(background->_txtNameLocation->text(), "Place 2");
    EXPECT_EQ(background->_txtLevelLocation->text(), "Beat levels 20 - 29");
    // An unlocked background shows either its use button or its tick, the tick marking the one
    // being worn. A new record wears background 0, so the tick is on row 0.
    EXPECT_TRUE(background->_btnUse->gameObject()->activeSelf());
    EXPECT_FALSE(background->_btnTick->gameObject()->activeSelf());
    auto* worn = dynamic_cast<EventJourney::ElementBGJourney*>(tab->listElements[0].get());
    EXPECT_TRUE(worn->_btnTick->gameObject()->activeSelf());

    // The use button puts the background on the home page.
    std::vector<std::string> shown;
    // The list is declared before the subscription, so the subscription ends first and its handler
    // never writes to a list that is gone.
    engine::ScopedSubscription<const engine::Sprite&> changes{JourneyManager::OnChangeBG,
                                                              [&shown](const engine::Sprite& s) { shown.push_back(s.name); }};
    background->_btnUse->onClick.Invoke();
    // The record takes the background's table index, 2, and not its row, 20.
    EXPECT_EQ(journey->IDBGCurrent(), 2);
    EXPECT_EQ(shown, std::vector<std::string>{"bg_journey_2"});
    // Both rows have to change: the new one gains the tick, and the one worn before gets its use
    // button back.
    EXPECT_TRUE(background->_btnTick->gameObject()->activeSelf());
    EXPECT_TRUE(worn->_btnUse->gameObject()->activeSelf());
    EXPECT_EQ(menu->GetMenuTabPanel<StartPanel>()->_imgJourneyBG->sprite().name, "bg_journey_2");
}

TEST_F(JourneyTabTest, LaterOpeningsBuildSixtyAndThenTheWholeTrack) {
    std::vector<DataRewardJourney> long_track = {Background(0, 0, 1, 20)};
    for (int i = 1; i < 80; ++i) long_track.push_back(Reward(i, {DataResource(RES_type::GOLD, 1)}));
    JourneyManager* journey = Track(long_track);
    journey->SetLevelCompleted(20);
    // Position 21 reaches nothing beyond index 30, so the claimed index alone decides the number
    // of rows: 30 gives 60, and 61 gives all 80.
    for (const auto& [claimedUpTo, rows] : {std::pair{30, 60u}, std::pair{61, 80u}}) {
        journey->SetRewardCompleted(claimedUpTo);
        ASSERT_NE(OpenMenu(), nullptr);
        EXPECT_EQ(Tab()->listElements.size(), rows) << claimedUpTo;
        menu->Deactive();
        // One frame lets the closing take effect before the menu is opened again in the next
        // round.
        Frames(1);
    }
}

TEST_F(JourneyTabTest, TheFillRisesOncePerShowingOfTheMenuAndWithNothingToClaimTheSequenceWaits) {
    JourneyManager* journey = Track();
    journey->SetLevelCompleted(1); // position 2, the milestones up to 3 claimed
    journey->SetRewardCompleted(2);
    // The cache holds the position the fill last reached. Equal to the real position, it leaves
    // nothing to rise.
    journey->SetLevelVisualCache(2);
    int waited = 0;
    // Set by hand in place of the menu sequence, to see whether the tab runs it or clears it.
    JourneyPanel::OnShowAction = [&waited] { ++waited; };
    OpenMenu();
    JourneyPanel* tab = Tab();
    // Panel 3 is the journey tab and panel 2 the home page.
    menu->SwipePanel(3);
    Frames(40);
    EXPECT_EQ(tab->_txtLevelCurrent->text(), "2");
    EXPECT_TRUE(grants.empty());
    EXPECT_EQ(waited, 0) << "the continuation stays untouched";
    ASSERT_TRUE(JourneyPanel::OnShowAction);
    // The action is static and refers to a local of this test, so it has to be emptied before the
    // test returns.
    JourneyPanel::OnShowAction = {};

    // A win: swiping away and back does not fill again.
    journey->SetLevelCompleted(1);
    menu->SwipePanel(2);
    Frames(30);
    menu->SwipePanel(3);
    Frames(90);
    EXPECT_EQ(tab->_txtLevelCurrent->text(), "2");
    // The cache stays at 2 although the position is 3, so the rise is still owed to the next
    // showing.
    EXPECT_EQ(journey->LevelVisualCache(), 2);

    // The next showing of the menu fills from 2 to 3.
    menu->Deactive();
    Frames(1);
    OpenMenu();
    tab = Tab();
    menu->SwipePanel(3);
    // A few frames for the swipe to begin, so the height is taken near the start of the rise and
    // can be compared at the end.
    Frames(3);
    const float before = tab->_rectFill->anchoredPosition().y;
    Frames(30);
    // The cache is written when the rise is complete, not when it starts. A rise cut short is
    // therefore not taken as shown.
    EXPECT_EQ(journey->LevelVisualCache(), 2) << "still rising";
    Frames(60);
    EXPECT_EQ(journey->LevelVisualCache(), 3);
    EXPECT_EQ(tab->_txtLevelCurrent->text(), "3");
    EXPECT_GT(tab->_rectFill->anchoredPosition().y, before) << "the fill's top moved up the column";
    EXPECT_TRUE(grants.empty()) << "position 3 reaches no new milestone";
}

TEST_F(JourneyTabTest, WaitingMilestonesAreGrantedFirstTheBackgroundRowLastAndItsPopupHandsOnToTheGift) {
    JourneyManager* journey = Track();
    journey->SetLevelCompleted(4); // position 5: milestones 1, 2 and 3 reached
    OpenMenu();
    RunJourneyStep();
    // The step turns the menu to the journey tab right away; the claim itself follows over the
    // next frames.
    EXPECT_EQ(menu->currentIndex, 3);
    EXPECT_EQ(continued, 0);
    Frames(200);

    ASSERT_EQ(grants.size(), 1u) << "one grant of the merged lines";
    EXPECT_EQ(grants[0].placement, "journey");
    ASSERT_EQ(grants[0].lines.size(), 2u);
    EXPECT_EQ(grants[0].lines[0].amount, 170) << "100 + 50 + 20 gold";
    EXPECT_EQ(grants[0].lines[1].amount, 1);
    // The claimed index is moved to 3 before the event is raised. If the menu closes during the
    // animation, the same milestones cannot be granted twice.
    EXPECT_EQ(grants[0].rewardCompletedThen, 3) << "every milestone granted already counts as claimed";
    EXPECT_EQ(journey->RewardCompleted(), 3);
    // The merged lines stay with the tab, because the gift popup shows them later, after the
    // background popup has closed.
    EXPECT_EQ(Tab()->ListDataRes().size(), 2u);

    // The background row came last and opened its popup, not the gift popup.
    PopUpNewBackgroundJourney* popup = Showing<PopUpNewBackgroundJourney>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Showing<UIReceiveGift>(), nullptr);
    EXPECT_EQ(menu->currentIndex, 2) << "the menu went home for the popup";
    EXPECT_EQ(popup->_txtName->text(), "Place 1");
    EXPECT_EQ(popup->_txtLevel->text(), "Beat levels 4 - 40");
    EXPECT_EQ(popup->_imgIconBackgroud->sprite().name, "bg_journey_1");

    // Try it: the zoom, then the background is worn and the description fades in.
    ASSERT_TRUE(engine::ui::Click(popup->_btnTryIt->gameObject(), kDt));
    // The first tap hides the next button at once, so the popup cannot be left in the middle of
    // the zoom.
    EXPECT_FALSE(popup->_btnNext->gameObject()->activeSelf());
    EXPECT_TRUE(engine::ui::Click(popup->_btnTryIt->gameObject(), kDt)) << "a second tap lands but does nothing";
    Frames(18);
    // The background is recorded when the zoom ends, not when the button is tapped.
    EXPECT_EQ(journey->IDBGCurrent(), 0) << "still zooming";
    Frames(12);
    EXPECT_EQ(journey->IDBGCurrent(), 1);
    EXPECT_NEAR(popup->_transScale->transform()->localScale().x, PopUpNewBackgroundJourney::kZoomScale, 1e-3f);
    // The home page behind the popup has already changed its image.
    EXPECT_EQ(menu->GetMenuTabPanel<StartPanel>()->_imgJourneyBG->sprite().name, "bg_journey_1");
    EXPECT_TRUE(popup->_objShowText->activeSelf());
    EXPECT_FALSE(popup->_btnTryIt->gameObject()->activeSelf());
    // The next button stays hidden until the description has faded in.
    EXPECT_FALSE(popup->_btnNext->gameObject()->activeSelf());
    Frames(40);
    EXPECT_TRUE(popup->_btnNext->gameObject()->activeSelf()) << "0.5 s after the zoom";
    // Background 1 has the key des_1, which the language table turns into this text.
    EXPECT_EQ(popup->_txtValue->text(), "Boats in the harbour");

    // Next: the home page slides in, then the gift popup shows the merged lines.
    ASSERT_TRUE(engine::ui::Click(popup->_btnNext->gameObject(), kDt));
    Frames(40);
    UIReceiveGift* gift = Showing<UIReceiveGift>();
    ASSERT_NE(gift, nullptr);
    // Two kinds remain after merging, gold and ticket, although three milestones were claimed.
    EXPECT_EQ(gift->reward.size(), 2u);
    EXPECT_EQ(continued, 0);
    ClaimGift();
    EXPECT_EQ(continued, 1) << "the sequence goes on once";
    EXPECT_EQ(grants.size(), 1u) << "the gift popup grants nothing more";
    // The continuation is emptied once it has run, so a later visit to the tab cannot start it
    // again.
    EXPECT_FALSE(JourneyPanel::OnShowAction);
}

// The menu closing while the rows still play their claim: what was granted
// counts as claimed, so the next showing of the menu has nothing to claim.
TEST_F(JourneyTabTest, AClaimCutShortByTheMenuClosingIsNotGrantedAgain) {
    JourneyManager* journey = Track();
    journey->SetLevelCompleted(2); // position 3: milestones 1 and 2 reached
    OpenMenu();
    RunJourneyStep();
    // Stops as soon as the grant is raised, which is before the rows have finished their
    // animation. The five frames after it stay inside that stretch.
    ASSERT_TRUE(engine_.RunUntil([this] { return !grants.empty(); }, 300, kDt));
    Frames(5);
    EXPECT_EQ(Showing<UIReceiveGift>(), nullptr) << "the rows still play their claim";
    EXPECT_EQ(journey->RewardCompleted(), 2);
    menu->Deactive();
    Frames(1);

    OpenMenu();
    std::vector<DataRewardJourney> waiting;
    // The track and the position are unchanged, so the recorded index 2 is what keeps milestones 1
    // and 2 from being listed again.
    EXPECT_FALSE(journey->IsHaveGetReward(waiting));
    RunJourneyStep();
    Frames(200);
    EXPECT_EQ(grants.size(), 1u) << "granted once";
    EXPECT_EQ(Showing<UIReceiveGift>(), nullptr);
}

TEST_F(JourneyTabTest, TheBackgroundRowNearestTheEndIsClaimedLastAndOnlyItOpensThePopup) {
    struct Case {
        const char* what;
        std::vector<DataRewardJourney> track;
        const char* place;
    };
    // In the first case the background at index 1 must wait for the reward at index 2. In the
    // second, index 1 is claimed quietly and index 2 opens the popup.
    const Case cases[] = {
        {"a background before a reward",
         {Background(0, 0, 1, 20), Background(1, 1, 1, 9), Reward(2, {DataResource(RES_type::GOLD, 5)})},
         "Place 1"},
        {"two backgrounds",
         {Background(0, 0, 1, 20), Background(1, 1, 1, 9), Background(2, 2, 2, 9)},
         "Place 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JourneyManager* journey = Track(c.track);
        journey->SetLevelCompleted(2); // position 3: every milestone reached
        OpenMenu();
        int popups = 0;
        // Counts each opening rather than looking at the end, since a popup that opened and closed
        // in between would otherwise go unseen.
        engine::ScopedSubscription<PopupUI*> opened{PopupUI::OnShow, [&popups](PopupUI* shown) {
                                                        if (dynamic_cast<PopUpNewBackgroundJourney*>(shown)) ++popups;
                                                    }};
        RunJourneyStep();
        Frames(200);
        PopUpNewBackgroundJourney* popup = Showing<PopUpNewBackgroundJourney>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popups, 1) << "the earlier background animates without a popup";
        EXPECT_EQ(popup->_txtName->text(), c.place);
        EXPECT_EQ(Showing<UIReceiveGift>(), nullptr);
        // The claimed index is the furthest one, 2, even when the background at index 1 is the
        // last to be animated.
        EXPECT_EQ(journey->RewardCompleted(), 2);
        ASSERT_TRUE(engine::ui::Click(popup->_btnNext->gameObject(), kDt));
        Frames(40);
        // The first case has one line, 5 gold, and shows the gift popup. The second has none and
        // goes on without it.
        if (UIReceiveGift* gift = Showing<UIReceiveGift>()) {
            EXPECT_EQ(gift->reward.size(), 1u);
            ClaimGift();
        }
        EXPECT_EQ(continued, 1);
        continued = 0;
        menu->Deactive();
        Frames(1);
        // The record outlives the manager, so the claim is set back first. Otherwise the next
        // round would find its milestones already claimed.
        JourneyManager::Instance()->SetRewardCompleted(0);
        // Removing the manager makes the next Track start with a new one, which reads the record
        // again.
        engine::Object::DestroyImmediate(JourneyManager::Instance()->gameObject());
    }
}

TEST_F(JourneyTabTest, ClosingTheBackgroundPopupStillShowsTheGiftAndGoesOn) {
    JourneyManager* journey = Track();
    journey->SetLevelCompleted(3); // position 4: milestones 1 to 3
    OpenMenu();
    RunJourneyStep();
    Frames(200);
    PopUpNewBackgroundJourney* popup = Showing<PopUpNewBackgroundJourney>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(engine::ui::Click(popup->_btnClose->gameObject(), kDt));
    Frames(40);
    // Closing without trying leaves background 0 worn; the unlocking itself does not depend on it.
    EXPECT_EQ(journey->IDBGCurrent(), 0) << "not tried on: still unlocked on the tab";
    ASSERT_NE(Showing<UIReceiveGift>(), nullptr);
    ClaimGift();
    EXPECT_EQ(continued, 1);
    // Entry 1 of the background list is the second background of the track, at row 3.
    auto* row = dynamic_cast<EventJourney::ElementBGJourney*>(Tab()->listElementsBG[1].get());
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->isActive);
    EXPECT_TRUE(row->_btnUse->gameObject()->activeSelf());
}

TEST_F(JourneyTabTest, WithoutTheDescriptionTryItGoesStraightToTheGift) {
    // The background needs position 1, where a new player already stands, so no win is added. Its
    // sprite, 2, differs from its row, 1, which tells the two apart in the checks below.
    JourneyManager* journey = Track({Background(0, 0, 1, 20), Background(1, 2, 1, 9)}, false);
    OpenMenu();
    RunJourneyStep();
    Frames(200);
    PopUpNewBackgroundJourney* popup = Showing<PopUpNewBackgroundJourney>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_txtLevel->text(), "Beat levels 0 - 9") << "a first level of 1 reads as 0";
    EXPECT_TRUE(grants.empty()) << "a background without lines grants nothing";
    ASSERT_TRUE(engine::ui::Click(popup->_btnTryIt->gameObject(), kDt));
    Frames(30);
    EXPECT_EQ(journey->IDBGCurrent(), 2);
    EXPECT_FALSE(popup->_objShowText->activeSelf());
    Frames(40);
    EXPECT_EQ(Showing<UIReceiveGift>(), nullptr) << "no lines: no gift popup";
    // The sequence has to go on even when there is no gift popup whose closing could do it.
    EXPECT_EQ(continued, 1);
}

TEST_F(JourneyTabTest, RewardRowsTickTheirLinesAndOnTheHomePageTheGiftStillComes) {
    JourneyManager* journey = Track();
    journey->SetLevelCompleted(1); // position 2: milestone 1
    OpenMenu();
    // The sequence turned to the tab, and the player went home before the claim ended.
    RunJourneyStep();
    // Long enough for the claim to be under way, but not for it to end, so the swipe falls in the
    // middle of it.
    Frames(30);
    auto* row = dynamic_cast<EventJourney::ElementRewardJourney*>(Tab()->listElements[1].get());
    ASSERT_NE(row, nullptr);
    menu->SwipePanel(2);
    Frames(120);
    // The row finishes its animation and ticks its line although its tab is no longer the one in
    // view.
    EXPECT_TRUE(row->listDatasReward[0]->_objTick->activeSelf());
    EXPECT_EQ(journey->RewardCompleted(), 1);
    ASSERT_NE(Showing<UIReceiveGift>(), nullptr) << "already home: the gift step runs at once";
    ClaimGift();
    EXPECT_EQ(continued, 1);
}

TEST_F(JourneyTabTest, AClaimableMilestoneBeyondTheFirstThirtyRowsHasItsRow) {
    std::vector<DataRewardJourney> long_track = {Background(0, 0, 1, 20)};
    // Entries 1 to 36 need position 100, and entries 37, 38 and 39 need 1, 2 and 3. At position 3
    // the claimable ones are the last three.
    for (int i = 1; i < 40; ++i) long_track.push_back(Reward(i < 37 ? 100 : i - 36, {DataResource(RES_type::GOLD, i)}));
    JourneyManager* journey = Track(long_track);
    journey->SetLevelCompleted(2);
    OpenMenu();
    // Nothing is claimed yet, which alone would give 30 rows. The furthest claimable index, 39,
    // raises that to 40.
    EXPECT_EQ(Tab()->listElements.size(), 40u);
    RunJourneyStep();
    // More frames than in the other tests, as the rows to claim stand at the far end of the track.
    Frames(400);
    ASSERT_NE(Showing<UIReceiveGift>(), nullptr);
    ClaimGift();
    // The record holds one index, the furthest claimed, and not a mark for each entry.
    EXPECT_EQ(journey->RewardCompleted(), 39);
    EXPECT_EQ(continued, 1);
}

} // namespace
