// The recycling scroll view under the ranking's rank-change animation: which
// cells live and which data index each shows as the list scrolls (finite and
// endless), scrolls to a cell, refreshes and shrinks; and the lifted-row move.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiGameFixture.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/IVisualScrollObj.h"
#include "ui/RecyclingScrollRect.h"
#include "ui/VisualScrollBase.h"

using namespace engine;

namespace {

// A ranking row that lifts and drops at once and notes each call.
class TestCell : public Component, public IVisualScrollObj {
    COMPONENT(, TestCell)
public:
    // Stays -1 until the list's data source fills the cell, so an unfilled cell cannot pass for
    // row 0.
    int shown = -1;
    int starts = 0;
    int ends = 0;
    bool visual = true;
    void SetActiveVisual(bool active) override { visual = active; }
    // Runs the continuation inside the call, so lifting adds no time of its own to a move and the
    // tests can work out when it ends from delays and scroll speed alone. The counter goes up
    // first, so a continuation that looks at it already sees this call.
    void VisualOnStartMove(std::function<void()> then) override {
        ++starts;
        then();
    }
    void VisualOnEndMove(std::function<void()> then) override {
        ++ends;
        then();
    }
};

class TestVisualScroll : public VisualScrollBase<TestCell> {
    COMPONENT(, TestVisualScroll)
};

// A cell and its gap make a step of 110 units; the distances in the tests below are multiples of
// it.
constexpr float kCell = 100.0f;
constexpr float kSpacing = 10.0f;
constexpr int kPadTop = 10;

// A 600 x 550 vertical list at the screen centre; cells 100 tall, 10 apart,
// inside a top margin of 10.
class RecyclingTest : public UiGameTest {
protected:
    void SetUp() override {
        ui::EnsureEventSystem();
        canvas_ = ui::Canvas("Canvas", {1080, 1920});
        view_ = ui::Node(canvas_, "View").Rect({0.5f, 0.5f}, {600, 550}).Image();
        view_.With<RectMask2D>();
        // Anchored and pivoted at the view's top edge, so the content grows downwards and a
        // positive y moves later rows into view.
        content_ = ui::Node(view_, "Content").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, 0});
        // The group only places the cells. With size control and forced expansion off, each keeps
        // its own 500 x 100, which the position checks rely on.
        content_.With<VerticalLayoutGroup>([](VerticalLayoutGroup& g) {
            g.set_padding(RectOffset{0, 0, kPadTop, 0});
            g.set_spacing(kSpacing);
            g.set_childControlWidth(false);
            g.set_childControlHeight(false);
            g.set_childForceExpandWidth(false);
            g.set_childForceExpandHeight(false);
        });
        scroll_ = view_.go()->AddComponent<RecyclingScrollRect>();
        scroll_->content = content_.rect();
        scroll_->horizontal = false;
        // Without inertia the content stops where a drag ends, so the distances dragged can be
        // added up.
        scroll_->inertia = false;
        cellTemplate_ = Prefab{"RankCell", [](Transform* parent) -> GameObject* {
                                   auto cell = ui::Node(parent, "RankCell").Rect({0.5f, 1}, {500, kCell}).Image();
                                   cell.With<TestCell>();
                                   return cell.go();
                               }};
        Frames(1);
    }

    // The returned function reads totalCount when a cell is filled, not when it is made, so it
    // stays right after AddRange changes the count. A negative count means an endless list, where
    // no index is out of range. Bad indices are collected rather than failed on the spot, and the
    // tests check the list at the end.
    RecyclingScrollRect::DataSource Filler() {
        return [this](Transform* cell, int index) {
            if (scroll_->totalCount >= 0 && (index < 0 || index >= scroll_->totalCount)) outOfRange_.push_back(index);
            ++fills_;
            cell->gameObject()->GetComponent<TestCell>()->shown = index;
        };
    }

    // The index each live cell shows, checking that they run on from
    // itemTypeStart and lie one after the other.
    std::vector<int> Live() const {
        // Reads the cells in sibling order. The checks run inside, so tests also call this just
        // for them and drop the result. It holds only while each cell shows the index of its own
        // place, so after a row has been moved by hand the list must be refreshed first.
        std::vector<int> shown;
        RectTransform* c = content_.rect();
        float expectedTop = 0.0f;
        for (int i = 0; i < c->childCount(); ++i) {
            auto* cell = c->GetChild(i)->gameObject()->GetComponent<TestCell>();
            shown.push_back(cell->shown);
            EXPECT_EQ(cell->shown, scroll_->itemTypeStart + i);
            // The position is the cell's middle, so half a cell is added to get its top edge.
            const float top = c->GetChild(i)->gameObject()->transform()->position().y + kCell / 2;
            if (i > 0) {
                EXPECT_NEAR(top, expectedTop, 1e-2f) << i;
            }
            // The next cell starts one cell and one gap lower: a top at 1225 puts the next at
            // 1115.
            expectedTop = top - kCell - kSpacing;
        }
        // itemTypeEnd is one past the last live index, so an empty list needs both ends equal.
        EXPECT_EQ(scroll_->itemTypeEnd - scroll_->itemTypeStart, c->childCount());
        return shown;
    }
    // Whether the live cells cover the whole view (the top margin aside).
    bool CoversView() const {
        RectTransform* c = content_.rect();
        if (c->childCount() == 0) return false;
        // The view is 550 tall around the middle of the 1920 canvas, so it runs from 1235 down to
        // 685.
        const float viewTop = 960 + 275, viewBottom = 960 - 275;
        const float firstTop = c->GetChild(0)->position().y + kCell / 2;
        const float lastBottom = c->GetChild(c->childCount() - 1)->position().y - kCell / 2;
        return firstTop >= viewTop - kPadTop - 1e-2f && lastBottom <= viewBottom + 1e-2f;
    }
    // The screen y of the top of the cell showing `index` (NaN when not live).
    float TopOf(int index) const {
        RectTransform* c = content_.rect();
        for (int i = 0; i < c->childCount(); ++i)
            if (c->GetChild(i)->gameObject()->GetComponent<TestCell>()->shown == index)
                return c->GetChild(i)->position().y + kCell / 2;
        // NaN fails every near or ordered comparison, so a cell that is not live fails the test
        // instead of matching by chance.
        return std::nanf("");
    }

    ui::Node canvas_ = ui::Node::Of(nullptr);
    ui::Node view_ = ui::Node::Of(nullptr);
    ui::Node content_ = ui::Node::Of(nullptr);
    RecyclingScrollRect* scroll_ = nullptr;
    Prefab cellTemplate_;
    std::vector<int> outOfRange_;
    int fills_ = 0;
};

