// The reward hub's counter lookup (last registered first, one corner on the
// screen is enough), its move types and the merging of a reward list.

#include "economy/RewardReceivedHub.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "tests/support/Sandbox.h"

using zentrik::sdk::RES_type;

namespace {

// Small counters with a fixed box and a list of kinds are registered with the hub, and its lookup
// is asked which one should receive a resource. The screen is 1080 x 1920 and boxes are placed by
// screen point, so a test decides exactly which corners are visible. The last test needs no
// counters: it works on a hub component directly, merging a reward list and looking up move types.
constexpr float kHubWidth = 1080.0f;
constexpr float kHubHeight = 1920.0f;

class HubCounter : public IResourceTarget {
public:
    HubCounter(std::vector<RES_type> types, engine::Transform* box) : types_(std::move(types)), box_(box) {}
    std::vector<RES_type> GetResourceTypes() override { return types_; }
    engine::Transform* GetTransform() override { return box_; }
    void UpdateVisual() override {}

private:
    std::vector<RES_type> types_;
    engine::Transform* box_;
};

class RewardHubTest : public SandboxTest {
protected:
    // The canvas member is initialised before this body, and its initialiser sets the resolution
    // first, so the refresh works with the right screen size.
    RewardHubTest() { canvas_.Get<engine::Canvas>()->RefreshScreenRect(); }

    static engine::ui::Node ScreenCanvas() {
        engine::Screen::SetResolution(static_cast<int>(kHubWidth), static_cast<int>(kHubHeight), false);
        return engine::ui::Canvas("Canvas", {kHubWidth, kHubHeight});
    }

    // A 100 x 100 box whose centre sits at the screen point (x, y).
    engine::RectTransform* Box(float x, float y) {
        return engine::ui::Node(canvas_, "Box")
            .Rect({0.0f, 0.0f}, {100.0f, 100.0f}, {x, y})
            .rect();
    }

    engine::ui::Node canvas_ = ScreenCanvas();
};

DataResource Line(RES_type type, int amount) { return DataResource(type, amount); }

} // namespace

TEST_F(RewardHubTest, TheLastRegisteredCounterOnScreenReceivesTheIcons) {
    HubCounter first({RES_type::GOLD}, Box(200.0f, 1800.0f));
    HubCounter second({RES_type::GOLD}, Box(800.0f, 1800.0f));
    HubCounter tickets({RES_type::Ticket}, Box(500.0f, 1800.0f));
    // Wholly off screen, registered last: skipped.
    HubCounter away({RES_type::GOLD}, Box(-300.0f, 1800.0f));
    for (IResourceTarget* c : std::vector<IResourceTarget*>{&first, &second, &tickets, &away})
        RewardReceivedHub::RegisterTarget(c);
    // A second registration is refused and does not move the counter to the end, so the second
    // counter still wins below.
    EXPECT_FALSE(RewardReceivedHub::RegisterTarget(&first));
    EXPECT_EQ(RewardReceivedHub::GetResourceTarget(RES_type::GOLD), &second);
    EXPECT_EQ(RewardReceivedHub::GetResourceTarget(RES_type::Ticket), &tickets);
    EXPECT_EQ(RewardReceivedHub::GetResourceTarget(RES_type::Heart), nullptr);
    EXPECT_TRUE(RewardReceivedHub::RemoveTarget(&second));
    EXPECT_FALSE(RewardReceivedHub::RemoveTarget(&second));
    // With the winner gone the search falls back to the one registered before it.
    EXPECT_EQ(RewardReceivedHub::GetResourceTarget(RES_type::GOLD), &first);
    RewardReceivedHub::RemoveTarget(&first);
    // The off-screen counter is still registered for gold, but being registered is not enough to
    // be chosen.
    EXPECT_EQ(RewardReceivedHub::GetResourceTarget(RES_type::GOLD), nullptr);
}

// The edge itself counts as on the screen. A box centred at x = -50 spans -100 to 0 and passes,
// while at -51 it ends at -1 and fails. On the far side a centre at 1130 puts the left corners on
// 1080.
TEST_F(RewardHubTest, OneCornerOnTheScreenEdgeIsEnough) {
    struct Case {
        float x, y;
        bool on;
    };
    // Centres 50 from an edge put a corner on it; 51 puts every corner outside.
    const Case cases[] = {{-50.0f, 500.0f, true},   {-51.0f, 500.0f, false}, {kHubWidth + 50.0f, 500.0f, true},
                          {kHubWidth + 51.0f, 500.0f, false}, {500.0f, kHubHeight + 50.0f, true},
                          {500.0f, -51.0f, false}, {540.0f, 960.0f, true}};
    for (const Case& c : cases)
        EXPECT_EQ(RewardReceivedHub::IsInScreen(Box(c.x, c.y), nullptr), c.on) << c.x << ", " << c.y;
    // A plain transform is no UI box.
    EXPECT_FALSE(RewardReceivedHub::IsInScreen(engine::GameObject::Create("Plain")->transform(), nullptr));
    EXPECT_FALSE(RewardReceivedHub::IsInScreen(nullptr, nullptr));
}

TEST_F(RewardHubTest, MergingPutsThePriorityKindsFirstAndAddsUpEachKind) {
    auto* hub = engine::GameObject::Create("Hub")->AddComponent<RewardReceivedHub>();
    hub->listPriorityRestype = {RES_type::GOLD};
    // Gold moves to the front as a priority kind. The others keep the order in which they first
    // appear, so the two ticket lines become one of 1 + 2 = 3 ahead of the rope.
    const std::vector<DataResource> input{Line(RES_type::Ticket, 1), Line(RES_type::GOLD, 10), Line(RES_type::Ticket, 2),
                                          Line(RES_type::ROPE_3, 1)};
    const std::vector<DataResource> merged = hub->StandardizationDataResources(input);
    ASSERT_EQ(merged.size(), 3u);
    EXPECT_EQ(merged[0].resType, RES_type::GOLD);
    EXPECT_EQ(merged[0].amount, 10);
    EXPECT_EQ(merged[1].resType, RES_type::Ticket);
    EXPECT_EQ(merged[1].amount, 3);
    EXPECT_EQ(merged[2].resType, RES_type::ROPE_3);
    // The sums go into copies; the caller's list keeps its own amounts.
    EXPECT_EQ(input[0].amount, 1);

    // Tickets stand in two groups and the first one decides. A kind that no group lists gets the
    // default move.
    hub->groupRewardMoveType = {{MoveTypeReward::Fly, {RES_type::GOLD, RES_type::Ticket}},
                                {MoveTypeReward::None, {RES_type::Ticket}}};
    EXPECT_EQ(hub->GetMoveType(RES_type::Ticket), MoveTypeReward::Fly);
    EXPECT_EQ(hub->GetMoveType(RES_type::Heart), MoveTypeReward::Default);
}
