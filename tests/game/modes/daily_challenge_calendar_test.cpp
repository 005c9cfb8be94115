// The daily challenge's calendar popup: the empty cells before the 1st by
// weekday (Sunday first, laid out again at every show), the automatic choice
// of the latest playable day, the play and ad buttons of a chosen day, the
// progress bar's segments, the chests (claim, preview), the missed-day
// rewarded ad, and the won day's tick.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/DataResource.h"
#include "core/GameEvent.h"
#include "core/ZkTime.h"
#include "engine/assets/AssetReference.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/DateTime.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/GameManager.h"
#include "modes/DailyChallengeManager.h"
#include "modes/UIDailyChallengeMileStoneNode.h"
#include "modes/UIDailyChallengePopup.h"
#include "modes/UIDayButton.h"
#include "tests/support/Sandbox.h"
#include "tests/support/daily_challenge_world.h"
#include "tests/support/scripted_ads.h"
#include "ui/UIManager.h"

namespace {

// One frame at 60 frames a second; every step in this fixture uses it, so waits given in seconds
// become a fixed number of frames.
constexpr float kCalendarDt = 1.0f / 60.0f;

std::int64_t CalendarUtc(int year, int month, int day) { return daily_world::Utc(year, month, day); }

class DailyCalendarTest : public SandboxTest {
protected:
    // The clock is the phone's.
    DailyCalendarTest() : SandboxTest(Sandbox::Options{.androidDevice = true}) {}

    // The date is set before any object exists, so the manager's first frame, run by the step at
    // the end, already sees June 2026. The popup list is filled and the template registered before
    // the UI manager is initialised and asked to preload the calendar by name.
    void SetUp() override {
        clock.Set(CalendarUtc(2026, 6, 1));
        engine::GameObject::Create("ZkTime")->AddComponent<gametime::ZkTime>();
        // The daily manager is built under the GameManager's own root, inside the prefab's
        // builder, so that GetManagerComponent can find it after the instantiation.
        engine::Prefab scene{"GameManager", [](engine::Transform* parent) {
                                 engine::GameObject* root = engine::GameObject::Create("GameManager", parent);
                                 root->AddComponent<GameManager>();
                                 daily_world::AddManager(root->transform());
                                 return root;
                             }};
        game_ = engine::Instantiate<GameManager>(scene);
        manager_ = game_->GetManagerComponent<DailyChallengeManager>();

        engine::ui::Node canvas = engine::ui::Canvas("UICanvas", {1080.0f, 1920.0f});
        canvas_ = canvas.go();
        engine::ui::Node popups = engine::ui::Node(canvas, "PopupHolder").Stretch();
        ui_ = engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
        ui_->popupHolder = popups.rect();
        ui_->canvas = canvas.Get<engine::Canvas>();
        engine::Prefab calendar = UIDailyChallengePopup::Template();
        // The template's name serves both as the popup's name and as its asset key. It is read
        // here and in the lookup below before the template is moved into the registry.
        ui_->PopupRefs.push_back({calendar.name, engine::AssetReference(calendar.name), true, {}});
        // A template already registered under this name is left in place.
        if (!engine::Prefabs::Find(calendar.name)) engine::Prefabs::Register(std::move(calendar));
        ui_->Initialize();
        ui_->PreloadHandlePopup({"UIDailyChallengePopup"});
        engine_.Step(kCalendarDt);
    }

    // Tweens are killed first so that none goes on animating an object destroyed below. The
    // references are tested because a set-up that stopped early leaves them empty.
    void TearDown() override {
        engine::DOTween::KillAll();
        if (ui_) engine::Object::DestroyImmediate(ui_->gameObject());
        if (canvas_) engine::Object::DestroyImmediate(canvas_.get());
        if (game_) engine::Object::DestroyImmediate(game_->gameObject());
        engine_.Step(kCalendarDt);
    }

