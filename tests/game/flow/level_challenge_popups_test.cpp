// The level-challenge popups and the developer panel: the gift chest fans
// its rewards over a half circle above itself, the gift popup grants them
// on claim, the menu notice plays its entrance then idles, and the
// developer panel jumps levels, ignores a level text that is no level, and
// fills up the player's items.

#include <cmath>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/EBoosterType.h"
#include "core/ItemType.h"
#include "core/Observer.h"
#include "engine/text/Format.h"
#include "board/controllers/AbsLevelController.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Log.h"
#include "flow/level_challenge/UIExitsLevelChallenge.h"
#include "flow/level_challenge/UINotificationLevelChallenge.h"
#include "flow/level_challenge/UIReceiveGiftLevelChallenge.h"
#include "flow/level_challenge/VisualGiftLevelChallenge.h"
#include "flow/level_screens/UICheatPanel.h"
#include "flow/level_screens/UIWarningOnExitsLevel.h"
#include "level_data/DataLevelExtractor.h"
#include "tests/game/flow/menu_world.h"
#include "ui/ResUI.h"

namespace {

using zentrik::sdk::RES_type;

// Chests are built straight into the popup holder, while popups go through the manager as in the
// game. Playing() then tells which clip a skeleton is on.
class LevelChallengePopupsTest : public MenuWorld {
protected:
    VisualGiftLevelChallenge* Chest() {
        VisualGiftLevelChallenge* chest =
            VisualGiftLevelChallenge::Build(popupHolder_.go()->transform(), {300.0f, 300.0f}, {0.0f, 0.0f});
        // The radius is fixed here because the fan test works out its expected positions from 300.
        // The frame after it lets the new chest start up before a test uses it.
        chest->radius = 300.0f;
        Frames(1);
        return chest;
    }
    static std::vector<DataResource> Lines(int n) {
        std::vector<DataResource> lines;
        // Amounts run from 1 to n, so a view's amount tells which reward line it was given.
        for (int i = 0; i < n; ++i) lines.emplace_back(RES_type::Ticket, i + 1);
        return lines;
    }
    // Loads a popup prefab under its own name and shows it; onClose is handed to the manager with
    // the show call. The frame between preload and show gives the load time to finish.
    template <typename T>
    T* ShowLoaded(engine::Prefab prefab, std::function<void()> onClose = {}) {
        // The name is copied first, because the prefab is moved away on the next line and its name
        // could not be relied on afterwards.
        const std::string name = prefab.name;
        engine::Prefabs::Register(std::move(prefab));
        manager_->PopupRefs.push_back({name, engine::AssetReference(name), true, {}});
        manager_->PreloadHandlePopup({name});
        Frames(1);
        return manager_->ShowPopup<T>(std::move(onClose));
    }
    static std::string Playing(engine::SkeletonGraphic* skeleton) {
        auto entry = skeleton->AnimationState().GetCurrent(0);
        return entry ? entry->animation().name : std::string("<none>");
    }
};

TEST_F(LevelChallengePopupsTest, TheChestFansItsRewardsOverAHalfCircleAboveItself) {
    struct Case {
        int rewards;
        float space;
        std::vector<float> degrees;
    };
    // Rewards are centred on 90 degrees and start at 90 - space * (n - 1) / 2: two at 30 give 75
    // and 105. Five at 60 would span 240 degrees, more than the half circle, so the step shrinks
    // to 180 / 4 = 45.
    const Case cases[] = {
        {1, 45.0f, {90.0f}},
        {3, 45.0f, {45.0f, 90.0f, 135.0f}},
        {5, 60.0f, {0.0f, 45.0f, 90.0f, 135.0f, 180.0f}},
        {2, 30.0f, {75.0f, 105.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rewards);
        VisualGiftLevelChallenge* chest = Chest();
        chest->spaceAngle = c.space;
        // A reused chest with more views than rewards hides the surplus.
        chest->SetupGift(2, Lines(6));
        // The second setup keeps the six views of the first and only refills them, so the list
        // does not shrink when there are fewer rewards.
        chest->SetupGift(2, Lines(c.rewards));
        ASSERT_EQ(chest->listResUI.size(), 6u);
        // Setup leaves all the views hidden, even those that have a reward. They appear only
        // through Open().
        for (auto& view : chest->listResUI) EXPECT_FALSE(view->gameObject()->activeSelf());
        int done = 0;
        chest->Open([&done] { ++done; });
        EXPECT_EQ(Playing(chest->skeleton.get()), "Open");
        EXPECT_TRUE(chest->Open_Box->activeSelf());
        // 120 frames are about two seconds, enough for the opening clip to end, the rewards to
        // reach their places and the callback to run once.
        Frames(120);
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(chest->Open_Box->activeSelf());
        EXPECT_TRUE(chest->Open_Idle->activeSelf());
        for (int i = 0; i < 6; ++i) {
            ResUI* view = chest->listResUI[static_cast<std::size_t>(i)].get();
            // Views past the reward count still hold data from the six-line setup, so opening must
            // leave them hidden.
            if (i >= c.rewards) {
                EXPECT_FALSE(view->gameObject()->activeSelf());
                continue;
            }
            EXPECT_TRUE(view->gameObject()->activeSelf());
            EXPECT_EQ(view->data.amount, i + 1);
            const float theta = c.degrees[static_cast<std::size_t>(i)] * 3.14159265f / 180.0f;
            const glm::vec2 at = dynamic_cast<engine::RectTransform*>(view->transform())->anchoredPosition();
            // With three rewards the first sits at 45 degrees, about (212.1, 212.1), and the
            // second at (0, 300). No angle goes beyond 0 to 180, so y does not fall below the
            // chest.
            EXPECT_NEAR(at.x, 300.0f * std::cos(theta), 0.5f) << i;
            EXPECT_NEAR(at.y, 300.0f * std::sin(theta), 0.5f) << i;
            EXPECT_NEAR(view->transform()->localScale().x, 1.0f, 1e-4f);
        }
        // Destroyed at once, so that the next case starts with a new chest and an empty view list.
        engine::Object::DestroyImmediate(chest->gameObject());
    }
}

TEST_F(LevelChallengePopupsTest, TheChestLoopsItsFailedAndIdlePoses) {
    VisualGiftLevelChallenge* chest = Chest();
    chest->IdleFail();
    // The pose is read after 100 frames, about 1.7 s, to show that it stays on the track rather
    // than giving way to another clip.
    Frames(100);
    EXPECT_EQ(Playing(chest->skeleton.get()), "Idle_fail");
    chest->Idle();
    Frames(100);
    EXPECT_EQ(Playing(chest->skeleton.get()), "Idle_5");
}

TEST_F(LevelChallengePopupsTest, TheGiftPopupGrantsTheRunningChallengesGroupOnClaim) {
    // The groups differ in multiplier and in number of lines. Index 9 has to end on the second:
    // multiplier 3, seven tickets and two hammers.
    ConfigManager::Instance()->df_giftLevelChallenge.groupGifts = std::vector<Vornic::DB_GroupGiftLevelChallenge>{
        {2, std::vector<DataResource>{{RES_type::Ticket, 4}}},
        {3, std::vector<DataResource>{{RES_type::Ticket, 7}, {RES_type::BOOSTER_Hammer, 2}}}};
    // A gift index past the table takes its last group.
    Vornic::DB_LevelChallenge row;
    row.Level = 25;
    row.GiftIndex = 9;
    // The row has to be in place before Setup() runs, because that is where the popup takes its
    // gift group from the running challenge.
    X::DataLevelChallenge = row;
    int closed = 0;
    auto* gift = ShowLoaded<UIReceiveGiftLevelChallenge>(UIReceiveGiftLevelChallenge::Template(), [&closed] { ++closed; });
    ASSERT_NE(gift, nullptr);
    std::vector<DataResource> granted;
    std::string where;
    // Declared after granted and where, which its lambda writes to. Locals are destroyed in
    // reverse order, so the subscription ends before they do.
    engine::ScopedSubscription<LogEvent::ReasonItem, const std::string&, const std::vector<DataResource>&> grants{
        GameEvent::OnReceiveResource,
        [&](LogEvent::ReasonItem, const std::string& placement, const std::vector<DataResource>& lines) {
            where = placement;
            granted = lines;
        }};
    gift->Setup();
    EXPECT_EQ(gift->gift.xValueGold, 3);
    // The claim button stays hidden while the chest opens, so the reward cannot be claimed before
    // it has been shown.
    EXPECT_FALSE(gift->btnClaim->gameObject()->activeSelf());
    Frames(120);
    // activeInHierarchy also requires the button's parents to be shown, which activeSelf alone
    // would not prove.
    ASSERT_TRUE(gift->btnClaim->gameObject()->activeInHierarchy());
    EXPECT_NEAR(gift->btnClaim->transform()->localScale().x, 1.0f, 1e-4f);
    ASSERT_TRUE(engine::ui::Click(gift->btnClaim->gameObject()));
    EXPECT_EQ(where, "claim_gift_level_challenge");
    ASSERT_EQ(granted.size(), 2u);
    EXPECT_EQ(granted[1].resType, RES_type::BOOSTER_Hammer);
    // No frame runs after the tap, so the grant and the close callback both have to happen within
    // the tap itself.
    EXPECT_EQ(closed, 1);
}

TEST_F(LevelChallengePopupsTest, TheMenuNoticePlaysItsEntranceThenIdlesAndItsPlayStartsTheLevel) {
    // Held as a Ref because the tap on play may destroy the notice, and the last check has to tell
    // a destroyed popup from a hidden one.
    engine::Ref<UINotificationLevelChallenge> notice =
        ShowLoaded<UINotificationLevelChallenge>(UINotificationLevelChallenge::Template());
    ASSERT_TRUE(notice);
    Frames(1);
    EXPECT_EQ(notice->txtTitle->text(), "Level Challenge");
    EXPECT_EQ(Playing(notice->skeleton.get()), "Anim");
    // Sixty frames, about one second, outlast the entrance clip, after which the idle clip has to
    // have taken over by itself.
    Frames(60);
    EXPECT_EQ(Playing(notice->skeleton.get()), "Idle");
    ASSERT_TRUE(engine::ui::Click(notice->btnPlay->gameObject()));
    EXPECT_EQ(plays, (std::vector<std::string>{"play"}));
    EXPECT_TRUE(!notice || !notice->isShowing());
}

TEST_F(LevelChallengePopupsTest, TheExitWarningShowsTheChestAtStakeInItsFailedPose) {
    auto* warning = ShowLoaded<UIWarningOnExitsLevel>(UIWarningOnExitsLevel::Template());
    ASSERT_NE(warning, nullptr);
    warning->Setup(1);
    warning->SetupLevelChallenge();
    Frames(2);
    // The chest is checked for null before use, as the lines after it read its object and skeleton
    // directly.
    ASSERT_NE(warning->giftLevelChallenge, nullptr);
    EXPECT_TRUE(warning->giftLevelChallenge->gameObject()->activeInHierarchy());
    EXPECT_EQ(Playing(warning->giftLevelChallenge->skeleton.get()), "Idle_fail");
}

TEST_F(LevelChallengePopupsTest, TheExitPopupOnlyShowsAndCloses) {
    int closed = 0;
    auto* exits = ShowLoaded<UIExitsLevelChallenge>(UIExitsLevelChallenge::Template(), [&closed] { ++closed; });
    ASSERT_NE(exits, nullptr);
    Frames(1);
    ASSERT_TRUE(engine::ui::Click(exits->ButtonClose->gameObject()));
    // The close is counted after 30 frames, which leaves room for a closing animation before the
    // callback.
    Frames(30);
    EXPECT_EQ(closed, 1);
}

// The panel is built into the popup holder rather than shown by the manager, so the base set-up
// has to run first to provide that holder.
class CheatPanelTest : public MenuWorld {
protected:
    void SetUp() override {
        MenuWorld::SetUp();
        panel = UICheatPanel::Build(popupHolder_);
        panel->Initialize();
        Frames(1);
    }
    UICheatPanel* panel = nullptr;
};

TEST_F(CheatPanelTest, ATypedLevelIsPlayedAndATextThatIsNoLevelIsIgnored) {
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    struct Case {
        const char* text;
        int level;
        int warnings;
    };
    // The cases share one panel, so the 12 expected for rejected texts is the level left by the
    // first case. A text must be a whole positive number that fits an int: "7x" fails on its tail
    // and "99999999999" on its size.
    const Case cases[] = {{"12", 12, 0}, {"abc", 12, 1}, {"0", 12, 1}, {"-4", 12, 1},
                          {"7x", 12, 1}, {"", 12, 1}, {"99999999999", 12, 1}, {"30", 30, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new capture for each case starts the warning count at zero again.
        engine::LogCapture log;
        // Setting the text is enough to update the level; no confirm is needed for that.
        panel->levelInput->set_text(c.text);
        EXPECT_EQ(panel->level, c.level);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.warnings);
    }
    ASSERT_TRUE(engine::ui::Click(panel->confirmBtn->gameObject()));
    EXPECT_EQ(DataManager::Level(), 30);
    // One entry shows that typing started nothing: only the confirm saved level 30 and played it.
    EXPECT_EQ(plays, (std::vector<std::string>{"play"}));
}

TEST_F(CheatPanelTest, BackStopsAtTheFirstLevelAndNextMovesOn) {
    SetPlayerLevel(2);
    panel->Back();
    EXPECT_EQ(DataManager::Level(), 1);
    EXPECT_EQ(plays.size(), 1u);
    // Already at level 1, so this press neither changes the level nor starts a play. The count of
    // plays stays at 1 while the first Back had raised it.
    panel->Back();
    EXPECT_EQ(DataManager::Level(), 1);
    EXPECT_EQ(plays.size(), 1u);
    panel->Next();
    EXPECT_EQ(DataManager::Level(), 2);
    EXPECT_EQ(plays.size(), 2u);
    // Confirm without a typed level plays nothing.
    engine::LogCapture log;
    panel->Confirm();
    EXPECT_EQ(plays.size(), 2u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST_F(CheatPanelTest, TheItemsButtonFillsUpBoostersTicketsAndBuildingResources) {
    DataManager* data = DataManager::Instance();
    // The amounts are read before the tap and compared as differences, so the test does not depend
    // on what the player starts with.
    const int tickets = DataManager::Ticket();
    const int building = zentrik::sdk::GameRes::GetRes(RES_type::BUILDING, 0);
    std::vector<int> before;
    for (int id = 0; id < 4; ++id) before.push_back(data->GetItemData(ItemType::Booster, id).quantity);
    int hammerNotices = 0;
    // The token is given a name although nothing reads it, so that it lives until the end of the
    // test and the subscription is still there for the tap.
    [[maybe_unused]] auto token = master::Observer::GetObservable(master::ObserverName::hammer_change)
                     .Subscribe([&hammerNotices](const master::ObserverValue&) { ++hammerNotices; });
    ASSERT_TRUE(engine::ui::Click(panel->boosterBtn->gameObject()));
    EXPECT_EQ(DataManager::Ticket(), tickets + 100);
    EXPECT_EQ(zentrik::sdk::GameRes::GetRes(RES_type::BUILDING, 0), building + 50);
    for (int id = 0; id < 4; ++id) EXPECT_EQ(data->GetItemData(ItemType::Booster, id).quantity, before[static_cast<std::size_t>(id)] + 5) << id;
    // At least one notice is required, not an exact number, so the panel may announce the hammer
    // more than once in a tap.
    EXPECT_GE(hammerNotices, 1);
}

TEST_F(CheatPanelTest, EachLoadedLevelShowsThePlayersLevelPoints) {
    // Raised with no controller, so the panel's handler has to take the points from DataManager
    // and must not touch the argument.
    Vornic::AbsLevelController::OnLoadLevelComplete.Raise(nullptr);
    // The format keeps two decimals, so an average of 2.5 reads "2.50".
    EXPECT_EQ(panel->txtPointPersonal->text(),
              engine::Format("{0:0.00}", DataManager::Instance()->GetAveragePointLevel()));
    EXPECT_EQ(panel->txtLastPointPersonal->text(),
              engine::Format("{0:0.00}", DataManager::Instance()->GetLastPointLevel()));
    // Hidden, it no longer listens.
    panel->txtPointPersonal->set_text("-");
    panel->gameObject()->SetActive(false);
    Vornic::AbsLevelController::OnLoadLevelComplete.Raise(nullptr);
    EXPECT_EQ(panel->txtPointPersonal->text(), "-");
}

} // namespace
