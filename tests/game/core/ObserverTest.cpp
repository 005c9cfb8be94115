/*
 * Checks channels that are found by ObserverName, remember their last value and pass it to
 * subscribers. The first GetObservable, getReactiveProperty or Notify for a name makes the
 * channel; a subscriber gets the current value at once and later ones through Notify.
 * ObserverValue equality decides whether an unforced Notify is announced, so the comparison tests
 * underpin the delivery tests. Channel state outlives a test, and the handlers capture locals by
 * reference, so each test has to unsubscribe before it returns.
 */
#include "core/Observer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Object.h"

using master::Observer;
using master::ObserverName;
using master::ObserverValue;

namespace {

// Stands in for a knot on the board: any scene object.
class TestKnot : public engine::Object {
public:
    // Lets a test flag the knot as destroyed while the C++ object itself stays alive on the stack,
    // so its address can still be compared.
    void MarkGone() { MarkDestroyed(); }
};

// Has an equality operator, so two boxes with the same contents count as the same value.
// OpaqueRecord below has none and is compared by box.
struct KeyRecord {
    int rope = 0;
    int points = 0;
    friend bool operator==(const KeyRecord&, const KeyRecord&) = default;
};

struct OpaqueRecord {
    int value = 0;
};

} // namespace

// Channels live for the whole run, so each test uses channels of its own.

TEST(ObserverTest, ChannelNamesAreTheThirtyOneInOrder) {
    ASSERT_EQ(engine::EnumCount<ObserverName>(), 31u);
    // Samples from both ends and the middle catch a name inserted or moved, since that would shift
    // the numbers after it. end_leaguesues (5) and end_leagues (22) are two separate channels.
    const std::vector<std::pair<int, std::string>> samples = {
        {0, "purchase_success"}, {5, "end_leaguesues"}, {13, "select_knot"}, {20, "OnFinishBooster"},
        {22, "end_leagues"},     {25, "screen_resize"}, {30, "setting_retry"}};
    for (const auto& [value, name] : samples)
        EXPECT_EQ(engine::EnumName(static_cast<ObserverName>(value)), name) << value;
}

TEST(ObserverTest, LateSubscriberToSelectKnotFirstHearsTheKnotLastNotified) {
    TestKnot knot;
    auto channel = Observer::GetObservable(ObserverName::select_knot, nullptr);
    // Sent before anyone subscribes: the channel has to keep the knot for the handler attached
    // below.
    Observer::Notify(ObserverName::select_knot, &knot, true);

    std::vector<TestKnot*> heard;
    engine::EventToken token =
        channel.Subscribe([&](const ObserverValue& value) { heard.push_back(value.AsObject<TestKnot>()); });
    // Subscribe has already called the handler once by the time it returns, with the knot and not
    // with the null default.
    ASSERT_EQ(heard, std::vector<TestKnot*>{&knot});

    // Release: the knot is put down and the channel carries null.
    Observer::Notify(ObserverName::select_knot, nullptr, true);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1], nullptr);
    EXPECT_TRUE(channel.Value().IsNull());
    channel.Unsubscribe(token);
}

TEST(ObserverTest, ForcedNotificationsOfAnEqualValueReachEveryTime) {
    std::vector<int> heard;
    auto& channel = Observer::getReactiveProperty(ObserverName::hammer_change, 0);
    // The fallback of -1 would show up in the list if a value arrived that is not an int.
    engine::EventToken token = channel.Subscribe([&](const ObserverValue& v) { heard.push_back(v.AsInt(-1)); });

    Observer::Notify(ObserverName::hammer_change, 4, true);
    Observer::Notify(ObserverName::hammer_change, 4, true);
    // The leading 0 is the channel's default, heard on subscribing; the two forced notifications
    // then give 4 and 4.
    EXPECT_EQ(heard, (std::vector<int>{0, 4, 4}));

    // Without force an equal value is skipped and a different one announced.
    Observer::Notify(ObserverName::hammer_change, 4, false);
    Observer::Notify(ObserverName::hammer_change, 5, false);
    EXPECT_EQ(heard, (std::vector<int>{0, 4, 4, 5}));
    channel.Unsubscribe(token);

    // Unsubscribed: nothing more arrives.
    Observer::Notify(ObserverName::hammer_change, 6, true);
    EXPECT_EQ(heard.size(), 4u);
}

TEST(ObserverTest, SubscribersHearInTheOrderTheyAttached) {
    std::vector<std::string> heard;
    auto channel = Observer::GetObservable(ObserverName::finish_event_race, 0);
    auto first = channel.Subscribe([&](const ObserverValue& v) { heard.push_back("a" + std::to_string(v.AsInt())); });
    auto second = channel.Subscribe([&](const ObserverValue& v) { heard.push_back("b" + std::to_string(v.AsInt())); });
    Observer::Notify(ObserverName::finish_event_race, 2, true);
    // Each handler hears the default 0 as it attaches, giving a0 and b0. The single Notify then
    // reaches both in the same order, giving a2 and b2.
    EXPECT_EQ(heard, (std::vector<std::string>{"a0", "b0", "a2", "b2"}));
    channel.Unsubscribe(first);
    channel.Unsubscribe(second);
}