    // Shows the calendar and runs one frame, which counts towards the delays the tests measure.
    // Dates and wins that a test wants on show must be set before this call.
    UIDailyChallengePopup* Open() {
        popup_ = ui_->ShowPopup<UIDailyChallengePopup>();
        engine_.Step(kCalendarDt);
        return popup_.get();
    }
    // Adding 0.5 rounds to the nearest frame: 0.5 s is 30 frames, and a quotient of 59.99 still
    // becomes 60.
    void Run(float seconds) { engine_.RunFrames(static_cast<int>(seconds / kCalendarDt + 0.5f), kCalendarDt); }

    // Cells are hidden and not removed, so the list's size says nothing; the active ones have to
    // be counted.
    int ShownEmptyCells() const {
        int shown = 0;
        for (const auto& cell : popup_->listEmpty)
            if (cell && cell->gameObject()->activeSelf()) ++shown;
        return shown;
    }
    int ShownDays() const {
        int shown = 0;
        for (const auto& button : popup_->listButton)
            if (button && button->gameObject()->activeSelf()) ++shown;
        return shown;
    }
    // The shown cells of the grid before this one, which the grid lays out.
    static int ShownBefore(engine::Transform* cell) {
        engine::Transform* grid = cell->parent();
        int shown = 0;
        for (int i = 0; i < cell->GetSiblingIndex(); ++i)
            if (grid->GetChild(i)->gameObject()->activeSelf()) ++shown;
        return shown;
    }
    // Days count from 1 and the list from 0. The index is not checked, so the day must lie between
    // 1 and the number of buttons.
    UIDayButton* DayButton(int day) const { return popup_->listButton[static_cast<std::size_t>(day - 1)].get(); }
    bool PlayShown() const { return popup_->playButton->gameObject()->activeSelf(); }
    bool AdsShown() const { return popup_->playAdsButton->gameObject()->activeSelf(); }
    // Goes through the manager and not the popup, so wins can be recorded before the calendar is
    // opened.
    static void Completed(DailyChallengeManager* m, std::vector<int> days) {
        for (int day : days) m->CompleteDay(day);
    }

