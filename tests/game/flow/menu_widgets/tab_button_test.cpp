// The menu's tab buttons and the collection category buttons: raised and
// lowered looks, restarts of their tweens, one selection at a time.

#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/menu_widgets/ButtonScreen.h"
#include "flow/menu_widgets/CollectionButton.h"
#include "tests/support/Sandbox.h"

namespace {

// One frame at 60 per second. The frame counts below are times in disguise: 9 frames are 0.15 s,
// 15 are 0.25 s and 20 about 0.33 s, so a change to a tween's length may call for new counts.
constexpr float kTabDt = 1.0f / 60.0f;

class TabButtonTest : public SandboxTest {
protected:
    // A tab button built as a template builds it: fields set before it wakes.
    ButtonScreen* MakeTab() {
        engine::Prefab prefab{
            "Tab", [this](engine::Transform* parent) {
                engine::ui::Node tab(parent, "Tab");
                tab.Rect({0.5f, 0.5f}, {200.0f, 200.0f}).Image().Button();
                engine::ui::Node icon =
                    engine::ui::Node(tab, "Icon").Rect({0.5f, 0.5f}, {100.0f, 100.0f}, {0.0f, 10.0f}).Image();
                engine::ui::Node label =
                    engine::ui::Node(tab, "Label").Rect({0.5f, 0.0f}, {200.0f, 40.0f}).Text("Home");
                auto* button = tab.go()->AddComponent<ButtonScreen>();
                button->IconImage = icon.rect();
                button->textObj = label.go();
                return tab.go();
            }};
        // The builder above runs inside this call, so its captures must stay valid only until the
        // call returns.
        return engine::Instantiate<ButtonScreen>(prefab, canvas.go()->transform());
    }

    // Built with the fixture, before a test body runs, so both Make helpers can parent to it.
    engine::ui::Node canvas = engine::ui::Canvas("Canvas", {1080.0f, 1920.0f});
};

TEST_F(TabButtonTest, StartsLoweredAndRaisesWithAGrowingIcon) {
    ButtonScreen* tab = MakeTab();
    engine::RectTransform* icon = tab->IconImage.get();
    // The lowered position is the 10 units MakeTab gave the icon; the raised one is 85 higher, at
    // 95.
    EXPECT_EQ(tab->anchorPos, glm::vec2(0.0f, 10.0f));
    EXPECT_EQ(tab->anchorPosNew, glm::vec2(0.0f, 95.0f));
    EXPECT_FALSE(tab->textObj->activeSelf());
    // MakeTab never assigns btn, so the component has to find the button on its own object.
    EXPECT_EQ(tab->btn.get(), tab->GetComponent<engine::Button>());

    tab->OnSelectButton();
    EXPECT_EQ(icon->anchoredPosition(), tab->anchorPosNew) << "the icon jumps up at once";
    EXPECT_TRUE(tab->textObj->activeSelf());
    engine_.RunFrames(9, kTabDt);
    // After 0.15 s the scale must lie strictly between the ends, which shows a gradual growth and
    // not a jump like the position's.
    const float halfway = icon->localScale().x;
    EXPECT_GT(halfway, 1.0f);
    EXPECT_LT(halfway, 1.3f);

    // Selecting again restarts the growth from 1.
    tab->OnSelectButton();
    // No frame has run since the call, so the reset to 1 happens in OnSelectButton itself and not
    // on the first tween update.
    EXPECT_FLOAT_EQ(icon->localScale().x, 1.0f);
    engine_.RunFrames(20, kTabDt);
    EXPECT_FLOAT_EQ(icon->localScale().x, 1.3f);

    // Lowered mid-growth: back at once and the growth stops.
    tab->OnSelectButton();
    engine_.RunFrames(5, kTabDt);
    tab->OnDeselectButton();
    // A growth that survived the deselection would reach 1.3 within these 20 frames, so checking
    // straight after the call would not be enough.
    engine_.RunFrames(20, kTabDt);
    EXPECT_FLOAT_EQ(icon->localScale().x, 1.0f);
    EXPECT_EQ(icon->anchoredPosition(), tab->anchorPos);
    EXPECT_FALSE(tab->textObj->activeSelf());
}

TEST_F(TabButtonTest, ATapRunsTheClickActionOnce) {
    ButtonScreen* tab = MakeTab();
    int clicks = 0;
    ASSERT_TRUE(engine::ui::Click(tab->gameObject())) << "a tap without an action does nothing";
    tab->SetEventClick([&] { ++clicks; });
    ASSERT_TRUE(engine::ui::Click(tab->gameObject()));
    EXPECT_EQ(clicks, 1);
}

class CollectionButtonTest : public TabButtonTest {
protected:
    // The selection is static and outlives the test; clearing it keeps the next test from starting
    // with a button of this one selected.
    ~CollectionButtonTest() override { CollectionButton::currentSelect = nullptr; }