constexpr glm::vec2 kInView{540, 960};

} // namespace

TEST_F(RecyclingTest, FillsTheViewAndRecyclesWhileDragging) {
    scroll_->Initialized(100, cellTemplate_, Filler(), 0, false, 0.0f, true);
    const std::vector<int> first = Live();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front(), 0);
    EXPECT_TRUE(CoversView());
    EXPECT_LE(first.size(), 8u); // the view and about a cell beyond it
    EXPECT_NEAR(TopOf(0), 960 + 275 - kPadTop, 1e-2f);

    ui::Drag(kInView, kInView + glm::vec2(0, 250), 5);
    Frames(1);
    EXPECT_GT(scroll_->itemTypeStart, 0);
    Live();
    EXPECT_TRUE(CoversView());
    // Six more drags bring the total to 2050 units, which puts row 18 at the view's top edge
    // ((2050 - 10) / 110 = 18.5). The bound of 14 leaves room for a few cells kept above it.
    for (int i = 0; i < 6; ++i) ui::Drag(kInView, kInView + glm::vec2(0, 300), 5);
    Frames(1);
    EXPECT_GE(scroll_->itemTypeStart, 14);
    Live();
    EXPECT_TRUE(CoversView());
    // These drags ask for 2400 units back, more than the 2050 gone down, so the list is pulled
    // past its start and needs frames to return.
    for (int i = 0; i < 8; ++i) ui::Drag(kInView, kInView + glm::vec2(0, -300), 5);
    Frames(30); // springs back to the top
    EXPECT_EQ(Live().front(), 0);
    EXPECT_NEAR(TopOf(0), 960 + 275 - kPadTop, 1e-2f);
    EXPECT_TRUE(outOfRange_.empty());
}

