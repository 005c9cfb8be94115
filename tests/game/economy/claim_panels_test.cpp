// The claim panels of the game scene's hub: lines cut into rows, the
// callbacks in the order callers rely on, claimed items travelling to their
// counters (or shrinking away without one), and the chest that opens on its
// animation's event into the layout for the line count.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/ClaimRows.h"
#include "economy/ItemFlyBase.h"
#include "economy/ItemReceiveFly.h"
#include "economy/RewardClaimChestPanel.h"
#include "economy/RewardClaimImmediatePanel.h"
#include "economy/RewardClaimPanel.h"
#include "economy/RewardReceivedHub.h"
#include "economy/RewardVisualClaim.h"
#include "economy/RowRewardVisualClaim.h"
#include "economy/TargetRewardReceived.h"
#include "economy/VisualShowClaimChest.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/loop/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/GameScene.h"
#include "tests/support/Sandbox.h"

using zentrik::sdk::RES_type;

namespace {

// The canvas and the screen resolution are both built from these two numbers, so the layout is
// computed at a scale of one design unit per pixel.
constexpr int kPanelScreenWidth = 1080;
constexpr int kPanelScreenHeight = 1920;
// A hundred frames make one simulated second, so RunFor(0.1f) is ten frames. The 0.03 s tolerance
// on the hide delay further down is three of these steps.
constexpr float kPanelStep = 1.0f / 100.0f;

// Keeps the order and the duplicates it is given, so a test can pass two gold lines and watch the
// panel merge them.
std::vector<DataResource> Lines(std::initializer_list<std::pair<RES_type, int>> kinds) {
    std::vector<DataResource> lines;
    for (const auto& [type, amount] : kinds) lines.emplace_back(type, amount);
    return lines;
}

// n lines of different kinds, so merging keeps them all.
std::vector<DataResource> Distinct(int n) {
    // The table has twelve entries and the index is not checked, so n must stay between 0 and 12.
    // Twelve is the largest count used here.
    static const RES_type kinds[] = {RES_type::GOLD,   RES_type::Ticket, RES_type::Heart,  RES_type::UnlimitedHeart,
                                     RES_type::ROPE_1, RES_type::ROPE_2, RES_type::ROPE_3, RES_type::ROPE_4,
                                     RES_type::ROPE_5, RES_type::ROPE_6, RES_type::ROPE_7, RES_type::ROPE_8};
    std::vector<DataResource> lines;
    // The amounts differ as well as the kinds: Distinct(3) gives 10 gold, 11 tickets and 12
    // hearts.
    for (int i = 0; i < n; ++i) lines.emplace_back(kinds[i], 10 + i);
    return lines;
}

// Each test gets its own canvas and a hub built by the same GameScene function the game scene
// offers, then drives it by frames of fixed length. Nothing moves between calls to RunFor or
// RunFrames, so a check made right after a call sees the state at that very frame.
class ClaimPanelsTest : public SandboxTest {
protected:
    ClaimPanelsTest() {
        engine::Screen::SetResolution(kPanelScreenWidth, kPanelScreenHeight, false);
        // canvas_ is a member, so it was created before this body set the resolution. Its screen
        // rectangle has to be read again before the hub is laid out on it.
        canvas_.Get<engine::Canvas>()->RefreshScreenRect();
        hub_ = GameScene::BuildRewardHub(canvas_);
        engine_.RunFrames(1, kPanelStep);
    }
    // One test halves the time scale, which is a global setting. Restoring it here rather than at
    // the end of that test also covers a failed ASSERT, which leaves the test body early.
    ~ClaimPanelsTest() override { engine::Time::set_timeScale(1.0f); }

    // Adding 0.5 rounds to the nearest frame. 0.85 s divided by the step may come out just under
    // 85 in float, and plain truncation would then run 84 frames.
    void RunFor(float seconds) { engine_.RunFrames(static_cast<int>(seconds / kPanelStep + 0.5f), kPanelStep); }

