// Reward flights as the game scene's hub makes them: timing of the icons,
// the top bar that only the flight which last showed it hides, the counters
// counting up when the first icon lands, flights that stop when their
// counter goes, and the pooled pops.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "economy/DoubleRewardManager.h"
#include "economy/ItemFlyBase.h"
#include "economy/ItemReceiveFly.h"
#include "economy/PopText.h"
#include "economy/PopTextController.h"
#include "economy/RewardReceivedHub.h"
#include "economy/RewardUI.h"
#include "economy/RewardUIGroup.h"
#include "economy/TargetRewardReceived.h"
#include "economy/TimeDoubleReward.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/device/Screen.h"
#include "engine/loop/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "flow/GameScene.h"
#include "sdk/GameRes.h"
#include "tests/support/Sandbox.h"
#include "ui/ItemDisplay.h"

using zentrik::sdk::RES_type;

namespace {

// Flights are started through a hub built as the game scene builds it, then game time is stepped
// finely while callbacks record when each icon lands. The recorded times, the icon pools, the top
// bar and the counters are compared with the expected schedule. The fixture shares one canvas and
// one hub among its helpers, and a flight moves on only while frames run, so the order is to start
// a flight, run time and then check. Later tests cover the reward groups, the container placement
// and the double-reward window, which is kept as text in the preferences.
constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
// Fine steps, so landings are timed to a few milliseconds.
constexpr float kStep = 1.0f / 400.0f;
// A little more than two steps of 2.5 ms, so a landing noticed a frame or two late still counts as
// on time.
constexpr float kTolerance = 0.006f;

class RewardFlightTest : public SandboxTest {
protected:
    RewardFlightTest() {
        engine::Screen::SetResolution(kWidth, kHeight, false);
        // The canvas member is built before this constructor body runs, so it exists before the
        // resolution is set. Without the refresh its screen rectangle could still be that of the
        // earlier resolution.
        canvas_.Get<engine::Canvas>()->RefreshScreenRect();
        hub_ = GameScene::BuildRewardHub(canvas_);
        engine_.RunFrames(1, kStep);
    }

    // A box whose centre sits at the screen point.
    engine::RectTransform* Box(glm::vec2 at) {
        return engine::ui::Node(canvas_, "Box").Rect({0.0f, 0.0f}, {100.0f, 100.0f}, at).rect();
    }

    // Seconds of game time until the predicate holds (or the limit passes).
    float RunFor(float seconds) {
        // Time moves in whole steps, so the wait ends at the limit or up to one step past it. The
        // value returned is the absolute game time, not the time that passed.
        const float start = engine::Time::time();
        while (engine::Time::time() - start < seconds) engine_.RunFrames(1, kStep);
        return engine::Time::time();
    }

    float BarAlpha() const { return hub_->topBarCanvasGrp->alpha; }
    // Shown means that the bar's object is active. The fade is a separate matter read through
    // BarAlpha, so a bar can be active while still transparent.
    bool BarShown() const { return hub_->topBarCanvasGrp->gameObject()->activeSelf(); }

    // Flight times are worked out from distances in world units while boxes are placed in screen
    // points, so the tests multiply by this to put a counter a known number of units away.
    static float Unit() { return RewardReceivedHub::WorldUnit(); }

    engine::ui::Node canvas_ = engine::ui::Canvas("UICanvas", {static_cast<float>(kWidth), static_cast<float>(kHeight)});
    RewardReceivedHub* hub_ = nullptr;
    const glm::vec2 start_{540.0f, 960.0f};
};

// Landing times, seconds after the flight started.
struct Landings {
    // The times and indices grow together, one entry per landing, so the same position in both
    // describes the same icon.
    std::vector<float> times;
    std::vector<int> indices;
    int total = 0;
};

} // namespace