TEST_F(RecyclingTest, AnEndlessListKeepsGoingBothWays) {
    // With no edge to hold the content, it can be dragged above row 0.
    scroll_->movementType = ScrollRect::MovementType::Unrestricted;
    scroll_->Initialized(-1, cellTemplate_, Filler(), 0, false, 0.0f, true);
    // 1500 units are about 13 cells of 110, enough to pass -10.
    for (int i = 0; i < 5; ++i) ui::Drag(kInView, kInView + glm::vec2(0, -300), 5);
    Frames(1);
    EXPECT_LT(scroll_->itemTypeStart, -10); // cells before 0 exist
    Live();
    EXPECT_TRUE(CoversView());
    // 4500 units forward less the 1500 back leave 3000, about 27 cells past the start.
    for (int i = 0; i < 15; ++i) ui::Drag(kInView, kInView + glm::vec2(0, 300), 5);
    Frames(1);
    EXPECT_GT(scroll_->itemTypeStart, 20);
    Live();
    EXPECT_TRUE(CoversView());
    LogCapture log;
    bool done = false;
    scroll_->ScrollToCell(-1000, 0.0f, [&] { done = true; }); // any index is valid
    EXPECT_TRUE(done);
    EXPECT_FALSE(log.Contains("invalid index"));
    EXPECT_NEAR(TopOf(-1000), 960 + 275 - kPadTop, 1e-2f); // at the top, cells of margin above
    EXPECT_LT(Live().front(), -1000);
}

TEST_F(RecyclingTest, ScrollToCellOutsideTheDataLogsAndCompletes) {
    scroll_->Initialized(10, cellTemplate_, Filler(), 0, false, 0.0f, true);
    // The nearest bad index on each side of the valid 0 to 9. The callback must still run, and
    // within the call even though a speed is given, or a caller waiting for it would never go on.
    for (int index : {-1, 10}) {
        LogCapture log;
        int done = 0;
        scroll_->ScrollToCell(index, 1000.0f, [&] { ++done; });
        EXPECT_EQ(done, 1) << index;
        EXPECT_TRUE(log.Contains("invalid index " + std::to_string(index))) << index;
    }
}

TEST_F(RecyclingTest, ScrollToCellJumpsOrScrollsTheCellToTheTop) {
    scroll_->Initialized(100, cellTemplate_, Filler(), 0, false, 0.0f, true);
    int done = 0;
    scroll_->ScrollToCell(50, 0.0f, [&] { ++done; }); // no speed: at once
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(TopOf(50), 960 + 275 - kPadTop, 1e-2f);
    Live();

    // Ten cells are 1100 units, about 0.55 s at 2000 a second. A frame is 0.05 s, so five frames
    // are still under way and thirty more are plenty.
    scroll_->ScrollToCell(40, 2000.0f, [&] { ++done; });
    Frames(5);
    EXPECT_EQ(done, 1); // on its way
    Frames(30);
    EXPECT_EQ(done, 2);
    // A timed scroll ends with the cell at 1235, while the jump above left it at 1225, below the
    // top margin.
    EXPECT_NEAR(TopOf(40), 960 + 275, 1e-2f); // the cell's edge on the view's edge
    Live();
    EXPECT_TRUE(CoversView());

    // Towards the end it stops once the last cell is in the view.
    scroll_->ScrollToCell(99, 3000.0f, [&] { ++done; });
    // From row 40 to the end is at most 59 x 110 = 6490 units, about 2.2 s at 3000 a second; 60
    // frames give 3 s.
    Frames(60);
    EXPECT_EQ(done, 3);
    EXPECT_FALSE(std::isnan(TopOf(99)));
    // The last cell's bottom edge is not below the view's, so the row is wholly visible even
    // though it cannot reach the top.
    EXPECT_GE(TopOf(99) - kCell, 960 - 275 - 1e-2f);
    EXPECT_TRUE(outOfRange_.empty());
}

TEST_F(RecyclingTest, AShorterListDropsTheCellsPastItsEnd) {
    scroll_->Initialized(100, cellTemplate_, Filler(), 0, false, 0.0f, true);
    scroll_->ScrollToCell(60, 0.0f);
    // A negative range takes rows away. Every live cell is now past the end, so the list has to
    // find its way back to rows 0 to 9.
    scroll_->AddRange(-90); // 10 rows left while the view shows row 60
    Frames(30);
    const std::vector<int> live = Live();
    ASSERT_FALSE(live.empty());
    EXPECT_EQ(live.back(), 9);
    EXPECT_TRUE(outOfRange_.empty());

    scroll_->AddRange(-7); // and refilled in place
    // No frame runs before the check, so the refresh itself must drop the cells past the three
    // rows left.
    scroll_->RefreshCells();
    EXPECT_LE(Live().size(), 3u);
    scroll_->AddRange(-3);
    Frames(5);
    EXPECT_TRUE(Live().empty());
    EXPECT_TRUE(outOfRange_.empty());
}

