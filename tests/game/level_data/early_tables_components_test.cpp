// The early level's countdown with slow time, the pulsing level button and
// the sliding popup.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level_data/Plimsett/LevelButtonShow.h"
#include "level_data/Plimsett/Popup.h"
#include "level_data/Plimsett/TimeGamePlay.h"
#include "tests/support/Sandbox.h"

using engine::GameObject;
using Plimsett::TimeGamePlay;

namespace {

// A quarter second is exact in binary floating point, so four frames add up to one second without
// rounding error.
constexpr float kDt = 0.25f;
const glm::vec4 kIce{0.4f, 0.8f, 1.0f, 1.0f};
const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

TEST(EarlyCountdown, TimeTexts) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Fractions are dropped, not rounded (59.99 gives 00:59), and negative time shows as zero.
    // Minutes do not roll over into hours: 615 is 10 * 60 + 15, and 3600 stays 60:00.
    const Case cases[] = {{0.0f, "00:00"},  {9.5f, "00:09"},   {70.0f, "01:10"},  {615.0f, "10:15"},
                          {59.99f, "00:59"}, {3600.0f, "60:00"}, {0.25f, "00:00"}, {-3.0f, "00:00"}};
    for (const Case& c : cases) EXPECT_EQ(TimeGamePlay::FormatTextTime(c.seconds), c.text) << c.seconds;
}

// A countdown wired to the objects of its ice effect. The ball starts at y = -5 and its target is
// at y = 5, so a moved ball is easy to tell from one put back. Both images begin with alpha 0,
// which makes a finished fade-out a return to the starting state.
class EarlyCountdownTest : public SandboxTest {
protected:
    EarlyCountdownTest() {
        game->text_Time = text;
        game->ballIce = ball;
        game->boomIce = boom;
        game->endBall = end->transform();
        game->image_background = frost;
        game->listImageIce = {ice};
        game->TextIceColor = kIce;
        ball->transform()->set_position({0.0f, -5.0f, 0.0f});
        end->transform()->set_position({0.0f, 5.0f, 0.0f});
        ball->SetActive(false);
        boom->SetActive(false);
        frost->gameObject()->SetActive(false);
        frost->set_color({1, 1, 1, 0});
        ice->set_color({1, 1, 1, 0});
    }

    // These initializers run in declaration order and before the constructor body: go must come
    // first because text and game are components on it, and the body then wires up objects that
    // already exist.
    GameObject* go = GameObject::Create("time");
    engine::Text* text = go->AddComponent<engine::Text>();
    TimeGamePlay* game = go->AddComponent<TimeGamePlay>();
    GameObject* ball = GameObject::Create("ballIce");
    GameObject* boom = GameObject::Create("boomIce");
    GameObject* end = GameObject::Create("endBall");
    engine::Image* frost = GameObject::Create("frost")->AddComponent<engine::Image>();
    engine::Image* ice = GameObject::Create("ice")->AddComponent<engine::Image>();
};

TEST_F(EarlyCountdownTest, RunsOutOnTheFrameTimeReachesZero) {
    game->StartTime(3);
    EXPECT_EQ(text->text(), "00:03");
    // 2.75 s is left, and the text drops the fraction.
    engine_.Step(kDt);
    EXPECT_EQ(text->text(), "00:02");
    engine_.RunFrames(10, kDt); // 0.25 s left
    EXPECT_FALSE(game->checkLose);
    EXPECT_TRUE(game->startTime);
    engine_.Step(kDt);
    EXPECT_TRUE(game->checkLose);
    EXPECT_FALSE(game->startTime);
    EXPECT_EQ(text->text(), "00:00");
    // One more second of frames would take the clock to -1 if it were still running.
    engine_.RunFrames(4, kDt);
    EXPECT_FLOAT_EQ(game->time, 0.0f); // stopped
}