TEST_F(RewardFlightTest, EightCoinsOverFiveUnitsLandLastAtOnePointFiftyFive) {
    // The same seed gives the same ring and order: a first flight finds the
    // icon that moves first, the second puts the counter 5 units below it.
    engine::Random::InitState(17);
    engine::RectTransform* far = Box({540.0f, -4000.0f});
    int firstIcon = -1;
    std::vector<glm::vec3> ring;
    // At the first landing exactly one icon is hidden, and its place in the list is the answer.
    // This works only because an icon is hidden before its callback runs. Later landings are
    // ignored, since more icons are hidden by then.
    hub_->CoinFly(start_, far, 20, [&](int index, int) {
        if (index != 0) return;
        for (std::size_t i = 0; i < hub_->coinReceiveFly->listIcon.size(); ++i)
            if (!hub_->coinReceiveFly->listIcon[i]->gameObject()->activeSelf()) firstIcon = static_cast<int>(i);
    });
    ASSERT_EQ(hub_->coinReceiveFly->listIcon.size(), 8u) << "20 coins show as 8 icons";
    // Read before any frame runs, so these are the places the icons were dealt and not points
    // along their way.
    for (const auto& icon : hub_->coinReceiveFly->listIcon) ring.push_back(icon->transform()->position());
    // The slowest icon waits 0.7 s for its turn and 0.35 s more, then flies for at most 1.1 s.
    // That makes 2.15 s, so all are back in the pool.
    RunFor(3.0f);
    ASSERT_GE(firstIcon, 0);

    engine::Random::InitState(17);
    const glm::vec3 first = ring[static_cast<std::size_t>(firstIcon)];
    // The distance that has to be 5 units is the one from the icon that moves first. All eight
    // landings are expected to take 0.5 s, although the other icons start at other distances.
    engine::RectTransform* counter = Box({first.x, first.y - 5.0f * Unit()});
    Landings landed;
    const float began = engine::Time::time();
    hub_->CoinFly(start_, counter, 20, [&](int index, int total) {
        landed.times.push_back(engine::Time::time() - began);
        landed.indices.push_back(index);
        landed.total = total;
    });
    EXPECT_EQ(hub_->coinReceiveFly->listIcon.size(), 8u) << "the landed icons are taken again";
    // Equal places prove that the second flight drew the same random numbers, without which the
    // measured first icon would mean nothing here.
    for (std::size_t i = 0; i < ring.size(); ++i)
        EXPECT_LT(glm::distance(ring[i], hub_->coinReceiveFly->listIcon[i]->transform()->position()), 0.01f);
    RunFor(2.0f);
    ASSERT_EQ(landed.times.size(), 8u);
    // The total given to the callback counts icons, so 20 coins report 8.
    EXPECT_EQ(landed.total, 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(landed.indices[static_cast<std::size_t>(i)], i);
        // Each takes 0.5 s, after appearing 0.1 s apart and waiting 0.35 s.
        EXPECT_NEAR(landed.times[static_cast<std::size_t>(i)], 0.1f * static_cast<float>(i) + 0.85f, kTolerance) << i;
    }
    // The last icon appears at 0.7 s, waits 0.35 s and flies 0.5 s, which gives 1.55 s.
    EXPECT_NEAR(landed.times.back(), 1.55f, kTolerance);
    for (const auto& icon : hub_->coinReceiveFly->listIcon) EXPECT_FALSE(icon->gameObject()->activeSelf());
    EXPECT_FALSE(BarShown()) << "a flight to a given counter leaves the top bar alone";
}

