// Notification badges: cached provider answers, listener delivery and
// coalesced posts. One test posts from worker threads (run under
// ThreadSanitizer too).

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <thread>
#include <vector>

#include "core/NotiEventDispatcher.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "sdk/MainThreadDispatcher.h"
#include "tests/support/Sandbox.h"

using engine::GameObject;

namespace {

// Exposes the pending-post list for the checks.
class TestDispatcher : public NotiEventDispatcher {
public:
    // Takes no lock itself, so a test with worker threads should call it after they have been
    // joined.
    std::size_t PendingPosts() const { return listPostEvent.size(); }
    // An entry whose last listener has been removed still counts as present.
    bool HasListenerEntry(ENotiEvent key) const { return _listeners.count(key) > 0; }
};

// Each test gets its own dispatcher instead of the shared instance, so no provider or listener
// carries over to the next test.
class BadgeTest : public SandboxTest {
protected:
    TestDispatcher badges;
    int providerCalls = 0;
    bool providerAnswer = true;
    std::vector<bool> heard;

    // Not part of the set-up, because one test needs PostEventNoti to run without a queue.
    void AddQueue() { GameObject::Create("MainThreadDispatcher")->AddComponent<zentrik::sdk::MainThreadDispatcher>(); }
    // The call count tells a cached answer from a fresh one. The answer is read at the time of the
    // call, so a test can change it after registering the provider.
    NotiEventDispatcher::delegateBool CountingProvider() {
        return [this] {
            ++providerCalls;
            return providerAnswer;
        };
    }
    // Each call makes a separate listener, so a test that removes one later keeps it in a variable
    // and passes that same one both times.
    NotiEventDispatcher::Listener Recorder() {
        return [this](bool value) { heard.push_back(value); };
    }
};

constexpr ENotiEvent kGift = ENotiEvent::Noti_DailyGift;
constexpr ENotiEvent kPass = ENotiEvent::Noti_BattlePass2;

TEST_F(BadgeTest, ResultWithoutProviderIsFalseAndNotCached) {
    // The false given for lack of a provider must not stick: once one is registered, it is asked
    // and its true comes through.
    EXPECT_FALSE(badges.GetResult(kGift));
    badges.RegisterCallback(kGift, CountingProvider());
    EXPECT_TRUE(badges.GetResult(kGift));
    EXPECT_EQ(providerCalls, 1);
    EXPECT_FALSE(badges.onProgressCallBack(kPass));
}

TEST_F(BadgeTest, ResultIsCachedUntilAPostWithoutListenersMakesItStale) {
    badges.RegisterCallback(kGift, CountingProvider());
    EXPECT_TRUE(badges.GetResult(kGift));
    providerAnswer = false;
    EXPECT_TRUE(badges.GetResult(kGift)); // cached
    EXPECT_EQ(providerCalls, 1);

    badges.PostEvent(kGift); // no listeners: only stale
    // The post did not ask the provider; it only marked the answer as stale. The next GetResult
    // asks, which makes the second call.
    EXPECT_EQ(providerCalls, 1);
    EXPECT_FALSE(badges.GetResult(kGift));
    EXPECT_EQ(providerCalls, 2);
}

TEST_F(BadgeTest, EmptyProviderSlotAnswersFalse) {
    // The kind is now registered but has nothing to call; both ways of asking must answer false
    // instead of calling the empty slot.
    badges.RegisterCallback(kGift, nullptr);
    EXPECT_FALSE(badges.GetResult(kGift));
    EXPECT_FALSE(badges.onProgressCallBack(kGift));
}

TEST_F(BadgeTest, ReRegisteringResetsTheCachedAnswer) {
    badges.RegisterCallback(kGift, CountingProvider());
    EXPECT_TRUE(badges.GetResult(kGift));
    int second = 0;
    badges.RegisterCallback(kGift, [&second] {
        ++second;
        return false;
    });
    // A leftover cached answer would be true here. The first provider's count stays at 1, so it
    // has been replaced, not joined by the second.
    EXPECT_FALSE(badges.GetResult(kGift));
    EXPECT_EQ(second, 1);
    EXPECT_EQ(providerCalls, 1);
}

TEST_F(BadgeTest, RemovedCallbackForgetsProviderAndAnswer) {
    badges.RegisterCallback(kGift, CountingProvider());
    EXPECT_TRUE(badges.GetResult(kGift));
    badges.RemoveCallBack(kGift);
    EXPECT_FALSE(badges.GetResult(kGift));
    badges.RemoveCallBack(kGift); // nothing left: no effect
    EXPECT_EQ(providerCalls, 1);
}

TEST_F(BadgeTest, PostTellsListenersTheFreshAnswerAndCachesIt) {
    badges.RegisterCallback(kGift, CountingProvider());
    auto listener = Recorder();
    badges.RegisterListener(kGift, listener);
    badges.RegisterListener(kGift, listener); // twice: called twice

    badges.PostEvent(kGift);
    // Two deliveries but one provider call: the answer is fetched once per post and handed to
    // every registration.
    EXPECT_EQ(heard, (std::vector<bool>{true, true}));
    EXPECT_EQ(providerCalls, 1);
    EXPECT_TRUE(badges.GetResult(kGift)); // current: not asked again
    EXPECT_EQ(providerCalls, 1);

    badges.RemoveListener(kGift, listener); // one occurrence
    providerAnswer = false;
    heard.clear();
    badges.PostEvent(kGift);
    EXPECT_EQ(heard, (std::vector<bool>{false}));
}

TEST_F(BadgeTest, PostAfterAllListenersLeftDropsTheEntryAndGoesStale) {
    badges.RegisterCallback(kGift, CountingProvider());
    auto listener = Recorder();
    badges.RegisterListener(kGift, listener);
    // Fills the cache first; otherwise the later provider call could not show that the post had
    // made the answer stale.
    EXPECT_TRUE(badges.GetResult(kGift));
    badges.RemoveListener(kGift, listener);
    EXPECT_TRUE(badges.HasListenerEntry(kGift)); // the empty entry stays until a post

    badges.PostEvent(kGift);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(badges.HasListenerEntry(kGift));
    EXPECT_EQ(providerCalls, 1);
    badges.GetResult(kGift);
    EXPECT_EQ(providerCalls, 2);
}

TEST_F(BadgeTest, BaseDispatcherPostsTheArgumentAndClears) {
    std::vector<bool> other;
    badges.RegisterListener(kPass, [&other](bool v) { other.push_back(v); });
    badges.RegisterListener(kGift, Recorder());
    // The qualified name selects the base class's post, which passes the given value on to the
    // listeners; no provider is registered for this kind.
    badges.EventDispatcherBase::PostEvent(kPass, false);
    EXPECT_EQ(other, (std::vector<bool>{false}));
    EXPECT_TRUE(heard.empty());

    badges.RemoveListener(ENotiEvent::Noti_Gacha, Recorder()); // no entry: nothing
    badges.ClearAllListener();
    badges.EventDispatcherBase::PostEvent(kPass, true);
    EXPECT_EQ(other.size(), 1u);
}

TEST_F(BadgeTest, ListenerRemovingItselfDuringAPostIsSafe) {
    // The listener changes the list that the post is working through. It captures self by
    // reference, so self has to live until the last post.
    badges.RegisterCallback(kGift, CountingProvider());
    NotiEventDispatcher::Listener self;
    int calls = 0;
    self = [&](bool) {
        ++calls;
        badges.RemoveListener(kGift, self);
    };
    badges.RegisterListener(kGift, self);
    badges.RegisterListener(kGift, Recorder());
    badges.PostEvent(kGift);
    badges.PostEvent(kGift);
    EXPECT_EQ(calls, 1);
    // The second listener heard both posts, so the removal did not make the first post skip the
    // one after it.
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(BadgeTest, PostsWithinAFrameAreDeliveredOnceAtTheNextFrame) {
    AddQueue();
    engine_.Step();
    badges.RegisterCallback(kGift, CountingProvider());
    badges.RegisterListener(kGift, Recorder());

    // Nothing is delivered inside the call. The first post leaves one pending entry and the next
    // two find it already there.
    for (int i = 0; i < 3; ++i) badges.PostEventNoti(kGift);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(badges.PendingPosts(), 1u);
    engine_.Step();
    EXPECT_EQ(providerCalls, 1);
    EXPECT_EQ(heard, (std::vector<bool>{true}));
    // Delivery must clear the pending entry, or every later post of this kind would be taken for a
    // repeat and never delivered.
    EXPECT_EQ(badges.PendingPosts(), 0u);

    badges.PostEventNoti(kGift); // a later post is a new delivery
    engine_.Step();
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(BadgeTest, PostWithoutAQueueIsDroppedWithOneLogLine) {
    engine::LogCapture log;
    badges.RegisterListener(kGift, Recorder());
    badges.PostEventNoti(kGift);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("Noti_DailyGift"));
    // The dropped post must leave nothing pending either, or the post made after the queue is
    // added would be merged into one that never runs.
    EXPECT_EQ(badges.PendingPosts(), 0u);

    AddQueue();
    engine_.Step();
    badges.PostEventNoti(kGift);
    engine_.Step();
    EXPECT_EQ(heard.size(), 1u);
}

// Workers post while the main thread delivers (and so edits the pending
// list): posts of a kind must coalesce, run on the main thread only, and the
// last post of each kind must be delivered.
TEST_F(BadgeTest, PostsFromWorkerThreadsReachTheMainThread) {
    AddQueue();
    engine_.Step();
    const std::thread::id mainThread = std::this_thread::get_id();
    const ENotiEvent kinds[] = {kGift, kPass, ENotiEvent::Noti_Gacha, ENotiEvent::Noti_DailyQuest};
    // This map and the counter below are plain variables without a lock, which works as long as
    // the listeners run on the main thread, the very rule under test.
    std::map<ENotiEvent, int> deliveries;
    int offMain = 0;
    for (ENotiEvent kind : kinds) {
        badges.RegisterCallback(kind, [] { return true; });
        // The kind is captured by value because the loop variable is gone when the listener runs;
        // the rest is captured by reference and outlives the workers.
        badges.RegisterListener(kind, [&, kind](bool) {
            ++deliveries[kind];
            if (std::this_thread::get_id() != mainThread) ++offMain;
        });
    }

    constexpr int kWorkers = 6;
    constexpr int kPostsPerWorker = 2000;
    std::atomic<int> finished{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w) {
        workers.emplace_back([&, w] {
            // The offset by worker number makes the workers post different kinds at the same
            // moment. Each one posts every kind 500 times, so each kind gets 3,000 posts in all.
            // The 4 has to match the size of kinds.
            for (int i = 0; i < kPostsPerWorker; ++i) badges.PostEventNoti(kinds[(w + i) % 4]);
            finished.fetch_add(1);
        });
    }
    int frames = 0;
    // Frames run while the workers are still posting, so deliveries and new posts really overlap.
    while (finished.load() < kWorkers) {
        engine_.Step();
        ++frames;
    }
    for (auto& t : workers) t.join();
    // A post made after the loop's last frame is still pending at this point. With the workers
    // joined, one more frame delivers it, and that frame counts towards the upper bound below.
    engine_.Step();
    ++frames;

    EXPECT_EQ(offMain, 0);
    EXPECT_EQ(badges.PendingPosts(), 0u);
    for (ENotiEvent kind : kinds) {
        // How many posts are merged depends on thread timing, so the count is checked against a
        // range and not an exact number.
        EXPECT_GE(deliveries[kind], 1) << engine::EnumToString(kind);
        EXPECT_LE(deliveries[kind], frames) << engine::EnumToString(kind); // at most one per frame
    }
}

// A plain TEST without the sandbox: it checks that repeated calls return the same non-null
// dispatcher.
TEST(BadgeSingleton, OneDispatcherForTheRun) {
    NotiEventDispatcher* first = NotiEventDispatcher::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(NotiEventDispatcher::Instance(), first);
}

} // namespace
