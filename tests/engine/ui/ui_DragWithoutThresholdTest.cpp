// A drag handler that switches the drag threshold off (a pager, a slider)
// starts its drag with the first movement: a tap on a button inside it that
// does not move stays a click.

#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTestDriver.h"

using namespace engine;

namespace {

class NoThresholdDrag : public Component,
                        public IInitializePotentialDragHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
    COMPONENT(, NoThresholdDrag)
public:
    std::vector<glm::vec2> begins;
    int ends = 0;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
    void OnBeginDrag(PointerEventData& e) override { begins.push_back(e.position); }
    void OnDrag(PointerEventData&) override {}
    void OnEndDrag(PointerEventData&) override { ++ends; }
};

class DragWithoutThresholdTest : public UiTest {};

TEST_F(DragWithoutThresholdTest, ATapStaysAClickAndADragStartsWhereTheFingerFirstMoves) {
    ui::Node canvas = ui::Canvas("Canvas", {1080, 1920});
    ui::Node row = ui::Node(canvas, "Row").Stretch().Image();
    auto* drag = row.go()->AddComponent<NoThresholdDrag>();
    int clicks = 0;
    ui::Node button = ui::Node(row, "Button").Rect({0.5f, 0.5f}, {200, 200}).Image().Button([&] { ++clicks; });

    ASSERT_TRUE(ui::Click(button.go()));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(drag->begins.empty());
    EXPECT_EQ(drag->ends, 0);

    ui::Drag({540, 960}, {440, 960}, 4);
    ASSERT_EQ(drag->begins.size(), 1u);
    EXPECT_EQ(drag->begins[0], glm::vec2(515, 960));
    EXPECT_EQ(drag->ends, 1);
    EXPECT_EQ(clicks, 1) << "a drag is no click";
}

} // namespace
