// The paged scroll views: full-screen pages with tab buttons, viewport-wide
// pages that snap, and the page dots.

#include <gtest/gtest.h>

#include <vector>

#include "UiGameFixture.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTestDriver.h"
#include "ui/ClampScrollRect.h"
#include "ui/PageVisible.h"
#include "ui/ScrollScreenHorizontal.h"
#include "ui/ScrollScreenReferences.h"
#include "ui/UIManager.h"

using namespace engine;

namespace {

// Three full-screen pages on the 1080-wide interface canvas, with a tab bar
// along the bottom.
class ScrollScreenTest : public UiGameTest {
protected:
    void Build(int startIndex = 0, int pages = 3) {
        ui::EnsureEventSystem();
        canvas_ = ui::Canvas("Canvas", {1080, 1920});
        UIManager::Instance()->canvas = canvas_.go()->GetComponent<Canvas>();
        // Built inactive so the settings are wired before the view wakes up.
        auto root = ui::Node(canvas_, "Screens").Stretch().Image().Active(false);
        content_ = ui::Node(root, "Content").Anchors({0, 0}, {0, 1}).Pivot({0, 0.5f}).Size({1080, 0});
        auto bar = ui::Node(canvas_, "Bar").Anchors({0, 0}, {1, 0}).Pivot({0, 0}).Size({0, 150});
        bar.With<HorizontalLayoutGroup>([](HorizontalLayoutGroup& g) {
            g.set_childForceExpandWidth(false);
            g.set_childControlWidth(false);
        });
        slider_ = ui::Node(canvas_, "Slider").Anchors({0, 0}, {0, 0}).Pivot({0, 0}).Size({10, 10}).rect();
        refs_ = root.go()->AddComponent<ScrollScreenReferences>();
        refs_->ImageSlider = slider_;
        refs_->StartIndex = startIndex;
        for (int i = 0; i < pages; ++i) {
            auto panel = ui::Node(content_, "Panel" + std::to_string(i)).Anchors({0, 0}, {0, 1}).Pivot({0, 0.5f});
            auto button = ui::Node(bar, "Tab" + std::to_string(i)).Rect({0, 1}, {100, 150}).Pivot({0, 1});
            refs_->component.push_back({panel.go()->AddComponent<ScrollScreenPanel>(),
                                        button.go()->AddComponent<ScrollScreenButton>()});
        }
        view_ = root.go()->AddComponent<ScrollScreenHorizontal>();
        view_->content = content_.rect(); // inertia on: the release speed counts
        root.go()->SetActive(true);
        ScrollScreenReferences::OnChangePanel = [this](int page) { changes_.push_back(page); };
        Frames(1);
    }
    ~ScrollScreenTest() override { ScrollScreenReferences::OnChangePanel = nullptr; }

    float ContentX() const { return content_.rect()->anchoredPosition().x; }
    float TabWidth(std::size_t i) const {
        return dynamic_cast<RectTransform*>(refs_->component[i].Button->transform())->rect().width;
    }
    // A drag across the middle of the screen, in `frames` steps of 1/60 s.
    void DragBy(float dx, int frames) {
        ui::Drag(glm::vec2(540, 960), glm::vec2(540 + dx, 960), frames, 1.0f / 60.0f);
    }
    void Settle() { Frames(12); } // 0.6 s: past every page turn

    ui::Node canvas_ = ui::Node::Of(nullptr);
    ui::Node content_ = ui::Node::Of(nullptr);
    RectTransform* slider_ = nullptr;
    ScrollScreenReferences* refs_ = nullptr;
    ScrollScreenHorizontal* view_ = nullptr;
    std::vector<int> changes_;
};

} // namespace

TEST_F(ScrollScreenTest, LaysOutPagesAndTabsOnTheCanvasWidth) {
    Build();
    EXPECT_FLOAT_EQ(view_->sizeXCanvas, 1080.0f);
    EXPECT_FLOAT_EQ(view_->sizeButton, 270.0f);
    EXPECT_FLOAT_EQ(TabWidth(0), 540.0f);
    EXPECT_FLOAT_EQ(TabWidth(1), 270.0f);
    EXPECT_FLOAT_EQ(TabWidth(2), 270.0f);
    EXPECT_FLOAT_EQ(slider_->rect().width, 540.0f);
    EXPECT_FLOAT_EQ(content_.rect()->rect().width, 3240.0f);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(refs_->component[i].Panel->Index, static_cast<int>(i));
        auto* panel = dynamic_cast<RectTransform*>(refs_->component[i].Panel->transform());
        EXPECT_FLOAT_EQ(panel->anchoredPosition().x, 1080.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(panel->rect().width, 1080.0f);
    }
    EXPECT_FLOAT_EQ(ContentX(), 0.0f);
}

