// A throw that escapes a call the frame loop makes for the game ends that
// call only: one error line names what threw and says what was thrown, and
// the loop goes on with the next call and the next frame.

#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/MainThreadQueue.h"
#include "engine/loop/Routine.h"
#include "tests/support/Sandbox.h"

using namespace engine;

namespace {

// Throws from the hooks it is told to, and counts its Updates.
class LoopThrower : public Component {
    COMPONENT(, LoopThrower)
public:
    bool throwInStart = false;
    bool throwInUpdate = false;
    bool throwInPause = false;
    bool throwInDestroy = false;
    // Both counters go up before the hook can throw, so a call that throws is counted too.
    int updates = 0;
    int pauses = 0;

protected:
    void Start() override {
        if (throwInStart) throw std::runtime_error("bad start record");
    }
    void Update() override {
        ++updates;
        if (throwInUpdate) throw std::runtime_error("bad update record");
    }
    void OnApplicationPause(bool) override {
        ++pauses;
        if (throwInPause) throw std::runtime_error("bad pause record");
    }
    void OnDestroy() override {
        if (throwInDestroy) throw std::runtime_error("bad destroy record");
    }
};

// Each test adds components or work to a real engine, drives it by frames, then checks two things:
// what ran, and that the log names the culprit.
class CaughtThrowTest : public SandboxTest {
protected:
    LoopThrower* Add(const char* objectName) { return GameObject::Create(objectName)->AddComponent<LoopThrower>(); }

    // The capture holds exactly one error line, and it holds every fragment.
    static void ExpectOneErrorLine(const LogCapture& log, std::initializer_list<const char*> fragments) {
        // Lines below Error are left out, so other output does not upset the count.
        std::vector<std::string> errors;
        for (const LogCapture::Line& line : log.Lines())
            if (line.level >= LogLevel::Error) errors.push_back(line.text);
        // A failed ASSERT leaves only this helper, not the calling test, but it keeps errors[0]
        // from being read when the list is empty.
        ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
        for (const char* fragment : fragments) EXPECT_NE(errors[0].find(fragment), std::string::npos) << errors[0];
    }

    // Callbacks and routines append here in the order they run. GoogleTest makes a new fixture for
    // each test, so it starts empty.
    std::vector<std::string> ran;
};

TEST_F(CaughtThrowTest, ADelayedCallThatThrowsIsLoggedAndTheNextCallsRun) {
    LoopThrower* owner = Add("shop button");
    LogCapture log;
    engine_.DelayedCall(0.1f, [this] { ran.push_back("first"); });
    // The bad call sits between two others due at the same 0.1 s, so "after" shows that the rest
    // of that round still runs. The owner passed last is what lets the log line name a component
    // and its object.
    const DelayedCallId bad = engine_.DelayedCall(
        0.1f, [] { throw std::runtime_error("bad gift record"); }, false, Ref<Object>(owner));
    engine_.DelayedCall(0.1f, [this] { ran.push_back("after"); });
    engine_.DelayedCall(0.5f, [this] { ran.push_back("later"); });
    // Ten frames pass 0.1 s but not 0.5 s, so "later" is still absent below; thirty more frames
    // reach it.
    engine_.RunFrames(10);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "after"}));
    // The string made by to_string lives until the end of this whole statement, so its c_str()
    // stays valid inside the helper.
    ExpectOneErrorLine(log, {"The delayed call ", std::to_string(bad).c_str(),
                             " of LoopThrower on \"shop button\" threw: bad gift record"});
    engine_.RunFrames(30);
    EXPECT_EQ(ran.back(), "later") << "the loop goes on";
}

// The throw comes after a wait, so it happens when the routine is resumed in a later frame, not
// while it is being started.
Routine StepThenThrow(std::vector<std::string>& ran) {
    ran.push_back("begins");
    co_await NextFrame();
    throw std::runtime_error("bad reward record");
}

Routine CountFrames(std::vector<std::string>& ran, int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame();
        ran.push_back("tick");
    }
}

// Here the condition throws, not the routine's own body, and the log words that case differently.
// "never" would appear only if the routine were resumed after the failed condition.
Routine WaitOnABadCondition(std::vector<std::string>& ran) {
    WaitUntil bad([]() -> bool { throw std::runtime_error("bad condition record"); });
    co_await bad;
    ran.push_back("never");
}

// The inner routine's exception comes out of the co_await expression, so an ordinary try block
// around it can catch it.
Routine CatchWhatAnInnerRoutineThrows(std::vector<std::string>& ran) {
    try {
        co_await StepThenThrow(ran);
    } catch (const std::exception& e) {
        ran.push_back(std::string("caught ") + e.what());
    }
}