TEST(ObserverTest, OnlyTheFirstDefaultOfAChannelCounts) {
    auto first = Observer::GetObservable(ObserverName::end_leaguesues, 1);
    auto second = Observer::GetObservable(ObserverName::end_leaguesues, 2);
    EXPECT_EQ(first.Value().AsInt(), 1);
    // The second call finds the channel already made, so its default of 2 is dropped and both
    // handles read 1.
    EXPECT_EQ(second.Value().AsInt(), 1);

    // A channel first made by Notify keeps the notified value over a default,
    // and the notification that made it reached nobody.
    Observer::Notify(ObserverName::noti_claim_battlepass, true, true);
    std::vector<bool> heard;
    auto token = Observer::GetObservable(ObserverName::noti_claim_battlepass, false)
                     .Subscribe([&](const ObserverValue& v) { heard.push_back(v.AsBool()); });
    // One entry only: the handler hears the stored true, and the false passed as a default a
    // moment earlier does not replace it.
    EXPECT_EQ(heard, std::vector<bool>{true});
    // The token came from GetObservable and is given back through getReactiveProperty, which works
    // because both reach the same channel.
    Observer::getReactiveProperty(ObserverName::noti_claim_battlepass).Unsubscribe(token);
}

TEST(ObserverTest, RecordsAreBoxedAndComparedByValueWhenTheyCan) {
    std::vector<int> heard;
    auto& channel = Observer::getReactiveProperty(ObserverName::visual_claim_battlepass_point);
    auto token = channel.Subscribe([&](const ObserverValue& v) {
        auto key = v.AsRecord<KeyRecord>();
        // AsRecord gives null when the value is no KeyRecord. This channel was made without a
        // default, so the first thing heard is -1.
        heard.push_back(key ? key->points : -1);
    });
    Observer::Notify(ObserverName::visual_claim_battlepass_point, ObserverValue::Record(KeyRecord{3, 10}), true);
    // An equal record in a new box is a repeat for an unforced notification.
    Observer::Notify(ObserverName::visual_claim_battlepass_point, ObserverValue::Record(KeyRecord{3, 10}), false);
    Observer::Notify(ObserverName::visual_claim_battlepass_point, ObserverValue::Record(KeyRecord{3, 12}), false);
    // Traced: -1 on subscribing, 10 from the forced record, nothing for the equal {3, 10}, then 12
    // because points differ.
    EXPECT_EQ(heard, (std::vector<int>{-1, 10, 12}));
    channel.Unsubscribe(token);
}

TEST(ObserverTest, ValuesAreEqualOnlyOfTheSameKindAndContents) {
    TestKnot knotA;
    TestKnot knotB;
    // One box shared by both sides of the "same opaque box" case. The next case makes two boxes
    // with equal contents, which must differ because OpaqueRecord cannot be compared by value.
    auto opaque = std::make_shared<const OpaqueRecord>(OpaqueRecord{1});
    struct Case {
        const char* what;
        ObserverValue a;
        ObserverValue b;
        bool equal;
    };
    // Kinds are compared before contents, so int 1 is not bool true and int 0 is not null. A typed
    // null pointer is stored as plain null and loses its type.
    const std::vector<Case> cases = {
        {"null and null", {}, nullptr, true},
        {"equal ints", 7, 7, true},
        {"different ints", 7, 8, false},
        {"int 1 and bool true", 1, true, false},
        {"int 0 and null", 0, nullptr, false},
        {"equal bools", false, false, true},
        {"same knot", &knotA, &knotA, true},
        {"different knots", &knotA, &knotB, false},
        {"null knot pointer is null", static_cast<TestKnot*>(nullptr), nullptr, true},
        {"same opaque box", ObserverValue::Record(opaque), ObserverValue::Record(opaque), true},
        {"opaque records by identity", ObserverValue::Record(OpaqueRecord{1}), ObserverValue::Record(OpaqueRecord{1}),
         false},
        {"records of different types", ObserverValue::Record(KeyRecord{1, 0}), ObserverValue::Record(OpaqueRecord{1}),
         false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.a == c.b, c.equal) << c.what;

    // Reading as the wrong kind answers the fallback or null.
    ObserverValue number = 5;
    EXPECT_EQ(number.AsBool(true), true);
    EXPECT_EQ(number.AsObject<TestKnot>(), nullptr);
    // Asking for a record type other than the boxed one gives null and does not reinterpret the
    // contents.
    EXPECT_EQ(ObserverValue::Record(KeyRecord{}).AsRecord<OpaqueRecord>(), nullptr);
}

TEST(ObserverTest, ADestroyedKnotReadsAsNoObject) {
    TestKnot knot;
    ObserverValue value = &knot;
    EXPECT_EQ(value.AsObject<TestKnot>(), &knot);
    knot.MarkGone();
    // The value was stored before the knot was destroyed, so the destroyed state has to be looked
    // at on each read, not just when the value is made.
    EXPECT_EQ(value.AsObject<TestKnot>(), nullptr);
}
