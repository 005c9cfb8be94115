/*
 * Drives toggles, a slider and input fields with simulated taps, drags, typed text and keys, then
 * checks their state, their callbacks and what they draw. The fixture supplies an event system and
 * a 1080 x 1920 canvas, and widgets are placed relative to its centre, so screen positions are
 * worked out from (540, 960). Each widget is added to a node first and then given its parts, such
 * as a check mark, fill or label. For input fields the tests follow the text, the caret and the
 * selection anchor, all counted in characters, as well as the label, which may show just a part of
 * a long text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTestDriver.h"

using namespace engine;

namespace {

class WidgetsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ui::EnsureEventSystem();
        canvas_ = ui::Canvas("Canvas", {1080, 1920});
    }

    // Builds a toggle that starts off with its check mark hidden. It joins the group last, when it
    // is already off, so it does not enter the group as the one that is on.
    Toggle* MakeToggle(const char* name, glm::vec2 pos, ToggleGroup* group = nullptr) {
        ui::Node node = ui::Node(canvas_, name).Rect({0.5f, 0.5f}, {100, 100}, pos).Image();
        ui::Node check = ui::Node(node, "Check").Stretch().Image("check");
        auto* t = node.go()->AddComponent<Toggle>();
        t->graphic = check.image();
        t->SetIsOnWithoutNotify(false);
        check.image()->set_enabled(false);
        if (group) t->set_group(group);
        return t;
    }

    ui::Node canvas_ = ui::Node::Of(nullptr);
};

} // namespace

TEST_F(WidgetsTest, TogglesFlipAndGroupsKeepOneOn) {
    ToggleGroup* group = canvas_.go()->AddComponent<ToggleGroup>();
    Toggle* music = MakeToggle("Music", {-200, 0}, group);
    Toggle* sound = MakeToggle("Sound", {200, 0}, group);
    std::vector<bool> heard;
    music->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });

    ui::Click(music->gameObject());
    EXPECT_TRUE(music->isOn());
    EXPECT_TRUE(music->graphic->enabled());
    ui::Click(music->gameObject());              // the only one on stays on
    EXPECT_TRUE(music->isOn());
    ui::Click(sound->gameObject());
    EXPECT_TRUE(sound->isOn());
    EXPECT_FALSE(music->isOn());
    EXPECT_FALSE(music->graphic->enabled());
    // The second tap on the toggle changed nothing and so reported nothing. The false comes from
    // the other toggle taking over.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));

    // With this set, a tap on the toggle that is on may leave the group with none on.
    group->allowSwitchOff = true;
    ui::Click(sound->gameObject());
    EXPECT_FALSE(group->AnyTogglesOn());

    Toggle* alone = MakeToggle("Alone", {0, 300});
    ui::Click(alone->gameObject());
    ui::Click(alone->gameObject());
    EXPECT_FALSE(alone->isOn());
}

TEST_F(WidgetsTest, SliderTakesItsValueFromThePointer) {
    ui::Node root = ui::Node(canvas_, "Slider").Rect({0.5f, 0.5f}, {400, 40}).Image();
    ui::Node area = ui::Node(root, "FillArea").Stretch();
    // Starts with no width at the left edge, so any width it has later comes from the slider.
    ui::Node fill = ui::Node(area, "Fill").Anchors({0, 0}, {0, 1}).Size({0, 0}).Image();
    auto* slider = root.go()->AddComponent<Slider>();
    slider->fillRect = fill.rect();
    std::vector<float> heard;
    slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });

    // The slider spans x 340 .. 740.
    ui::ClickAt({640, 960});
    // (640 - 340) / 400 = 0.75, and the fill takes the same share of the 400 wide area, which is
    // 300.
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
    EXPECT_NEAR(fill.rect()->rect().width, 300, 1e-3f);
    // Ends far left of the slider. The drag stays with the slider and the value stops at the
    // minimum.
    ui::Drag({640, 960}, {100, 960}, 3);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);

    slider->set_maxValue(10);
    slider->set_wholeNumbers(true);
    ui::ClickAt({430, 960});                      // 0.225 of the way: 2.25
    EXPECT_FLOAT_EQ(slider->value(), 2.0f);
    // Above the maximum: the value is held at 10, and listeners hear the 10, not the 42.
    slider->set_value(42);
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
    EXPECT_FLOAT_EQ(heard.back(), 10.0f);

    slider->set_interactable(false);
    // The slider's left edge, which would give 0 if the slider still took input.
    ui::ClickAt({340, 960});
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
}

TEST_F(WidgetsTest, InputFieldTakesTypedTextWhileFocused) {
    ui::Node box = ui::Node(canvas_, "Name").Rect({0.5f, 0.5f}, {400, 80}).Image();
    ui::Node label = ui::Node(box, "Text").Stretch().Text("");
    ui::Node hint = ui::Node(box, "Placeholder").Stretch().Text("Your name");
    auto* field = box.go()->AddComponent<InputField>();
    field->textComponent = label.text();
    field->placeholder = hint.text();
    // Counted in characters. "Trần" takes four of the five, so just the "A" of the next text fits.
    field->set_characterLimit(5);
    std::vector<std::string> changes, ends;
    field->onValueChanged.AddListener([&](const std::string& s) { changes.push_back(s); });
    field->onEndEdit.AddListener([&](const std::string& s) { ends.push_back(s); });

    ui::Type("ignored");                          // not focused yet
    EXPECT_EQ(field->text(), "");
    ui::Click(box.go());
    EXPECT_TRUE(field->isFocused());
    ui::Type("Trần");
    ui::Type("Anh");                              // the limit is 5 characters
    EXPECT_EQ(field->text(), "TrầnA");
    EXPECT_EQ(label.text()->text(), "TrầnA");
    EXPECT_FALSE(hint.text()->enabled());
    ui::Type("\b\b");
    EXPECT_EQ(field->text(), "Trầ");
    // A newline ends the edit and is not added to the text.
    ui::Type("\n");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"Trầ"}));
    // One report for each Type call that changed the text: the two backspaces, typed together,
    // give a single "Trầ". Text typed before the focus and the closing newline report nothing.
    EXPECT_EQ(changes, (std::vector<std::string>{"Trần", "TrầnA", "Trầ"}));

    // Pressing elsewhere ends the edit too.
    ui::Click(box.go());
    // The box covers x 340 to 740 and y 920 to 1000, so this point lies outside it.
    ui::ClickAt({100, 100});
    engine_.Step();
    EXPECT_FALSE(field->isFocused());
    // The end of the edit is reported even though the text did not change this time.
    EXPECT_EQ(ends.size(), 2u);
}

namespace {

// One step of typing in a table of edits: typed text, or a key with an
// optional modifier held around it.
struct EditStep {
    // None marks a step that types text. The loop tells the two kinds of step apart by this field
    // alone, so a step with a key never types its text.
    KeyCode key = KeyCode::None;
    const char* text = "";
    KeyCode modifier = KeyCode::None;
};

EditStep K(KeyCode key, KeyCode modifier = KeyCode::None) { return {key, "", modifier}; }
EditStep T(const char* text) { return {KeyCode::None, text, KeyCode::None}; }

// The steps run on a field that holds "abcdef" with the caret at 6. The last three members are the
// expected result, and caret and anchor are equal when nothing is selected.
struct EditCase {
    const char* name;
    std::vector<EditStep> steps;
    const char* text;
    int caret;
    int anchor;
};

} // namespace

TEST_F(WidgetsTest, InputFieldEditsAtTheCaretAsADesktopTextField) {
    constexpr KeyCode kShift = KeyCode::LeftShift;
    // An example with a selection left over: Left moves the caret from 6 to 5, then Shift+Home
    // takes it to 0 while the anchor stays at 5. The row expects caret 0 and anchor 5.
    const std::vector<EditCase> cases = {
        {"backspace erases before the caret", {K(KeyCode::Backspace), K(KeyCode::Backspace)}, "abcd", 4, 4},
        {"backspace in the middle", {K(KeyCode::LeftArrow), K(KeyCode::LeftArrow), K(KeyCode::Backspace)}, "abcef", 3, 3},
        {"delete erases after the caret", {K(KeyCode::LeftArrow), K(KeyCode::LeftArrow), K(KeyCode::Delete)}, "abcdf", 4, 4},
        {"delete at the start", {K(KeyCode::Home), K(KeyCode::Delete)}, "bcdef", 0, 0},
        {"delete at the end does nothing", {K(KeyCode::Delete)}, "abcdef", 6, 6},
        {"backspace at the start does nothing", {K(KeyCode::Home), K(KeyCode::Backspace)}, "abcdef", 0, 0},
        {"the arrows stop at the ends", {K(KeyCode::RightArrow), K(KeyCode::Home), K(KeyCode::LeftArrow)}, "abcdef", 0, 0},
        {"typing goes in at the caret", {K(KeyCode::Home), K(KeyCode::RightArrow), T("XY")}, "aXYbcdef", 3, 3},
        {"shift+left selects, backspace erases the selection",
         {K(KeyCode::LeftArrow, kShift), K(KeyCode::LeftArrow, kShift), K(KeyCode::LeftArrow, kShift),
          K(KeyCode::Backspace)},
         "abc", 3, 3},
        {"typing replaces the selection", {K(KeyCode::LeftArrow, kShift), K(KeyCode::LeftArrow, kShift), T("Z")},
         "abcdZ", 5, 5},
        {"delete erases the selection", {K(KeyCode::Home), K(KeyCode::RightArrow, kShift), K(KeyCode::Delete)},
         "bcdef", 0, 0},
        {"left collapses a selection to its start",
         {K(KeyCode::LeftArrow, kShift), K(KeyCode::LeftArrow, kShift), K(KeyCode::LeftArrow)}, "abcdef", 4, 4},
        {"right collapses a selection to its end",
         {K(KeyCode::Home), K(KeyCode::RightArrow, kShift), K(KeyCode::RightArrow, kShift), K(KeyCode::RightArrow)},
         "abcdef", 2, 2},
        {"shift+home and shift+end select to the ends", {K(KeyCode::LeftArrow), K(KeyCode::Home, kShift)}, "abcdef", 0, 5},
        {"shift+end", {K(KeyCode::Home), K(KeyCode::End, kShift)}, "abcdef", 6, 0},
        {"control+a selects all", {K(KeyCode::Home), K(KeyCode::A, KeyCode::LeftControl), T("Q")}, "Q", 1, 1},
        {"a letter key without control is no command", {K(KeyCode::A)}, "abcdef", 6, 6},
        {"the limit keeps the first characters typed", {T("xyz")}, "abcdefxy", 8, 8},
        {"a backspace typed as text", {K(KeyCode::LeftArrow), T("\b")}, "abcdf", 4, 4},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own field, so no caret, selection or text carries over from the case
        // before.
        ui::Node box = ui::Node(canvas_, "Name").Rect({0.5f, 0.5f}, {600, 80}).Image();
        ui::Node label = ui::Node(box, "Text").Stretch().Text("");
        auto* field = box.go()->AddComponent<InputField>();
        field->textComponent = label.text();
        // Leaves room for two characters after "abcdef", which is why the row that types "xyz"
        // ends with "xy".
        field->set_characterLimit(8);
        field->set_text("abcdef");
        ui::Click(box.go());
        // A failure here leaves the whole test, with the remaining cases unrun, since keys sent to
        // an unfocused field would prove nothing.
        ASSERT_TRUE(field->isFocused());
        // The tap selects the whole text; End puts the caret after it.
        EXPECT_EQ(field->selectionAnchorPosition(), 0);
        EXPECT_EQ(field->caretPosition(), 6);
        // Drops the selection made by the tap. Otherwise the first typed character or Backspace
        // would replace or erase the whole text.
        ui::PressKey(KeyCode::End);
        for (const EditStep& step : c.steps) {
            if (step.key == KeyCode::None)
                ui::Type(step.text);
            else
                ui::PressKey(step.key, step.modifier);
        }
        EXPECT_EQ(field->text(), c.text);
        EXPECT_EQ(field->caretPosition(), c.caret);
        EXPECT_EQ(field->selectionAnchorPosition(), c.anchor);
        EXPECT_EQ(label.text()->text(), c.text);
        // The next box goes to the same place, so the old one is destroyed and a frame run first.
        // Two boxes there would compete for the tap.
        GameObject::Destroy(box.go());
        engine_.Step();
    }
}

TEST_F(WidgetsTest, InputFieldCountsCharactersNotBytes) {
    ui::Node box = ui::Node(canvas_, "Name").Rect({0.5f, 0.5f}, {600, 80}).Image();
    ui::Node label = ui::Node(box, "Text").Stretch().Text("");
    auto* field = box.go()->AddComponent<InputField>();
    field->textComponent = label.text();
    field->set_text("Trần Hòa");
    ui::Click(box.go());
    // "Trần Hòa" has eight characters but more bytes in UTF-8, so a caret counted in bytes would
    // be further on.
    EXPECT_EQ(field->caretPosition(), 8);
    ui::PressKey(KeyCode::Home);
    // Puts the caret between "n" and the space. Backspace then erases the "n" and Delete the
    // space.
    for (int i = 0; i < 4; ++i) ui::PressKey(KeyCode::RightArrow);
    ui::PressKey(KeyCode::Backspace);
    ui::PressKey(KeyCode::Delete);
    EXPECT_EQ(field->text(), "TrầHòa");
    ui::PressKey(KeyCode::End);
    // Selects the final "a", which the typed "ạ" replaces, so the length stays at six.
    ui::PressKey(KeyCode::LeftArrow, KeyCode::LeftShift);
    ui::Type("ạ");
    EXPECT_EQ(field->text(), "TrầHòạ");
    EXPECT_EQ(field->caretPosition(), 6);
}

TEST_F(WidgetsTest, InputFieldShowsTheEndOfALongTextAndScrollsToTheCaret) {
    ui::Node box = ui::Node(canvas_, "Name").Rect({0.5f, 0.5f}, {200, 80}).Image();
    // At size 40 a character is 20 wide, so the 200 wide box has room for about ten of the 26
    // characters.
    ui::Node label = ui::Node(box, "Text").Stretch().Text("", 40, TextAnchor::MiddleLeft);
    auto* field = box.go()->AddComponent<InputField>();
    field->textComponent = label.text();
    const std::string longText = "abcdefghijklmnopqrstuvwxyz";
    field->set_text(longText);
    engine_.Step();
    // Set from outside: the end shows, as much before it as fits.
    EXPECT_EQ(field->drawEnd(), 26);
    EXPECT_GT(field->drawStart(), 0);
    // The label holds just the characters from drawStart up to, but not including, drawEnd. As
    // drawEnd is 26 here, that is the whole rest of the text.
    EXPECT_EQ(label.text()->text(), longText.substr(static_cast<std::size_t>(field->drawStart())));
    // Later steps are worked out from this count, so the test does not depend on exactly how many
    // characters fit.
    const int shown = field->drawEnd() - field->drawStart();

    // Home scrolls to the start; the caret stays in view as it moves.
    ui::Click(box.go());
    ui::PressKey(KeyCode::Home);
    EXPECT_EQ(field->drawStart(), 0);
    EXPECT_EQ(label.text()->text(), longText.substr(0, static_cast<std::size_t>(field->drawEnd())));
    EXPECT_GE(field->drawEnd() - field->drawStart(), shown - 1);
    // Moves the caret three places past what fits from the start, so the window has to scroll.
    for (int i = 0; i < shown + 3; ++i) ui::PressKey(KeyCode::RightArrow);
    EXPECT_GT(field->drawStart(), 0);
    // The window moved just far enough: it ends at the caret.
    EXPECT_EQ(field->drawEnd(), shown + 3);
    EXPECT_TRUE(field->caretShown());

    // Typing at the end keeps the end in view.
    ui::PressKey(KeyCode::End);
    ui::Type("0123");
    // 26 + 4 characters. No limit is set on this field, so all four go in.
    EXPECT_EQ(field->drawEnd(), 30);
    EXPECT_EQ(label.text()->text().substr(label.text()->text().size() - 4), "0123");
}

TEST_F(WidgetsTest, InputFieldDrawsABlinkingCaretWhereTheNextCharacterGoes) {
    ui::Node box = ui::Node(canvas_, "Name").Rect({0.5f, 0.5f}, {600, 80}).Image();
    ui::Node label = ui::Node(box, "Text").Stretch().Text("", 40, TextAnchor::MiddleLeft);
    auto* field = box.go()->AddComponent<InputField>();
    field->textComponent = label.text();
    field->set_text("Mira");
    engine_.Step();
    EXPECT_EQ(field->caretImage(), nullptr) << "a caret before the first focus";

    ui::Click(box.go());
    // The tap selected the whole text. While there is a selection it is drawn in place of the
    // caret, so one is active and the other is not.
    ASSERT_NE(field->selectionImage(), nullptr);
    EXPECT_TRUE(field->selectionImage()->gameObject()->activeSelf());
    EXPECT_FALSE(field->caretImage()->gameObject()->activeSelf());
    auto caretX = [field] {
        return dynamic_cast<RectTransform*>(field->caretImage()->transform())->anchoredPosition().x;
    };
    ui::PressKey(KeyCode::End);
    EXPECT_FALSE(field->selectionImage()->gameObject()->activeSelf());
    ASSERT_TRUE(field->caretImage()->gameObject()->activeSelf());
    const float atEnd = caretX();
    ui::PressKey(KeyCode::Home);
    const float atStart = caretX();
    EXPECT_NEAR(atStart, 0.0f, 0.01f);
    // Four characters of 20 put the caret near 80. The margin of 40 leaves room for small offsets.
    EXPECT_GT(atEnd, atStart + 40.0f);

    // It blinks on the unscaled clock and shows steadily after each key.
    const float period = 1.0f / field->caretBlinkRate;
    // Three quarters of a period after the last key lies in the hidden half of the blink. At one
    // blink a second, for example, this runs 45 frames, or 0.75 s.
    engine_.RunFrames(static_cast<int>(period * 0.75f * 60.0f), 1.0f / 60.0f);
    EXPECT_FALSE(field->caretShown());
    EXPECT_FALSE(field->caretImage()->gameObject()->activeSelf());
    // A key starts the blink again, so the caret shows at once although it was hidden a moment
    // ago.
    ui::PressKey(KeyCode::RightArrow);
    EXPECT_TRUE(field->caretImage()->gameObject()->activeSelf());
    EXPECT_GT(caretX(), atStart);

    // A tap on the focused field puts the caret at the tapped character;
    // with Shift held it selects up to there.
    const glm::vec2 left = ui::ScreenCenterOf(box.go()) - glm::vec2(295.0f, 0.0f);
    // The point is 5 in from the box's left edge, a quarter of the first character, so the nearest
    // caret place is 0. End first moves the caret to 4, so that the tap has something to change.
    ui::PressKey(KeyCode::End);
    ui::ClickAt(left);
    EXPECT_EQ(field->caretPosition(), 0);
    EXPECT_EQ(field->selectionAnchorPosition(), 0);
    ui::PressKey(KeyCode::End);
    // Shift is held by hand around the tap. The anchor stays at 4, where End left it, and just the
    // caret moves to 0.
    Input::InjectKeyDown(KeyCode::LeftShift);
    ui::ClickAt(left);
    Input::InjectKeyUp(KeyCode::LeftShift);
    // Lets the release of Shift be processed before the next input.
    engine_.Step();
    EXPECT_EQ(field->caretPosition(), 0);
    EXPECT_EQ(field->selectionAnchorPosition(), 4);

    // Ending the edit hides both.
    ui::Type("\n");
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(field->caretImage()->gameObject()->activeSelf());
    EXPECT_FALSE(field->selectionImage()->gameObject()->activeSelf());
}

TEST_F(WidgetsTest, InputFieldSelectsByDrag) {
    ui::Node box = ui::Node(canvas_, "Name").Rect({0.5f, 0.5f}, {600, 80}).Image();
    ui::Node label = ui::Node(box, "Text").Stretch().Text("", 40, TextAnchor::MiddleLeft);
    auto* field = box.go()->AddComponent<InputField>();
    field->textComponent = label.text();
    field->set_text("Mira Rosa");
    // Characters are 20 wide from the box's left edge (300 left of its centre).
    const glm::vec2 lineStart = ui::ScreenCenterOf(box.go()) - glm::vec2(300.0f, 0.0f);
    // Gives the point on the boundary before a character: at(1) is 20 to the right of the line's
    // start, between "M" and "i".
    auto at = [lineStart](int character) { return lineStart + glm::vec2(20.0f * static_cast<float>(character), 0.0f); };

    // A drag over an unfocused field focuses it and selects what it passed.
    ui::Drag(at(1), at(4), 5);
    ASSERT_TRUE(field->isFocused());
    EXPECT_EQ(field->selectionAnchorPosition(), 1);
    EXPECT_EQ(field->caretPosition(), 4);
    ui::Type("X");
    // Characters 1 to 3, "ira", were selected, and "X" took their place.
    EXPECT_EQ(field->text(), "MX Rosa");

    // Dragging back to the left selects backwards.
    ui::Drag(at(6), at(3), 5);
    // The anchor stays where the drag began and the caret follows the pointer, so the anchor may
    // be the larger of the two.
    EXPECT_EQ(field->selectionAnchorPosition(), 6);
    EXPECT_EQ(field->caretPosition(), 3);
}
