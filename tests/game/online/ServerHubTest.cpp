/*
 * Drives the hub's internet check through a fake probe, so that answers, delays and silence are
 * under the test's control. A small component awaits the check in a coroutine and stores the
 * result, while the tests advance frames by hand to resume it. The probe and the page address are
 * static settings and must be in place before a check is run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/device/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/loop/Routine.h"
#include "online/OnlineSettings.h"
#include "online/ServerHub.h"
#include "tests/support/FakeInternetProbe.h"
#include "tests/support/Sandbox.h"

namespace {

// Runs the check from a routine, as the game does, and keeps its answer.
class CheckRunner : public engine::Component {
    COMPONENT(, CheckRunner)
public:
    // Empty until the coroutine finishes, which keeps "no answer yet" apart from an answer of
    // false.
    std::optional<bool> answer;

    void Run(int timeoutSeconds) { StartCoroutine(Check(timeoutSeconds)); }

private:
    engine::Routine Check(int timeoutSeconds) {
        engine::Task<bool> check = ServerHub::CheckInternetAvailable(timeoutSeconds);
        answer = co_await check;
    }
};

class ServerHubTest : public SandboxTest {
protected:
    void SetUp() override {
        // Shared with the hub, so the test can still steer the probe and read what it recorded
        // after handing it over.
        probe_ = std::make_shared<FakeInternetProbe>();
        ServerHub::SetInternetProbe(probe_);
        OnlineSettings::probePage = "https://probe.test/ok";
        runner_ = engine::GameObject::Create("Runner")->AddComponent<CheckRunner>();
    }

    std::shared_ptr<FakeInternetProbe> probe_;
    CheckRunner* runner_ = nullptr;
};

} // namespace

TEST_F(ServerHubTest, CheckSendsOneRequestToTheCheckPageWithTheTimeout) {
    for (const bool result : {true, false}) {
        probe_->result = result;
        // Without the reset, the second pass could read the first pass's answer and miss a check
        // that never finished.
        runner_->answer.reset();
        runner_->Run(10);
        engine_.RunFrames(2);
        ASSERT_TRUE(runner_->answer.has_value());
        EXPECT_EQ(*runner_->answer, result);
    }
    EXPECT_EQ(probe_->calls, 2);
    EXPECT_EQ(probe_->lastUrl, "https://probe.test/ok");
    EXPECT_EQ(probe_->lastTimeout, 10);
}

TEST_F(ServerHubTest, CheckWaitsOnTheFrameLoopForALateAnswer) {
    probe_->answerNow = false;
    runner_->Run(5);
    // Ten frames of 0.1 s make 1 s, well inside the 5 s timeout, so the coroutine must still be
    // waiting.
    engine_.RunFrames(10, 0.1f);
    EXPECT_FALSE(runner_->answer.has_value());
    probe_->pending->Finish(true);
    engine_.RunFrames(1, 0.1f);
    ASSERT_TRUE(runner_->answer.has_value());
    EXPECT_TRUE(*runner_->answer);
}

TEST_F(ServerHubTest, CheckWithNoAnswerIsFalseAtTheTimeout) {
    probe_->answerNow = false;
    runner_->Run(2);
    // 19 frames reach 1.9 s, just short of the 2 s timeout. The two frames below bring it to 2.1
    // s, which leaves room for float rounding.
    engine_.RunFrames(19, 0.1f);
    EXPECT_FALSE(runner_->answer.has_value());
    engine_.RunFrames(2, 0.1f);
    ASSERT_TRUE(runner_->answer.has_value());
    EXPECT_FALSE(*runner_->answer);
    // An answer arriving after the timeout changes nothing.
    probe_->pending->Finish(true);
    engine_.RunFrames(1, 0.1f);
    EXPECT_FALSE(*runner_->answer);
}

TEST(ApplicationReachabilityTest, ReachableByLocalNetworkUnlessSet) {
    EXPECT_EQ(engine::Application::internetReachability(), engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_EQ(engine::Application::internetReachability(), engine::NetworkReachability::NotReachable);
    // The value is static, so it is put back for the tests that follow.
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}
