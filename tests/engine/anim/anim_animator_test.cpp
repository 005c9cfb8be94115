/*
 * Drives an Animator with small JSON state tables and checks which event messages it sends, in
 * what order and frame, and which state it ends in. A test builds a controller with Controller(),
 * attaches it through Make(), then moves time on either by engine frames, where the game's time
 * scale applies, or by calling Update() with a chosen step. Messages land in the MessageLog on the
 * animator's own object, and the tests compare that log between phases. The last test skips Make()
 * and lets the animator find its controller by name under the data path that SetUp() sets.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/device/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "test_paths.h"
#include "tests/support/Sandbox.h"

using namespace engine;

namespace {

// Takes the animator's messages as the bomb's listener would, noting the frame.
class MessageLog : public Component, public AnimationEventReceiver {
    COMPONENT(, MessageLog)
public:
    // Both vectors gain one entry per message, so frames[i] belongs to texts[i]. Tests that clear
    // the log clear texts alone, so the indexes match only up to the first clear.
    std::vector<std::string> texts;
    std::vector<int> frames;
    void OnAnimationEvent(const AnimationEvent& e) override {
        // The colon stays when an event has no string, which is why such markers are expected as
        // "start:" or "idleTick:".
        texts.push_back(e.functionName + ":" + e.stringParameter);
        frames.push_back(Time::frameCount());
    }
};

// parse() throws on malformed JSON, so a typo in a table ends the test with an exception instead
// of a failed comparison.
nlohmann::json Table(const char* text) { return nlohmann::json::parse(text); }

std::shared_ptr<const AnimatorController> Controller(const char* name, const char* text) {
    auto built = AnimatorController::FromJson(name, Table(text));
    EXPECT_TRUE(built.has_value());
    return std::make_shared<const AnimatorController>(std::move(*built));
}

class AnimatorTest : public SandboxTest {
protected:
    void SetUp() override {
        Application::SetDataPath(std::string(TEST_FIXTURES_DIR) + "/resources");
    }

    // An animated object with a message log beside its animator.
    Animator* Make(std::shared_ptr<const AnimatorController> controller) {
        GameObject* go = GameObject::Create("model");
        // The log must sit on the same object as the animator to receive its messages. Calling
        // Make() again would point log at the newer object.
        log = go->AddComponent<MessageLog>();
        Animator* animator = go->AddComponent<Animator>();
        animator->set_runtimeAnimatorController(std::move(controller));
        return animator;
    }

    // Null until Make() runs or the test assigns it itself.
    MessageLog* log = nullptr;
};

constexpr float kFrame = 0.125f; // exact in binary, so frame counts are exact

TEST_F(AnimatorTest, EventTextArrivesInTheFrameItsTimeIsReachedUnderScaledTime) {
    Animator* animator = Make(Controller("fuse", R"({
        "states": [ { "name": "Explode", "duration": 1.0,
                      "events": [ { "time": 0.5, "name": "SendEvent", "string": "Explode" } ] } ] })"));
    std::vector<std::string> subscribed;
    // A subscriber hears the same event as the receiver component, so both ways of delivery are
    // checked against one marker.
    animator->animationEvent += [&](const AnimationEvent& e) { subscribed.push_back(e.stringParameter); };

    const int start = Time::frameCount();
    engine_.RunFrames(3, kFrame); // 0.375 s
    EXPECT_TRUE(log->texts.empty());
    engine_.RunFrames(1, kFrame); // 0.5 s: the marker is reached
    // ASSERT stops the test here on a mismatch, since frames[0] below needs at least one message.
    ASSERT_EQ(log->texts, std::vector<std::string>{"SendEvent:Explode"});
    // The marker at 0.5 s needs 0.5 / 0.125 = 4 frames, and the message is sent while the fourth
    // is the current frame.
    EXPECT_EQ(log->frames[0], start + 4);
    EXPECT_EQ(subscribed, std::vector<std::string>{"Explode"});
    engine_.RunFrames(20, kFrame); // a one-shot state sends its event once
    EXPECT_EQ(log->texts.size(), 1u);

    // The game's time scale slows the animator: half speed takes twice the frames.
    animator->Play("Explode", 0, 0.0f);
    Time::set_timeScale(0.5f);
    // At half scale a frame adds 0.0625 s: seven frames reach 0.4375 s, short of the marker, and
    // the eighth reaches 0.5 s.
    engine_.RunFrames(7, kFrame);
    EXPECT_EQ(log->texts.size(), 1u);
    engine_.RunFrames(1, kFrame);
    EXPECT_EQ(log->texts.size(), 2u);
    // Speed 0 (a paused fuse) holds the time.
    animator->speed = 0.0f;
    engine_.RunFrames(40, kFrame);
    // The state lasts 1 s, so the 0.5 s reached before the speed went to 0 reads as 0.5, and forty
    // more frames add nothing.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
}

TEST_F(AnimatorTest, OneLongStepSendsEveryMarkerOfEveryLoopPassInOrder) {
    // The markers are listed out of time order on purpose: the messages must follow their times,
    // not their places in the table.
    Animator* animator = Make(Controller("loop", R"({
        "states": [ { "name": "Spin", "duration": 1.0, "loop": true,
                      "events": [ { "time": 0.75, "name": "b" }, { "time": 0.0, "name": "start" },
                                  { "time": 0.25, "name": "a" } ] } ] })"));
    // Passes begin at 0, 1 and 2 s. The first two send three messages apiece; the third stops at
    // 2.5, before "b" at 2.75, which makes eight.
    animator->Update(2.5f);
    EXPECT_EQ(log->texts, (std::vector<std::string>{"start:", "a:", "b:", "start:", "a:", "b:", "start:", "a:"}));
    log->texts.clear();
    animator->Update(0.5f); // 2.5 -> 3.0: "b" at 2.75, then the next pass begins at exactly 3.0
    EXPECT_EQ(log->texts, (std::vector<std::string>{"b:", "start:"}));
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Spin"));
    EXPECT_TRUE(info.loop);
    // normalizedTime keeps counting over the passes of a loop instead of wrapping to 0, so three
    // full passes read 3.0.
    EXPECT_FLOAT_EQ(info.normalizedTime, 3.0f);
}

TEST_F(AnimatorTest, CrossFadeKeepsTheOldStateSoundingForTheFadeThenLetsItGo) {
    Animator* animator = Make(Controller("fade", R"({
        "states": [ { "name": "Idle", "duration": 1.0, "loop": true,
                      "events": [ { "time": 0.9, "name": "idleTick" } ] },
                    { "name": "ClampRelease", "duration": 1.0,
                      "events": [ { "time": 0.0, "name": "release" }, { "time": 0.5, "name": "open" } ] } ] })"));
    // Leaves Idle at 0.5, short of its marker at 0.9, so that marker falls inside the fade.
    animator->Update(0.5f);
    animator->CrossFade("ClampRelease", 0.5f); // half a pass of Idle: 0.5 s
    EXPECT_TRUE(animator->IsInTransition(0));
    // The target counts as the current state from the moment the fade begins; Idle merely runs on
    // beside it.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("ClampRelease"));

    // Idle goes from 0.5 to 1.0 and passes 0.9, while ClampRelease goes from 0 to 0.5 and reaches
    // both of its markers. The fade's 0.5 s is used up in the same step.
    animator->Update(0.5f);
    // Idle's marker at 0.9 still sounds, before the new state's markers.
    EXPECT_EQ(log->texts, (std::vector<std::string>{"idleTick:", "release:", "open:"}));
    EXPECT_FALSE(animator->IsInTransition(0));
    log->texts.clear();
    // ClampRelease has no marker after 0.5. An Idle still running would go from 1.0 to 2.0 and
    // tick at 1.9.
    animator->Update(1.0f);
    EXPECT_TRUE(log->texts.empty()); // Idle no longer plays

    // A zero-length cross-fade is a cut; playing the state that plays keeps it.
    animator->CrossFade("Idle", 0.0f);
    EXPECT_FALSE(animator->IsInTransition(0));
    animator->Update(0.25f);
    animator->Play("Idle");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    // Giving a time, even 0, does move the state that already plays; the call above gave none and
    // left it at 0.25.
    animator->Play("Idle", 0, 0.0f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, ParametersAndExitTimesDriveTheStateMachineAcrossStates) {
    // The table names no starting state, and the animator begins in the first one listed.
    Animator* animator = Make(Controller("arena", R"({
        "states": [ { "name": "Wait", "duration": 1.0, "loop": true },
                    { "name": "Safe_arena_before", "duration": 0.5, "events": [ { "time": 0, "name": "before" } ] },
                    { "name": "Safe_arena", "duration": 2.0, "events": [ { "time": 0, "name": "arena" } ] },
                    { "name": "Safe_arena_after", "duration": 0.5, "events": [ { "time": 0, "name": "after" } ] } ],
        "parameters": [ { "name": "Go", "type": "bool" }, { "name": "Click", "type": "trigger" } ],
        "transitions": [
          { "from": "Wait", "to": "Safe_arena_before", "conditions": [ { "parameter": "Go", "value": true } ] },
          { "from": "Safe_arena_before", "to": "Safe_arena" },
          { "from": "Safe_arena", "to": "Safe_arena_after", "exitTime": 1.0 },
          { "from": "Any", "to": "Wait", "conditions": [ { "parameter": "Click" } ] } ] })"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Wait"));
    animator->Update(0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Wait"));

    animator->SetBool("Go", true);
    EXPECT_TRUE(animator->GetBool("Go"));
    // One step of 2.75 s passes "before" (0.5 s) and "arena" (2 s) into "after".
    animator->Update(2.75f);
    // "Go" lets Wait leave at once. "Safe_arena_before" has neither condition nor exit time and
    // leaves at its end, 0.5 s; exit time 1.0 means one full length of "Safe_arena", 2 s. The 0.25
    // s left over is half of the last state's 0.5 s.
    EXPECT_EQ(log->texts, (std::vector<std::string>{"before:", "arena:", "after:"}));
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Safe_arena_after"));
    EXPECT_NEAR(info.normalizedTime, 0.5f, 1e-5f);

    // A trigger is spent by the transition it fires.
    animator->SetTrigger("Click");
    animator->Update(0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Wait"));
    // GetBool reads a trigger too, and shows it unset once spent.
    EXPECT_FALSE(animator->GetBool("Click"));
    // "Go" still holds: Wait leaves again at the next step.
    animator->Update(0.0f);
    // A step of zero length still evaluates transitions.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Safe_arena_before"));

    // Rebind goes back to the starting state and clears parameters: "Go" was true until here.
    animator->Rebind();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Wait"));
    EXPECT_FALSE(animator->GetBool("Go"));
}

TEST_F(AnimatorTest, ControllerTablesAreFoundByNameAndBadNamesChangeNothing) {
    GameObject* go = GameObject::Create("bomb");
    log = go->AddComponent<MessageLog>();
    Animator* animator = go->AddComponent<Animator>();
    animator->controllerName = "bomb_model"; // data/anim/bomb_model.json
    const AnimatorController* controller = animator->runtimeAnimatorController();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->FindClip("Explode"), nullptr);
    EXPECT_FLOAT_EQ(controller->FindClip("Explode")->length, 0.75f);
    EXPECT_EQ(controller->FindClip("Missing"), nullptr);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorClipInfo(0).at(0).clip->length, 1.0f); // Idle

    LogCapture capture;
    animator->Play("NoSuchState");
    animator->SetBool("NoSuchFlag", true);
    // The state exists, so it is the layer index 3 that is refused. Like the two unknown names
    // above, this costs one warning and leaves Idle playing.
    animator->Play("Explode", 3);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 3);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

    animator->SetBool("Ready", true);
    engine_.Step(kFrame);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Fire"));
    animator->Play("Explode");
    // Four frames are 0.5 s, within the 0.75 s clip. The log has not been cleared in this test, so
    // the comparison also shows that Idle and Fire sent nothing.
    engine_.RunFrames(4, kFrame);
    EXPECT_EQ(log->texts, std::vector<std::string>{"SendEvent:Explode"});

    // A table that names a missing state is refused with one error line.
    capture.Clear();
    EXPECT_EQ(AnimatorController::Find("broken_controller"), nullptr);
    EXPECT_EQ(AnimatorController::Find("no_such_controller"), nullptr);
    // One error line per failed lookup: the refused table and the name without a table.
    EXPECT_EQ(capture.Count(LogLevel::Error), 2);
}

} // namespace
