// The main menu as the player meets it: it opens on the home tab, tabs and
// sideways drags turn the pages (at most one page per drag), the tab bar
// widens and raises the current tab, and the screen's own moves.

#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Log.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTestDriver.h"
#include "tests/game/flow/menu_world.h"

namespace {

// A list on the shop page that shares its drags with the menu's row the way
// the shop's list does: every drag's start goes to both, the first movement
// decides by its angle (more than 45 degrees from upright goes to the row),
// and only a drag the row took has its end handed to it.
class RowSharingShopList : public engine::ScrollRect {
    COMPONENT(, RowSharingShopList)
public:
    engine::Ref<SwipePanel> rectSwipe;
    int decided = 0; // 0 not yet, 1 the list's, 2 the row's

    void OnBeginDrag(engine::PointerEventData& e) override {
        oldPos = e.position;
        decided = 0;
        engine::ScrollRect::OnBeginDrag(e);
        if (SwipePanel* row = rectSwipe.get()) row->OnBeginDrag(e);
    }
    void OnDrag(engine::PointerEventData& e) override {
        if (decided == 0) {
            const glm::vec2 moved = e.position - oldPos;
            if (glm::length(moved) <= 0.001f) return;
            decided = std::fabs(moved.x) > std::fabs(moved.y) ? 2 : 1;
            if (decided == 2) engine::ScrollRect::OnEndDrag(e);
        }
        if (decided == 1) engine::ScrollRect::OnDrag(e);
        else if (SwipePanel* row = rectSwipe.get()) row->OnDrag(e);
    }
    void OnEndDrag(engine::PointerEventData& e) override {
        engine::ScrollRect::OnEndDrag(e);
        if (decided == 2)
            if (SwipePanel* row = rectSwipe.get()) row->OnEndDrag(e);
    }

private:
    glm::vec2 oldPos{0.0f};
};

class MainScreenTest : public MenuWorld {
protected:
    void SetUp() override {
        MenuWorld::SetUp();
        SetPlayerLevel(3);
        ASSERT_NE(OpenMenu(), nullptr);
    }

    float TabX(std::size_t i) const { return tab(i)->GetComponent<engine::RectTransform>()->anchoredPosition().x; }
    float TabWidth(std::size_t i) const { return tab(i)->GetComponent<engine::RectTransform>()->rect().width; }
    float SelectorX() const { return tabBar()->selector->anchoredPosition().x; }
    float RowX() const { return row()->anchoredPosition().x; }

    void ExpectOnPage(int page) {
        EXPECT_EQ(pager()->CurrentIndex(), page);
        EXPECT_EQ(menu->currentIndex, page);
        EXPECT_FLOAT_EQ(RowX(), -kWidth * static_cast<float>(page));
        EXPECT_EQ(tabBar()->currentIndex, page);
        for (std::size_t i = 0; i < menu->tabButtons.size(); ++i)
            EXPECT_EQ(IsRaised(tab(i)), static_cast<int>(i) == page) << "tab " << i;
    }