TEST_F(RewardFlightTest, FlightTimesAreCappedAndHeartsAlwaysTakeTheirOwnTime) {
    EXPECT_FLOAT_EQ(ItemReceiveFly::FlightTime(5.0f), 0.5f);
    EXPECT_FLOAT_EQ(ItemReceiveFly::FlightTime(20.0f), 1.1f);

    // One coin to a counter 20 units down lands after 0.35 + 1.1 s.
    std::vector<float> coin;
    const float began = engine::Time::time();
    hub_->CoinFly(start_, Box({start_.x, start_.y - 20.0f * Unit()}), 1,
                  [&](int, int) { coin.push_back(engine::Time::time() - began); });
    // A heart ignores the counter it is given and the distance: 0.35 s of flight.
    std::vector<float> heart;
    // The expected 0.7 s is the common wait of 0.35 s plus the heart's own flight of 0.35 s.
    hub_->HeartFly(start_, Box({0.0f, 0.0f}), 1, [&](int, int) { heart.push_back(engine::Time::time() - began); });
    EXPECT_TRUE(BarShown()) << "no heart counter on screen: the hearts go to the top bar";
    RunFor(2.0f);
    ASSERT_EQ(coin.size(), 1u);
    EXPECT_NEAR(coin[0], 1.45f, kTolerance);
    ASSERT_EQ(heart.size(), 1u);
    EXPECT_NEAR(heart[0], 0.7f, kTolerance);
}

// The second flight starts about a second after the first, while the bar is still up, and takes
// over the duty of hiding it.
TEST_F(RewardFlightTest, OnlyTheFlightThatLastShowedTheTopBarHidesIt) {
    ASSERT_FALSE(BarShown()) << "the top bar starts hidden";
    std::vector<float> firstLandings, secondLandings;
    const float t0 = engine::Time::time();
    hub_->CoinFly(start_, nullptr, 3, [&](int, int) { firstLandings.push_back(engine::Time::time() - t0); });
    EXPECT_TRUE(BarShown());
    RunFor(0.5f);
    EXPECT_NEAR(BarAlpha(), 1.0f, 1e-4f) << "faded in within 0.5 s";
    RunFor(0.5f);
    hub_->CoinFly(start_, nullptr, 3, [&](int, int) { secondLandings.push_back(engine::Time::time() - t0); });
    // Run until the second flight's last coin has landed.
    while (secondLandings.size() < 3) engine_.RunFrames(1, kStep);
    ASSERT_EQ(firstLandings.size(), 3u);
    const float lastLanding = secondLandings.back();
    // The first flight's fade would therefore begin about 0.2 s after this last landing, well
    // inside the 1.18 s during which the bar must stay opaque.
    EXPECT_GT(lastLanding - firstLandings.back(), 0.9f);
    // The first flight's own fade would have begun 1.2 s after its end.
    RunFor(1.2f - 0.02f);
    EXPECT_NEAR(BarAlpha(), 1.0f, 1e-4f) << "the earlier flight does not hide the bar";
    // This passes the start of the fade by 0.52 s, just more than the 0.5 s it lasts.
    RunFor(0.02f + 0.5f + 0.02f);
    EXPECT_NEAR(BarAlpha(), 0.0f, 1e-4f) << "gone 1.2 s + 0.5 s after the second flight's last coin";
}

TEST_F(RewardFlightTest, AFlightWithoutIconsLeavesTheTopBarAlone) {
    int calls = 0;
    int refreshes = 0;
    IResourceTarget::OnItemChange.Subscribe([&](RES_type, float) { ++refreshes; });
    // Zero and negative amounts behave alike: no callback, no refresh event and no top bar. The
    // coin pool stays empty too, so no icon is made for later use.
    hub_->CoinFly(start_, nullptr, 0, [&](int, int) { ++calls; });
    hub_->TicketFly(start_, nullptr, -3, [&](int, int) { ++calls; });
    RunFor(3.0f);
    EXPECT_FALSE(BarShown());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(refreshes, 0);
    EXPECT_TRUE(hub_->coinReceiveFly->listIcon.empty());
    // Other kinds have no flight: a log line and nothing flies.
    hub_->FlyResource(RES_type::ROPE_3, start_, nullptr, 5, [&](int, int) { ++calls; }, 5);
    RunFor(2.0f);
    EXPECT_EQ(calls, 0);
}

