/*
 * Drives a vertical ScrollRect with simulated pointer input and checks where its content comes to
 * rest. The fixture builds a canvas, a masked view, taller content and one button item at the
 * content's top. The tests drag, tap or set the normalized position, then read the content's
 * anchored y, which runs from 0 at the top to 600 at the bottom. Spring-back and coasting need
 * engine frames, so those tests step the engine before they read the result.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTestDriver.h"

using namespace engine;

namespace {

// A 600 x 400 vertical list at the screen centre (y 760 .. 1160) whose
// content, 1000 tall, hangs from the view's top edge.
class ScrollRectTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ui::EnsureEventSystem();
        canvas_ = ui::Canvas("Canvas", {1080, 1920});
        view_ = ui::Node(canvas_, "View").Rect({0.5f, 0.5f}, {600, 400}).Image();
        view_.With<RectMask2D>();
        // The zero width means as wide as the view, because the anchors stretch across it. With
        // the pivot on the top edge, y 0 is the top and a positive y has scrolled down.
        content_ = ui::Node(view_, "Content").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, 1000});
        scroll_ = view_.go()->AddComponent<ScrollRect>();
        scroll_->content = content_.rect();
        scroll_->horizontal = false;
        item_ = ui::Node(content_, "Item").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, 100}).Image().Button(
            [this] { ++clicks_; });
    }

    float ContentY() const { return content_.rect()->anchoredPosition().y; }

    // Inside the view but below the item, which covers y 1060 to 1160 at the start, so a drag from
    // here does not begin on the button.
    static constexpr glm::vec2 kInView{540, 900};
    ui::Node canvas_ = ui::Node::Of(nullptr);
    ui::Node view_ = ui::Node::Of(nullptr);
    ui::Node content_ = ui::Node::Of(nullptr);
    ui::Node item_ = ui::Node::Of(nullptr);
    ScrollRect* scroll_ = nullptr;
    int clicks_ = 0;
};

} // namespace

TEST_F(ScrollRectTest, ContentFollowsTheFinger) {
    scroll_->inertia = false;
    ui::Drag(kInView, kInView + glm::vec2(37, 200), 4);
    EXPECT_NEAR(ContentY(), 200, 1e-3f);
    EXPECT_NEAR(content_.rect()->anchoredPosition().x, 0, 1e-3f);   // not horizontal
    // The content can travel 1000 - 400 = 600, and 1 is the top, so 200 gives about 0.667.
    EXPECT_NEAR(scroll_->verticalNormalizedPosition(), 1.0f - 200.0f / 600.0f, 1e-4f);
}

TEST_F(ScrollRectTest, ClampedContentStopsAtBothEnds) {
    scroll_->movementType = ScrollRect::MovementType::Clamped;
    scroll_->inertia = false;
    ui::Drag(kInView, kInView + glm::vec2(0, -150), 3);
    EXPECT_NEAR(ContentY(), 0, 1e-3f);
    EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 1.0f);
    // One drag moves 370, short of the end. The second would reach 740 and must stop at 600.
    ui::Drag({540, 780}, {540, 1150}, 3);
    ui::Drag({540, 780}, {540, 1150}, 3);
    EXPECT_NEAR(ContentY(), 600, 1e-3f);
    EXPECT_NEAR(scroll_->verticalNormalizedPosition(), 0.0f, 1e-4f);
}

TEST_F(ScrollRectTest, ElasticContentGivesWayAndSpringsBack) {
    scroll_->inertia = false;
    // Press and move are injected by hand so the position can be read while the pointer is still
    // down.
    Input::InjectPointerDown(kInView);
    engine_.Step();
    Input::InjectPointerMove(kInView + glm::vec2(0, -100));
    engine_.Step();
    // Pulled 100 past the top, it moves less than the finger.
    EXPECT_LT(ContentY(), 0.0f);
    EXPECT_GT(ContentY(), -100.0f);
    Input::InjectPointerUp(kInView + glm::vec2(0, -100));
    engine_.RunFrames(60);
    EXPECT_NEAR(ContentY(), 0.0f, 0.5f);
    EXPECT_EQ(scroll_->velocity(), glm::vec2(0.0f));
}

TEST_F(ScrollRectTest, InertiaCoastsTheSameWayForTheSameFrames) {
    // Resets both position and velocity, so the second run starts from the same state as the
    // first.
    auto flick = [&] {
        content_.rect()->set_anchoredPosition({0, 0});
        scroll_->StopMovement();
        ui::Drag(kInView, kInView + glm::vec2(0, 200), 4);
        const float released = ContentY();
        engine_.RunFrames(10);
        return std::pair{released, ContentY()};
    };
    const auto first = flick();
    EXPECT_GT(first.second, first.first);   // still moving after the release
    EXPECT_GT(scroll_->velocity().y, 0.0f);
    const auto second = flick();
    // An exact comparison of floats: equal input over equal frames must give identical positions,
    // not just close ones.
    EXPECT_EQ(first, second);
    engine_.RunFrames(600);
    EXPECT_EQ(scroll_->velocity(), glm::vec2(0.0f));
    EXPECT_NEAR(ContentY(), 600, 0.5f);     // coasted to the end and sprang back
}

TEST_F(ScrollRectTest, ATapClicksAnItemAndADragScrollsInstead) {
    scroll_->inertia = false;
    const glm::vec2 onItem = ui::ScreenCenterOf(item_.go());
    ui::ClickAt(onItem);
    EXPECT_EQ(clicks_, 1);
    // The item's centre is at y 1110, so this drag ends at 1230, above the view's top edge, and
    // still scrolls the full 120.
    ui::Drag(onItem, onItem + glm::vec2(0, 120), 3);
    EXPECT_EQ(clicks_, 1);
    EXPECT_NEAR(ContentY(), 120, 1e-3f);
}

TEST_F(ScrollRectTest, NormalizedPositionMovesTheContentAndReports) {
    std::vector<glm::vec2> heard;
    scroll_->onValueChanged.AddListener([&](glm::vec2 v) { heard.push_back(v); });
    scroll_->set_verticalNormalizedPosition(0.0f);
    EXPECT_NEAR(ContentY(), 600, 1e-3f);
    scroll_->set_verticalNormalizedPosition(0.5f);
    EXPECT_NEAR(ContentY(), 300, 1e-3f);
    engine_.Step();
    ASSERT_FALSE(heard.empty());
    EXPECT_NEAR(heard.back().y, 0.5f, 1e-4f);

    // Content shorter than the view cannot scroll.
    content_.Size({0, 300});
    scroll_->set_verticalNormalizedPosition(0.0f);
    // At 300 tall against a view of 400 there is nothing to scroll, so asking for the bottom must
    // end at the top.
    engine_.RunFrames(60);
    EXPECT_NEAR(ContentY(), 0, 0.5f);
}