    static constexpr float kBase = 1080.0f / 7.5f;
};

TEST_F(MainScreenTest, OpensOnTheHomeTab) {
    ExpectOnPage(MainScreenUI::kHomePanel);
    EXPECT_FALSE(blocker_.go()->activeSelf()) << "the menu lifts the input blocker";
    EXPECT_NE(GameManager::CurrentTutorial, kUnchosenTutorial) << "the next play's tutorial is chosen as the menu opens";
    ASSERT_EQ(menu->panels.size(), 7u);
    for (const auto& page : menu->panels)
        EXPECT_TRUE(page->gameObject()->activeInHierarchy());
    EXPECT_NE(menu->GetMenuTabPanel<StartPanel>(), nullptr);
    EXPECT_EQ(menu->GetMenuTabPanel<StartPanel>(), menu->panels[2].get());

    // Seven tabs at 1.5: the normal width is the bar's width over 7.5, the
    // selected tab one and a half of it, laid out left to right.
    EXPECT_FLOAT_EQ(tabBar()->baseWidth, kBase);
    EXPECT_FLOAT_EQ(TabWidth(2), 1.5f * kBase);
    EXPECT_FLOAT_EQ(TabWidth(0), kBase);
    EXPECT_NEAR(TabX(0), -540.0f + kBase / 2.0f, 1e-3);
    EXPECT_NEAR(TabX(2), -540.0f + 2.75f * kBase, 1e-3);
    EXPECT_NEAR(TabX(6), 540.0f - kBase / 2.0f, 1e-3);
    EXPECT_NEAR(SelectorX(), TabX(2), 1e-3);
    EXPECT_FLOAT_EQ(tabBar()->selector->rect().width, 1.5f * kBase);

    // Every later arrival opens on home again, wherever the player left it.
    menu->SwipePanel(0);
    Frames(30);
    ExpectOnPage(0);
    menu->Active();
    Frames(30);
    ExpectOnPage(MainScreenUI::kHomePanel);
}

TEST_F(MainScreenTest, TappingATabTurnsToItsPageAndRaisesOnlyThatTab) {
    ASSERT_TRUE(engine::ui::Click(Find("Tab_Shop")));
    Frames(30);
    ExpectOnPage(0);
    EXPECT_FLOAT_EQ(TabWidth(0), 1.5f * kBase);
    EXPECT_FLOAT_EQ(TabWidth(2), kBase);
    EXPECT_NEAR(TabX(0), -540.0f + 0.75f * kBase, 1e-2);
    EXPECT_NEAR(SelectorX(), TabX(0), 1e-2);

    ASSERT_TRUE(engine::ui::Click(Find("Tab_Settings")));
    Frames(30);
    ExpectOnPage(6);
    EXPECT_NEAR(SelectorX(), 540.0f - 0.75f * kBase, 1e-2);

    // Tapping the current tab again changes nothing.
    ASSERT_TRUE(engine::ui::Click(Find("Tab_Settings")));
    Frames(30);
    ExpectOnPage(6);
}

TEST_F(MainScreenTest, TurningToTheCurrentPageDoesNothingAndANewPageReportsWhenItArrives) {
    int done = 0;
    menu->SwipePanel(MainScreenUI::kHomePanel, [&] { ++done; });
    Frames(30);
    EXPECT_EQ(done, 0);

    menu->SwipePanel(0, [&] { ++done; });
    Frames(5);
    EXPECT_EQ(done, 0) << "the turn takes the pager's 0.3 s";
    Frames(25);
    EXPECT_EQ(done, 1);
    ExpectOnPage(0);

    // An index outside the pages is refused with one line; the menu stays.
    engine::LogCapture log;
    menu->SwipePanel(7, [&] { ++done; });
    Frames(30);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(done, 1);
    ExpectOnPage(0);
    // The pager itself clamps.
    pager()->GoToPanel(9, false);
    EXPECT_EQ(pager()->CurrentIndex(), 6);
    EXPECT_FLOAT_EQ(RowX(), -6.0f * kWidth);
}

TEST_F(MainScreenTest, ADragTurnsOnePagePastTheThresholdAndNeverMore) {
    struct Case {
        float pages; // positive: the finger moves right
        int expected;
    };
    const Case cases[] = {
        {-0.19f, 2},             // short of a fifth of a page: back to the same page
        {-0.21f, 3},             // finger left: the next page
        {0.21f, 2},              // finger right: the previous page
        {-0.9f, 3},              // most of a page still turns only one
        {-0.9f, 4},  {-0.9f, 5}, {-0.9f, 6}, {-0.9f, 6}, // the last page stays the last
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pages);
        SwipeBy(c.pages);
        ExpectOnPage(c.expected);
    }
    menu->SwipePanel(0);
    Frames(30);
    SwipeBy(0.6f);
    ExpectOnPage(0);