    CollectionButton* MakeCategory(const char* name) {
        engine::ui::Node node = engine::ui::Node(canvas, name).Rect({0.5f, 0.5f}, {200.0f, 100.0f}).Image().Button();
        auto* button = node.go()->AddComponent<CollectionButton>();
        button->icon = engine::ui::Node(node, "Icon").Rect({0.5f, 0.5f}, {50.0f, 50.0f}).Image().image();
        button->txt = engine::ui::Node(node, "Txt").Stretch().Text(name).text();
        button->bgImg = engine::ui::Node(node, "Bg").Stretch().Image().image();
        button->btnCollection = node.button();
        button->rectTransform = node.rect();
        button->colorSelect = {1.0f, 0.8f, 0.0f, 1.0f};
        button->colorDeSelect = {0.4f, 0.4f, 0.4f, 1.0f};
        // The component is added to a live object and gets its references afterwards, so
        // Initialize must come last, when they are all in place.
        button->Initialize();
        return button;
    }
};

TEST_F(CollectionButtonTest, OneCategoryIsSelectedAtATime) {
    CollectionButton* a = MakeCategory("A");
    CollectionButton* b = MakeCategory("B");
    // Colours are compared exactly, so any tween needs time to end first.
    engine_.RunFrames(15, kTabDt);
    EXPECT_FALSE(a->bgImg->gameObject()->activeSelf());
    EXPECT_EQ(a->icon->color(), a->colorDeSelect);

    std::vector<bool> heard;
    // Storing the flag checks both how often the action runs and what it is told.
    a->SetEventClick([&](bool isSwipe) { heard.push_back(isSwipe); });
    a->OnSelect(false);
    engine_.RunFrames(15, kTabDt);
    EXPECT_EQ(CollectionButton::currentSelect.get(), a);
    EXPECT_TRUE(a->bgImg->gameObject()->activeSelf());
    EXPECT_EQ(a->icon->color(), a->colorSelect);
    EXPECT_EQ(a->txt->color(), a->colorSelect);

    // A tap, unlike the direct call used for a, also covers the wiring of btnCollection. Nothing
    // here lowers a explicitly: selecting b has to do it.
    ASSERT_TRUE(engine::ui::Click(b->gameObject()));
    engine_.RunFrames(15, kTabDt);
    EXPECT_EQ(CollectionButton::currentSelect.get(), b);
    EXPECT_FALSE(a->bgImg->gameObject()->activeSelf());
    EXPECT_EQ(a->icon->color(), a->colorDeSelect);
    EXPECT_EQ(b->icon->color(), b->colorSelect);
    // One entry for the whole exchange: losing the selection to b does not run a's action a second
    // time.
    EXPECT_EQ(heard, (std::vector<bool>{false}));

    // The selected one selected again goes through its own deselection
    // first, and both colour tweens run again.
    b->OnSelect(true);
    // Checked before a frame runs: had the deselection come after the selection, the background
    // would be hidden now.
    EXPECT_TRUE(b->bgImg->gameObject()->activeSelf());
    // The icon already had colorSelect before the call, so the final colour alone could not tell a
    // restarted tween from none.
    EXPECT_TRUE(engine::DOTween::IsTweening(b->icon.get()));
    EXPECT_TRUE(engine::DOTween::IsTweening(b->txt.get()));
    engine_.RunFrames(15, kTabDt);
    EXPECT_EQ(b->icon->color(), b->colorSelect);
}

} // namespace
