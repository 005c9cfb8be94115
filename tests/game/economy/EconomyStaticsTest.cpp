// The heart settings, the counters' refresh signal and the reward hub's
// class-wide tables.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/ColorScriptTableObj.h"
#include "economy/HeartManager.h"
#include "economy/IResourceTarget.h"
#include "economy/RewardReceivedHub.h"
#include "engine/device/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/Sandbox.h"

using engine::PlayerPrefs;
using zentrik::sdk::RES_type;

namespace {

// The tests here check starting values first (switch off, cap 5, cache 0), so they rely on the
// fixture to begin without prefs or static state left by another test.
class EconomyTest : public SandboxTest {};

// Smallest target the hub and the refresh signal can work with: its kinds are the constructor's
// list. The transform is null, so it suits tests that need no position on screen.
class Counter : public IResourceTarget {
public:
    explicit Counter(std::vector<RES_type> types) : types_(std::move(types)) {}
    std::vector<RES_type> GetResourceTypes() override { return types_; }
    engine::Transform* GetTransform() override { return nullptr; }
    void UpdateVisual() override {}

private:
    std::vector<RES_type> types_;
};

} // namespace

TEST_F(EconomyTest, HeartsAreOffUntilTheRemoteSwitchIsAboveZero) {
    EXPECT_FALSE(HeartManager::IsActiveHeart());
    const std::vector<std::pair<int, bool>> cases{{-1, false}, {0, false}, {1, true}, {3, true}};
    for (const auto& [value, active] : cases) {
        HeartManager::CF_EnableHeart(value);
        EXPECT_EQ(HeartManager::IsActiveHeart(), active) << value;
    }
    // The raw number is stored, not the flag: the last case leaves 3, where a stored bool would
    // read 1.
    EXPECT_EQ(PlayerPrefs::GetInt("cf_enable_heart"), 3);
}

TEST_F(EconomyTest, HeartCapDefaultsToFiveAndUnlimitedEndIsStoredAsText) {
    EXPECT_EQ(HeartManager::MAX_HEART(), 5);
    HeartManager::MAX_HEART(7);
    EXPECT_EQ(PlayerPrefs::GetInt("max_heart_in_game"), 7);
    // The value is far past the 32-bit range, so it is kept as text. Its last digits, 123, must
    // come back whole, which a float pref could not promise.
    HeartManager::InfinityEndTime(1'780'272'000'123);
    EXPECT_EQ(HeartManager::infinityEndTime, 1'780'272'000'123);
    EXPECT_EQ(PlayerPrefs::GetString("infinity_end_time"), "1780272000123");
}

TEST_F(EconomyTest, UpdateAmountTellsTheCountersOfTheKind) {
    std::vector<std::pair<RES_type, float>> seen;
    const auto token = IResourceTarget::OnItemChange.Subscribe([&](RES_type t, float d) { seen.emplace_back(t, d); });
    IResourceTarget::UpdateAmount(RES_type::Ticket);
    // The listener holds a reference to the local vector while the signal is static, so it has to
    // be removed before the test ends. It also sets up the next call, which must not add a second
    // entry.
    IResourceTarget::OnItemChange.Unsubscribe(token);
    IResourceTarget::UpdateAmount(RES_type::GOLD); // no listener: harmless
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, RES_type::Ticket);
    // The call named just the kind, so 0.75 is what listeners get when the caller gives no second
    // value.
    EXPECT_FLOAT_EQ(seen[0].second, 0.75f);
}

TEST_F(EconomyTest, TargetAcceptsOnlyItsKinds) {
    Counter gold({RES_type::GOLD});
    // An empty kind list means the target accepts nothing, not that it accepts whatever comes.
    Counter none({});
    EXPECT_TRUE(gold.IsValid(RES_type::GOLD));
    EXPECT_FALSE(gold.IsValid(RES_type::Heart));
    EXPECT_FALSE(none.IsValid(RES_type::GOLD));
}

TEST_F(EconomyTest, RegisterKeepsOrderWithoutDuplicates) {
    Counter a({RES_type::GOLD});
    Counter b({RES_type::GOLD});
    EXPECT_TRUE(RewardReceivedHub::RegisterTarget(&a));
    EXPECT_FALSE(RewardReceivedHub::RegisterTarget(&a));
    // Duplicates are judged by address, not by kind: b takes gold just like a and is still
    // accepted, after a in the list.
    EXPECT_TRUE(RewardReceivedHub::RegisterTarget(&b));
    EXPECT_EQ(RewardReceivedHub::resourceTargets, (std::vector<IResourceTarget*>{&a, &b}));
    EXPECT_TRUE(RewardReceivedHub::RemoveTarget(&a));
    // Removing a target that is no longer listed returns false and leaves b in place.
    EXPECT_FALSE(RewardReceivedHub::RemoveTarget(&a));
    EXPECT_EQ(RewardReceivedHub::resourceTargets, (std::vector<IResourceTarget*>{&b}));
}

TEST_F(EconomyTest, DisplayCacheIsZeroUntilReservedAndIsNotClamped) {
    EXPECT_EQ(RewardReceivedHub::GetCacheValue(RES_type::GOLD), 0);
    RewardReceivedHub::AddCacheValue(RES_type::GOLD, 50);
    EXPECT_EQ(RewardReceivedHub::GetCacheValue(RES_type::GOLD), 50);
    // Amounts are summed with their sign: 50 - 80 gives -30, with no stop at zero. The Ticket read
    // below shows that kinds are kept apart.
    RewardReceivedHub::AddCacheValue(RES_type::GOLD, -80);
    EXPECT_EQ(RewardReceivedHub::GetCacheValue(RES_type::GOLD), -30);
    EXPECT_EQ(RewardReceivedHub::GetCacheValue(RES_type::Ticket), 0);
}

TEST(ColorScriptTableObjTest, IdsWrapAroundThePalette) {
    ColorScriptTableObj table;
    table.listColors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    // With three colours, id 3 gives index 0 and 7 gives 1. Id -1 has to give 2; the plain C++
    // remainder is -1 there and would index before the list.
    for (const auto& [id, expected] : std::vector<std::pair<int, int>>{{0, 0}, {2, 2}, {3, 0}, {7, 1}, {-1, 2}}) {
        EXPECT_EQ(table.GetColor(id), table.listColors[static_cast<std::size_t>(expected)]) << id;
    }
}

TEST(ColorScriptTableObjTest, EmptyPaletteGivesTheFallbackWithOneLine) {
    // Created before the lookup so that the error line is caught. An empty palette has no size to
    // wrap by, so the lookup must leave early with the fallback.
    engine::LogCapture log;
    ColorScriptTableObj table;
    EXPECT_EQ(table.GetColor(4), ColorScriptTableObj::kFallbackColor);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}