TEST_F(RewardFlightTest, HeldBackGoldCountsUpWhenTheFirstCoinLandsOnTheCounterOnScreen) {
    zentrik::sdk::GameRes::AddRes(RES_type::GOLD, 150);
    // The held-back amount is taken off what the counter shows: 150 owned less 50 held gives the
    // 100 expected below.
    RewardReceivedHub::AddCacheValue(RES_type::GOLD, 50);
    engine::ui::Node node = engine::ui::Node(canvas_, "Gold").Rect({0.0f, 1.0f}, {300.0f, 100.0f}, {200.0f, -100.0f});
    auto* counter = node.go()->AddComponent<ItemDisplay>();
    counter->text = engine::ui::Node(node, "Txt").Stretch().Text("", 40).text();
    counter->icon = engine::ui::Node(node, "Icon").Rect({0.0f, 0.5f}, {80.0f, 80.0f}).Image("icon_gold").image();
    // Switching the object off and on runs the counter's enable step again, now that its text and
    // icon are in place.
    node.go()->SetActive(false);
    node.go()->SetActive(true);
    EXPECT_EQ(counter->text->text(), "100");

    int landed = 0;
    // The two amounts differ in use: 8 is the number of coins that fly, 50 is the figure the pop
    // shows.
    hub_->CoinFly(start_, nullptr, 8, [&](int, int) { ++landed; }, 50);
    // The hold is released as soon as the flight has started, yet the counter must go on showing
    // 100 until a coin arrives.
    RewardReceivedHub::AddCacheValue(RES_type::GOLD, -50);
    EXPECT_FALSE(BarShown()) << "the counter on screen takes the coins";
    PopText* pop = hub_->popTextController->listPopText.at(0).get();
    EXPECT_TRUE(pop->gameObject()->activeSelf());
    EXPECT_EQ(pop->txtVisual->text(), "+50");
    // Shorter than the 0.35 s wait before an icon moves, so no coin can have landed yet.
    RunFor(0.3f);
    EXPECT_EQ(counter->text->text(), "100") << "nothing shows before a coin lands";
    while (landed == 0) engine_.RunFrames(1, kStep);
    RunFor(0.8f);
    EXPECT_EQ(counter->text->text(), "150");
    RunFor(2.0f);
    EXPECT_EQ(landed, 8);
    EXPECT_FALSE(pop->gameObject()->activeSelf()) << "the pop hides itself when done";
}

TEST_F(RewardFlightTest, AFlightStopsWhenItsCounterGoes) {
    engine::RectTransform* counter = Box({200.0f, 200.0f});
    int landed = 0;
    hub_->TicketFly(start_, counter, 8, [&](int, int) { ++landed; });
    while (landed < 2) engine_.RunFrames(1, kStep);
    // Landings come 0.1 s apart and a step is 2.5 ms, so exactly two tickets have landed here and
    // six are still out.
    counter->gameObject()->SetActive(false);
    engine_.RunFrames(2, kStep);
    for (const auto& icon : hub_->ticketReceiveFly->listIcon) EXPECT_FALSE(icon->gameObject()->activeSelf());
    RunFor(2.0f);
    EXPECT_EQ(landed, 2) << "no callback after the counter went";
}

