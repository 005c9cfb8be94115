// The thread-safe event: handlers run in subscription order on the raising
// thread; a raise works on the list it read, so handlers may change the list
// during it; and subscribing on one thread while another raises is safe (this
// program also runs under ThreadSanitizer).

#include "engine/event/SharedEvent.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(SharedEventTest, HandlersRunInOrderAndChangesDuringARaiseCountFromTheNextOne) {
    engine::SharedEvent<int> event;
    std::vector<std::string> got;
    engine::EventToken second = engine::kNoEventToken;
    const engine::EventToken first = event.Subscribe([&](int v) {
        got.push_back("first " + std::to_string(v));
        // Removed during the raise: it still hears this raise.
        event.Unsubscribe(second);
        event.Subscribe([&](int w) { got.push_back("added " + std::to_string(w)); });
    });
    second = event.Subscribe([&](int v) { got.push_back("second " + std::to_string(v)); });
    EXPECT_TRUE(event.Raise(1));
    EXPECT_EQ(got, (std::vector<std::string>{"first 1", "second 1"}));
    got.clear();
    event.Unsubscribe(first);
    EXPECT_TRUE(event.Raise(2));
    EXPECT_EQ(got, (std::vector<std::string>{"added 2"}));
    EXPECT_FALSE(event.Unsubscribe(first));
    event.Clear();
    EXPECT_FALSE(event.HasSubscribers());
    EXPECT_FALSE(event.Raise(3));
    EXPECT_EQ(event.Subscribe(nullptr), engine::kNoEventToken);
}

TEST(SharedEventTest, SubscribingWhileAnotherThreadRaisesIsSafe) {
    engine::SharedEvent<int> event;
    std::atomic<long> heard{0};
    event.Subscribe([&](int v) { heard += v; });
    std::atomic<bool> stop{false};
    std::thread plugin([&] {
        while (!stop.load()) event.Raise(1);
    });
    std::vector<engine::EventToken> tokens;
    for (int i = 0; i < 2000; ++i) {
        tokens.push_back(event.Subscribe([&](int v) { heard += v; }));
        if (i % 2 == 0) {
            event.Unsubscribe(tokens.back());
            tokens.pop_back();
        }
        EXPECT_TRUE(event.HasSubscribers());
    }
    stop = true;
    plugin.join();
    EXPECT_EQ(event.SubscriberCount(), tokens.size() + 1);
    const long before = heard.load();
    event.Raise(1);
    EXPECT_EQ(heard.load(), before + static_cast<long>(tokens.size()) + 1);
}

TEST(SharedEventTest, AScopedSubscriptionEndsWithItsHolder) {
    engine::SharedEvent<> event;
    int calls = 0;
    {
        engine::ScopedSharedSubscription<> held(event, [&] { ++calls; });
        event.Raise();
    }
    event.Raise();
    EXPECT_EQ(calls, 1);
}

} // namespace