    // An arrival point for tickets on screen.
    TargetRewardReceived* TicketSpot() {
        engine::ui::Node spot = engine::ui::Node(canvas_, "TicketSpot").Rect({0.5f, 1.0f}, {100.0f, 100.0f}, {0.0f, -100.0f});
        auto* target = spot.go()->AddComponent<TargetRewardReceived>();
        target->targetTF = spot.rect();
        target->targetTypes = {RES_type::Ticket};
        // Both fields are filled after the component was added. Switching it off and on makes its
        // enabling step run again, now with the ticket type and the transform in place.
        target->set_enabled(false);
        target->set_enabled(true);
        return target;
    }

    engine::ui::Node canvas_ = engine::ui::Canvas("UICanvas", {static_cast<float>(kPanelScreenWidth), static_cast<float>(kPanelScreenHeight)});
    // Not owned here: it points at the component the constructor built under the canvas.
    RewardReceivedHub* hub_ = nullptr;
};

// Reduces the chunks to their lengths, so the cutting rule can be compared without looking at the
// lines inside.
std::vector<std::size_t> RowSizes(const std::vector<DataResource>& lines) {
    std::vector<std::size_t> sizes;
    for (const auto& chunk : ClaimRows::Chunks(lines)) sizes.push_back(chunk.size());
    return sizes;
}

} // namespace

TEST(ClaimRows, CutsLongListsInThreesAndShortOnesInTwos) {
    // The width changes between four lines and five: four give 2 + 2, five give 3 + 2. What does
    // not fill a row goes into a shorter last one, as in 3 + 3 + 1 for seven, and no lines give no
    // rows rather than one empty row.
    const std::vector<std::pair<int, std::vector<std::size_t>>> cases = {
        {0, {}}, {1, {1}}, {3, {2, 1}}, {4, {2, 2}}, {5, {3, 2}}, {6, {3, 3}}, {7, {3, 3, 1}}};
    for (const auto& [count, rows] : cases) EXPECT_EQ(RowSizes(Distinct(count)), rows) << count << " lines";
}

TEST_F(ClaimPanelsTest, TheListPanelReusesItsRowsAndRunsItsCallbacksAroundTheClaim) {
    RewardClaimPanel* panel = hub_->rewardClaimPanel.get();
    ASSERT_NE(panel, nullptr);
    std::vector<std::string> calls;
    // Six lines make two full rows of three, which gives the second opening a row to spare.
    hub_->ShowRewardGroup(Distinct(6), nullptr, nullptr, [&] { calls.push_back("rewarded"); },
                          [&] { calls.push_back("hide"); });
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    ASSERT_EQ(panel->listRow.size(), 2u);
    EXPECT_EQ(panel->listRow[0]->GetActiveVisual().size(), 3u);
    EXPECT_EQ(panel->listRow[1]->GetActiveVisual().size(), 3u);
    EXPECT_FALSE(panel->claimBtn->gameObject()->activeSelf()) << "the claim button waits for the items";
    RunFor(1.0f);
    EXPECT_TRUE(panel->claimBtn->gameObject()->activeSelf());

    // A second opening with fewer lines keeps the rows; the spare one hides.
    hub_->ShowRewardGroup(Lines({{RES_type::GOLD, 5}, {RES_type::GOLD, 7}, {RES_type::ROPE_3, 1}}), nullptr, nullptr,
                          [&] { calls.push_back("rewarded"); }, [&] { calls.push_back("hide"); });
    // The three lines merge into two kinds and need one row. The list still has two, so callers
    // must look at a row's active state and not at the length of listRow.
    ASSERT_EQ(panel->listRow.size(), 2u);
    EXPECT_FALSE(panel->listRow[1]->gameObject()->activeSelf());
    const auto items = panel->GetListRewardVisual();
    ASSERT_EQ(items.size(), 2u) << "the two gold lines merge";
    // 5 + 7 gold from the two lines.
    EXPECT_EQ(items[0]->DataResource().amount, 12);
    RunFor(1.0f);

    ASSERT_TRUE(engine::ui::Click(panel->claimBtn->gameObject(), kPanelStep));
    // A single entry also shows that the first opening left nothing behind: it was replaced
    // without a tap, and neither of its callbacks ran.
    EXPECT_EQ(calls, std::vector<std::string>{"rewarded"}) << "on-rewarded runs at the tap";
    // No counter is on screen: the items shrink away where they are.
    RunFor(1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"rewarded", "hide"}));
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    // The item pointers were taken before the tap and are read after the panel hid, so hiding must
    // keep the item objects alive.
    EXPECT_NEAR(items[0]->transform()->localScale().x, 0.0f, 1e-4f);
}

