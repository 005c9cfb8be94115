#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/EventSystem.h"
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
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));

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
    ui::Node fill = ui::Node(area, "Fill").Anchors({0, 0}, {0, 1}).Size({0, 0}).Image();
    auto* slider = root.go()->AddComponent<Slider>();
    slider->fillRect = fill.rect();
    std::vector<float> heard;
    slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });

    // The slider spans x 340 .. 740.
    ui::ClickAt({640, 960});
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
    EXPECT_NEAR(fill.rect()->rect().width, 300, 1e-3f);
    ui::Drag({640, 960}, {100, 960}, 3);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);

    slider->set_maxValue(10);
    slider->set_wholeNumbers(true);
    ui::ClickAt({430, 960});                      // 0.225 of the way: 2.25
    EXPECT_FLOAT_EQ(slider->value(), 2.0f);
    slider->set_value(42);
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
    EXPECT_FLOAT_EQ(heard.back(), 10.0f);

    slider->set_interactable(false);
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
    ui::Type("\n");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"Trầ"}));
    EXPECT_EQ(changes, (std::vector<std::string>{"Trần", "TrầnA", "Trầ"}));

    // Pressing elsewhere ends the edit too.
    ui::Click(box.go());
    ui::ClickAt({100, 100});
    engine_.Step();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends.size(), 2u);
}