// One second of play takes 10 to 9, two stopped seconds take nothing, and one more second after
// continuing gives 8.
TEST_F(EarlyCountdownTest, StopAndContinue) {
    game->StartTime(10);
    engine_.RunFrames(4, kDt);
    game->StopTime();
    engine_.RunFrames(8, kDt);
    EXPECT_FLOAT_EQ(game->time, 9.0f);
    game->ContinueTime();
    engine_.RunFrames(4, kDt);
    EXPECT_FLOAT_EQ(game->time, 8.0f);
}

// A factor of 2 gives a period of 6 s, during which the clock runs at half speed: 6 s of play cost
// 3 s, so 100 becomes 97.
TEST_F(EarlyCountdownTest, SlowTimeHalvesTheClockForSixSecondsThenTurnsWhite) {
    game->StartTime(100);
    game->StartSlowTime(2.0f);
    EXPECT_FLOAT_EQ(game->endTimeBonuts(), 6.0f);
    EXPECT_TRUE(ball->activeSelf());

    // Exactly 6 s have passed and the effect is still on; it takes the following frame to end it.
    engine_.RunFrames(24, kDt); // 6 s of play
    EXPECT_FLOAT_EQ(game->time, 97.0f);
    EXPECT_EQ(text->color(), kIce);
    EXPECT_TRUE(game->checkTimeBonuts);
    // The ball landed after 1 s: the burst sits on the target, the frost pulses.
    EXPECT_TRUE(boom->activeSelf());
    EXPECT_NEAR(glm::distance(boom->transform()->position(), glm::vec3(0, 5, 0)), 0.0f, 1e-4f);
    EXPECT_TRUE(frost->gameObject()->activeSelf());
    // The pulse may be anywhere in its cycle at this frame, so only its lower bound is checked.
    EXPECT_GE(frost->color().a, 0.5f - 1e-4f);
    EXPECT_NEAR(ice->color().a, 1.0f, 1e-4f);

    engine_.Step(kDt); // the period ends; the clock runs at full speed again
    EXPECT_FALSE(game->checkTimeBonuts);
    EXPECT_FLOAT_EQ(game->timeBonuts, 1.0f);
    EXPECT_EQ(text->color(), kWhite);
    // This frame already costs the full 0.25 s, 97 to 96.75, so the factor is back at 1 before the
    // clock is reduced.
    EXPECT_FLOAT_EQ(game->time, 96.75f);
    EXPECT_FALSE(ball->activeSelf());
    EXPECT_FALSE(boom->activeSelf());
    EXPECT_EQ(ball->transform()->position(), glm::vec3(0, -5, 0));

    // Two seconds leave time for the fade-out to finish, while the clock at full speed goes from
    // 96.75 to 94.75.
    engine_.RunFrames(8, kDt);
    EXPECT_FLOAT_EQ(game->time, 94.75f);
    EXPECT_FALSE(frost->gameObject()->activeSelf()); // faded out, then hidden
    EXPECT_NEAR(frost->color().a, 0.0f, 1e-4f);
    EXPECT_NEAR(ice->color().a, 0.0f, 1e-4f);
}

TEST_F(EarlyCountdownTest, PausedSlowTimeContinuesOnlyOnceStarted) {
    game->ContinueSlowTime(); // never started
    EXPECT_FALSE(game->checkTimeBonuts);
    game->StartSlowTime(1.0f);
    // Half a second of the period is used up. The 20 frames after the stop last 5 s, longer than
    // the 3 s period of factor 1, so a period that kept counting would show in startTimeBonuts.
    engine_.RunFrames(2, kDt);
    game->StopSlowTime();
    engine_.RunFrames(20, kDt);
    EXPECT_FLOAT_EQ(game->startTimeBonuts, 0.5f);
    game->ContinueSlowTime();
    EXPECT_TRUE(game->checkTimeBonuts);
}

