/*
 * Checks the order in which a pool hands out, keeps and destroys items, with the same tests run
 * over both kinds of storage. Items are serial numbers from a counter, and the pool's callbacks
 * write what happens to them into a log, so a test can tell a reused item from a new one by its
 * number.
 */
#include "engine/core/ObjectPool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

using engine::ObjectPool;
using engine::PoolStorage;

namespace {

struct PoolLog {
    int made = 0;
    std::vector<std::string> events;
};

// The callbacks hold a reference to log, so the log must outlive the pool; the tests declare it
// first for that reason.
ObjectPool<int> MakePool(PoolStorage storage, PoolLog& log, int maxSize, bool checks = true) {
    return ObjectPool<int>(
        storage, [&log] { return ++log.made; },
        [&log](const int& i) { log.events.push_back("take" + std::to_string(i)); },
        [&log](const int& i) { log.events.push_back("return" + std::to_string(i)); },
        [&log](const int& i) { log.events.push_back("destroy" + std::to_string(i)); }, checks,
        ObjectPool<int>::kDefaultCapacity, maxSize);
}

class ObjectPoolTest : public ::testing::TestWithParam<PoolStorage> {};

TEST_P(ObjectPoolTest, HandsOutTheLastReturnedItemAndDestroysReturnsBeyondMaxSize) {
    PoolLog log;
    ObjectPool<int> pool = MakePool(GetParam(), log, 2);
    const int a = pool.Get();
    const int b = pool.Get();
    const int c = pool.Get();
    EXPECT_EQ(pool.CountAll(), 3);
    EXPECT_EQ(pool.CountActive(), 3);
    pool.Release(a);
    pool.Release(b);
    pool.Release(c);
    // With room for two idle items, 1 and 2 are kept and 3 is destroyed on return, which also
    // takes it out of CountAll: 3 becomes 2.
    EXPECT_EQ(pool.CountInactive(), 2);
    EXPECT_EQ(pool.CountAll(), 2);
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(pool.Get(), 4) << "nothing idle: a new item";
    EXPECT_EQ(log.events, (std::vector<std::string>{"take1", "take2", "take3", "return1", "return2", "return3",
                                                    "destroy3", "take2", "take1", "take4"}));
}

TEST_P(ObjectPoolTest, ReturningAnIdleItemIsLoggedAndIgnored) {
    PoolLog log;
    ObjectPool<int> pool = MakePool(GetParam(), log, 10);
    const int a = pool.Get();
    pool.Release(a);
    // Capturing starts after the first, valid return, so the one error counted belongs to the
    // second.
    engine::LogCapture capture;
    pool.Release(a);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(pool.CountInactive(), 1);
    EXPECT_EQ(log.events, (std::vector<std::string>{"take1", "return1"}));

    PoolLog unchecked;
    ObjectPool<int> loose = MakePool(GetParam(), unchecked, 10, false);
    const int b = loose.Get();
    loose.Release(b);
    loose.Release(b);
    EXPECT_EQ(loose.CountInactive(), 2) << "without checks the pool trusts its callers";
}

TEST_P(ObjectPoolTest, ClearDestroysEveryIdleItemAndTheNodesAreReused) {
    PoolLog log;
    ObjectPool<int> pool = MakePool(GetParam(), log, 10);
    for (int round = 0; round < 3; ++round) {
        const int a = pool.Get();
        const int b = pool.Get();
        pool.Release(a);
        pool.Release(b);
    }
    // Three rounds of two items create only two, because later rounds take back what the earlier
    // ones returned.
    EXPECT_EQ(log.made, 2);
    pool.Clear();
    EXPECT_EQ(pool.CountInactive(), 0);
    EXPECT_EQ(pool.CountAll(), 0);
    // Each round swaps the two numbers: a and b are 1 and 2, then 2 and 1, then 1 and 2. The last
    // return is therefore 2, which is destroyed first, and 1 goes last.
    EXPECT_EQ(log.events.back(), "destroy1");
    EXPECT_EQ(pool.Get(), 3);
}

INSTANTIATE_TEST_SUITE_P(Storage, ObjectPoolTest, ::testing::Values(PoolStorage::Stack, PoolStorage::LinkedList));

TEST(ObjectPool, MaxSizeBelowOneIsLoggedAndTreatedAsOne) {
    PoolLog log;
    engine::LogCapture capture;
    // The error comes from the constructor, so the capture has to exist before the pool is made.
    ObjectPool<int> pool = MakePool(PoolStorage::Stack, log, 0);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(pool.MaxSize(), 1);
}

} // namespace