TEST_F(RecyclingTest, RefreshRefillsOnlyWhileDataMayBeProvided) {
    scroll_->Initialized(100, cellTemplate_, Filler(), 5, false, 0.0f, true);
    const int cells = content_.rect()->childCount();
    // Cleared after the opening fill, so only the refreshes are counted.
    fills_ = 0;
    scroll_->RefreshCells();
    EXPECT_EQ(fills_, cells);
    scroll_->SetCanProvideData(false);
    scroll_->RefreshCells();
    // The count has not moved: with data switched off the second refresh filled nothing.
    EXPECT_EQ(fills_, cells);
    EXPECT_LT(Live().front(), 5); // a margin above the start row
    EXPECT_NEAR(TopOf(5), 960 + 275 - kPadTop, 1e-2f);
}

TEST_F(RecyclingTest, ScrollObjMovesTheContentByWholeCells) {
    scroll_->movementType = ScrollRect::MovementType::Unrestricted;
    scroll_->Initialized(100, cellTemplate_, Filler(), 20, false, 0.0f, true);
    // The list's own updating is held off, as it is during a rank move.
    scroll_->IsUpdate = false;
    const float before = TopOf(20);
    int calls = 0, sibling = -1;
    scroll_->ScrollObj(nullptr, 20, 25, 400.0f, AnimationCurve{{0.0f, 0.5f}, {1.0f, 1.5f}}, [&](int at) {
        ++calls;
        sibling = at;
    });
    Frames(120);
    EXPECT_EQ(calls, 1);
    // Five cells of 110: row 20 moved up out of the way by exactly that.
    EXPECT_NEAR(TopOf(25), before, 1e-2f);
    // The callback gets a place among the live children, not a data index, so the first live index
    // is taken off.
    EXPECT_EQ(sibling, 25 - scroll_->itemTypeStart);
}

namespace {

class VisualScrollTest : public RecyclingTest {
protected:
    void SetUp() override {
        // Must come first: the canvas, list and cell template used below are made there.
        RecyclingTest::SetUp();
        // Left active on purpose, so the test of the opening state shows that Initialized hides
        // it.
        blocker_ = ui::Node(canvas_, "Blocker").Stretch().Image().go();
        anim_ = ui::Node(canvas_, "Ranking").go()->AddComponent<TestVisualScroll>();
        anim_->scroll = scroll_;
        anim_->rowTemplate = cellTemplate_;
        anim_->objBlockInteractable = blocker_;
        // Flat curves keep the speed the same along the whole move.
        anim_->curveSpeed = AnimationCurve{{0.0f, 1.0f}, {1.0f, 1.0f}};
        anim_->speed = AnimationCurve{{0.0f, 3000.0f}, {1.0f, 3000.0f}};
        anim_->rateSpeedMoveLast = 1.0f;
    }
    // Looks for what a cell shows, not where it sits; the two differ between a move and the next
    // refresh. Null when no child of the content shows the index.
    TestCell* CellShowing(int index) const {
        RectTransform* c = content_.rect();
        for (int i = 0; i < c->childCount(); ++i)
            if (auto* cell = c->GetChild(i)->gameObject()->GetComponent<TestCell>(); cell->shown == index) return cell;
        return nullptr;
    }

    GameObject* blocker_ = nullptr;
    TestVisualScroll* anim_ = nullptr;
};

} // namespace

TEST_F(VisualScrollTest, OpensWithRowsAboveTheMovingRow) {
    anim_->Initialized(100, Filler(), 50, 3);
    EXPECT_FALSE(blocker_->activeSelf());
    EXPECT_TRUE(scroll_->IsUpdate);
    // Three rows are kept above row 50, so 47 opens at the top.
    EXPECT_NEAR(TopOf(47), 960 + 275 - kPadTop, 1e-2f);

    // Near the end the list opens earlier so the view stays full.
    anim_->Initialized(100, Filler(), 99, 3);
    EXPECT_TRUE(CoversView());
    // Opening at 99 - 3 = 96 would show only four rows. From 95, five cells, four gaps and the
    // margin come to 500 + 40 + 10 = 550, exactly the view.
    EXPECT_NEAR(TopOf(95), 960 + 275 - kPadTop, 1e-2f);
    EXPECT_TRUE(outOfRange_.empty());
}

