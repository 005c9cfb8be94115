/*
 * Runs a counting label, a chain of delayed steps and two slot machine tables against their
 * expected results. The label and the chain both start when their object is enabled, so each is
 * built on a hidden object, configured and then shown. Frames moves time on by 0.05 s a frame, so
 * a delay of 0.5 s takes ten frames. Many checks fall just before or after a due moment, and the
 * count of active tweens shows whether anything is still running.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiGameFixture.h"
#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/UiBuilder.h"
#include "ui/DB_ActionTween.h"
#include "ui/DOTextRun.h"
#include "ui/SequenceAppend.h"
#include "ui/SlotMachineCtrl.h"

using engine::GameObject;

namespace {

class TweenComponentTextTest : public UiGameTest {
protected:
    // A label whose counter is set up while the object is still hidden.
    DOTextRun* Counter(engine::Text** label = nullptr) {
        engine::ui::Node node(canvas, "Count");
        // Hidden before the component is added, so nothing starts until a test has configured it.
        // The label begins empty, which tells an untouched label from a written one.
        node.Rect({0.5f, 0.5f}, {400.0f, 100.0f}).Text("", 20).Active(false);
        if (label) *label = node.text();
        return node.go()->AddComponent<DOTextRun>();
    }
};

TEST_F(TweenComponentTextTest, DOTextRunTextsOfAValue) {
    auto* run = Counter();
    struct Case {
        const char* color;
        float x;
        const char* expected;
    };
    run->strPre = "x";
    run->strAf = " gold";
    // Zero gives no digits at all, a fraction drops its leading zero, and decimals stop at two, so
    // 12.345 becomes 12.35. With a colour the tags stay even around an empty number, and one more
    // space follows them; with the space that opens strAf that makes two.
    for (const Case& c : {Case{"", 0.0f, "x gold"}, Case{"", 0.5f, "x.5 gold"}, Case{"", 12.345f, "x12.35 gold"},
                          Case{"", 3.0f, "x3 gold"}, Case{"#FF0000", 1.25f, "x<color=#FF0000>1.25</color>  gold"},
                          Case{"#00FF00", 0.0f, "x<color=#00FF00></color>  gold"}}) {
        run->color = c.color;
        EXPECT_EQ(run->TextOf(c.x), c.expected) << c.color << " " << c.x;
    }
}

TEST_F(TweenComponentTextTest, DOTextRunCountsUpAndPopsAtTheEnd) {
    engine::Text* label = nullptr;
    auto* run = Counter(&label);
    EXPECT_FLOAT_EQ(run->duration, 1.0f);
    // Counts from 0 to 0.5 without a colour, between brackets, over 0.5 s. With the delay of 0.1 s
    // the count ends at 0.6 s, which is frame 12.
    run->Init(0.0f, 0.5f, "", "[", "]", 0.5f, true);
    run->delayCall = 0.1f;
    run->gameObject()->SetActive(true);
    Frames(2); // the delay
    EXPECT_EQ(label->text(), "[]");
    Frames(2);
    // Two frames into the ten of the count the number lies strictly between its ends.
    EXPECT_NE(label->text(), "[]");
    EXPECT_NE(label->text(), "[.5]");
    Frames(8); // the count ended
    EXPECT_EQ(label->text(), "[.5]");
    Frames(3); // the count ended at 0.6 s; the pop grows
    EXPECT_GT(label->transform()->localScale().x, 1.0f);
    Frames(6); // up to 2 over 0.5 s
    EXPECT_NEAR(label->transform()->localScale().x, 2.0f, 0.05f);
    Frames(15);
    EXPECT_EQ(label->transform()->localScale(), glm::vec3(1.0f));
}

TEST_F(TweenComponentTextTest, DOTextRunInitKeepsDurationOnMinusOneAndShowsAtOnceWithoutAnimation) {
    engine::Text* label = nullptr;
    auto* run = Counter(&label);
    run->duration = 3.0f;
    // kKeepDuration is a marker and not a length, so the 3 s set by hand stay. The 0.25 of the
    // second call does replace them.
    run->Init(1.0f, 7.0f, "", "", "", DOTextRun::kKeepDuration, true);
    EXPECT_FLOAT_EQ(run->duration, 3.0f);
    run->Init(1.0f, 7.0f, "", "", "", 0.25f, false);
    EXPECT_FLOAT_EQ(run->duration, 0.25f);
    EXPECT_EQ(label->text(), ""); // takes effect at the next enabling
    run->gameObject()->SetActive(true);
    // Without animation the end value 7 is written on enabling; the start value 1 is not counted
    // from and no tween is made.
    EXPECT_EQ(label->text(), "7");
    EXPECT_EQ(engine::DOTween::TotalActiveTweens(), 0);
}

TEST_F(TweenComponentTextTest, DOTextRunCountOutlivesDisablingButNotTheLabel) {
    engine::Text* label = nullptr;
    auto* run = Counter(&label);
    run->Init(0.0f, 10.0f, "", "", "", 1.0f, true);
    run->isScaleEnd = false;
    run->gameObject()->SetActive(true);
    Frames(2);
    run->gameObject()->SetActive(false);
    // With the two frames before hiding this makes 22 frames, or 1.1 s, which is past the 1 s
    // count.
    Frames(20);
    EXPECT_EQ(label->text(), "10"); // ran to its end while hidden

    // A label destroyed during the count ends the count quietly.
    run->gameObject()->SetActive(true);
    Frames(2);
    engine::Object::Destroy(run->gameObject());
    // The tween outlives disabling, so it has to find out during these frames that its label is
    // gone and end without writing to it.
    Frames(2);
    EXPECT_EQ(engine::DOTween::TotalActiveTweens(), 0);
}

class SequenceAppendTest : public UiGameTest {
protected:
    void SetUp() override {
        holder = engine::ui::Node(canvas, "Chain").Active(false).go();
        chain = holder->AddComponent<SequenceAppend>();
        chain->listAction.resize(4);
        for (int i = 0; i < 4; ++i) {
            chain->listAction[static_cast<std::size_t>(i)].nameAction = "step" + std::to_string(i);
            chain->listAction[static_cast<std::size_t>(i)].delay = 0.5f;
            // i is captured by value, so each listener records its own step. ran belongs to the
            // fixture and goes on collecting when the chain is restarted.
            chain->listAction[static_cast<std::size_t>(i)].action.AddListener([this, i] { ran.push_back(i); });
        }
    }
    GameObject* holder = nullptr;
    SequenceAppend* chain = nullptr;
    std::vector<int> ran;
};

TEST_F(SequenceAppendTest, StepsRunOneAfterAnotherEachDelayAfterThePrevious) {
    holder->SetActive(true);
    // The steps fall due at frames 10, 20, 30 and 40. The checks come at frames 9, 11, 21 and 41.
    Frames(9);
    EXPECT_TRUE(ran.empty());
    Frames(2);
    EXPECT_EQ(ran, std::vector<int>{0});
    Frames(10);
    EXPECT_EQ(ran, (std::vector<int>{0, 1}));
    Frames(20);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3}));
    for (const auto& step : chain->listAction) EXPECT_TRUE(step.isCallBack);
}

TEST_F(SequenceAppendTest, NextStepDelayTwiceRunsTwoStepsAtOnceThenKeepsTheChainGoing) {
    holder->SetActive(true);
    Frames(2);
    // Each call runs the waiting step inside the call itself, so steps 0 and 1 are recorded before
    // another frame passes.
    chain->NextStepDelay();
    chain->NextStepDelay();
    EXPECT_EQ(ran, (std::vector<int>{0, 1}));
    // The delay of step 2 counts afresh from the skip. Skipped at frame 2, the step is due at
    // frame 12 and not at frame 30 as in an undisturbed chain.
    Frames(9);
    EXPECT_EQ(ran, (std::vector<int>{0, 1}));
    Frames(2); // step 2, 0.5 s after the skip
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    Frames(10);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3}));
    chain->NextStepDelay(); // every step has run: nothing happens
    Frames(20);
    EXPECT_EQ(ran.size(), 4u);
}

TEST_F(SequenceAppendTest, DisablingStopsTheChainAndEnablingReplaysFromTheFirstStep) {
    holder->SetActive(true);
    Frames(11);
    EXPECT_EQ(ran, std::vector<int>{0});
    holder->SetActive(false);
    // 40 frames are 2 s, enough for the three remaining steps had the chain gone on while hidden.
    Frames(40);
    EXPECT_EQ(ran, std::vector<int>{0});
    holder->SetActive(true);
    Frames(11);
    // A second 0 and not a 1: the chain does not resume where it stopped, and the first step waits
    // its full delay again.
    EXPECT_EQ(ran, (std::vector<int>{0, 0}));
}

TEST_F(SequenceAppendTest, AnEmptyChainDoesNothing) {
    chain->listAction.clear();
    holder->SetActive(true);
    chain->NextStepDelay();
    Frames(5);
    holder->SetActive(false);
    EXPECT_EQ(engine::DOTween::TotalActiveTweens(), 0);
}

TEST(SlotMachineCtrlTables, HoldTheMatchPatternsAndTheRewardRows) {
    EXPECT_EQ(SlotMachineCtrl::Match3x3[0], (std::array<std::int16_t, 3>{1, 1, 1}));
    EXPECT_EQ(SlotMachineCtrl::Match3x3[6], (std::array<std::int16_t, 3>{2, 1, 1}));
    for (int r = 0; r < SlotMachineCtrl::kLines; ++r) {
        const auto& row = SlotMachineCtrl::MatchReward3x3[static_cast<std::size_t>(r)];
        // Row 0 holds 13 and then 6 in its other columns. Each later row is one lower in every
        // column, so row 1 holds 12 and then 5.
        EXPECT_EQ(row[0], 13 - r);
        for (std::size_t c = 1; c < row.size(); ++c) EXPECT_EQ(row[c], 6 - r);
    }
}

} // namespace
