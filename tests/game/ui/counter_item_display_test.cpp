// The resource counter: the balance less what is still flying to it, the
// count-up when the hub releases an amount, registration while enabled, the
// tap, the pulse.

#include "ui/ItemDisplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "economy/RewardReceivedHub.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/game/ui/UiGameFixture.h"

using zentrik::sdk::RES_type;

namespace {

class CounterTest : public UiGameTest {
protected:
    static void Balance(const char* key, int value) { engine::PlayerPrefs::SetInt(key, value); }

    // A counter built inactive, wired, then shown.
    ItemDisplay* Counter(RES_type type, const char* name = "Counter") {
        // The root carries both the image and the button, so a tap anywhere on the counter counts,
        // and the pulse scales the whole counter.
        auto root = engine::ui::Node(canvas, name).Rect({0.5f, 1.0f}, {300.0f, 100.0f}).Image().Button();
        root.go()->SetActive(false);
        auto* display = root.go()->AddComponent<ItemDisplay>();
        // The kind has to be set before the activation below, because the amount is written at
        // enable and is looked up by this kind.
        display->resType = type;
        display->text = engine::ui::Node(root, "Amount").Stretch().Text("", 40).text();
        display->icon = engine::ui::Node(root, "Icon").Rect({0.0f, 0.5f}, {80.0f, 80.0f}).Image("gold").image();
        display->button = root.button();
        root.go()->SetActive(true);
        return display;
    }

