/*
 * Checks how injected pointer, key and text events turn into the input state that a frame sees.
 * Injected events wait in a queue until a step takes them in, and the tests then read the static
 * Input queries for that frame. Pointer presses and releases are spread over successive frames,
 * while the held state of keys is not delayed by them. Typed strokes keep their place behind
 * earlier pointer events, so one key can show as pressed before its stroke is delivered.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "tests/support/Sandbox.h"

using namespace engine;

namespace {
class InputTest : public SandboxTest {
protected:
};
} // namespace

TEST_F(InputTest, ATapShowsItsDownAndUpInSuccessiveFrames) {
    Input::InjectPointerDown({100, 200});
    Input::InjectPointerUp({100, 200});
    EXPECT_FALSE(Input::GetMouseButtonDown(0));   // nothing before the frame runs
    // Takes in the press and stops before the release, which stays queued. Applying both at once
    // would leave no frame in which the button reads as held.
    engine_.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), glm::vec3(100, 200, 0));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    engine_.Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    engine_.Step();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    // The ended touch is listed for the one frame that shows its release, then dropped.
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(1));
}

TEST_F(InputTest, MovesBeforeAPressChangeApplyInItsFrame) {
    Input::InjectPointerDown({0, 0});
    engine_.Step();
    Input::InjectPointerMove({10, 0});
    Input::InjectPointerMove({30, 5});
    Input::InjectPointerUp({40, 5});
    Input::InjectPointerMove({90, 90});   // after the release: the next frame
    // Both moves and the release share this frame, because moves do not end it; the release does,
    // which leaves the move to {90, 90} for the next step.
    engine_.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), glm::vec3(40, 5, 0));
    // The delta covers the whole frame, from {0, 0} where the last one ended to {40, 5}, and not
    // just the final move.
    EXPECT_EQ(Input::pointerDelta(), glm::vec2(40, 5));
    engine_.Step();
    EXPECT_EQ(Input::mousePosition(), glm::vec3(90, 90, 0));
    engine_.Step();
    EXPECT_EQ(Input::pointerDelta(), glm::vec2(0, 0));
}

TEST_F(InputTest, HeldTouchReportsMovedAndStationary) {
    Input::InjectPointerDown({5, 5});
    engine_.Step();
    Input::InjectPointerMove({8, 5});
    engine_.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // Measured from the previous frame's position: 8 - 5 = 3 on x.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(3, 0));
    engine_.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST_F(InputTest, TypedTextLastsOneFrame) {
    Input::InjectText("ab");
    // Separate injections before one step are joined in order.
    Input::InjectText("c");
    engine_.Step();
    EXPECT_EQ(Input::inputString(), "abc");
    engine_.Step();
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputTest, KeysGoDownAndUpInTheFrameTheirEventsArriveAndDoNotWaitOnTheTouch) {
    Input::InjectPointerDown({1, 1});
    Input::InjectPointerUp({1, 1});
    Input::InjectKeyDown(KeyCode::A);
    Input::InjectKeyDown(KeyCode::B);
    Input::InjectKeyUp(KeyCode::B);
    // The tap's release is held back to the next frame, but the key events queued behind it are
    // taken in now.
    engine_.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    // A key pressed and let go before the frame shows both in that frame.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::B));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::B));
    EXPECT_FALSE(Input::GetKey(KeyCode::B));
    engine_.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A)) << "down lasts one frame";
    // Down and held part ways here: A has not been let go, so it stays held after its down has
    // passed.
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::B));
    Input::InjectKeyDown(KeyCode::A);  // a repeat while held is no new press
    // KeyCode::None stands for no key, so its release must leave no trace in the key state.
    Input::InjectKeyUp(KeyCode::None);
    engine_.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::None));
    Input::InjectKeyUp(KeyCode::A);
    engine_.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
}

TEST_F(InputTest, TypingKeepsItsOrderWithTheModifiersHeldAtEachStrokeAndRepeatsAreStrokes) {
    Input::InjectText("ab");
    Input::InjectKeyDown(KeyCode::LeftShift);
    Input::InjectKeyDown(KeyCode::LeftArrow);
    Input::InjectKeyRepeat(KeyCode::LeftArrow);
    Input::InjectKeyUp(KeyCode::LeftArrow);
    Input::InjectKeyUp(KeyCode::LeftShift);
    Input::InjectKeyDown(KeyCode::Backspace);
    Input::InjectText("c");
    engine_.Step();
    const std::vector<KeyStroke>& strokes = Input::keyStrokes();
    // Releases are not strokes: the eight key and text events after "ab" yield five more, namely
    // Shift, the arrow, its repeat, Backspace and "c".
    ASSERT_EQ(strokes.size(), 6u);
    EXPECT_EQ(strokes[0].text, "ab");
    EXPECT_EQ(strokes[1].key, KeyCode::LeftShift);
    EXPECT_EQ(strokes[2].key, KeyCode::LeftArrow);
    // Each stroke keeps the modifier state of its own moment. By the end of the frame Shift is
    // already up, so reading the current key state would give false here.
    EXPECT_TRUE(strokes[2].shift);
    EXPECT_EQ(strokes[3].key, KeyCode::LeftArrow) << "a repeat is one more stroke";
    EXPECT_TRUE(strokes[3].shift);
    EXPECT_EQ(strokes[4].key, KeyCode::Backspace);
    EXPECT_FALSE(strokes[4].shift) << "Shift was let go before it";
    EXPECT_EQ(strokes[5].text, "c");
    EXPECT_EQ(Input::inputString(), "abc");
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Backspace));
    engine_.Step();
    EXPECT_TRUE(Input::keyStrokes().empty());
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Backspace)) << "a repeat is no new press";

    // Typing after a tap waits until the tap's release has had its frame,
    // as later pointer events do, while the key's held state does not wait.
    Input::InjectPointerDown({1, 1});
    Input::InjectPointerUp({1, 1});
    Input::InjectKeyDown(KeyCode::Delete);
    Input::InjectText("x");
    // This step shows the press, the next one the release, and only the third delivers the
    // strokes. Delete already reads as held in the first.
    engine_.Step();
    EXPECT_TRUE(Input::GetKey(KeyCode::Delete));
    EXPECT_TRUE(Input::keyStrokes().empty());
    engine_.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::keyStrokes().empty());
    engine_.Step();
    ASSERT_EQ(Input::keyStrokes().size(), 2u);
    EXPECT_EQ(Input::keyStrokes()[0].key, KeyCode::Delete);
    EXPECT_EQ(Input::keyStrokes()[1].text, "x");
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Delete)) << "its press showed in the first frame";
}

// Builds its own engines instead of using the fixture, because it needs one to end with the button
// down before the next begins.
TEST(InputEngineTest, ANewEngineStartsWithNothingHeld) {
    {
        Engine first;
        Input::InjectPointerDown({1, 1});
        first.Step();
        EXPECT_TRUE(Input::GetMouseButton(0));
    }
    Engine second;
    // A move carries no press, so a button that read as held after this step could only be left
    // over from the first engine.
    Input::InjectPointerMove({2, 2});
    second.Step();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), glm::vec3(2, 2, 0));
    // Input is static and outlasts both engines, so it is reset for whatever test runs next.
    Input::Reset();
}
