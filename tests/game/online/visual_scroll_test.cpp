// The animated virtual list: how many rows it keeps alive, where it starts,
// the rows it recycles as the content moves, the animated row move, and the
// built-in test content and key that only a test switch turns on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTestDriver.h"
#include "online/RowInforUserInScroll.h"
#include "online/ScrollRectCustom.h"
#include "online/UIRankUser.h"
#include "online/VisualScroll.h"
#include "tests/game/ui/UiGameFixture.h"

namespace {

namespace ui = engine::ui;

// Most expected numbers below follow from these two: five rows fill the view, row i stands at y =
// -100 * i, and 100 rows make a content 10000 tall.
constexpr float kRowHeight = 100.0f;
constexpr float kViewHeight = 500.0f;

// A ranking row 100 tall wrapped for the list.
engine::Prefab Row() {
    // The prefab holds a function that builds one row under the given parent, so each copy gets
    // its own components with the references between them already set.
    return engine::Prefab{"Row", [](engine::Transform* parent) {
                              // Anchored and pivoted at the top edge, so the row's anchored y is
                              // the distance from the top of the content to the top of the row.
                              ui::Node row = ui::Node(parent, "Row")
                                                 .Anchors({0.5f, 1.0f}, {0.5f, 1.0f})
                                                 .Pivot({0.5f, 1.0f})
                                                 .Size({500.0f, kRowHeight})
                                                 .Image();
                              auto* rank = row.go()->AddComponent<UIRankUser>();
                              rank->visual = ui::Node(row, "Visual").Stretch().go()->transform();
                              rank->txtRankPlayer = ui::Node(row, "TxtRankPlayer").Stretch().Text("", 30).text();
                              // This is the component the list handles, through its base
                              // AbsRowInScroll. The tests go through rankUser to reach the text
                              // and the scaled visual.
                              row.go()->AddComponent<RowInforUserInScroll>()->rankUser = rank;
                              return row.go();
                          }};
}

// SetUp builds a view with an empty content and, apart from it, an inactive list object. A test
// then calls Enable and after it Fill, and compares the live rows through Indices and Range.
class VisualScrollTest : public UiGameTest {
protected:
    void SetUp() override {
        ui::EnsureEventSystem();
        ui::Node view = ui::Node(canvas, "View").Rect({0.5f, 0.5f}, {600.0f, kViewHeight}).Image();
        view.With<engine::RectMask2D>();
        // Pinned to the top of the view with no height of its own; the list sets the height when
        // it is filled. A positive anchored y moves the content up and shows later rows.
        content = ui::Node(view, "Content").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, 0}).rect();
        scroll = view.go()->AddComponent<ScrollRectCustom>();
        scroll->content = content;
        scroll->horizontal = false;
        // Without inertia the content does not coast on after a drag.
        scroll->inertia = false;
        // Inactive from the start, so the scroll view, the row template and the test switch are
        // all set before Enable turns the list on.
        listObject = ui::Node(canvas, "List").Active(false).go();
        list = listObject->AddComponent<VisualScroll>();
        list->scrollRect = scroll;
        list->rowTemplate = Row();
    }
    // The switch is written before the object is activated, because the list acts on it while
    // being enabled.
    void Enable(bool testContent = false) {
        list->testContent = testContent;
        listObject->SetActive(true);
    }
    // The provider notes each index it is asked for, in call order, so a test can see which rows
    // were filled and not just which are alive.
    void Fill(int count, int start, int space) {
        list->Initialized(count, [this](AbsRowInScroll* row, int index) { provided.push_back(index); row->SetActiveVisual(true); },
                          start, space);
    }
    std::vector<int> Indices() const {
        // An empty slot is reported as -1, so it shows up as a mismatch in the comparison instead
        // of a null access.
        std::vector<int> out;
        for (const auto& row : list->ItemActive()) out.push_back(row ? row->Index : -1);
        return out;
    }
    static std::vector<int> Range(int from, int to) {
        std::vector<int> r;
        for (int i = from; i < to; ++i) r.push_back(i);
        return r;
    }

    engine::RectTransform* content = nullptr;
    ScrollRectCustom* scroll = nullptr;
    engine::GameObject* listObject = nullptr;
    VisualScroll* list = nullptr;
    std::vector<int> provided;
};