TEST_F(ScrollScreenTest, StartsOnItsStartPage) {
    Build(2);
    EXPECT_EQ(view_->currentPanel, 2);
    EXPECT_FLOAT_EQ(ContentX(), -2160.0f);
    EXPECT_FLOAT_EQ(TabWidth(2), 540.0f);
    EXPECT_FLOAT_EQ(TabWidth(0), 270.0f);
    EXPECT_FLOAT_EQ(slider_->anchoredPosition().x,
                    dynamic_cast<RectTransform*>(refs_->component[2].Button->transform())->anchoredPosition().x);
}

TEST_F(ScrollScreenTest, ADragTurnsAPageByDistanceOrSpeed) {
    struct Case {
        float dx;
        int frames;
        int page;
    };
    // Slow 150 left stays; 250 left turns; a quick flick of 150 turns; a
    // slow 150 right from page 0 stays (there is no page before).
    for (const Case& c : {Case{-150, 60, 0}, Case{-250, 60, 1}, Case{-150, 2, 1}, Case{150, 60, 0}}) {
        Build();
        DragBy(c.dx, c.frames);
        Settle();
        EXPECT_EQ(view_->currentPanel, c.page) << c.dx << " in " << c.frames;
        EXPECT_NEAR(ContentX(), -1080.0f * static_cast<float>(c.page), 1e-2f) << c.dx << " in " << c.frames;
        EXPECT_EQ(changes_, c.page ? std::vector<int>{c.page} : std::vector<int>{});
        DOTween::KillAll();
        Object::Destroy(canvas_.go());
        Frames(1);
        changes_.clear();
    }
}

TEST_F(ScrollScreenTest, AFastShortReleaseTurnsThePage) {
    Build();
    // A flick of 20 units released at 1500 units a second.
    PointerEventData e;
    e.pressPosition = e.position = {540, 960};
    view_->OnBeginDrag(e);
    e.position = {520, 960};
    view_->OnDrag(e);
    view_->set_velocity({-1500, 0});
    view_->OnEndDrag(e);
    Settle();
    EXPECT_EQ(view_->currentPanel, 1);
    EXPECT_EQ(changes_, std::vector<int>{1});
}

TEST_F(ScrollScreenTest, TheLastPageStaysTheLast) {
    Build(2);
    DragBy(-400, 30);
    Settle();
    EXPECT_EQ(view_->currentPanel, 2);
    EXPECT_NEAR(ContentX(), -2160.0f, 1e-2f);
    EXPECT_TRUE(changes_.empty());
}

TEST_F(ScrollScreenTest, ATurnMovesTheSliderAndResizesTheTabs) {
    Build();
    view_->ChangePanel(2);
    EXPECT_EQ(changes_, std::vector<int>{2});
    Frames(2);
    EXPECT_GT(ContentX(), -2160.0f); // on its way
    Settle();
    EXPECT_NEAR(ContentX(), -2160.0f, 1e-2f);
    EXPECT_NEAR(slider_->anchoredPosition().x, 540.0f, 1e-2f); // 270 x 2
    EXPECT_NEAR(TabWidth(0), 270.0f, 1e-2f);
    EXPECT_NEAR(TabWidth(2), 540.0f, 1e-2f);
    EXPECT_EQ(view_->previousPanel, 0);
}

TEST_F(ScrollScreenTest, ChangingToTheCurrentPageOnlyRecentres) {
    Build(1);
    DragBy(-100, 60); // a slow drag that stays: the release turns back
    Frames(2);        // part of the way back
    view_->ChangePanel(1);
    Settle();
    EXPECT_NEAR(ContentX(), -1080.0f, 1e-2f);
    EXPECT_TRUE(changes_.empty());
    EXPECT_FLOAT_EQ(TabWidth(1), 540.0f);
    EXPECT_FLOAT_EQ(TabWidth(0), 270.0f);
}