    // An upward drag leaves the row where it is.
    FingerDrag({540.0f, 900.0f}, {560.0f, 1400.0f});
    ExpectOnPage(0);
}

TEST_F(MainScreenTest, TheRowFollowsTheFingerFromWhereTheDragStarted) {
    engine::ui::EnsureEventSystem();
    const glm::vec2 from{540.0f, 1300.0f};
    engine::Input::InjectPointerDown(from);
    engine_.Step(kDt);
    // The drag starts with the first movement, upward: the row holds until
    // the drag turns sideways.
    engine::Input::InjectPointerMove(from + glm::vec2(5.0f, 40.0f));
    engine_.Step(kDt);
    engine::Input::InjectPointerMove(from + glm::vec2(5.0f, 140.0f));
    engine_.Step(kDt);
    EXPECT_FLOAT_EQ(RowX(), -2.0f * kWidth);
    float moving = -1.0f;
    engine::ScopedSubscription<float> follow(pager()->OnPanelMoving, [&](float n) { moving = n; });
    // Measured from where the drag started, not from the press.
    engine::Input::InjectPointerMove(from + glm::vec2(-300.0f, 40.0f));
    engine_.Step(kDt);
    EXPECT_FLOAT_EQ(RowX(), -2.0f * kWidth - 305.0f);
    EXPECT_NEAR(moving, 2.0f + 305.0f / kWidth, 1e-5);
    engine::Input::InjectPointerUp(from + glm::vec2(-300.0f, 40.0f));
    engine_.Step(kDt);
    Frames(30);
    ExpectOnPage(3);
    EXPECT_NEAR(moving, 3.0f, 1e-5) << "the turn reports the row's position as it moves";
}

TEST_F(MainScreenTest, AShopListHandsItsSidewaysDragsToTheRowAndLetsATurnFinish) {
    // A tall list over the whole shop page.
    engine::ui::Node list = engine::ui::Node::Of(pager()->panels[0]->gameObject());
    engine::ui::Node listNode = engine::ui::Node(list, "ShopList").Stretch().Image();
    engine::ui::Node content = engine::ui::Node(listNode, "Content")
                                   .Anchors({0.0f, 1.0f}, {1.0f, 1.0f})
                                   .Pivot({0.5f, 1.0f})
                                   .Size({0.0f, 6000.0f});
    auto* shop = listNode.go()->AddComponent<RowSharingShopList>();
    shop->content = content.rect();
    shop->horizontal = false;
    shop->inertia = false;
    shop->rectSwipe = pager();
    menu->SwipePanel(0);
    Frames(30);
    ExpectOnPage(0);

    // Sideways on the list: the row takes the drag and turns one page.
    SwipeBy(-0.4f);
    ExpectOnPage(1);
    EXPECT_FLOAT_EQ(content.rect()->anchoredPosition().y, 0.0f);

    // Back on the shop, the list keeps an upward drag; the row stays.
    menu->SwipePanel(0);
    Frames(30);
    FingerDrag({540.0f, 900.0f}, {540.0f, 1500.0f}, 10);
    ExpectOnPage(0);
    EXPECT_GT(content.rect()->anchoredPosition().y, 300.0f);

    // An upward drag on the list while a tab turns the row: the row is not
    // caught (the list never hands it that drag's end) and reaches its page.
    pager()->GoToPanel(1, true);
    engine_.Step(kDt);
    FingerDrag({300.0f, 900.0f}, {300.0f, 1300.0f}, 10);
    ExpectOnPage(1);
}

