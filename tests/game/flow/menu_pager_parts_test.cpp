// The pager's companions: page dots, a vertical list inside a page that
// hands sideways drags to the pager, and the background that covers the
// screen on phones and tablets.

#include <gtest/gtest.h>

#include <glm/vec2.hpp>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/AdjustSizeBackground.h"
#include "flow/IndicatorManager.h"
#include "flow/SwipePanel.h"
#include "flow/VerticalScrollWithHorizontalPass.h"
#include "tests/support/Sandbox.h"

namespace {

// Checks a three-page pager and a background that fits itself to the screen, each built from a
// small prefab on a canvas. PagerPartsTest connects the dots to the pager but leaves the list on
// the middle page to find it alone; Finger then injects a press, moves and a lift, and logs where
// the row stands after each move. Pages lie 1080 apart, so the row rests at -1080 times the page
// index. BackgroundTest builds a new background for each screen shape.
constexpr float kDt = 1.0f / 60.0f;

class PagerPartsTest : public SandboxTest {
protected:
    // The builder lambda fills in pager, dots and list while Instantiate runs it. The canvas
    // exists by then, because member initialisers run before the constructor body.
    PagerPartsTest() {
        engine::Prefab prefab{
            "Pager", [this](engine::Transform* parent) {
                engine::ui::Node holder(parent, "Holder");
                holder.Stretch();
                engine::ui::Node rowNode = engine::ui::Node(holder, "Row").Stretch();
                auto* pagerComponent = rowNode.go()->AddComponent<SwipePanel>();
                auto* dotsComponent = holder.go()->AddComponent<IndicatorManager>();
                dotsComponent->swipePanel = pagerComponent;
                for (int i = 0; i < 3; ++i) {
                    engine::ui::Node page = engine::ui::Node(rowNode, "Page" + std::to_string(i)).Stretch().Image();
                    pagerComponent->panels.emplace_back(page.rect());
                    // Dots hang on the holder, not on the row, so they stay put while the row
                    // slides. They are added in page order, so a dot's index is its page's index.
                    dotsComponent->dots.emplace_back(engine::ui::Node(holder, "Dot" + std::to_string(i))
                                                         .Rect({0.5f, 0.0f}, {20.0f, 20.0f})
                                                         .Image()
                                                         .image());
                    if (i != 1) continue;
                    engine::ui::Node listNode = engine::ui::Node(page, "List").Stretch().Image();
                    engine::ui::Node content = engine::ui::Node(listNode, "Content")
                                                   .Anchors({0.0f, 1.0f}, {1.0f, 1.0f})
                                                   .Pivot({0.5f, 1.0f})
                                                   .Size({0.0f, 6000.0f});
                    auto* scroll = listNode.go()->AddComponent<VerticalScrollWithHorizontalPass>();
                    scroll->content = content.rect();
                    scroll->horizontal = false;
                    scroll->inertia = false;
                    list = scroll;
                }
                pagerComponent->currentIndex = 1;
                pager = pagerComponent;
                dots = dotsComponent;
                return holder.go();
            }};
        engine::Instantiate(prefab, canvas.go()->transform());
        engine_.Step(kDt);
    }
    float RowX() const { return dynamic_cast<engine::RectTransform*>(pager->transform())->anchoredPosition().x; }
    float ContentY() const { return list->content->anchoredPosition().y; }

    // Press at from, then move by each step in turn (one frame each), then
    // lift and let the page turn finish.
    void Finger(glm::vec2 from, const std::vector<glm::vec2>& steps) {
        engine::ui::EnsureEventSystem();
        engine::Input::InjectPointerDown(from);
        engine_.Step(kDt);
        glm::vec2 at = from;
        for (const glm::vec2& step : steps) {
            at += step;
            engine::Input::InjectPointerMove(at);
            engine_.Step(kDt);
            // One entry per step, taken after the frame that handled it. Finger never clears the
            // list, so a test that reads entries by position clears it first.
            positions.push_back(RowX());
        }
        engine::Input::InjectPointerUp(at);
        engine_.Step(kDt);
        engine_.RunFrames(30, kDt);
    }