    engine::Ref<GameManager> game_;
    engine::Ref<DailyChallengeManager> manager_;
    engine::Ref<UIManager> ui_;
    engine::Ref<engine::GameObject> canvas_;
    engine::Ref<UIDailyChallengePopup> popup_;
};

// The expected number of empty cells is the weekday of the 1st counted from Sunday as 0: Saturday
// 1 August 2026 gives 6, Sunday 1 February gives 0, Monday 1 June gives 1. Going from 6 cells and
// 31 days to 0 and 28 would expose cells left over from the previous show.
TEST_F(DailyCalendarTest, EmptyCellsFillTheWeekBeforeThe1stAndAreLaidOutAgainAtEveryShow) {
    struct Case {
        const char* month;
        int year, number;
        int emptyCells;
        int days;
        const char* title;
    };
    // August first (six cells), then shorter months on the same popup.
    const Case cases[] = {
        {"starts on a Saturday", 2026, 8, 6, 31, "August 2026"},
        {"starts on a Sunday", 2026, 2, 0, 28, "February 2026"},
        {"starts on a Monday", 2026, 6, 1, 30, "June 2026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month);
        // The month on show comes from the clock, so it has to move before the popup is shown.
        clock.Set(CalendarUtc(c.year, c.number, 1));
        if (!popup_) {
            ASSERT_NE(Open(), nullptr);
        } else {
            // Shows the same popup again without hiding it, so its cells still carry the previous
            // month's layout.
            popup_->Show({});
        }
        EXPECT_EQ(ShownEmptyCells(), c.emptyCells);
        EXPECT_EQ(ShownDays(), c.days);
        EXPECT_EQ(popup_->timeText->text(), c.title);
        // Day 1 sits right after the empty cells, in its weekday's column.
        EXPECT_EQ(ShownBefore(DayButton(1)->transform()), c.emptyCells);
    }
}

TEST_F(DailyCalendarTest, TheLatestPlayableDayIsChosenAfterItsStagger) {
    struct Case {
        const char* name;
        int today;
        std::vector<int> won;
        int chosen;
        // True when the chosen day is today, which is played without an ad.
        bool free;
    };
    const Case cases[] = {
        {"the 1st, today unplayed", 1, {}, 1, true},
        {"the 20th, the 20th and 19th won, the 18th missed", 20, {20, 19}, 18, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clock.Set(CalendarUtc(2026, 6, c.today));
        Completed(manager_.get(), c.won);
        ASSERT_NE(Open(), nullptr);
        // The wait grows with the chosen day: day 18 waits 18 staggers plus the fixed delay, day 1
        // a single stagger plus the same delay.
        const float due = static_cast<float>(c.chosen) * UIDayButton::kStaggerPerDay + UIDailyChallengePopup::kSelectDelay;
        // Stops just short of the moment. The margin of 0.03 s is nearly two frames, which also
        // covers the frame Open has already run; the 0.06 s below then carries the time past it.
        Run(due - 0.03f);
        EXPECT_FALSE(PlayShown() || AdsShown()) << "nothing chosen before " << due << " s";
        Run(0.06f);
        EXPECT_EQ(popup_->currentSelect.day, c.chosen);
        EXPECT_EQ(PlayShown(), c.free);
        EXPECT_EQ(AdsShown(), !c.free);
        EXPECT_EQ(DayButton(c.chosen)->image->sprite().name, "day_selected_yellow");
        popup_->Hide();
        engine_.Step(kCalendarDt);
        engine::PlayerPrefs::DeleteKey(DailyChallengeManager::kKeyData);
    }
}

// Day 4 is won and day 11 lies after today, the 10th, so neither may be chosen; day 6 was missed
// and may be.
TEST_F(DailyCalendarTest, OnlyPlayableDaysTakeTaps) {
    clock.Set(CalendarUtc(2026, 6, 10));
    Completed(manager_.get(), {4});
    ASSERT_NE(Open(), nullptr);
    // Lets the automatic choice of the 10th happen first; arriving later, it could replace the
    // choice made by a tap.
    Run(1.0f);
    ASSERT_EQ(popup_->currentSelect.day, 10);
    for (int locked : {4, 11}) {
        // The click itself is expected to succeed even on a locked day; what must not change is
        // the selection.
        EXPECT_TRUE(engine::ui::Click(DayButton(locked)->button->gameObject(), kCalendarDt));
        EXPECT_EQ(popup_->currentSelect.day, 10) << "day " << locked << " took the tap";
    }
    EXPECT_EQ(DayButton(4)->dayText->text(), "") << "a won day shows its tick";
    EXPECT_TRUE(DayButton(4)->completeTick->activeSelf());
    ASSERT_TRUE(engine::ui::Click(DayButton(6)->button->gameObject(), kCalendarDt));
    EXPECT_EQ(popup_->currentSelect.day, 6);
    // Day 6 is in the past, so choosing it swaps the play button for the ad button.
    EXPECT_TRUE(AdsShown());
    EXPECT_FALSE(PlayShown());
    EXPECT_EQ(DayButton(10)->image->sprite().name, "day_playable_blue") << "the earlier choice is let go";
}

// With the first chest claimed and two days won, the next chest needs 3 and its segment ends at
// 0.35, so the bar stands at 2/3 of 0.35. One win with nothing claimed fills the first segment, up
// to 0.1.
TEST_F(DailyCalendarTest, TheBarStandsInTheSegmentOfTheFirstUnclaimedChestWithinReach) {
    ASSERT_NE(Open(), nullptr);
    const std::vector<int> needs{1, 3, 7, 15, 25};
    struct Case {
        int completed;
        std::vector<int> states;
        float fill;
    };
    const Case cases[] = {
        {0, {0, 0, 0, 0, 0}, 0.0f},
        {1, {0, 0, 0, 0, 0}, 0.1f},
        {2, {1, 0, 0, 0, 0}, 2.0f / 3.0f * 0.35f},  // about 0.233
        {4, {0, 0, 0, 0, 0}, 0.35f},                // the third segment's lower bound
        {25, {1, 1, 1, 1, 1}, 1.0f},                // every chest claimed: full
        {30, {1, 1, 1, 1, 0}, 1.0f},                // past every threshold: full
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.completed);
        EXPECT_NEAR(popup_->BarFill(c.completed, needs, c.states), c.fill, 1e-4f);
    }
    // The same through the record: two days won, the first chest claimed.
    Completed(manager_.get(), {1, 2});
    // The claim matters to the bar: it makes the second chest the one the two wins are measured
    // against. UpdateDisplay then redraws from the record.
    manager_->ClaimMileStoneNode(0);
    popup_->UpdateDisplay();
    EXPECT_NEAR(popup_->fillProgress->fillAmount(), 0.2333f, 1e-3f);
    EXPECT_EQ(popup_->countCompleteText->text(), "2");
}

// Three wins put the chests in three different states: the first (needs 1) is claimed below, the
// second (needs 3) is just reached, and the third (needs 7) is out of reach.
TEST_F(DailyCalendarTest, AChestWithinReachIsClaimedAndAnyOtherShowsItsRewards) {
    clock.Set(CalendarUtc(2026, 6, 10));
    Completed(manager_.get(), {1, 2, 3});
    manager_->ClaimMileStoneNode(0);
    // Declared before the subscription, so it is destroyed after it and the handler never writes
    // to a dead vector.
    std::vector<std::string> grants;
    engine::ScopedSubscription<LogEvent::ReasonItem, const std::string&, const std::vector<DataResource>&> granted(
        GameEvent::OnReceiveResource,
        [&grants](LogEvent::ReasonItem, const std::string& where, const std::vector<DataResource>& lines) {
            // Each grant is noted as place, number of lines and first amount, so
            // "claim_gift_daily_challenge:2:100" means two lines, the first of 100. An empty grant
            // would throw at the index.
            grants.push_back(where + ":" + std::to_string(lines.size()) + ":" + std::to_string(lines.at(0).amount));
        });
    ASSERT_NE(Open(), nullptr);
    UIDailyChallengeMileStoneNode* first = popup_->mileStoneNodes[0].get();
    UIDailyChallengeMileStoneNode* second = popup_->mileStoneNodes[1].get();
    UIDailyChallengeMileStoneNode* third = popup_->mileStoneNodes[2].get();
    EXPECT_TRUE(first->claimObj->activeSelf());
    // A claimed chest no longer shows how many days it needs; the third still shows its 7.
    EXPECT_EQ(first->requireText->text(), "");
    EXPECT_EQ(first->boxImg->sprite().name, "chest_open_gold");
    EXPECT_TRUE(second->isUnlock);
    EXPECT_TRUE(second->activeObj->activeSelf());
    // A chest ready to be claimed has an animation running on track 0.
    ASSERT_TRUE(second->giftBox->AnimationState().GetCurrent(0));
    EXPECT_FALSE(third->isUnlock);
    EXPECT_EQ(third->requireText->text(), "7");

    ASSERT_TRUE(engine::ui::Click(second->button->gameObject(), kCalendarDt));
    // Reward and claim state are checked straight after the click, before any wait, so they must
    // not depend on the chest's opening animation.
    EXPECT_EQ(grants, (std::vector<std::string>{"claim_gift_daily_challenge:2:100"}));
    EXPECT_EQ(manager_->GetStatusMileStone(1), 1);
    // Searches the stored text and not the manager's memory, which proves that the claim was
    // saved.
    EXPECT_EQ(engine::PlayerPrefs::GetString(DailyChallengeManager::kKeyData).find("\"mileStoneState\":[1,1,0,0,0]") !=
                  std::string::npos,
              true);
    // The chest's look changes later than its state, so the drawn parts are checked after this
    // wait.
    Run(0.6f);
    EXPECT_TRUE(second->claimObj->activeSelf());
    EXPECT_EQ(second->boxImg->sprite().name, "chest_open_gold");
    EXPECT_FALSE(second->activeObj->activeSelf());
    // A claimed chest is not claimed twice.
    ASSERT_TRUE(engine::ui::Click(second->button->gameObject(), kCalendarDt));
    EXPECT_EQ(grants.size(), 1u);

    // A chest out of reach opens its preview; the next press anywhere closes it.
    ASSERT_TRUE(engine::ui::Click(third->button->gameObject(), kCalendarDt));
    EXPECT_TRUE(third->rewardPopup->gameObject()->activeSelf());
    EXPECT_EQ(third->rewardPopup->transform()->childCount(), 2) << "gold and a booster";
    EXPECT_EQ(grants.size(), 1u);
    // The press lands on the popup's body, away from the chest.
    ASSERT_TRUE(engine::ui::Click(popup_->mainPopUp->gameObject(), kCalendarDt));
    EXPECT_FALSE(third->rewardPopup->gameObject()->activeSelf());
}

// Refusal runs first and must leave day, mode and calendar as they were; the granted ad then
// starts day 18 from the same state.
TEST_F(DailyCalendarTest, AMissedDayIsPlayedOnlyAfterTheRewardedAd) {
    daily_world::EnsureDailyTemplate();
    ScriptedAdsAdapter* ads = scripted_ads::Build(engine_);
    scripted_ads::Open();
    clock.Set(CalendarUtc(2026, 6, 20));
    struct Case {
        ScriptedAdsAdapter::Outcome outcome;
        bool played;
    };
    const Case cases[] = {{ScriptedAdsAdapter::Outcome::Failed, false}, {ScriptedAdsAdapter::Outcome::Granted, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.played ? "granted" : "refused");
        // The played day and the mode are static and outlive a case, so both are put back before
        // each one; otherwise the refused case would have no known state to compare with.
        DailyChallengeManager::currentDayPlay = 0;
        GameManager::CurrentMode = EGameMode::Classic;
        ads->gift = c.outcome;
        ASSERT_NE(Open(), nullptr);
        // Today, the 20th, is chosen automatically first; the tap then moves the choice to the
        // missed 18th, which brings up the ad button.
        Run(1.0f);
        ASSERT_TRUE(engine::ui::Click(DayButton(18)->button->gameObject(), kCalendarDt));
        ASSERT_TRUE(engine::ui::Click(popup_->playAdsButton->gameObject(), kCalendarDt));
        Run(0.5f);
        EXPECT_EQ(ads->giftShows.back(), "gift_daily_challenge");
        EXPECT_EQ(DailyChallengeManager::currentDayPlay, c.played ? 18 : 0);
        EXPECT_EQ(GameManager::CurrentMode, c.played ? EGameMode::DailyChallenge : EGameMode::Classic);
        // A closed calendar may have been destroyed, leaving the reference empty, or merely
        // hidden; both count as closed.
        EXPECT_EQ(!popup_ || !popup_->isShowing(), c.played) << "the calendar closes when the day starts";
        // After a refusal the calendar is still open and has to be closed before the next case
        // opens it.
        if (popup_ && popup_->isShowing()) popup_->Hide();
        engine_.Step(kCalendarDt);
    }
    // The granted case leaves the static mode on the daily challenge, which later tests would
    // otherwise inherit.
    GameManager::CurrentMode = EGameMode::Classic;
}

TEST_F(DailyCalendarTest, TheWonDaysTickFallsIntoPlaceAfterItsStagger) {
    clock.Set(CalendarUtc(2026, 6, 5));
    Completed(manager_.get(), {5});
    ASSERT_NE(Open(), nullptr);
    UIDayButton* day = DayButton(5);
    // Opening the calendar on a won day may already show its tick, so it is hidden to make its
    // later appearance measurable.
    day->completeTick->SetActive(false);
    popup_->SetDayComplete(5);
    // The tick waits one stagger more than the day's number, 6 for day 5, whereas the automatic
    // choice waits exactly the day's number.
    Run(6 * UIDayButton::kStaggerPerDay + UIDailyChallengePopup::kCompleteDelay - 0.03f);
    EXPECT_FALSE(day->completeTick->activeSelf());
    Run(0.06f);
    ASSERT_TRUE(day->completeTick->activeSelf());
    // The tick is sampled within a few frames of appearing, while it is still more than twice its
    // size; it then shrinks to exactly 1.
    EXPECT_GT(day->completeTick->transform()->localScale().x, 2.0f);
    Run(0.6f);
    EXPECT_FLOAT_EQ(day->completeTick->transform()->localScale().x, 1.0f);
}

} // namespace
