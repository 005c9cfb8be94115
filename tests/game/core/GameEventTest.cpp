/*
 * Exercises the static events of GameEvent and the names of the LogEvent reasons. Subscribers are
 * called in the order they subscribed and stay until their token is handed back. The events
 * outlive a single test, so a test that subscribes must also unsubscribe, or its listeners would
 * still be there for the next one.
 */
#include "core/GameEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EnumNames.h"

using zentrik::sdk::RES_type;

TEST(GameEventTest, RaisingOnNewDayWithoutSubscribersDoesNothing) {
    // A precondition rather than a result: a listener left over from elsewhere in the same process
    // would make the raise below prove nothing.
    ASSERT_FALSE(GameEvent::OnNewDay.HasSubscribers());
    GameEvent::OnNewDay.Raise();
    EXPECT_FALSE(GameEvent::OnNewDay.HasSubscribers());
}

TEST(GameEventTest, ResourcesReachEverySubscriberUntilItsTokenIsGivenBack) {
    struct Heard {
        std::string who;
        LogEvent::ReasonItem reason;
        std::string where;
        std::vector<int> amounts;
    };
    std::vector<Heard> heard;
    auto listener = [&](const std::string& who) {
        // The name is copied into the inner lambda because the outer parameter refers to a
        // temporary that is gone once the subscription is made. The list is captured by reference
        // and must outlive both subscriptions.
        return [&heard, who](LogEvent::ReasonItem reason, const std::string& where,
                             const std::vector<DataResource>& lines) {
            Heard h{who, reason, where, {}};
            for (const DataResource& line : lines) h.amounts.push_back(line.amount);
            heard.push_back(h);
        };
    };
    engine::EventToken first = GameEvent::OnReceiveResource.Subscribe(listener("first"));
    engine::EventToken second = GameEvent::OnReceiveResource.Subscribe(listener("second"));

    const std::vector<DataResource> cost = {DataResource(RES_type::BUILDING, -3), DataResource(RES_type::GOLD, -50)};
    GameEvent::OnReceiveResource.Raise(LogEvent::ReasonItem::use, "building", cost);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].who, "first");
    EXPECT_EQ(heard[1].who, "second");
    EXPECT_EQ(heard[1].reason, LogEvent::ReasonItem::use);
    EXPECT_EQ(heard[1].where, "building");
    EXPECT_EQ(heard[1].amounts, (std::vector<int>{-3, -50}));

    EXPECT_TRUE(GameEvent::OnReceiveResource.Unsubscribe(first));
    GameEvent::OnReceiveResource.Raise(LogEvent::ReasonItem::reward, "journey", {DataResource(RES_type::Ticket, 1)});
    // Two entries from the first raise plus one from the second, since the remaining subscriber
    // alone heard it.
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[2].who, "second");
    EXPECT_TRUE(GameEvent::OnReceiveResource.Unsubscribe(second));
    EXPECT_FALSE(GameEvent::OnReceiveResource.HasSubscribers());
}

TEST(GameEventTest, ReasonNamesAreTheAnalyticsTexts) {
    EXPECT_EQ(engine::EnumName(LogEvent::ReasonItem::use), "use");
    EXPECT_EQ(engine::EnumName(LogEvent::ReasonItem::purchase), "purchase");
    EXPECT_EQ(engine::EnumName(LogEvent::ReasonItem::exchange), "exchange");
    EXPECT_EQ(engine::EnumName(LogEvent::ReasonItem::reward), "reward");
    EXPECT_EQ(engine::EnumName(LogEvent::ReasonItem::watch_ads), "watch_ads");
    // Pins the number as well as the name: a reason inserted ahead of this one would shift the
    // value.
    EXPECT_EQ(static_cast<int>(LogEvent::ReasonItem::watch_ads), 4);
}