TEST_F(RewardFlightTest, AnIconFlyingUpSwingsBelowItsStartOnTheCounterSideFirst) {
    // A ticket to a counter up and to the right follows the curve.
    engine::RectTransform* up = Box({start_.x + 3.0f * Unit(), start_.y + 6.0f * Unit()});
    hub_->TicketFly(start_, up, 1);
    // The pool keeps its icons after they land, so this pointer stays good and also follows the
    // second flight, which takes the same icon again.
    ItemFlyBase* icon = hub_->ticketReceiveFly->listIcon.at(0).get();
    const glm::vec3 from = icon->transform()->position();
    RunFor(0.35f);
    float lowest = from.y;
    bool rightOfStart = false;
    // At most 400 steps, which is one second, ending sooner when the icon lands and is hidden.
    for (int i = 0; i < 400 && icon->gameObject()->activeSelf(); ++i) {
        engine_.RunFrames(1, kStep);
        const glm::vec3 at = icon->transform()->position();
        // The side is noted again at each new low, so in the end it tells where the icon was at
        // its very lowest point.
        if (at.y < lowest) {
            lowest = at.y;
            rightOfStart = at.x > from.x;
        }
    }
    EXPECT_LT(lowest, from.y - 0.1f * Unit()) << "dips below the start";
    EXPECT_TRUE(rightOfStart);

    // Down to a counter: straight there, never below it or off the line.
    const glm::vec3 target{start_.x - 4.0f * Unit(), start_.y - 4.0f * Unit(), 0.0f};
    engine::RectTransform* down = Box({target.x, target.y});
    hub_->TicketFly(start_, down, 1);
    const glm::vec3 from2 = icon->transform()->position();
    RunFor(0.35f);
    for (int i = 0; i < 400 && icon->gameObject()->activeSelf(); ++i) {
        engine_.RunFrames(1, kStep);
        const glm::vec3 at = icon->transform()->position();
        const glm::vec3 line = glm::normalize(down->position() - from2);
        // Taking away the part along the line leaves the sideways distance. For a move of (-3, -1)
        // along the diagonal (-0.71, -0.71) the part along it is (-2, -2), which leaves (-1, 1),
        // about 1.4 off the line and too far.
        const glm::vec3 off = (at - from2) - glm::dot(at - from2, line) * line;
        EXPECT_LT(glm::length(off), 1.0f);
    }
}

TEST_F(RewardFlightTest, PopsReuseTheFirstFinishedOne) {
    hub_->ShowPopText("+1", start_, 200);
    RunFor(0.2f);
    hub_->ShowPopText("+2", start_, 200);
    // A reference, so the later size check sees the pool as it is then.
    auto& pool = hub_->popTextController->listPopText;
    ASSERT_EQ(pool.size(), 2u) << "a second pop while the first rises";
    // Both pops have finished by now, so taking the first slot shows that the search runs from the
    // front. The sorting order is set anew with each showing, hence 230 in place of 200.
    RunFor(1.5f);
    hub_->ShowPopText("+3", start_, 230);
    ASSERT_EQ(pool.size(), 2u);
    EXPECT_EQ(pool[0]->txtVisual->text(), "+3");
    EXPECT_EQ(pool[0]->canvas->sortingOrder(), 230);
    EXPECT_FALSE(pool[1]->gameObject()->activeSelf());
}

