/*
 * Exercises swapping, shuffling and deep copying. Shuffle works in place and draws from
 * engine::Random, whose state is shared through static calls, so the tests seed it before
 * shuffling to get the same result on each run. Ranges are tried first where nothing may move,
 * then where they must be clamped, and after that the spread of the orders is measured. CloneDeep
 * is tried on a plain value and on shared pointers, null included.
 */
#include "core/MasterExtention.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace {

using master::MasterExtention;

std::vector<int> Iota(int count) {
    std::vector<int> items(static_cast<std::size_t>(count));
    std::iota(items.begin(), items.end(), 0);
    return items;
}

TEST(MasterExtention, SwapExchangesTwoItems) {
    std::vector<std::string> items{"a", "b", "c"};
    MasterExtention::Swap(items, 0, 2);
    EXPECT_EQ(items, (std::vector<std::string>{"c", "b", "a"}));
    MasterExtention::Swap(items, 1, 1);
    EXPECT_EQ(items, (std::vector<std::string>{"c", "b", "a"}));
}

TEST(MasterExtention, ShuffleLeavesEmptyRangesAlone) {
    engine::Random::InitState(7);
    std::vector<int> empty;
    MasterExtention::Shuffle(empty);
    EXPECT_TRUE(empty.empty());

    std::vector<int> single{5};
    MasterExtention::Shuffle(single);
    EXPECT_EQ(single, std::vector<int>{5});

    // Many seeds, because with a single one the list could stay in order by luck.
    for (int seed = 0; seed < 20; ++seed) {
        engine::Random::InitState(static_cast<std::uint32_t>(seed));
        auto items = Iota(5);
        MasterExtention::Shuffle(items, 2, 2); // start equal to end
        MasterExtention::Shuffle(items, 3, 1); // start past end
        MasterExtention::Shuffle(items, 4);    // start at the last item
        EXPECT_EQ(items, Iota(5));
    }
}

TEST(MasterExtention, ShuffleClampsTheRangeIntoTheList) {
    std::set<int> seenAtLast;
    std::set<int> seenAtFirst;
    for (int seed = 0; seed < 50; ++seed) {
        engine::Random::InitState(static_cast<std::uint32_t>(seed));
        auto items = Iota(5);
        // The end of 100 is cut to the list's size, so items 2 to 4 may move while 0 and 1 stay.
        MasterExtention::Shuffle(items, 2, 100);
        EXPECT_EQ(items[0], 0);
        EXPECT_EQ(items[1], 1);
        std::vector<int> tail(items.begin() + 2, items.end());
        std::sort(tail.begin(), tail.end());
        EXPECT_EQ(tail, (std::vector<int>{2, 3, 4}));
        // Collects what lands in the last slot; over 50 seeds 2, 3 and 4 must all turn up, which
        // shows that the clamped range includes the final item.
        seenAtLast.insert(items[4]);

        auto all = Iota(5);
        MasterExtention::Shuffle(all, -3, -1); // whole list
        seenAtFirst.insert(all[0]);
    }
    EXPECT_EQ(seenAtLast, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(seenAtFirst, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST(MasterExtention, ShuffleDrawsEveryOrderEvenlyAndReplaysFromASeed) {
    // A two-item list can come back as it was (the first draw may pick itself).
    std::set<std::vector<int>> twoItemOrders;
    for (int seed = 0; seed < 20; ++seed) {
        engine::Random::InitState(static_cast<std::uint32_t>(seed));
        auto items = Iota(2);
        MasterExtention::Shuffle(items);
        twoItemOrders.insert(items);
    }
    EXPECT_EQ(twoItemOrders.size(), 2u);

    engine::Random::InitState(1234);
    std::map<std::vector<int>, int> counts;
    constexpr int kRuns = 6000;
    for (int run = 0; run < kRuns; ++run) {
        auto items = Iota(3);
        MasterExtention::Shuffle(items);
        ++counts[items];
    }
    ASSERT_EQ(counts.size(), 6u);
    // Three items have 6 orders, so 6000 runs should give about 1000 each. The standard deviation
    // is near 29, so the margin of 150 is about five of them.
    for (const auto& [order, count] : counts) EXPECT_NEAR(count, kRuns / 6, 150);

    engine::Random::InitState(99);
    auto first = Iota(10);
    MasterExtention::Shuffle(first);
    // Seeding again restarts the sequence; without it the second shuffle would go on from where
    // the first stopped.
    engine::Random::InitState(99);
    auto second = Iota(10);
    MasterExtention::Shuffle(second);
    EXPECT_EQ(first, second);
}

struct Reward {
    std::string id;
    int amount = 0;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Reward, id, amount)
};

// The lists start filled, so a copy that appended to the defaults would return three rewards in
// the test below instead of two.
struct EventData {
    std::string name = "event";
    std::vector<Reward> rewards{Reward{"gold", 10}}; // filled by the constructor
    std::vector<int> milestones{1};
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(EventData, name, rewards, milestones)
};

TEST(MasterExtention, CloneDeepMakesAnIndependentCopy) {
    EventData source;
    source.name = "race";
    source.rewards.push_back(Reward{"heart", 1});
    source.milestones = {5, 10};

    EventData copy = MasterExtention::CloneDeep(source);
    EXPECT_EQ(copy.name, "race");
    ASSERT_EQ(copy.rewards.size(), 2u); // the constructor's reward is not doubled
    EXPECT_EQ(copy.rewards[1].id, "heart");
    EXPECT_EQ(copy.milestones, (std::vector<int>{5, 10}));

    // A change to the copy must not reach the source, which it would if the two shared their
    // rewards.
    copy.rewards[0].amount = 99;
    EXPECT_EQ(source.rewards[0].amount, 10);
}

TEST(MasterExtention, CloneDeepOfNullIsNull) {
    EXPECT_EQ(MasterExtention::CloneDeep(std::shared_ptr<EventData>()), nullptr);

    auto source = std::make_shared<EventData>();
    source->name = "shared";
    const auto copy = MasterExtention::CloneDeep(source);
    ASSERT_NE(copy, nullptr);
    // Another object, not a second owner of the same one.
    EXPECT_NE(copy.get(), source.get());
    EXPECT_EQ(copy->name, "shared");
    EXPECT_EQ(copy->rewards.size(), 1u);
}

} // namespace