TEST_F(ScrollScreenTest, WhileDraggingTheSliderFollowsThePages) {
    Build();
    PointerEventData e;
    e.pressPosition = e.position = {540, 960};
    view_->OnBeginDrag(e);
    e.position = {540 - 540, 960}; // half a page to the left
    view_->OnDrag(e);
    // Half a page moves the slider half its width past the current tab.
    EXPECT_NEAR(slider_->anchoredPosition().x, 270.0f, 1e-2f);
    view_->OnEndDrag(e);
}

namespace {

// A 600-wide page view of three pages (content 1800 wide) with its dots.
class ClampScrollTest : public UiGameTest {
protected:
    void SetUp() override {
        ui::EnsureEventSystem();
        canvas_ = ui::Canvas("Canvas", {1080, 1920});
        auto root = ui::Node(canvas_, "Pages").Rect({0.5f, 0.5f}, {600, 400}).Image().Active(false);
        content_ = ui::Node(root, "Content").Anchors({0, 0}, {1, 1}).Pivot({0, 0.5f}).Size({1200, 0});
        view_ = root.go()->AddComponent<ClampScrollRect>();
        view_->content = content_.rect();
        view_->vertical = false;
        view_->inertia = false;
        dots_ = ui::Node(canvas_, "Dots").Active(false).go()->AddComponent<PageVisible>();
        dots_->scrollRect = view_;
        dots_->dotTemplate = Prefab{"Dot", [](Transform* parent) -> GameObject* {
                                        return ui::Node(parent, "Dot").Rect({0.5f, 0.5f}, {20, 20}).Image().go();
                                    }};
        root.go()->SetActive(true);
        dots_->gameObject()->SetActive(true);
        Frames(1);
    }

    float ContentX() const { return content_.rect()->anchoredPosition().x; }
    // Starts off the dots, which sit on top of the pages.
    void DragBy(float dx) { ui::Drag(glm::vec2(700, 900), glm::vec2(700 + dx, 900), 10, 1.0f / 60.0f); }
    void Settle() { Frames(10); }
    std::vector<float> DotAlphas() const {
        std::vector<float> alphas;
        for (const auto& dot : dots_->imgs)
            alphas.push_back(dot->gameObject()->activeSelf() ? dot->color().a : -1.0f);
        return alphas;
    }

    ui::Node canvas_ = ui::Node::Of(nullptr);
    ui::Node content_ = ui::Node::Of(nullptr);
    ClampScrollRect* view_ = nullptr;
    PageVisible* dots_ = nullptr;
};

} // namespace

TEST_F(ClampScrollTest, CountsPagesAndSnapsDragsToPages) {
    EXPECT_EQ(view_->maxPage, 3);
    EXPECT_EQ(view_->currentPage, 0);
    struct Case {
        float dx;
        float x;
    };
    // From page 0: 40 snaps back; 60 turns one page; then from page 1, 60
    // back to the right turns back; 350 (past half a page) turns two pages,
    // the page at release being the nearest one; the end holds.
    for (const Case& c : {Case{-40, 0}, Case{-60, -600}, Case{60, 0}, Case{-350, -1200}, Case{-200, -1200}}) {
        DragBy(c.dx);
        Settle();
        EXPECT_NEAR(ContentX(), c.x, 1e-2f) << c.dx;
        EXPECT_EQ(view_->currentPage, static_cast<int>(-c.x / 600)) << c.dx;
    }
}

TEST_F(ClampScrollTest, DotsFollowThePagesAndTheirCount) {
    EXPECT_EQ(DotAlphas(), (std::vector<float>{1.0f, 0.5f, 0.5f}));
    DragBy(-60);
    Settle();
    EXPECT_EQ(DotAlphas(), (std::vector<float>{0.5f, 1.0f, 0.5f}));

    content_.rect()->set_sizeDelta({2400, 0}); // five pages
    Frames(1);
    EXPECT_EQ(view_->maxPage, 5);
    EXPECT_EQ(DotAlphas(), (std::vector<float>{0.5f, 1.0f, 0.5f, 0.5f, 0.5f}));
    std::vector<Image*> made;
    for (const auto& dot : dots_->imgs) made.push_back(dot.get());

    content_.rect()->set_sizeDelta({1200, 0}); // back to three: dots 3 and 4 hidden, kept
    Frames(1);
    EXPECT_EQ(DotAlphas(), (std::vector<float>{0.5f, 1.0f, 0.5f, -1.0f, -1.0f}));
    ASSERT_EQ(dots_->imgs.size(), 5u);
    for (std::size_t i = 0; i < made.size(); ++i) EXPECT_EQ(dots_->imgs[i].get(), made[i]);
}