TEST_F(MainScreenTest, ANewRowWidthLaysThePagesOutAgain) {
    // The page area gets narrower (a folding screen closes).
    Find<engine::RectTransform>("PageView")->set_offsetMax({-280.0f, 0.0f});
    Frames(1);
    ASSERT_FLOAT_EQ(pager()->PanelWidth(), 800.0f);
    EXPECT_FLOAT_EQ(RowX(), -1600.0f);
    for (std::size_t i = 0; i < pager()->panels.size(); ++i) {
        const engine::RectTransform* page = pager()->panels[i].get();
        EXPECT_FLOAT_EQ(page->anchoredPosition().x, 800.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(page->rect().width, 800.0f);
    }
    // Drags now measure against the new width: 0.21 of 800 turns the page.
    SwipeBy(-0.21f * 800.0f / kWidth);
    EXPECT_EQ(pager()->CurrentIndex(), 3);
    EXPECT_FLOAT_EQ(RowX(), -2400.0f);
}

TEST_F(MainScreenTest, TheSelectorSitsBetweenTabsAtFractionalPages) {
    TabBarController* bar = tabBar();
    bar->UpdateSelectorPosition(2.5f);
    EXPECT_NEAR(SelectorX(), (TabX(2) + TabX(3)) / 2.0f, 1e-3);
    bar->UpdateSelectorPosition(-1.0f);
    EXPECT_NEAR(SelectorX(), TabX(0), 1e-3);
    bar->UpdateSelectorPosition(9.0f);
    EXPECT_NEAR(SelectorX(), TabX(6), 1e-3);

    // Without animation a tab change lays the bar out at once.
    bar->SetActiveTab(1, false);
    EXPECT_FLOAT_EQ(TabWidth(1), 1.5f * kBase);
    EXPECT_NEAR(SelectorX(), -540.0f + kBase + 0.75f * kBase, 1e-3);
    EXPECT_TRUE(IsRaised(tab(1)));
    EXPECT_FALSE(IsRaised(tab(2)));
}

TEST_F(MainScreenTest, LeavingTheMenuRaisesOnHideAndLetsItGo) {
    int hidden = 0;
    engine::ScopedSubscription<> onHide(MainScreenUI::OnHide, [&] { ++hidden; });
    engine::Ref<MainScreenUI> kept(menu);
    menu->Deactive();
    EXPECT_EQ(hidden, 1);
    Frames(1);
    EXPECT_FALSE(kept) << "the menu is not kept between arrivals";
}

TEST_F(MainScreenTest, EdgeGroupsSlideOffAndBackToWhereTheyStood) {
    engine::RectTransform* top = menu->listObjTopUI[0].get();
    engine::RectTransform* bottom = menu->listObjBottomUI[0].get();
    const glm::vec2 topAt = top->anchoredPosition();
    const glm::vec2 bottomAt = bottom->anchoredPosition();
    int out = 0;
    int in = 0;
    menu->MainScreenOut([&] { ++out; });
    Frames(65);
    EXPECT_EQ(out, 1);
    EXPECT_FLOAT_EQ(top->anchoredPosition().y, 1000.0f);
    EXPECT_FLOAT_EQ(bottom->anchoredPosition().y, -1000.0f);
    menu->MainScreenIn([&] { ++in; });
    Frames(65);
    EXPECT_EQ(in, 1);
    EXPECT_FLOAT_EQ(top->anchoredPosition().y, topAt.y);
    EXPECT_FLOAT_EQ(bottom->anchoredPosition().y, bottomAt.y);

    // A screen that never recorded its groups does not move them.
    auto* fresh = engine::GameObject::Create("Fresh")->AddComponent<MainScreenUI>();
    fresh->listObjTopUI = menu->listObjTopUI;
    fresh->MainScreenIn([&] { ++in; });
    Frames(65);
    EXPECT_EQ(in, 1);
}

TEST_F(MainScreenTest, MoveInWithoutItsClipTakesHalfASecond) {
    int done = 0;
    EXPECT_FLOAT_EQ(menu->MoveInHomePanel([&] { ++done; }), MainScreenUI::kDefaultMoveIn);
    Frames(27);
    EXPECT_EQ(done, 0);
    Frames(5);
    EXPECT_EQ(done, 1);
}

} // namespace
