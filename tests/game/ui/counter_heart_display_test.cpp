// The heart counter: count or unlimited mark, the countdown and its size,
// the donors badge, registration; and the countdown text it shows.

#include "ui/HeartDisplay.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "economy/HeartManager.h"
#include "economy/RewardReceivedHub.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/game/ui/UiGameFixture.h"

using zentrik::sdk::RES_type;

namespace {

// Times given to HeartManager are in milliseconds, while CF_RecoverTimeHeart takes whole seconds;
// the rows below mix both units.
constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kMinute = 60 * kSecond;

class HeartDisplayTest : public UiGameTest {
protected:
    // The two times are set through static calls and not on the component, so they are put to 0
    // before the manager exists. The dictionary needs the "full" key, because a full balance is
    // shown as that translated word.
    HeartDisplayTest() {
        HeartManager::InfinityEndTime(0);
        HeartManager::LastTimeAddHeart(0);
        MutilLanguage::Instance().dicStringCurr = {{"full", "Full"}};
        engine::GameObject::Create("HeartManager")->AddComponent<HeartManager>();
    }

    static void Hearts(int n) { engine::PlayerPrefs::SetInt("game_res_heart_0", n); }

    // The object stays inactive while its fields are wired and is activated last, so the enable
    // step finds every reference set. The time label starts at size 40, which is none of the sizes
    // expected later (52, 34, 30), so a passing size check shows that the display set it.
    HeartDisplay* Counter() {
        auto root = engine::ui::Node(canvas, "Hearts").Rect({0.0f, 1.0f}, {300.0f, 100.0f});
        root.go()->SetActive(false);
        auto* display = root.go()->AddComponent<HeartDisplay>();
        display->heartText = engine::ui::Node(root, "Count").Text("").text();
        display->heartRecoverTimeText = engine::ui::Node(root, "Time").Text("", 40).text();
        display->heartNotifyText = engine::ui::Node(root, "Donors").Text("").text();
        display->objNotifyHeart = engine::ui::Node(root, "Badge").Active(false).go();
        display->objInfinity = engine::ui::Node(root, "Infinity").Active(false).go();
        display->heartBtn = engine::ui::Node(root, "Btn").Image().Button().button();
        display->Icon = engine::ui::Node(root, "Icon").Image("heart").image();
        root.go()->SetActive(true);
        return display;
    }
};

TEST_F(HeartDisplayTest, CountdownTextOfTheHeartManager) {
    const HeartManager& hearts = *HeartManager::Instance();
    struct Row {
        std::int64_t infinityLeft; // 0: none
        int balance;
        std::int64_t sinceRefill;
        int recoverSeconds;
        const char* text;
    };
    // The first two rows leave the balance at 1 to show that unlimited time wins over the refill
    // countdown. After that, a balance of 5 or more reads as full. One heart short, the text is
    // the period less the time since the refill: 1500 - 1 = 1499 s gives 24:59, and 1500 - 1491 =
    // 9 s gives 00:09. The hour field appears only when needed: 3909 s is 1 h 5 min 9 s.
    const Row rows[] = {
        {4 * kMinute + 7 * kSecond, 1, 0, 1500, "4m:7s"},
        {150 * kMinute, 1, 0, 1500, "2h:30m"},
        {0, 5, 0, 1500, "Full"},
        {0, 7, 0, 1500, "Full"}, // above the cap after a purchase
        {0, 4, kSecond, 1500, "24:59"},
        {0, 4, 0, 3909, "01:05:09"},
        {0, 4, 1491 * kSecond, 1500, "00:09"},
    };
    for (const Row& r : rows) {
        // A row without unlimited time must store a plain 0, not kStart + 0, which would be an end
        // time equal to the present moment.
        HeartManager::InfinityEndTime(r.infinityLeft ? kStart + r.infinityLeft : 0);
        Hearts(r.balance);
        HeartManager::LastTimeAddHeart(kStart - r.sinceRefill);
        HeartManager::CF_RecoverTimeHeart(r.recoverSeconds);
        EXPECT_EQ(hearts.GetTimeRemaningText(), r.text) << r.text;
    }
}

TEST_F(HeartDisplayTest, ShowsTheStoredCountAndTheCountdownEveryFrame) {
    HeartManager::CF_EnableHeart(1);
    Hearts(3);
    HeartManager::LastTimeAddHeart(kStart - kSecond);
    // Two hearts are marked as still flying. An ItemDisplay would subtract them and show 1; the
    // heart counter shows the stored 3.
    RewardReceivedHub::AddCacheValue(RES_type::Heart, 2);
    HeartDisplay* display = Counter();
    Frames(1);
    EXPECT_EQ(display->heartText->text(), "3") << "the display cache does not reduce hearts";
    EXPECT_FALSE(display->objInfinity->activeSelf());
    EXPECT_EQ(display->heartRecoverTimeText->text(), "24:59");
    EXPECT_EQ(display->heartRecoverTimeText->fontSize(), 52);

    // Ninety minutes become "1h:30m", six characters long, so the text drops from size 52 to 34 in
    // the same frame that swaps the count for the unlimited mark.
    HeartManager::InfinityEndTime(kStart + 90 * kMinute);
    Frames(1);
    EXPECT_FALSE(display->heartText->gameObject()->activeSelf());
    EXPECT_TRUE(display->objInfinity->activeSelf());
    EXPECT_EQ(display->heartRecoverTimeText->text(), "1h:30m");
    EXPECT_EQ(display->heartRecoverTimeText->fontSize(), 34);

    for (const auto& [length, size] : {std::pair{5u, 52}, std::pair{6u, 34}, std::pair{7u, 34}, std::pair{8u, 30}})
        EXPECT_EQ(HeartDisplay::RecoverTextSize(length), size) << length;
    // The cache is static, so the two hearts added above would otherwise carry over into later
    // tests.
    RewardReceivedHub::cacheResType.clear();
}

TEST_F(HeartDisplayTest, DonorsBadgeRegistrationAndHeartsOff) {
    HeartManager::CF_EnableHeart(1);
    HeartDisplay* display = Counter();
    Frames(1);
    EXPECT_EQ(display->heartNotifyText->text(), "0");
    EXPECT_FALSE(display->objNotifyHeart->activeSelf());
    DataHeartReceive received;
    received.listDonater = {{"p1", "Ann", 1}, {"p2", "Bo", 2}};
    // No frame runs between this call and the checks, so the badge must be updated from inside the
    // notification itself.
    HeartManager::Instance()->HeartReceive.SetAndForceNotify(received);
    EXPECT_EQ(display->heartNotifyText->text(), "2");
    EXPECT_TRUE(display->objNotifyHeart->activeSelf());

    // A reference to the hub's own list, not a copy, so the check after the deactivation sees the
    // entry gone.
    const auto& list = RewardReceivedHub::resourceTargets;
    EXPECT_EQ(std::count(list.begin(), list.end(), display), 1);
    EXPECT_TRUE(display->IsValid(RES_type::UnlimitedHeart));
    EXPECT_EQ(display->GetTransform(), display->Icon->transform());
    display->gameObject()->SetActive(false);
    EXPECT_TRUE(list.empty());
    engine::Object::Destroy(display->gameObject());
    // Destroy is followed by a frame so that the removal has gone through before the subscribers
    // are counted.
    Frames(1);
    EXPECT_EQ(HeartManager::Instance()->HeartReceive.SubscriberCount(), 0u) << "the badge stops listening";

    // The switch is changed before the second counter is built, so that counter starts with hearts
    // off and its text keeps the empty value it was built with.
    HeartManager::CF_EnableHeart(0);
    HeartDisplay* off = Counter();
    Frames(1);
    EXPECT_FALSE(off->heartBtn->gameObject()->activeSelf()) << "hearts off: no heart button";
    EXPECT_EQ(off->heartText->text(), "");
}

} // namespace