    // Exactly one entry counts as registered: a counter listed twice gives false here, so the
    // positive checks also catch a double registration.
    static bool Registered(IResourceTarget* t) {
        const auto& list = RewardReceivedHub::resourceTargets;
        return std::count(list.begin(), list.end(), t) == 1;
    }
};

TEST_F(CounterTest, ShowsTheBalanceLessWhatIsStillFlying) {
    Balance("game_res_gold_0", 1000);
    // Of the 1000 gold stored, 200 count as still on their way, so the counter opens at 1000 - 200
    // = 800.
    RewardReceivedHub::AddCacheValue(RES_type::GOLD, 200);
    ItemDisplay* gold = Counter(RES_type::GOLD);
    EXPECT_EQ(gold->text->text(), "800");
    EXPECT_EQ(gold->oldNum, 800);
    EXPECT_TRUE(Registered(gold));
    EXPECT_EQ(gold->GetTransform(), gold->icon->transform()) << "icons fly to the counter's icon";
    EXPECT_TRUE(gold->IsValid(RES_type::GOLD));
    EXPECT_FALSE(gold->IsValid(RES_type::Ticket));

    // Another kind changes nothing.
    IResourceTarget::UpdateAmount(RES_type::Ticket);
    // Twenty frames of 0.05 s make 1 s, longer than the 0.75 s count-up, so a change started by
    // the wrong kind would have finished and shown by now.
    Frames(20);
    EXPECT_EQ(gold->text->text(), "800");

    // The icons land: the hub releases the amount and the counter counts up.
    RewardReceivedHub::AddCacheValue(RES_type::GOLD, -200);
    // The amount is released before the counters are told. In the other order the counter would
    // still subtract the 200 and find 800 as its new target.
    IResourceTarget::UpdateAmount(RES_type::GOLD);
    Frames(7); // 0.35 s of 0.75
    EXPECT_GT(gold->oldNum, 800);
    EXPECT_LT(gold->oldNum, 1000);
    EXPECT_EQ(gold->text->text(), std::to_string(gold->oldNum));
    Frames(8); // 0.75 s
    EXPECT_EQ(gold->text->text(), "1000");
    // More frames after the end show that the count stops at the target and does not run past it.
    Frames(10);
    EXPECT_EQ(gold->oldNum, 1000);
}

TEST_F(CounterTest, ASecondChangeRestartsFromTheLastWrittenAmount) {
    Balance("game_res_gold_0", 1000);
    ItemDisplay* gold = Counter(RES_type::GOLD);
    Balance("game_res_gold_0", 2000);
    gold->SetText(RES_type::GOLD, 1.0f);
    Frames(10); // half way
    // The amount last written is the start of the next count, so it is kept here to compare with
    // the first frame after the restart.
    const int reached = gold->oldNum;
    ASSERT_GT(reached, 1000);
    ASSERT_LT(reached, 2000);

    // The new target lies below the amount reached, so the same counter now has to count down. One
    // frame of a 1 s count moves it only slightly, hence a value between 500 and the amount
    // reached.
    Balance("game_res_gold_0", 500);
    gold->SetText(RES_type::GOLD, 1.0f);
    Frames(1);
    EXPECT_LE(gold->oldNum, reached) << "counts from where it was, towards the new amount";
    EXPECT_GT(gold->oldNum, 500);
    Frames(25);
    EXPECT_EQ(gold->text->text(), "500");

    // The shortened form drops the fraction: 12,500 is written as 12K, not 12.5K.
    Balance("game_res_gold_0", 12'500);
    gold->SetText(RES_type::GOLD, 0.1f);
    Frames(5);
    EXPECT_EQ(gold->text->text(), "12K") << "large amounts are shortened";
}

TEST_F(CounterTest, RegisteredAndListeningExactlyWhileEnabled) {
    Balance("game_res_ticket_0", 3);
    ItemDisplay* tickets = Counter(RES_type::Ticket);
    EXPECT_EQ(tickets->text->text(), "3");
    int taps = 0;
    // OnClick is static and the handler holds references to locals of this test, so the
    // subscription has to end before the test returns.
    const auto sub = ItemDisplay::OnClick.Subscribe([&](ItemDisplay* d) {
        EXPECT_EQ(d, tickets);
        ++taps;
    });

    tickets->gameObject()->SetActive(false);
    EXPECT_FALSE(Registered(tickets));
    // The balance changes while the counter is hidden. The 9 makes a later rewrite visible: as
    // long as the text says 3, nothing has written it again.
    Balance("game_res_ticket_0", 9);
    IResourceTarget::UpdateAmount(RES_type::Ticket);
    Frames(20);
    EXPECT_EQ(tickets->text->text(), "3") << "a hidden counter does not follow changes";

    tickets->isSetupEnable = false;
    tickets->gameObject()->SetActive(true);
    EXPECT_TRUE(Registered(tickets)) << "registered once again";
    EXPECT_EQ(tickets->text->text(), "3") << "without isSetupEnable the amount is not rewritten at enable";
    // By the tap the counter has been enabled three times; a press listener added at each enable
    // and not removed would raise the count to 3.
    tickets->gameObject()->SetActive(false);
    tickets->gameObject()->SetActive(true);
    tickets->button->Press();
    EXPECT_EQ(taps, 1) << "one tap raises OnClick once, however often the counter was shown";
    ItemDisplay::OnClick.Unsubscribe(sub);
}

TEST_F(CounterTest, DestroyedDuringACountUp) {
    Balance("game_res_gold_0", 10);
    ItemDisplay* gold = Counter(RES_type::GOLD);
    Balance("game_res_gold_0", 90);
    IResourceTarget::UpdateAmount(RES_type::GOLD);
    // The pulse is started as well, so both the count-up and the scale tween are running when the
    // counter is destroyed 0.1 s later, and both must be gone at the end.
    gold->UpdateVisual();
    Frames(2);
    engine::Object::Destroy(gold->gameObject());
    Frames(30); // nothing writes into the destroyed counter
    EXPECT_TRUE(RewardReceivedHub::resourceTargets.empty());
    EXPECT_EQ(engine::DOTween::TotalActiveTweens(), 0);
}

TEST_F(CounterTest, APulseWhenAnIconLands) {
    ItemDisplay* gold = Counter(RES_type::GOLD);
    gold->UpdateVisual();
    Frames(1);
    EXPECT_NEAR(gold->transform()->localScale().x, 1.1f, 1e-4f);
    // The pulse starts from the enlarged scale of 1.1. Four frames, 0.2 s, are enough to bring it
    // back to 1, so repeated landings do not add up to an ever larger counter.
    gold->UpdateVisual(); // a second landing restarts the pulse from the current scale
    Frames(4);
    EXPECT_NEAR(gold->transform()->localScale().x, 1.0f, 1e-4f);
    // The tweens are looked up by the counter itself, which is the target they run under.
    EXPECT_FALSE(engine::DOTween::IsTweening(gold));
}

} // namespace
