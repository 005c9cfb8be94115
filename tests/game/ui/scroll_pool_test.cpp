// The ranking list's recycling rows: which rows live, which data index each
// shows, as the player scrolls, jumps, removes rows and the list changes size.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiGameFixture.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTestDriver.h"
#include "ui/PoolItemScroll.h"
#include "ui/ScrollPool.h"

using namespace engine;

namespace {

class TestRow : public PoolItemScroll {
    COMPONENT(, TestRow)
public:
    int shown = -1; // the data entry the row was filled with
};

constexpr float kRowHeight = 100.0f;
constexpr float kSpacing = 10.0f;
constexpr float kViewHeight = 550.0f;
constexpr RectOffset kPadding{8, 4, 5, 15};
constexpr glm::vec2 kInView{540, 960};

// A 600 x 550 list at the screen centre whose content hangs from the view's
// top edge; rows 100 tall with gaps of 10.
class ScrollPoolTest : public UiGameTest {
protected:
    void SetUp() override {
        ui::EnsureEventSystem();
        canvas_ = ui::Canvas("Canvas", {1080, 1920});
        view_ = ui::Node(canvas_, "View").Rect({0.5f, 0.5f}, {600, kViewHeight}).Image();
        view_.With<RectMask2D>();
        content_ = ui::Node(view_, "Content").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, 0});
        scroll_ = view_.go()->AddComponent<ScrollRect>();
        scroll_->content = content_.rect();
        scroll_->horizontal = false;
        scroll_->inertia = false;
        scroll_->movementType = ScrollRect::MovementType::Clamped;

        list_ = ui::Node(canvas_, "List").go()->AddComponent<ScrollPool>();
        list_->prefab = Prefab{"RankRow", [](Transform* parent) -> GameObject* {
                                   auto row = ui::Node(parent, "RankRow")
                                                  .Anchors({0.5f, 1}, {0.5f, 1})
                                                  .Pivot({0.5f, 1})
                                                  .Size({500, kRowHeight})
                                                  .Image();
                                   row.With<TestRow>();
                                   return row.go();
                               }};
        list_->scrollRect = scroll_;
        list_->content = content_.rect();
        list_->holder = content_.rect();
        list_->padding = kPadding;
        list_->itemSpacing = kSpacing;
        Frames(1); // the list starts listening to the view
    }

    void Init(int total) {
        data_ = Range(0, total);
        list_->Initialized(total, [this](PoolItemScroll* row, int index) {
            if (index < 0 || index >= list_->TotalCount) outOfRange_.push_back(index);
            if (index >= 0 && index < static_cast<int>(data_.size()))
                static_cast<TestRow*>(row)->shown = data_[static_cast<std::size_t>(index)];
        });
    }

    // The data index of each live row, checked against what the row was
    // filled with and where it is placed.
    std::vector<int> Live() const {
        std::vector<int> indices;
        for (const auto& ref : list_->PooledItems()) {
            auto* row = static_cast<TestRow*>(ref.get());
            EXPECT_NE(row, nullptr);
            if (!row) continue;
            EXPECT_EQ(row->shown, data_.at(static_cast<std::size_t>(row->Index)));
            EXPECT_TRUE(row->gameObject()->activeInHierarchy());
            auto* rect = dynamic_cast<RectTransform*>(row->transform());
            EXPECT_NEAR(rect->anchoredPosition().y, -kPadding.top - 110.0f * static_cast<float>(row->Index), 1e-3f) << row->Index;
            EXPECT_NEAR(rect->anchoredPosition().x, kPadding.left - kPadding.right, 1e-3f);
            indices.push_back(row->Index);
        }
        return indices;
    }
    static std::vector<int> Range(int from, int to) {
        std::vector<int> r;
        for (int i = from; i < to; ++i) r.push_back(i);
        return r;
    }
    int ActiveRowsUnderContent() const {
        int n = 0;
        for (int i = 0; i < content_.rect()->childCount(); ++i)
            if (content_.rect()->GetChild(i)->gameObject()->activeSelf()) ++n;
        return n;
    }
    float ContentHeight() const { return content_.rect()->rect().height; }
    void SetContentY(float y) {
        content_.rect()->set_anchoredPosition({0.0f, y});
        list_->UpdateVisibleItems();
    }

    ui::Node canvas_ = ui::Node::Of(nullptr);
    ui::Node view_ = ui::Node::Of(nullptr);
    ui::Node content_ = ui::Node::Of(nullptr);
    ScrollRect* scroll_ = nullptr;
    ScrollPool* list_ = nullptr;
    std::vector<int> outOfRange_;
    std::vector<int> data_; // the entry each data index shows
};

} // namespace