TEST_F(RewardFlightTest, RewardGroupsPopTheirItemsAsideAndRefreshTheCountersOnScreen) {
    int refreshes = 0;
    // The comparison adds 1 for gold and 0 for other kinds, so only gold refreshes are counted.
    IResourceTarget::OnItemChange.Subscribe([&](RES_type type, float) { refreshes += type == RES_type::GOLD; });
    const std::vector<DataResource> gold{{RES_type::GOLD, 5}, {RES_type::GOLD, 7}};
    hub_->ShowRewardReceive(gold, start_, 0.85f);
    EXPECT_EQ(refreshes, 0) << "no gold counter on screen";

    TargetRewardReceived* target =
        engine::ui::Node(canvas_, "Chest").Rect({0.5f, 0.5f}, {100.0f, 100.0f}).go()->AddComponent<TargetRewardReceived>();
    target->targetTF = target->transform();
    target->targetTypes = {RES_type::GOLD};
    // The target has to be enabled again after its kinds are filled in, so that it registers for
    // gold. The lookup below confirms it.
    target->gameObject()->SetActive(false);
    target->gameObject()->SetActive(true);
    EXPECT_EQ(RewardReceivedHub::GetResourceTarget(RES_type::GOLD), target);
    hub_->ShowRewardReceive(gold, start_, 0.85f);
    EXPECT_EQ(refreshes, 2) << "once per line";

    // Three lines: aside by 50 to 99, left, right, left, 0.3 s apart.
    const std::vector<DataResource> three{{RES_type::GOLD, 1}, {RES_type::Ticket, 2}, {RES_type::Heart, 3}};
    hub_->ShowRewardReceive(three, start_, 1.0f);
    // Three calls made three groups, and no frame has run that could remove one. The newest comes
    // last, as the scales below confirm: 1.0 at the back, 0.85 at the front.
    std::vector<RewardUIGroup*> groups = engine::FindObjectsOfType<RewardUIGroup>();
    ASSERT_EQ(groups.size(), 3u);
    RewardUIGroup* group = groups.back();
    EXPECT_FLOAT_EQ(group->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(groups.front()->transform()->localScale().x, 0.85f);
    // The items start at 0, 0.3 and 0.6 s, so at 0.65 s the third has only just been placed.
    RunFor(0.65f);
    std::vector<RewardUI*> items = group->gameObject()->GetComponentsInChildren<RewardUI>();
    ASSERT_EQ(items.size(), 3u);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const float x = items[i]->RectTF()->anchoredPosition().x;
        EXPECT_GE(std::abs(x), 50.0f);
        EXPECT_LT(std::abs(x), 100.0f);
        EXPECT_EQ(x < 0.0f, i % 2 == 0) << i;
    }
    EXPECT_EQ(items[1]->txtNumber->text(), "+2");
    // Together with the 0.65 s already run this stops at 1.85 s, and the next wait goes to 1.95 s,
    // so the 1.9 s mark lies between the two checks.
    RunFor(1.9f - 0.65f - 0.05f);
    // The reference turns false once the group is destroyed. The plain pointer could not be asked
    // after that.
    engine::Ref<RewardUIGroup> alive(group);
    EXPECT_TRUE(alive);
    RunFor(0.1f);
    EXPECT_FALSE(alive) << "destroyed 1.9 s after its first item";
}

// Seconds are dropped, not rounded: 3659 s is 60 full minutes, hence 1h. Minutes are left out when
// they are zero beside an hour and get two digits after one, so 3660 s gives 1h01m, while 59 s
// alone still shows 0m.
TEST(RewardUIText, DurationsShowAsHoursAndMinutes) {
    for (const auto& [seconds, text] : std::vector<std::pair<int, const char*>>{
             {5400, "1h30m"}, {7200, "2h"}, {1800, "30m"}, {59, "0m"}, {3660, "1h01m"}, {3659, "1h"}})
        EXPECT_EQ(RewardUI::DurationText(seconds), text) << seconds;
}

TEST_F(RewardFlightTest, PositionInsideContainerKeepsTheContentInside) {
    auto box = [&](float height, float y) {
        engine::RectTransform* rect = engine::ui::Node(canvas_, "B").Rect({0.5f, 0.5f}, {400.0f, height}, {30.0f, y}).rect();
        return rect;
    };
    // Fits: centred when the container spans 0, else pulled inside its edge.
    EXPECT_EQ(RewardReceivedHub::PositionInsideContainer(box(200.0f, 0.0f), box(600.0f, 100.0f)), glm::vec2(0.0f, 0.0f));
    // The container spans 200 to 800 and the content reaches 100 to each side of its centre, so
    // the lowest centre that fits is 300. In the next case the span is -800 to -200 and the
    // highest centre is -300.
    EXPECT_EQ(RewardReceivedHub::PositionInsideContainer(box(200.0f, 0.0f), box(600.0f, 500.0f)), glm::vec2(0.0f, 300.0f));
    EXPECT_EQ(RewardReceivedHub::PositionInsideContainer(box(200.0f, 0.0f), box(600.0f, -500.0f)), glm::vec2(0.0f, -300.0f));
    // Taller than the container: the container's own place.
    EXPECT_EQ(RewardReceivedHub::PositionInsideContainer(box(700.0f, 0.0f), box(600.0f, -500.0f)), glm::vec2(30.0f, -500.0f));
}