TEST_F(ClaimPanelsTest, AClaimedTicketFliesItsIconsToTheCounterOnScreen) {
    // The counter has to be on screen before the claim, because the tap decides between flying to
    // a target and shrinking in place.
    TargetRewardReceived* spot = TicketSpot();
    RewardClaimPanel* panel = hub_->rewardClaimPanel.get();
    bool hidden = false;
    hub_->ShowRewardGroup(Lines({{RES_type::Ticket, 3}}), nullptr, nullptr, {}, [&] { hidden = true; });
    RunFor(1.0f);
    ASSERT_TRUE(engine::ui::Click(panel->claimBtn->gameObject(), kPanelStep));
    int flying = 0;
    // Adds up booleans, so flying is the number of pool icons active right after the tap. It is
    // compared with the fixed icon count and not with the 3 tickets claimed.
    for (const auto& icon : hub_->ticketReceiveFly->listIcon) flying += icon->gameObject()->activeSelf();
    EXPECT_EQ(flying, RewardVisualClaim::kFlyIcons);
    RunFor(0.5f);
    EXPECT_FALSE(hidden) << "the panel waits for the icons";
    RunFor(3.0f);
    EXPECT_TRUE(hidden);
    // Read once the panel has hidden: whatever the arriving icons do to the counter's scale must
    // have ended with it back at one.
    EXPECT_LT(glm::distance(spot->targetTF->localScale(), glm::vec3(1.0f)), 1e-3f);
}

TEST_F(ClaimPanelsTest, TheImmediatePanelHidesThenCallsOnHideAfterItsDelayInRealTime) {
    RewardClaimImmediatePanel* panel = hub_->rewardClaimImmediatePanel.get();
    ASSERT_NE(panel, nullptr);
    bool rewarded = false;
    bool hidden = false;
    // Four lines give two rows of two. The last argument is the wait between the panel hiding and
    // on-hide.
    hub_->ShowRewardGroupImmediate(Distinct(4), [&] { rewarded = true; }, [&] { hidden = true; }, 1.0f);
    EXPECT_EQ(panel->listRow.size(), 2u);
    // The reward is due at 0.55 + 0.35 = 0.90 s, so the checks at 0.85 s and 0.95 s stand on
    // either side of it.
    RunFor(0.85f);
    EXPECT_FALSE(rewarded);
    RunFor(0.1f);
    EXPECT_TRUE(rewarded) << "after the punch (0.55 s) and the rest (0.35 s)";
    // Game time runs at half speed; the delay counts real time.
    engine::Time::set_timeScale(0.5f);
    // A negative value means the panel has not hidden yet. The limit of 600 frames, six seconds of
    // steps, turns a panel that never hides into a failed assertion instead of an endless loop.
    float hiddenAt = -1.0f;
    for (int i = 0; i < 600 && hiddenAt < 0.0f; ++i) {
        engine_.RunFrames(1, kPanelStep);
        if (!panel->gameObject()->activeSelf()) hiddenAt = engine::Time::realtimeSinceStartup();
    }
    ASSERT_GE(hiddenAt, 0.0f);
    // The panel is already inactive while its callback is still pending, so the delay must not
    // depend on the panel object being active.
    EXPECT_FALSE(hidden);
    while (!hidden && engine::Time::realtimeSinceStartup() - hiddenAt < 2.0f) engine_.RunFrames(1, kPanelStep);
    EXPECT_TRUE(hidden);
    // At half speed a delay counted in game time would last about 2 s of real time, far outside
    // the tolerance.
    EXPECT_NEAR(engine::Time::realtimeSinceStartup() - hiddenAt, 1.0f, 0.03f);
}