TEST_F(ScrollPoolTest, KeepsAWindowOfRowsAndSizesTheContent) {
    Init(100);
    EXPECT_FLOAT_EQ(list_->itemHeight, 110.0f);
    EXPECT_EQ(list_->poolSize, 7); // ceiling(550 / 110) + 2
    EXPECT_EQ(list_->topIndex, 0);
    EXPECT_NEAR(ContentHeight(), 110.0f * 100 - 10 + 5 + 15, 1e-3f);
    EXPECT_EQ(Live(), Range(0, 7));
    EXPECT_EQ(ActiveRowsUnderContent(), 7);
}

TEST_F(ScrollPoolTest, AShortListMakesOnlyItsRowsAndStaysAtTheTop) {
    Init(3);
    EXPECT_EQ(Live(), Range(0, 3));
    ui::Drag(kInView, kInView + glm::vec2(0, 300), 4);
    ui::Drag(kInView, kInView + glm::vec2(0, -300), 4);
    EXPECT_EQ(list_->topIndex, 0);
    EXPECT_EQ(Live(), Range(0, 3));
}

TEST_F(ScrollPoolTest, DraggingRecyclesTheRowsThatLeaveTheWindow) {
    Init(100);
    PoolItemScroll* first = list_->PooledItems().front().get();
    // The finger moves up 120 units: the content follows, one row leaves the top.
    ui::Drag(kInView, kInView + glm::vec2(0, 120), 4);
    EXPECT_NEAR(content_.rect()->anchoredPosition().y, 120.0f, 1e-3f);
    EXPECT_EQ(list_->topIndex, 1);
    EXPECT_EQ(Live(), Range(1, 8));
    EXPECT_EQ(list_->PooledItems().back().get(), first); // the released row came back for index 7
    EXPECT_EQ(ActiveRowsUnderContent(), 7);

    ui::Drag(kInView, kInView + glm::vec2(0, 330), 6); // three rows more
    EXPECT_EQ(Live(), Range(4, 11));
    ui::Drag(kInView, kInView + glm::vec2(0, -230), 6); // and back to y 220
    EXPECT_EQ(Live(), Range(1, 8));
    EXPECT_TRUE(outOfRange_.empty());
}

TEST_F(ScrollPoolTest, AJumpOfAWholeWindowRebuildsItFromTheNewTop) {
    Init(100);
    struct Case {
        float y;
        int top;
    };
    // Down past the whole window, further down, to the very end, back up past
    // the whole window and to the start.
    for (const Case& c : {Case{5 + 110 * 50, 50}, Case{5 + 110 * 52.5f, 52}, Case{5 + 110 * 99, 93},
                          Case{5 + 110 * 20, 20}, Case{0, 0}}) {
        SetContentY(c.y);
        EXPECT_EQ(list_->topIndex, c.top) << c.y;
        EXPECT_EQ(Live(), Range(c.top, c.top + 7)) << c.y;
        EXPECT_EQ(ActiveRowsUnderContent(), 7) << c.y;
    }
    EXPECT_TRUE(outOfRange_.empty());
}

TEST_F(ScrollPoolTest, RefreshNeverShowsRowsPastTheData) {
    Init(100);
    SetContentY(5 + 110 * 50);
    ASSERT_EQ(Live(), Range(50, 57));

    // The list shrinks under the scrolled window: the window moves to the
    // last rows that still exist.
    data_.resize(10);
    list_->Refresh(10);
    EXPECT_NEAR(ContentHeight(), 110.0f * 10 - 10 + 20, 1e-3f);
    EXPECT_EQ(list_->topIndex, 3);
    EXPECT_EQ(Live(), Range(3, 10));
    Frames(5); // the view settles at its new end; the window holds
    EXPECT_EQ(Live(), Range(3, 10));

    list_->Refresh(4);
    EXPECT_EQ(Live(), Range(0, 4));
    list_->Refresh(0);
    EXPECT_TRUE(Live().empty());
    EXPECT_EQ(ActiveRowsUnderContent(), 0);
    SetContentY(300);
    EXPECT_TRUE(Live().empty());

    data_ = Range(100, 120);
    list_->Refresh(20); // and grows again, with new entries
    EXPECT_EQ(Live(), Range(0, 7));
    EXPECT_TRUE(outOfRange_.empty());
}

TEST_F(ScrollPoolTest, AnEmptyListHasNoRowsAndIgnoresScrolls) {
    Init(0);
    EXPECT_TRUE(Live().empty());
    EXPECT_GE(ContentHeight(), 0.0f);
    list_->ScrollToIndex(0);
    list_->ScrollToIndex(5, true, true, 0.3f, 1);
    Frames(10);
    SetContentY(500);
    EXPECT_TRUE(Live().empty());
    EXPECT_TRUE(outOfRange_.empty());
}

