/*
 * Checks who hears an event and when, including handlers that change the subscriptions while a
 * raise is running, and values that notify their subscribers on change.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/event/Event.h"
#include "engine/event/Reactive.h"

using namespace engine;

TEST(EventTest, DuplicateSubscriptionsEachRunAndUnsubscribeRemovesOne) {
    Event<int> e;
    int calls = 0;
    auto handler = [&](int) { ++calls; };
    EventToken a = e.Subscribe(handler);
    e.Subscribe(handler);
    e.Raise(1);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(e.Unsubscribe(a));
    // A token works once: the second try finds nothing and must not remove the other copy of the
    // handler, which brings calls from 2 to 3 below.
    EXPECT_FALSE(e.Unsubscribe(a));
    e.Raise(1);
    EXPECT_EQ(calls, 3);
}

TEST(EventTest, RaiseWalksASnapshot) {
    Event<> e;
    std::vector<char> order;
    // Captured by reference because its token exists only after the first handler has been
    // subscribed.
    EventToken second = 0;
    e.Subscribe([&] {
        order.push_back('a');
        e.Unsubscribe(second);                           // still hears this raise
        e.Subscribe([&] { order.push_back('c'); });      // hears only the next
    });
    second = e.Subscribe([&] { order.push_back('b'); });
    e.Raise();
    EXPECT_EQ(order, (std::vector<char>{'a', 'b'}));
    order.clear();
    // The first handler adds another 'c' here as well, but only the one from the previous raise is
    // heard, so 'c' appears once.
    e.Raise();
    EXPECT_EQ(order, (std::vector<char>{'a', 'c'}));
}

TEST(EventTest, RaiseWithoutSubscribersDoesNothing) {
    Event<int> e;
    EXPECT_FALSE(e.HasSubscribers());
    e.Raise(5);
}

TEST(EventTest, ScopedSubscriptionUnsubscribesOnDestruction) {
    Event<> e;
    int calls = 0;
    {
        ScopedSubscription<> s(e, [&] { ++calls; });
        e.Raise();
    }
    e.Raise();
    EXPECT_EQ(calls, 1);
}

TEST(ReactiveTest, CurrentValueOnSubscribeAndForcedNotify) {
    Reactive<int> r(3);
    std::vector<int> seen;
    r.Subscribe([&](const int& v) { seen.push_back(v); });
    r.Set(3);               // equal: nobody hears
    r.Set(4);
    r.SetAndForceNotify(4); // equal but forced
    EXPECT_EQ(seen, (std::vector<int>{3, 4, 4}));
}
