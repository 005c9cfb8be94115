/*
 * Gives layout groups, grids and size fitters known child sizes and compares the resulting boxes
 * with sums done by hand. Most tests set up a group, call
 * LayoutRebuilder::ForceRebuildLayoutImmediate and read the boxes; the last leaves the rebuild to
 * engine_.Step(). BoxInParent measures from the parent's centre pivot, so the checks add or
 * subtract half the parent's size to get distances from its left and top edges.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {

// A 300 x 100 row with padding 10 / 10 / 5 / 5 and spacing 5, holding two
// children of 50 x 20 and 60 x 30.
struct Row {
    ui::Node group;
    ui::Node a;
    ui::Node b;
    HorizontalLayoutGroup* layout;
};

Row MakeRow() {
    ui::Node group = ui::Node(static_cast<Transform*>(nullptr), "Row").Size({300, 100});
    auto* layout = group.go()->AddComponent<HorizontalLayoutGroup>();
    // RectOffset takes left, right, top, bottom.
    layout->set_padding(RectOffset{10, 10, 5, 5});
    layout->set_spacing(5);
    ui::Node a = ui::Node(group, "A").Size({50, 20});
    ui::Node b = ui::Node(group, "B").Size({60, 30});
    return {group, a, b, layout};
}

} // namespace

TEST_F(UiTest, RowPlacesChildrenWithPaddingSpacingAndAlignment) {
    struct Case {
        const char* name;
        TextAnchor alignment;
        // In the upper-left case b starts at 10 + 50 + 5 = 65. In the lower-right one a starts at
        // 10 + 165 = 175, and the tops are 100 - 5 - 20 = 75 and 100 - 5 - 30 = 65.
        float aLeft, aTop, bLeft, bTop;     // from the row's top-left corner
    } cases[] = {
        {"upper left", TextAnchor::UpperLeft, 10, 5, 65, 5},
        // Content 135 wide in 300: the surplus 165 is split; rows of 20 and
        // 30 in an inner height of 90 sit in the middle of the 100.
        {"middle centre", TextAnchor::MiddleCenter, 92.5f, 40, 147.5f, 35},
        {"lower right", TextAnchor::LowerRight, 175, 75, 230, 65},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Row row = MakeRow();
        // With size control and forced expansion off, the children keep the sizes from MakeRow,
        // and the surplus is left for the alignment to place.
        row.layout->set_childControlWidth(false);
        row.layout->set_childControlHeight(false);
        row.layout->set_childForceExpandWidth(false);
        row.layout->set_childForceExpandHeight(false);
        row.layout->set_childAlignment(c.alignment);
        LayoutRebuilder::ForceRebuildLayoutImmediate(row.group.rect());
        const Rect a = BoxInParent(row.a.rect()), b = BoxInParent(row.b.rect());
        // The row's local x runs from -150 to 150 and y from -50 to 50 with y up, hence + 150 for
        // the left distance and 50 - yMax for the top one.
        EXPECT_NEAR(a.xMin() + 150, c.aLeft, 1e-3f);
        EXPECT_NEAR(50 - a.yMax(), c.aTop, 1e-3f);
        EXPECT_NEAR(b.xMin() + 150, c.bLeft, 1e-3f);
        EXPECT_NEAR(50 - b.yMax(), c.bTop, 1e-3f);
        EXPECT_NEAR(a.width, 50, 1e-3f);
        EXPECT_NEAR(b.height, 30, 1e-3f);
        // Each case builds its own row, so no setting carries over into the next.
        Object::DestroyImmediate(row.group.go());
    }
}

TEST_F(UiTest, RowControllingSizesSharesTheSurplusByFlexibility) {
    Row row = MakeRow();
    auto* ea = row.a.go()->AddComponent<LayoutElement>();
    ea->set_preferredWidth(50);
    auto* eb = row.b.go()->AddComponent<LayoutElement>();
    eb->set_preferredWidth(60);
    eb->set_flexibleWidth(3);
    // Width control stays at its default, so the row sets the widths itself; without forced
    // expansion the weights 1 and 3 alone decide who gets the surplus.
    row.layout->set_childForceExpandWidth(false);
    ea->set_flexibleWidth(1);
    LayoutRebuilder::ForceRebuildLayoutImmediate(row.group.rect());
    // Surplus 165: a takes a quarter, b three quarters; both fill the height.
    const Rect a = BoxInParent(row.a.rect()), b = BoxInParent(row.b.rect());
    EXPECT_NEAR(a.width, 50 + 41.25f, 1e-3f);
    EXPECT_NEAR(b.width, 60 + 123.75f, 1e-3f);
    EXPECT_NEAR(b.xMin() + 150, 10 + a.width + 5, 1e-3f);
    // 100 less the paddings 5 + 5. The elements ask for no height; forced expansion, left on for
    // this axis, makes them fill it.
    EXPECT_NEAR(a.height, 90, 1e-3f);
    // 10 + 50 + 5 + 60 + 10 = 135: the flexible share is not part of what the row prefers.
    EXPECT_NEAR(row.layout->preferredWidth(), 135, 1e-3f);
}

TEST_F(UiTest, RowSqueezesChildrenTowardTheirMinimum) {
    Row row = MakeRow();
    // 85 less the paddings 10 + 10 and the spacing 5 leaves 60 for both children, too little for
    // the preferred 60 each.
    row.group.Size({85, 100});
    row.layout->set_childForceExpandWidth(false);
    for (ui::Node* n : {&row.a, &row.b}) {
        auto* e = n->go()->AddComponent<LayoutElement>();
        e->set_minWidth(20);
        e->set_preferredWidth(60);
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(row.group.rect());
    // Inner width 60 of the 40 .. 120 the children span: a quarter of the way.
    EXPECT_NEAR(row.a.rect()->rect().width, 30, 1e-3f);
    // (60 - 40) / (120 - 40) = 0.25 of the way from minimum to preferred: 20 + 0.25 x 40 = 30.
    EXPECT_NEAR(row.b.rect()->rect().width, 30, 1e-3f);
}

TEST_F(UiTest, ColumnSkipsInactiveAndIgnoredChildren) {
    ui::Node column = ui::Node(static_cast<Transform*>(nullptr), "Column").Size({200, 400});
    auto* layout = column.go()->AddComponent<VerticalLayoutGroup>();
    layout->set_spacing(10);
    layout->set_childForceExpandHeight(false);
    layout->set_padding(RectOffset{0, 0, 20, 0});
    ui::Node rows[4] = {ui::Node(column, "R0"), ui::Node(column, "R1"), ui::Node(column, "R2"), ui::Node(column, "R3")};
    for (auto& r : rows) r.With<LayoutElement>([](LayoutElement& e) { e.set_preferredHeight(50); });
    // R1 is inactive and R2 opts out through its element; both should vanish from the sums, their
    // spacing included.
    rows[1].Active(false);
    rows[2].Get<LayoutElement>()->set_ignoreLayout(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(column.rect());
    EXPECT_NEAR(200 - BoxInParent(rows[0].rect()).yMax(), 20, 1e-3f);
    // R3 follows R0 directly: 20 + 50 + 10 = 80.
    EXPECT_NEAR(200 - BoxInParent(rows[3].rect()).yMax(), 80, 1e-3f);
    EXPECT_NEAR(rows[3].rect()->rect().width, 200, 1e-3f);   // expanded across
    EXPECT_NEAR(layout->preferredHeight(), 20 + 50 + 10 + 50, 1e-3f);
}

TEST_F(UiTest, GridFillsRowsFromTheChosenCorner) {
    ui::Node grid = ui::Node(static_cast<Transform*>(nullptr), "Grid").Size({400, 300});
    auto* layout = grid.go()->AddComponent<GridLayoutGroup>();
    layout->set_cellSize({100, 50});
    layout->set_spacing({10, 10});
    layout->set_constraint(GridLayoutGroup::Constraint::FixedColumnCount);
    layout->set_constraintCount(3);
    std::vector<ui::Node> cells;
    for (int i = 0; i < 5; ++i) cells.emplace_back(grid, "Cell" + std::to_string(i));
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid.rect());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        const Rect box = BoxInParent(cells[i].rect());
        // Cells fill a row before the next one starts, one every 100 + 10 across and every 50 + 10
        // down. Cell 4 is in column 1 of row 1, at 110 and 60.
        EXPECT_NEAR(box.xMin() + 200, static_cast<float>(i % 3) * 110.0f, 1e-3f);
        EXPECT_NEAR(150 - box.yMax(), static_cast<float>(i / 3) * 60.0f, 1e-3f);
        EXPECT_NEAR(box.width, 100, 1e-3f);
    }
    // Five cells in three columns need two rows: 50 + 10 + 50 = 110.
    EXPECT_NEAR(layout->preferredHeight(), 110, 1e-3f);

    layout->set_startCorner(GridLayoutGroup::Corner::UpperRight);
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid.rect());
    // Three columns of 100 with gaps of 10 start at the left; mirrored, the
    // first cell is in the third column.
    EXPECT_NEAR(BoxInParent(cells[0].rect()).xMin() + 200, 220, 1e-3f);
    // Cell 3 opens the second row, so it too starts in the rightmost column, at 2 x 110 = 220.
    EXPECT_NEAR(BoxInParent(cells[3].rect()).xMin() + 200, 220, 1e-3f);
}

TEST_F(UiTest, FlexibleGridFitsAsManyColumnsAsTheWidthHolds) {
    ui::Node grid = ui::Node(static_cast<Transform*>(nullptr), "Grid").Size({330, 300});
    auto* layout = grid.go()->AddComponent<GridLayoutGroup>();
    layout->set_cellSize({100, 50});
    layout->set_spacing({15, 0});
    for (int i = 0; i < 6; ++i) ui::Node(grid, "Cell" + std::to_string(i));
    // Three columns need exactly 3 x 100 + 2 x 15 = 330; one unit less
    // leaves two; 214 holds only one.
    struct Case {
        float width;
        // Six cells 50 high without a vertical gap: three columns make 2 rows (100), two make 3
        // (150) and one makes 6 (300).
        float height;
    } cases[] = {{330, 100}, {329, 150}, {214, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        grid.Size({c.width, 300});
        LayoutRebuilder::ForceRebuildLayoutImmediate(grid.rect());
        EXPECT_NEAR(layout->preferredHeight(), c.height, 1e-3f);
    }
}

TEST_F(UiTest, FitterSizesATextAndAColumnToTheirContent) {
    ui::Node label = ui::Node(static_cast<Transform*>(nullptr), "Label").Size({10, 10}).Text("Hello", 20);
    auto* fitter = label.go()->AddComponent<ContentSizeFitter>();
    fitter->set_horizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->set_verticalFit(ContentSizeFitter::FitMode::PreferredSize);
    LayoutRebuilder::ForceRebuildLayoutImmediate(label.rect());
    EXPECT_NEAR(label.rect()->rect().width, 50, 1e-3f);   // 5 characters of 10
    EXPECT_NEAR(label.rect()->rect().height, 24, 1e-3f);  // one line of 1.2 x 20

    ui::Node column = ui::Node(static_cast<Transform*>(nullptr), "Column").Size({200, 10});
    auto* layout = column.go()->AddComponent<VerticalLayoutGroup>();
    layout->set_padding(RectOffset{0, 0, 5, 5});
    layout->set_spacing(10);
    // Only the vertical axis is fitted; the width stays as set.
    column.go()->AddComponent<ContentSizeFitter>()->set_verticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 3; ++i)
        ui::Node(column, "Row").With<LayoutElement>([](LayoutElement& e) { e.set_preferredHeight(40); });
    LayoutRebuilder::ForceRebuildLayoutImmediate(column.rect());
    // 5 + 3 x 40 + 2 x 10 + 5 = 150.
    EXPECT_NEAR(column.rect()->rect().height, 150, 1e-3f);
}

TEST_F(UiTest, MarkedAndChangedLayoutsRebuildBeforeTheFrameIsDrawn) {
    ui::Node column = ui::Node(static_cast<Transform*>(nullptr), "Column").Size({200, 10});
    auto* layout = column.go()->AddComponent<VerticalLayoutGroup>();
    layout->set_childForceExpandHeight(false);
    column.go()->AddComponent<ContentSizeFitter>()->set_verticalFit(ContentSizeFitter::FitMode::PreferredSize);
    ui::Node label = ui::Node(column, "Label").Text("one", 20);
    // No rebuild is asked for here or below: the Step alone has to bring the layout up to date.
    engine_.Step();
    EXPECT_NEAR(column.rect()->rect().height, 24, 1e-3f);

    // A longer text wraps to two lines in the 200 wide column.
    label.text()->set_text("a text that wraps past the column width");
    engine_.Step();
    // At 10 per character a line holds 20, so the words break into "a text that wraps", "past the
    // column" and "width": three lines of 24, 72 in all.
    EXPECT_NEAR(column.rect()->rect().height, 48 + 24, 1e-3f);

    // A child added by hand is found by the frame's check.
    ui::Node(column, "Extra").With<LayoutElement>([](LayoutElement& e) { e.set_preferredHeight(30); });
    engine_.Step();
    // The spacing is at its default and adds nothing, so the new child brings just its own 30.
    EXPECT_NEAR(column.rect()->rect().height, 72 + 30, 1e-3f);
}