TEST_F(EarlyCountdownTest, EffectSwitchedOffBeforeTheBallLandsStaysOff) {
    game->StartSlowTime(0.1f); // a 0.3 s period, shorter than the 1 s flight
    // These 3 s run well past the moment the ball would have landed, so a landing left pending by
    // the switch-off would turn the burst and the frost on again.
    engine_.RunFrames(12, kDt);
    EXPECT_FALSE(game->checkTimeBonuts);
    EXPECT_FALSE(boom->activeSelf());
    EXPECT_FALSE(frost->gameObject()->activeSelf());
    EXPECT_FALSE(ball->activeSelf());
    EXPECT_EQ(ball->transform()->position(), glm::vec3(0, -5, 0));
}

TEST_F(EarlyCountdownTest, DisablingSwitchesTheEffectOff) {
    game->StartSlowTime(2.0f);
    // After 2 s the ball has landed and the burst is showing, which the assertion confirms before
    // the switch-off is tested. No frame runs after disabling, so the reset must happen inside the
    // call.
    engine_.RunFrames(8, kDt);
    ASSERT_TRUE(boom->activeSelf());
    game->set_enabled(false);
    EXPECT_FALSE(boom->activeSelf());
    EXPECT_FALSE(ball->activeSelf());
    EXPECT_EQ(ball->transform()->position(), glm::vec3(0, -5, 0));
}

// The ball was never launched here, so disabling must leave it at the position the fixture gave
// it.
TEST_F(EarlyCountdownTest, SwitchingOffBeforeEverOnLeavesTheBallWhereItIs) {
    game->set_enabled(false);
    EXPECT_EQ(ball->transform()->position(), glm::vec3(0, -5, 0));
}