TEST_F(VisualScrollTest, MovingToTheSameRowCompletesAtOnce) {
    anim_->Initialized(100, Filler(), 50, 3);
    int done = 0;
    anim_->ScrollToEnd(50, [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(DOTween::IsTweening(anim_));
    EXPECT_FALSE(blocker_->activeSelf());
}

TEST_F(VisualScrollTest, AOneRowMoveOnlyDropsTheRow) {
    anim_->Initialized(100, Filler(), 50, 3);
    TestCell* row = CellShowing(50);
    ASSERT_NE(row, nullptr);
    int done = 0;
    anim_->ScrollToEnd(51, [&] { ++done; });
    // The steps are one less than the distance: 51 - 50 - 1 = 0, so the list need not scroll.
    EXPECT_EQ(anim_->stepMove, 0);
    // Up means towards a higher index, which is further down the screen.
    EXPECT_TRUE(anim_->isUp);
    EXPECT_TRUE(blocker_->activeSelf());
    EXPECT_FALSE(scroll_->IsUpdate);
    Frames(9); // 0.45 s: not lifted yet
    EXPECT_EQ(row->starts, 0);
    Frames(60);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(row->starts, 1);
    EXPECT_EQ(row->ends, 1);
    // The row's new place becomes the start of the next move.
    EXPECT_EQ(anim_->start, 51);
    EXPECT_FALSE(blocker_->activeSelf());
    EXPECT_TRUE(scroll_->IsUpdate);
    EXPECT_EQ(row->transform()->parent(), content_.rect()); // back in the list, one below
    EXPECT_EQ(row->transform()->GetSiblingIndex(), 51 - scroll_->itemTypeStart);
    // Only the sibling order has changed. Both rows still show their old indices, so the one
    // showing 51 now sits in the place of 50.
    EXPECT_EQ(CellShowing(51)->transform()->GetSiblingIndex(), 50 - scroll_->itemTypeStart);
    anim_->Refresh(); // the ranking refills its rows in their new order
    Frames(1);
    Live();
}

TEST_F(VisualScrollTest, ALongMoveScrollsCellByCellAndLands) {
    anim_->Initialized(100, Filler(), 50, 3);
    TestCell* row = CellShowing(50);
    int done = 0;
    anim_->ScrollToEnd(44, [&] { ++done; });
    // Six rows apart, so 6 - 1 = 5 steps.
    EXPECT_EQ(anim_->stepMove, 5);
    EXPECT_FALSE(anim_->isUp);
    Frames(200);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(anim_->start, 44);
    EXPECT_EQ(row->starts, 1);
    EXPECT_EQ(row->ends, 1);
    EXPECT_EQ(row->transform()->parent(), content_.rect());
    EXPECT_TRUE(scroll_->IsUpdate);
    EXPECT_FALSE(blocker_->activeSelf());
    Frames(1);
    // Live() would fail here, as the cells have not been refilled in their new order; the range
    // and the child count must agree all the same.
    EXPECT_EQ(scroll_->itemTypeEnd - scroll_->itemTypeStart, content_.rect()->childCount());
    EXPECT_TRUE(outOfRange_.empty());
}

TEST_F(VisualScrollTest, TheCopyFormRidesACopyOverTheListAndSwapsItIn) {
    anim_->Initialized(100, Filler(), 50, 3);
    TestCell* row = CellShowing(50);
    ASSERT_NE(row, nullptr);
    // The row is taken out of the list, so this reference is what tells whether it still exists
    // when its pointer is used at the end.
    const Ref<TestCell> rowRef(row);
    int done = 0;
    anim_->scrollToEnd2(53, [&] { ++done; });
    // This form counts the full distance, 53 - 50 = 3, not one less.
    EXPECT_EQ(anim_->stepMove, 3);
    EXPECT_TRUE(blocker_->activeSelf());
    Frames(11); // lifted after 0.5 s: the row's own visual hidden under the copy
    EXPECT_FALSE(row->visual);
    Frames(100);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(anim_->start, 53);
    EXPECT_TRUE(scroll_->IsUpdate);
    EXPECT_FALSE(blocker_->activeSelf());
    // The copy sits at the new place; the row left the list, visual back on.
    TestCell* copy = nullptr;
    // Only the copy is told to lift, so a start count of 1 picks it out from the list's own cells.
    for (int i = 0; i < content_.rect()->childCount(); ++i)
        if (auto* cell = content_.rect()->GetChild(i)->gameObject()->GetComponent<TestCell>(); cell->starts == 1)
            copy = cell;
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, row);
    EXPECT_EQ(copy->ends, 1);
    // The copy still shows the index the row started from; the refresh below renumbers it.
    EXPECT_EQ(copy->shown, 50);
    EXPECT_EQ(copy->transform()->GetSiblingIndex(), 53 - scroll_->itemTypeStart);
    ASSERT_TRUE(rowRef);
    EXPECT_NE(row->transform()->parent(), content_.rect());
    EXPECT_TRUE(row->visual);
    EXPECT_EQ(scroll_->itemTypeEnd - scroll_->itemTypeStart, content_.rect()->childCount());
    anim_->Refresh();
    Frames(1);
    Live();
    EXPECT_TRUE(outOfRange_.empty());
}