TEST_F(ScrollPoolTest, ScrollToIndexClampsAndBringsTheRowToTheTop) {
    Init(100);
    list_->ScrollToIndex(30);
    EXPECT_NEAR(content_.rect()->anchoredPosition().y, 110.0f * 30 + 5, 1e-3f);
    EXPECT_EQ(Live(), Range(30, 37));

    list_->ScrollToIndex(500, true); // past the end: the last row
    EXPECT_NEAR(content_.rect()->anchoredPosition().y, 110.0f * 99 + 5, 1e-3f);
    EXPECT_EQ(list_->topIndex, 93);
    EXPECT_EQ(Live(), Range(93, 100));

    list_->ScrollToIndex(-4, true);
    EXPECT_EQ(Live(), Range(0, 7));
}

TEST_F(ScrollPoolTest, SmoothScrollToIndexMovesOverItsDuration) {
    Init(100);
    scroll_->movementType = ScrollRect::MovementType::Unrestricted;
    list_->ScrollToIndex(10, false, true, 0.5f);
    // The first step runs on the call with this frame's time.
    const float first = content_.rect()->anchoredPosition().y;
    EXPECT_GT(first, 0.0f);
    EXPECT_LT(first, 1105.0f);
    Frames(4); // 0.25 s in
    EXPECT_GT(content_.rect()->anchoredPosition().y, first);
    EXPECT_LT(content_.rect()->anchoredPosition().y, 1105.0f);
    Frames(10);
    EXPECT_NEAR(content_.rect()->anchoredPosition().y, 1105.0f, 1e-3f);
    EXPECT_EQ(Live(), Range(10, 17));
}

TEST_F(ScrollPoolTest, RemovingARowThatIsNotLiveCompletesAtOnce) {
    Init(100);
    int done = 0;
    list_->RemoveItemAt(40, [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(list_->TotalCount, 100);
    EXPECT_FALSE(DOTween::IsTweening(list_));
}

TEST_F(ScrollPoolTest, RemovingALiveRowShrinksItThenClosesTheGap) {
    Init(100);
    PoolItemScroll* removed = list_->PooledItems()[2].get();
    Ref<PoolItemScroll> removedRef(removed);
    int done = 0;
    list_->RemoveItemAt(2, [&] { ++done; });
    data_.erase(data_.begin() + 2); // the ranking drops its entry; rows below show the next one
    EXPECT_TRUE(list_->isBlockUpdateVisibleItems);
    Frames(2);
    EXPECT_LT(removed->transform()->localScale().x, 1.0f);
    SetContentY(300); // a scroll under the animation keeps the row where it is
    EXPECT_EQ(list_->PooledItems()[2].get(), removed);
    SetContentY(0);

    Frames(4); // 0.2 s: the row is gone, the rest moved up
    EXPECT_FALSE(removedRef);
    EXPECT_EQ(list_->TotalCount, 99);
    EXPECT_EQ(Live(), Range(0, 7));
    EXPECT_EQ(static_cast<TestRow*>(list_->PooledItems()[2].get())->shown, 3);
    EXPECT_EQ(done, 0);
    Frames(6); // the content shrinks and the pause ends
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(ContentHeight(), 110.0f * 99 - 10 + 20, 1e-3f);
    EXPECT_FALSE(list_->isBlockUpdateVisibleItems);
    EXPECT_TRUE(outOfRange_.empty());
}

TEST_F(ScrollPoolTest, RemovingTheLastRowsAtTheEndAddsRowsAtTheTop) {
    Init(8);
    SetContentY(5 + 110); // rows 1..7
    ASSERT_EQ(Live(), Range(1, 8));
    list_->RemoveItemAt(7, {});
    data_.pop_back();
    Frames(12);
    EXPECT_EQ(list_->TotalCount, 7);
    EXPECT_EQ(Live(), Range(0, 7));
    EXPECT_EQ(list_->topIndex, 0);
    EXPECT_TRUE(outOfRange_.empty());
}

TEST_F(ScrollPoolTest, ControlledRowsTakeTheViewWidthLessTheMargins) {
    list_->controlChildSize = true;
    Init(5);
    for (const auto& row : list_->PooledItems())
        EXPECT_NEAR(dynamic_cast<RectTransform*>(row->transform())->rect().width, 600.0f - 12.0f, 1e-3f);
}

TEST_F(ScrollPoolTest, AnOuterBlockListTakesTheHeightOfItsActiveBlocks) {
    auto outer = ui::Node(canvas_, "Outer").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, 0});
    ui::Node(outer, "Header").Rect({0.5f, 1}, {100, 200});
    ui::Node(outer, "Hidden").Rect({0.5f, 1}, {100, 70}).Active(false);
    content_.rect()->SetParent(outer.rect());
    list_->parentContent = outer.rect();
    Init(10);
    EXPECT_NEAR(outer.rect()->rect().height, 200.0f + 110.0f * 10 - 10 + 20, 1e-3f);
}
