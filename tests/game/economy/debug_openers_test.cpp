// The developer openers of the claim panels, which only debug builds hold:
// each opens its presentation of the hub, and the two that grant announce
// their lines as a reward from "hack" first.

#ifdef GAME_DEBUG_TOOLS

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameEvent.h"
#include "economy/RewardClaimChestPanel.h"
#include "economy/RewardClaimImmediatePanel.h"
#include "economy/RewardClaimPanel.h"
#include "economy/RewardReceivedHub.h"
#include "economy/debug/TestRewardChest.h"
#include "economy/debug/TestRewardChestJump.h"
#include "economy/debug/TestRewardImmediate.h"
#include "economy/debug/TestRewardPanel.h"
#include "economy/debug/TestRewardReceive.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "flow/GameScene.h"
#include "tests/support/Sandbox.h"

namespace {

// The same frame length for each run, so 400 frames stand for four seconds.
constexpr float kOpenerStep = 1.0f / 100.0f;

// Builds the reward hub and records each reward announcement in grants, so a test can tell an
// opener that only shows a panel from one that also announces a reward.
class DebugOpenersTest : public SandboxTest {
protected:
    DebugOpenersTest() {
        engine::Screen::SetResolution(1080, 1920, false);
        canvas_.Get<engine::Canvas>()->RefreshScreenRect();
        hub_ = GameScene::BuildRewardHub(canvas_);
        engine_.RunFrames(1, kOpenerStep);
        // The event is global and the handler captures this, so the token is kept for the
        // destructor to unsubscribe with. Left subscribed, the handler would write into a
        // destroyed fixture on the next announcement.
        grants_ = GameEvent::OnReceiveResource.Subscribe(
            [this](LogEvent::ReasonItem reason, const std::string& where, const std::vector<DataResource>& lines) {
                grants.push_back({reason, where, lines.size()});
            });
    }
    ~DebugOpenersTest() override { GameEvent::OnReceiveResource.Unsubscribe(grants_); }

    template <typename T>
    T* Opener() const {
        // Gives null both when the hub has no "TestRewards" child and when that child lacks the
        // component, so the first use in the test is checked before it is followed.
        engine::Transform* openers = hub_->transform()->Find("TestRewards");
        return openers ? openers->gameObject()->GetComponent<T>() : nullptr;
    }

    struct Grant {
        LogEvent::ReasonItem reason;
        std::string where;
        std::size_t lines;
    };
    std::vector<Grant> grants;
    engine::ui::Node canvas_ = engine::ui::Canvas("UICanvas", {1080.0f, 1920.0f});
    RewardReceivedHub* hub_ = nullptr;
    engine::EventToken grants_ = engine::kNoEventToken;
};

} // namespace

TEST_F(DebugOpenersTest, EachOpenerShowsItsPresentationAndTheGrantingOnesGrantFirst) {
    auto* panel = Opener<TestRewardPanel>();
    ASSERT_NE(panel, nullptr) << "the hub holds the openers in a debug build";
    // With an empty list the later comparison of line counts would be 0 against 0 and prove
    // nothing.
    ASSERT_FALSE(panel->dataResources.empty());
    panel->Open();
    EXPECT_TRUE(hub_->rewardClaimPanel->gameObject()->activeSelf());
    ASSERT_EQ(grants.size(), 1u);
    EXPECT_EQ(grants[0].reason, LogEvent::ReasonItem::reward);
    EXPECT_EQ(grants[0].where, "hack");
    EXPECT_EQ(grants[0].lines, panel->dataResources.size());
    // Closed by hand, so the next opener starts from a hub without this panel showing.
    hub_->rewardClaimPanel->Hide();

    Opener<TestRewardImmediate>()->Open();
    EXPECT_TRUE(hub_->rewardClaimImmediatePanel->gameObject()->activeSelf());
    EXPECT_EQ(grants.size(), 1u) << "the immediate opener grants nothing";
    // The immediate panel has no button to close it. Four seconds let it run out by itself before
    // the chest opens.
    engine_.RunFrames(400, kOpenerStep);

    Opener<TestRewardChest>()->Open();
    EXPECT_TRUE(hub_->rewardClaimChestPanel->gameObject()->activeSelf());
    hub_->rewardClaimChestPanel->Hide();
    Opener<TestRewardChestJump>()->Open();
    EXPECT_TRUE(hub_->rewardClaimChestPanel->gameObject()->activeSelf());
    hub_->rewardClaimChestPanel->Hide();
    EXPECT_EQ(grants.size(), 1u) << "the chest openers grant nothing";

    Opener<TestRewardReceive>()->Open();
    // Two in total: one from the panel opener at the start and one from this opener, with none
    // from the three in between.
    ASSERT_EQ(grants.size(), 2u);
    EXPECT_EQ(grants[1].where, "hack");
}

using DebugOpenersWithoutHubTest = SandboxTest;

TEST_F(DebugOpenersWithoutHubTest, AnOpenerWithoutAHubLogsAndGrantsNothing) {
    int grants = 0;
    const engine::EventToken token = GameEvent::OnReceiveResource.Subscribe(
        [&grants](LogEvent::ReasonItem, const std::string&, const std::vector<DataResource>&) { ++grants; });
    // The opener stands alone in the scene, with no hub above it or elsewhere.
    auto* opener = engine::GameObject::Create("Opener")->AddComponent<TestRewardPanel>();
    // A real line is given, so the absence of an announcement comes from the missing hub and not
    // from an empty list.
    opener->dataResources = {{zentrik::sdk::RES_type::GOLD, 10}};
    // The capture has to be in place before Open, since it is there to catch the line written
    // during that call.
    engine::LogCapture log;
    opener->Open();
    EXPECT_TRUE(log.Contains("TestRewardPanel: no reward hub"));
    EXPECT_EQ(grants, 0);
    // The handler refers to a local counter, so it must be removed before the test returns. The
    // checks above are EXPECTs, which do not leave early and skip this.
    GameEvent::OnReceiveResource.Unsubscribe(token);
}

#endif