    engine::ui::Node canvas = engine::ui::Canvas("Canvas", {1080.0f, 1920.0f});
    SwipePanel* pager = nullptr;
    IndicatorManager* dots = nullptr;
    VerticalScrollWithHorizontalPass* list = nullptr;
    std::vector<float> positions;
};

TEST_F(PagerPartsTest, DotsLightTheCurrentPage) {
    const auto lit = [this] {
        std::vector<bool> on;
        for (const auto& dot : dots->dots)
            on.push_back(dot->color() == dots->activeColor);
        return on;
    };
    EXPECT_EQ(lit(), (std::vector<bool>{false, true, false})) << "the dots start on the page the pager rests on";
    // No frame runs between this call and the check: the dots change as the animated turn starts,
    // not when it arrives.
    pager->GoToPanel(2, true);
    EXPECT_EQ(lit(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(dots->dots[0]->color(), dots->inactiveColor);
}

TEST_F(PagerPartsTest, AListKeepsItsUpwardDragAndHandsOverWhenItTurnsSideways) {
    // The fixture never hands the list its pager, so this proves that the list found it.
    ASSERT_NE(list->parentSwipe(), nullptr);
    const glm::vec2 middle{540.0f, 900.0f};

    // Straight up: the list scrolls, the pages stay.
    Finger(middle, std::vector<glm::vec2>(5, {0.0f, 40.0f}));
    EXPECT_GT(ContentY(), 100.0f);
    EXPECT_EQ(pager->CurrentIndex(), 1);
    EXPECT_FLOAT_EQ(RowX(), -1080.0f);

    // Up, then sideways to the left: the row follows the finger from where
    // the drag turned, and the turn brings the next page.
    positions.clear();
    const float scrolled = ContentY();
    // Nine entries result: 0 to 2 upward, 3 to 8 sideways. The first sideways step only turns the
    // drag, so the row moves by the other five, 5 * 50 = 250, and ends at -1330. That is 0.23 of a
    // page, enough to bring page 2.
    std::vector<glm::vec2> steps(3, {0.0f, 30.0f});
    steps.insert(steps.end(), 6, {-50.0f, 0.0f});
    Finger(middle, steps);
    EXPECT_FLOAT_EQ(positions[2], -1080.0f) << "still upward";
    EXPECT_FLOAT_EQ(positions.back(), -1080.0f - 250.0f) << "five steps after the turn step";
    EXPECT_GT(ContentY(), scrolled);
    EXPECT_EQ(pager->CurrentIndex(), 2);
    EXPECT_FLOAT_EQ(RowX(), -2160.0f);
}

TEST_F(PagerPartsTest, AnUpwardDragAfterASidewaysOneTurnsNoPage) {
    Finger({900.0f, 900.0f}, std::vector<glm::vec2>(6, {-50.0f, 0.0f}));
    EXPECT_EQ(pager->CurrentIndex(), 2);
    // Jumps back without animation: the list is on page 1 alone, so the next press must find that
    // page on screen.
    pager->GoToPanel(1, false);
    engine_.RunFrames(2, kDt);
    // The list hands the end of its own upward drag to the pager as well,
    // far to the left of where the sideways drag began: no page turns.
    Finger({200.0f, 900.0f}, std::vector<glm::vec2>(6, {0.0f, 60.0f}));
    // The press at 200 is 700 left of the earlier one at 900, about 0.65 of a page; measured from
    // that stale start, the lift would turn to page 2.
    EXPECT_EQ(pager->CurrentIndex(), 1);
    EXPECT_FLOAT_EQ(RowX(), -1080.0f);
}

class BackgroundTest : public SandboxTest {
protected:
    AdjustSizeBackground* Make(engine::SpriteSize phone, engine::SpriteSize tablet) {
        engine::Prefab prefab{
            "Bg", [&](engine::Transform* parent) {
                engine::ui::Node root(parent, "Bg");
                root.Stretch();
                auto* adjust = root.go()->AddComponent<AdjustSizeBackground>();
                adjust->bg = engine::ui::Node(root, "Image").Rect({0.5f, 0.5f}, {10.0f, 10.0f}).Image().image();
                // Logos and sprites share an order, phone first and tablet second. The tablet logo
                // starts hidden, so the tablet case has to switch both.
                adjust->logo = {engine::ui::Node(root, "LogoPhone").go(),
                                engine::ui::Node(root, "LogoTablet").Active(false).go()};
                adjust->spBG = {engine::Sprite("bg_phone", phone), engine::Sprite("bg_tablet", tablet)};
                return root.go();
            }};
        return engine::Instantiate<AdjustSizeBackground>(prefab, canvas.go()->transform());
    }

    engine::ui::Node canvas = engine::ui::Canvas("Canvas", {1080.0f, 1920.0f});
};

TEST_F(BackgroundTest, PhonesAndTabletsTakeTheirPictureSizedToCoverTheScreen) {
    struct Case {
        int width, height;
        const char* sprite;
        glm::vec2 size;
    };
    // The larger of the width and height ratios scales the picture. For a 1080 by 2400 screen and
    // the 1000 by 2000 phone picture these are 1.08 and 1.2, so it becomes 1200 by 2400 and spills
    // over the sides.
    const Case cases[] = {
        {1080, 1920, "bg_phone", {1080.0f, 2160.0f}},  // wider than the picture: full width
        {1200, 1920, "bg_tablet", {1920.0f, 1920.0f}}, // 1.6 is a tablet's shape: full height
        {1080, 2400, "bg_phone", {1200.0f, 2400.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite + std::to_string(c.width));
        engine::Screen::SetResolution(c.width, c.height, true);
        AdjustSizeBackground* adjust = Make({1000.0f, 2000.0f}, {1000.0f, 1000.0f});
        engine_.Step(kDt);
        EXPECT_EQ(adjust->bg->sprite().name, c.sprite);
        const bool tablet = std::string(c.sprite) == "bg_tablet";
        EXPECT_EQ(adjust->logo[0]->activeSelf(), !tablet);
        EXPECT_EQ(adjust->logo[1]->activeSelf(), tablet);
        EXPECT_EQ(dynamic_cast<engine::RectTransform*>(adjust->bg->transform())->sizeDelta(), c.size);
        // The canvas serves all the cases, so the old background goes before the next is built;
        // the step lets the destruction take effect.
        engine::Object::Destroy(adjust->gameObject());
        engine_.Step(kDt);
    }
}

} // namespace