TEST_F(EarlyCountdownTest, NonPositiveSlowFactorFallsBackToOne) {
    // The capture has to exist before StartSlowTime, or the warning would not be counted.
    engine::LogCapture log;
    game->StartTime(10);
    game->StartSlowTime(0.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_FLOAT_EQ(game->timeBonuts, 1.0f);
    // With the factor replaced by 1 the clock runs at full speed: four frames take 10 to 9.
    engine_.RunFrames(4, kDt);
    EXPECT_FLOAT_EQ(game->time, 9.0f);
}

TEST(EarlyLevelButton, PulsesUntilDisabled) {
    Sandbox sandbox;
    engine::Engine& engine = sandbox.engine();
    auto* button = GameObject::Create("level")->AddComponent<Plimsett::LevelButtonShow>();
    button->SetLevel(3, 5);
    button->AnimScale();
    // One pulse takes half a second up to 1.1 and half a second back to 1.
    engine.RunFrames(2, kDt); // 0.5 s out
    EXPECT_NEAR(button->transform()->localScale().x, 1.1f, 1e-4f);
    EXPECT_NEAR(button->transform()->localScale().y, 1.1f, 1e-4f);
    engine.RunFrames(2, kDt); // and back
    EXPECT_NEAR(button->transform()->localScale().x, 1.0f, 1e-4f);
    // The scale is at 1 again after a whole pulse, so only a further frame can show that a second
    // pulse has begun.
    engine.Step(kDt);
    EXPECT_GT(button->transform()->localScale().x, 1.0f); // looping

    button->set_enabled(false);
    // The scale is back at exactly 1 with no frame in between, so disabling resets it directly and
    // does not let the pulse finish.
    EXPECT_EQ(button->transform()->localScale(), glm::vec3(1.0f));
    button->set_enabled(true);
    engine.RunFrames(4, kDt);
    EXPECT_EQ(button->transform()->localScale(), glm::vec3(1.0f));
}

// Adds nothing, so the tests exercise the behaviour of the base popup alone.
class SamplePopup : public Plimsett::Popup {};

// The panel rests at y = 120 and not at 0, so a slide that lost the vertical position would be
// noticed.
class EarlyPopupTest : public SandboxTest {
protected:
    EarlyPopupTest() {
        popup->mainPopUp = panel;
        panel->set_anchoredPosition({0.0f, 120.0f});
    }
    engine::RectTransform* Box(const char* name, engine::Transform* parent) {
        // The cast holds because CreateWith builds the object with a RectTransform as its
        // transform.
        return static_cast<engine::RectTransform*>(GameObject::CreateWith<engine::RectTransform>(name, parent)->transform());
    }

    GameObject* root = GameObject::CreateWith<engine::RectTransform>("PopupSample");
    SamplePopup* popup = root->AddComponent<SamplePopup>();
    engine::RectTransform* panel = Box("main", root->transform());
    engine::RectTransform* backdrop = Box("bg", root->transform());
};

TEST_F(EarlyPopupTest, SlidesInFromTheLeft) {
    root->SetActive(false);
    popup->Active();
    EXPECT_TRUE(root->activeSelf());
    // The panel jumps to the left edge of the slide inside Active, before any frame runs. The
    // slide covers 2000 units in 0.3 s, so halfway through it is at -1000.
    EXPECT_EQ(panel->anchoredPosition(), glm::vec2(-2000.0f, 120.0f));
    engine_.Step(0.15f);
    EXPECT_NEAR(panel->anchoredPosition().x, -1000.0f, 0.5f); // linear
    engine_.Step(0.15f);
    EXPECT_NEAR(panel->anchoredPosition().x, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(panel->anchoredPosition().y, 120.0f);
}

TEST_F(EarlyPopupTest, SlidesOutThenHides) {
    popup->Deactive();
    engine_.Step(0.1f);
    EXPECT_TRUE(root->activeSelf());
    // The slide out takes 0.15 s, half as long as the slide in: after 0.1 s the panel is at about
    // -1333. The second step passes the end, yet the panel stops at -2000 and only then is the
    // object hidden.
    EXPECT_NEAR(panel->anchoredPosition().x, -2000.0f * 0.1f / 0.15f, 0.5f);
    engine_.Step(0.1f);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_NEAR(panel->anchoredPosition().x, -2000.0f, 1e-3f);
}

// With no panel to slide there is nothing to wait for, so both calls take effect without a frame
// being run.
TEST_F(EarlyPopupTest, WithoutPanelClosesAtOnce) {
    popup->mainPopUp = nullptr;
    popup->Deactive();
    EXPECT_FALSE(root->activeSelf());
    popup->Active();
    EXPECT_TRUE(root->activeSelf());
}

TEST_F(EarlyPopupTest, ReopeningDuringTheSlideOutStaysOpen) {
    // Reopens with 0.05 s of the slide out left. The following second covers its end, so a hide
    // still pending from Deactive would switch the popup off.
    popup->Deactive();
    engine_.Step(0.1f);
    popup->Active();
    engine_.RunFrames(10, 0.1f);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_NEAR(panel->anchoredPosition().x, 0.0f, 1e-3f);
}

TEST_F(EarlyPopupTest, TapOnTheBackdropCloses) {
    popup->bg = backdrop;
    // Initialize puts a trigger with a single click entry on the backdrop. The null manager shows
    // that closing by tap does not need one.
    popup->Initialize(nullptr);
    auto* trigger = backdrop->gameObject()->GetComponent<engine::EventTrigger>();
    ASSERT_NE(trigger, nullptr);
    ASSERT_EQ(trigger->triggers.size(), 1u);
    EXPECT_EQ(trigger->triggers[0].eventID, engine::EventTriggerType::PointerClick);

    engine::PointerEventData press;
    trigger->OnPointerDown(press); // not a click
    // 0.3 s is twice the length of the slide out, so a close started by the press would be
    // complete by now.
    engine_.RunFrames(3, 0.1f);
    EXPECT_TRUE(root->activeSelf());
    trigger->OnPointerClick(press);
    engine_.RunFrames(3, 0.1f);
    EXPECT_FALSE(root->activeSelf());
}

TEST_F(EarlyPopupTest, InitializeKeepsTheManager) {
    auto* manager = GameObject::Create("UIManager")->AddComponent<UIManager>();
    // bg is left unset here, so Initialize stores the manager and puts no trigger on the backdrop
    // object.
    popup->Initialize(manager);
    EXPECT_EQ(popup->uiManager.get(), manager);
    EXPECT_EQ(backdrop->gameObject()->GetComponent<engine::EventTrigger>(), nullptr); // no backdrop set
}

} // namespace