TEST_F(ClaimPanelsTest, TheChestOpensOnItsEventIntoTheLayoutOfItsLineCount) {
    RewardClaimChestPanel* panel = hub_->rewardClaimChestPanel.get();
    ASSERT_NE(panel, nullptr);
    std::vector<std::string> calls;
    // Twelve lines exceed what the chest shows, and 5 is cast to a chest kind to reach the last
    // template.
    hub_->ShowRewardGroupChest(Distinct(12), nullptr, nullptr, [&] { calls.push_back("rewarded"); },
                               [&] { calls.push_back("hide"); }, 7, "", 1.0f, static_cast<ChestSkeleton>(5), false);
    ASSERT_EQ(panel->DataResources.size(), 9u) << "a chest shows the first 9 lines";
    ASSERT_NE(panel->skeletonChest.get(), nullptr);
    EXPECT_EQ(panel->skeletonChest->Skeleton().Skin(), "hidden_4");
    EXPECT_EQ(panel->skeletonChest->transform()->parent(), panel->holderChest.back().get()) << "the last template";
    EXPECT_EQ(panel->visualShowClaim.get(), nullptr);
    // Appear (0.6 s), then the opening at 1.5x speed lets the items out.
    RunFor(0.7f);
    EXPECT_EQ(panel->visualShowClaim.get(), nullptr);
    RunFor(0.4f);
    ASSERT_NE(panel->visualShowClaim.get(), nullptr);
    EXPECT_EQ(panel->visualShowClaim->numReward(), 9);
    EXPECT_FALSE(panel->btnClaim->gameObject()->activeSelf());
    RunFor(1.5f);
    ASSERT_TRUE(panel->btnClaim->gameObject()->activeSelf());
    EXPECT_EQ(panel->skeletonChest->AnimationState().GetCurrent(0)->AnimationName(), "Open_idle");
    ASSERT_TRUE(engine::ui::Click(panel->btnClaim->gameObject(), kPanelStep));
    // Both callbacks run within the tap. The list panel is different: its on-hide waits until the
    // items have gone.
    EXPECT_EQ(calls, (std::vector<std::string>{"rewarded", "hide"}));
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    // The skeleton is looked at one frame after the hide, which leaves the engine time to finish
    // removing the object.
    engine_.RunFrames(1, kPanelStep);
    EXPECT_EQ(panel->skeletonChest.get(), nullptr) << "the chest goes with the panel";
}

TEST_F(ClaimPanelsTest, AShortChestListSitsHigherAndNamedSkinsWin) {
    RewardClaimChestPanel* panel = hub_->rewardClaimChestPanel.get();
    // The skin number is 0, which gives "hidden_1" in the second showing, so "hidden_2" can only
    // come from the name.
    hub_->ShowRewardGroupChest(Distinct(4), nullptr, nullptr, {}, {}, 0, "hidden_2", 1.0f, ChestSkeleton::Default, false);
    EXPECT_FLOAT_EQ(panel->holder->anchoredPosition().y, RewardClaimChestPanel::kShortListRaise);
    EXPECT_EQ(panel->skeletonChest->Skeleton().Skin(), "hidden_2");
    // The panel is opened again without being hidden, so this showing has to undo both the raised
    // holder and the named skin.
    hub_->ShowRewardGroupChest(Distinct(6), nullptr, nullptr, {}, {}, 0, "", 1.0f, ChestSkeleton::Default, false);
    EXPECT_FLOAT_EQ(panel->holder->anchoredPosition().y, 0.0f);
    EXPECT_EQ(panel->skeletonChest->Skeleton().Skin(), "hidden_1");
}