TEST_F(VisualScrollTest, SevenRowsFitTheExpandedViewport) {
    Enable();
    Fill(100, 0, 0);
    // Five rows of 100 cover the 500 of the view; the expanded view has room for two more.
    EXPECT_EQ(list->limitItem, 7);
    EXPECT_FLOAT_EQ(list->sizeItem, kRowHeight);
    EXPECT_EQ(Indices(), Range(0, 7));
    EXPECT_EQ(provided, Range(0, 7));
    // The content has the height of all 100 rows although only seven exist.
    EXPECT_FLOAT_EQ(content->rect().height, 100.0f * kRowHeight);
    for (const auto& row : list->ItemActive())
        EXPECT_FLOAT_EQ(row->rectTransform()->anchoredPosition().y, -kRowHeight * static_cast<float>(row->Index));
    Frames(3);
    EXPECT_EQ(Indices(), Range(0, 7)) << "the rows at rest stay";
}

TEST_F(VisualScrollTest, AStartOfTenWithTwoRowsOfSpaceBeginsAtEight) {
    Enable();
    Fill(100, 10, 2);
    // The start is moved back by the space: 10 - 2 = 8. The seven live rows are then 8 to 14, and
    // the content stands at 8 * 100 = 800.
    EXPECT_EQ(list->startIndex, 8);
    EXPECT_EQ(Indices(), Range(8, 15));
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, list->ContentPosition(8).y);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 800.0f);
    // Near the end the content stops half a viewport past the last row.
    EXPECT_FLOAT_EQ(list->ContentPosition(99).y, 100.0f * kRowHeight - kViewHeight * 0.5f);
    // Clamped at the top. The call before it is clamped at the other end: row 99 would ask for
    // 9900 but gets 10000 - 250 = 9750.
    EXPECT_FLOAT_EQ(list->ContentPosition(-3).y, 0.0f);
}

TEST_F(VisualScrollTest, RowsFollowTheContentWhileUpdating) {
    Enable();
    Fill(100, 0, 0);
    list->isUpdate = true;
    int moves = 0;
    // The list has its own handler in this single slot. It is kept and called from the wrapper;
    // replacing it outright would cut the list off from the moves being tested.
    auto listUpdate = scroll->OnSetContentAnchoredPosition;
    scroll->OnSetContentAnchoredPosition = [&moves, listUpdate](glm::vec2 at) {
        ++moves;
        if (listUpdate) listUpdate(at);
    };
    // Three rows up by the finger: rows are taken at the bottom, given back at the top.
    ui::Drag(ui::ScreenCenterOf(scroll->gameObject()), ui::ScreenCenterOf(scroll->gameObject()) + glm::vec2(0.0f, 600.0f), 20,
             kDt);
    Frames(20);
    EXPECT_GT(moves, 0) << "the scroll view reports its content's moves";
    const std::vector<int> live = Indices();
    ASSERT_FALSE(live.empty());
    EXPECT_GT(live.front(), 0);
    // The live rows must be consecutive, with no gap and no duplicate. Which row comes first is
    // left open, apart from being past 0.
    for (std::size_t i = 1; i < live.size(); ++i) EXPECT_EQ(live[i], live[i - 1] + 1);
    EXPECT_LE(static_cast<int>(live.size()), list->limitItem + 1);
    for (const auto& row : list->ItemActive()) EXPECT_TRUE(row->gameObject()->activeSelf());
}

TEST_F(VisualScrollTest, AMoveLiftsScrollsMakesRoomAndSettles) {
    Enable();
    Fill(100, 0, 0);
    // Kept to prove by identity that place 4 is later held by another object.
    AbsRowInScroll* oldFourth = list->ItemActive()[4].get();
    bool done = false;
    list->MoveRowTo(1, 4, 0, [&] { done = true; });
    EXPECT_FALSE(scroll->enabled()) << "the list takes no drags while a row moves";
    Frames(10);
    EXPECT_FALSE(done);
    Frames(120);
    ASSERT_TRUE(done);
    EXPECT_TRUE(scroll->enabled());
    // The list scrolled by the three rows of the move.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 3.0f * kRowHeight);
    // The copy stands at place 4, settled; the live rows are numbered in order.
    const std::vector<int> live = Indices();
    EXPECT_EQ(live, Range(list->startIndex, list->startIndex + static_cast<int>(live.size())));
    // Looked up by Index, since after the scroll the position in ItemActive no longer equals the
    // row's place.
    AbsRowInScroll* moved = nullptr;
    for (const auto& row : list->ItemActive())
        if (row->Index == 4) moved = row.get();
    ASSERT_NE(moved, nullptr);
    EXPECT_NE(moved, oldFourth);
    EXPECT_FLOAT_EQ(moved->rectTransform()->anchoredPosition().y, -4.0f * kRowHeight);
    auto* user = dynamic_cast<RowInforUserInScroll*>(moved);
    ASSERT_NE(user, nullptr);
    EXPECT_FLOAT_EQ(user->rankUser->visual->localScale().x, 1.0f) << "settled back";
    // While moving, the copy hangs under the viewport; it must end under the content to scroll
    // along with the other rows.
    EXPECT_EQ(moved->transform()->parent(), content);
}