TEST_F(CaughtThrowTest, ARoutineThatThrowsIsEndedWithOneLineNamingItsOwnerAndTheOthersGoOn) {
    LoopThrower* owner = Add("reward panel");
    LogCapture log;
    const RoutineId bad = owner->StartCoroutine(StepThenThrow(ran));
    owner->StartCoroutine(CountFrames(ran, 3));
    EXPECT_EQ(engine_.RunningRoutineCount(), 2u);
    // Five frames are more than CountFrames needs for its three ticks, so by the end one routine
    // has ended by its throw and the other by finishing. That is why the running count drops from
    // 2 to 0.
    engine_.RunFrames(5);
    EXPECT_EQ(ran, (std::vector<std::string>{"begins", "tick", "tick", "tick"}));
    ExpectOneErrorLine(log, {"The routine ", std::to_string(bad).c_str(),
                             " of LoopThrower on \"reward panel\" threw: bad reward record"});
    EXPECT_EQ(engine_.RunningRoutineCount(), 0u);
}

TEST_F(CaughtThrowTest, AWaitConditionThatThrowsEndsItsRoutine) {
    LoopThrower* owner = Add("timer");
    LogCapture log;
    owner->StartCoroutine(WaitOnABadCondition(ran));
    owner->StartCoroutine(CountFrames(ran, 2));
    // One error line over four frames also shows that a condition that threw is not asked again.
    engine_.RunFrames(4);
    EXPECT_EQ(ran, (std::vector<std::string>{"tick", "tick"}));
    ExpectOneErrorLine(log,
                       {"The wait condition of the routine ", " of LoopThrower on \"timer\" threw: bad condition"});
    EXPECT_EQ(engine_.RunningRoutineCount(), 0u);
}

TEST_F(CaughtThrowTest, AThrowOfAnAwaitedRoutineReachesTheRoutineAwaitingIt) {
    LoopThrower* owner = Add("popup");
    LogCapture log;
    owner->StartCoroutine(CatchWhatAnInnerRoutineThrows(ran));
    engine_.RunFrames(3);
    EXPECT_EQ(ran, (std::vector<std::string>{"begins", "caught bad reward record"}));
    // A caught exception leaves no trace in the log; only one that escapes the outermost routine
    // is reported.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(CaughtThrowTest, AMainThreadActionThatThrowsIsLoggedAndTheNextActionsRun) {
    LogCapture log;
    // Both actions are posted before the single Step, so "next" must run in the same frame as the
    // failure.
    engine_.mainThreadQueue()->Post([] { throw std::runtime_error("bad answer record"); });
    engine_.mainThreadQueue()->Post([this] { ran.push_back("next"); });
    engine_.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"next"}));
    ExpectOneErrorLine(log, {"An action handed to the main thread threw: bad answer record"});
}

TEST_F(CaughtThrowTest, AStartOrUpdateThatThrowsIsLoggedAndTheOtherComponentsRun) {
    LoopThrower* badStart = Add("banner");
    badStart->throwInStart = true;
    LoopThrower* neighbour = Add("board");
    {
        LogCapture log;
        engine_.Step();
        ExpectOneErrorLine(log, {"The Start of LoopThrower on \"banner\" threw: bad start record"});
    }
    // One Step runs both Start and the first Update, so the count is already 1.
    EXPECT_EQ(badStart->updates, 1) << "a component whose Start threw is still updated";
    badStart->throwInUpdate = true;
    LogCapture log;
    // throwInStart is still set, yet the only error now comes from Update: a Start that threw is
    // not tried again.
    engine_.Step();
    ExpectOneErrorLine(log, {"The Update of LoopThrower on \"banner\" threw: bad update record"});
    // One update for each of the two Steps, including both in which the banner threw.
    EXPECT_EQ(neighbour->updates, 2);
}

TEST_F(CaughtThrowTest, AnApplicationNoticeOrADestroyThatThrowsIsLoggedAndTheOthersGoOn) {
    LoopThrower* bad = Add("banner");
    LoopThrower* neighbour = Add("board");
    engine_.Step();
    bad->throwInPause = true;
    {
        LogCapture log;
        engine_.SendApplicationPause(true);
        ExpectOneErrorLine(log, {"The OnApplicationPause of LoopThrower on \"banner\" threw: bad pause record"});
        EXPECT_EQ(neighbour->pauses, 1);
    }
    bad->throwInDestroy = true;
    // Taken before the objects are destroyed, because a Ref reads as null once its object is gone,
    // while a raw pointer would tell nothing.
    const Ref<LoopThrower> badRef(bad);
    const Ref<LoopThrower> neighbourRef(neighbour);
    Object::Destroy(bad->gameObject());
    Object::Destroy(neighbour->gameObject());
    // The capture starts after the Destroy calls and still holds the error, so OnDestroy runs in
    // the following Step and not inside Destroy.
    LogCapture log;
    engine_.Step();
    ExpectOneErrorLine(log, {"The OnDestroy of LoopThrower on \"banner\" threw: bad destroy record"});
    EXPECT_EQ(badRef.get(), nullptr) << "the object is destroyed all the same";
    EXPECT_EQ(neighbourRef.get(), nullptr);
}

} // namespace