TEST_F(RewardFlightTest, TheDoubleRewardWindowGrowsFromItsEndOrFromNow) {
    const std::int64_t now = clock.NowUnixMs();
    int raised = 0;
    DoubleRewardManager::OnAddTimeUnlimited.Subscribe([&] { ++raised; });
    // This window ended 5 s ago, so the new minute counts from now and not from the old end.
    engine::PlayerPrefs::SetString("double_reward_end_time", std::to_string(now - 5000));
    DoubleRewardManager::AddTimeUnlimited(60);
    EXPECT_EQ(engine::PlayerPrefs::GetString("double_reward_end_time"), std::to_string(now + 60000));
    // With 10 s still to run the minute is added to the old end: 10000 + 60000 = 70000 ms from
    // now. The amount is given in seconds but stored in milliseconds.
    engine::PlayerPrefs::SetString("double_reward_end_time", std::to_string(now + 10000));
    DoubleRewardManager::AddTimeUnlimited(60);
    EXPECT_EQ(DoubleRewardManager::GetEndTimeUnlimited(), now + 70000);
    EXPECT_EQ(raised, 2);
    EXPECT_TRUE(DoubleRewardManager::isActiveTime());
    EXPECT_EQ(DoubleRewardManager::timeDuration(), 70000);
    // One stray character voids the whole value; the leading 12 is not used.
    engine::PlayerPrefs::SetString("double_reward_end_time", "12x");
    EXPECT_EQ(DoubleRewardManager::GetEndTimeUnlimited(), 0) << "not a number: no window";
    EXPECT_FALSE(DoubleRewardManager::isActiveTime());
}

TEST_F(RewardFlightTest, AStoredWindowEndAtTheEndsOfTheTimeRangeStopsThere) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    engine::PlayerPrefs::SetString("double_reward_end_time", std::to_string(kMax));
    // Adding 60000 ms to the largest value would overflow a signed integer, which is undefined in
    // C++, so the sum has to stop at the limit.
    DoubleRewardManager::AddTimeUnlimited(60);
    EXPECT_EQ(DoubleRewardManager::GetEndTimeUnlimited(), kMax);
    EXPECT_EQ(DoubleRewardManager::timeDuration(), kMax - clock.NowUnixMs());
    engine::PlayerPrefs::SetString("double_reward_end_time", std::to_string(kMin));
    // Subtracting the present time from the smallest value would overflow downwards, so the result
    // stays at the lower limit.
    EXPECT_EQ(DoubleRewardManager::timeDuration(), kMin) << "ended as long ago as the range reaches";
    EXPECT_FALSE(DoubleRewardManager::isActiveTime());
}

TEST_F(RewardFlightTest, TheDoubleRewardCountdownHidesItselfWhenTheWindowEnds) {
    // 3661000 ms is one hour, one minute and one second, so each field of the label shows a
    // different part of the sum.
    engine::PlayerPrefs::SetString("double_reward_end_time", std::to_string(clock.NowUnixMs() + 3'661'000));
    engine::ui::Node node = engine::ui::Node(canvas_, "Timer").Rect({0.5f, 0.5f}, {300.0f, 80.0f}).Text("", 40).Active(false);
    auto* timer = node.go()->AddComponent<TimeDoubleReward>();
    timer->txtTime = node.text();
    int ended = 0;
    // The object is still inactive here, so the label and this action are in place before the
    // countdown is first enabled.
    timer->OnDisableAction = [&] { ++ended; };
    node.go()->SetActive(true);
    engine_.RunFrames(1, kStep);
    EXPECT_EQ(node.text()->text(), "01:01:01");
    clock.Advance(3'660'000);
    // The clock and game time are moved separately: the advance changes how much is left, and
    // slightly more than a second of frames gives the countdown time to redraw. With 1000 ms left
    // it reads 00:00:01.
    RunFor(1.01f);
    EXPECT_EQ(node.text()->text(), "00:00:01");
    clock.Advance(1'000);
    RunFor(1.01f);
    EXPECT_FALSE(node.go()->activeSelf());
    EXPECT_EQ(ended, 1);
}