TEST_F(VisualScrollTest, AMoveToItsOwnPlaceStillLiftsSettlesAndInsertsTheCopy) {
    Enable();
    Fill(100, 0, 0);
    // Inserting the copy must be balanced by giving one row back, so the size has to be the same
    // afterwards.
    const std::size_t before = list->ItemActive().size();
    bool done = false;
    list->MoveRowTo(2, 2, 0, [&] { done = true; });
    Frames(5);
    // The moving copy is not in the content yet, so it is taken as the last child of the viewport.
    auto* lifted = dynamic_cast<RowInforUserInScroll*>(scroll->viewRect()->GetChild(scroll->viewRect()->childCount() - 1)->gameObject()->GetComponent<AbsRowInScroll>());
    ASSERT_NE(lifted, nullptr) << "the copy rides under the viewport";
    EXPECT_GT(lifted->rankUser->visual->localScale().x, 1.0f);
    Frames(80);
    ASSERT_TRUE(done);
    // The copy took place 2; the row pushed past the expanded view went back to the pool.
    EXPECT_EQ(list->ItemActive()[2].get(), static_cast<AbsRowInScroll*>(lifted));
    EXPECT_EQ(list->ItemActive().size(), before);
    EXPECT_EQ(Indices(), Range(0, static_cast<int>(before)));
}

TEST_F(VisualScrollTest, AMoveOfARowThatIsNotAliveEndsAtOnce) {
    Enable();
    Fill(100, 0, 0);
    bool done = false;
    // Row 50 is not among the live rows 0 to 6, so there is nothing to lift. The callback runs
    // inside the call, before any frame passes.
    list->MoveRowTo(50, 2, 0, [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_TRUE(scroll->enabled());
}

TEST_F(VisualScrollTest, TheTestContentAndKeyWaitForTheirSwitch) {
    // Enabled as the game leaves it: empty until its owner fills it, and the key does nothing.
    Enable(false);
    Frames(2);
    EXPECT_TRUE(list->ItemActive().empty());
    ui::PressKey(engine::KeyCode::Alpha2, engine::KeyCode::None, kDt);
    Frames(40);
    EXPECT_TRUE(list->ItemActive().empty());
    EXPECT_EQ(content->childCount(), 0);

    // A test turns the switch on: 100 numbered rows from test1, and key 2 moves test1 to test2.
    listObject->SetActive(false);
    // Set while the list is inactive, as the test content is built on enabling. Key 2 will then
    // move row 0 to place 3.
    list->test1 = 0;
    list->test2 = 3;
    Enable(true);
    EXPECT_EQ(list->totalItem, 100);
    EXPECT_EQ(Indices(), Range(0, 7));
    // Rows of the test content are named after their index when filled. The name stays with the
    // object through the move, which is how the last check recognises row 0.
    EXPECT_EQ(list->ItemActive()[3]->gameObject()->name(), "3");
    auto* row = dynamic_cast<RowInforUserInScroll*>(list->ItemActive()[3].get());
    EXPECT_EQ(row->rankUser->txtRankPlayer->text(), "3");
    ui::PressKey(engine::KeyCode::Alpha2, engine::KeyCode::None, kDt);
    EXPECT_FALSE(scroll->enabled()) << "the move started";
    Frames(120);
    EXPECT_TRUE(scroll->enabled());
    AbsRowInScroll* third = nullptr;
    for (const auto& live : list->ItemActive())
        if (live->Index == 3) third = live.get();
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->gameObject()->name(), "0") << "row 0 now stands at place 3";

    // Disabled: every row goes back to the pool.
    listObject->SetActive(false);
    EXPECT_TRUE(list->ItemActive().empty());
}

} // namespace
