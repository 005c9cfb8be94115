/*
 * Checks the arithmetic that links anchors, pivot, size delta and anchored position to a box's
 * rect, local position and world corners. Most tests hang a child on a 200 x 100 parent with a
 * centre pivot, whose local space runs from -100 to 100 and -50 to 50, and compare with values
 * worked out by hand. Writes are read back directly, with no frame stepped in between.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "UiFixture.h"

using namespace engine;

namespace {

struct AnchorCase {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    // The rect is measured from the child's own pivot, while the local position is where that
    // pivot lies from the parent's pivot.
    Rect expectedRect;
    glm::vec2 expectedLocal;
};

} // namespace

// A 200 x 100 parent centred on its pivot; each row places one child.
TEST_F(UiTest, RectFollowsAnchorsPivotAndSize) {
    // A size delta adds to the span between the anchors: stretched with margins gives 200 - 20 by
    // 100 - 10, or 180 x 90. The lower-left anchor is at (-100, -50), so an offset of (10, 5)
    // lands on (-90, -45). A pivot of (0.25, 0.75) in a 40 box puts the rect's corner at (-10,
    // -30).
    const AnchorCase cases[] = {
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 20}, {10, 5}, Rect(-25, -10, 50, 20), {10, 5}},
        {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {50, 20}, {10, 5}, Rect(0, 0, 50, 20), {-90, -45}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {0, 0}, Rect(-90, -45, 180, 90), {0, 0}},
        {"upper-right corner", {1, 1}, {1, 1}, {1, 1}, {30, 30}, {-5, -5}, Rect(-30, -30, 30, 30), {95, 45}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 40}, {0, 0}, Rect(-100, -40, 200, 40), {0, 50}},
        {"off-centre pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {40, 40}, {0, 0}, Rect(-10, -30, 40, 40), {0, 0}},
    };
    RectTransform* parent = Box("Parent", {200, 100});
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* child = Box(c.name, {0, 0}, parent);
        child->SetAnchors(c.anchorMin, c.anchorMax);
        child->set_pivot(c.pivot);
        child->set_sizeDelta(c.sizeDelta);
        child->set_anchoredPosition(c.anchoredPosition);
        EXPECT_RECT_NEAR(child->rect(), c.expectedRect.x, c.expectedRect.y, c.expectedRect.width,
                         c.expectedRect.height);
        EXPECT_VEC2_NEAR(glm::vec2(child->localPosition()), c.expectedLocal.x, c.expectedLocal.y);
        // The anchored position reads back as written, although the local position differs from it
        // wherever the anchor is off the parent's pivot.
        EXPECT_VEC2_NEAR(child->anchoredPosition(), c.anchoredPosition.x, c.anchoredPosition.y);
    }
}

TEST_F(UiTest, OffsetsMoveTheEdgesAgainstTheAnchors) {
    RectTransform* parent = Box("Parent", {200, 100});
    RectTransform* child = Box("Child", {0, 0}, parent);
    child->SetAnchors({0, 0}, {1, 1});
    child->set_offsetMin({10, 20});
    child->set_offsetMax({-30, -5});
    EXPECT_VEC2_NEAR(child->offsetMin(), 10, 20);
    EXPECT_VEC2_NEAR(child->offsetMax(), -30, -5);
    // The edges are the parent's moved by the offsets: left -100 + 10, bottom -50 + 20, right 100
    // - 30 = 70 and top 50 - 5 = 45, which makes 160 x 75.
    EXPECT_RECT_NEAR(BoxInParent(child), -90, -30, 160, 75);
}

TEST_F(UiTest, ChildrenKeepTheirAnchoredPositionsWhenTheParentResizes) {
    RectTransform* parent = Box("Parent", {200, 100});
    RectTransform* corner = Box("Corner", {20, 20}, parent);
    corner->SetAnchors({0, 1}, {0, 1});
    corner->set_pivot({0, 1});
    corner->set_anchoredPosition({10, -10});
    RectTransform* fill = Box("Fill", {0, 0}, parent);
    fill->SetAnchors({0, 0}, {1, 1});
    RectTransform* inFill = Box("InFill", {10, 10}, fill);
    inFill->SetAnchors({1, 0}, {1, 0});
    inFill->set_anchoredPosition({-5, 5});

    // One resize has to reach two levels: the direct children, and InFill through the stretched
    // Fill.
    parent->set_sizeDelta({400, 200});

    EXPECT_VEC2_NEAR(corner->anchoredPosition(), 10, -10);
    // The parent's top-left corner is now (-200, 100), and (10, -10) from it is (-190, 90).
    EXPECT_VEC2_NEAR(glm::vec2(corner->localPosition()), -190, 90);
    EXPECT_RECT_NEAR(BoxInParent(fill), -200, -100, 400, 200);
    EXPECT_VEC2_NEAR(inFill->anchoredPosition(), -5, 5);
    // Fill has grown to 400 x 200, so its lower-right corner is (200, -100), and (-5, 5) from it
    // is (195, -95).
    EXPECT_VEC2_NEAR(glm::vec2(inFill->localPosition()), 195, -95);
}

TEST_F(UiTest, WorldCornersFollowNestedParents) {
    RectTransform* root = Box("Root", {1000, 1000});
    root->set_localPosition({500, 500, 0});
    root->set_localScale({2, 2, 1});
    RectTransform* panel = Box("Panel", {100, 50}, root);
    panel->set_anchoredPosition({10, 0});
    RectTransform* icon = Box("Icon", {20, 10}, panel);
    icon->SetAnchors({1, 1}, {1, 1});
    icon->set_pivot({1, 1});
    icon->set_localRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));

    auto corners = panel->GetWorldCorners();
    // Panel spans x -40..60, y -25..25 in root space; the root doubles and
    // moves it to (500, 500).
    EXPECT_VEC2_NEAR(glm::vec2(corners[0]), 420, 450);
    // The corners run clockwise from the bottom-left: bottom-left, top-left, top-right,
    // bottom-right. The first is 500 - 2 x 40 = 420 and 500 - 2 x 25 = 450.
    EXPECT_VEC2_NEAR(glm::vec2(corners[1]), 420, 550);
    EXPECT_VEC2_NEAR(glm::vec2(corners[2]), 620, 550);
    EXPECT_VEC2_NEAR(glm::vec2(corners[3]), 620, 450);

    // The icon's pivot sits on the panel's top-right corner; its box turns
    // a quarter about it.
    corners = icon->GetWorldCorners();
    // From the pivot this corner is at (-20, -10). A quarter turn counter-clockwise makes that
    // (10, -20), and the root's scale doubles it to (20, -40).
    EXPECT_VEC2_NEAR(glm::vec2(corners[0]), 620 + 20, 550 - 40);
    EXPECT_VEC2_NEAR(glm::vec2(corners[2]), 620, 550);
}

TEST_F(UiTest, WorldPositionWritesShowInTheAnchoredPosition) {
    RectTransform* root = Box("Root", {200, 100});
    RectTransform* child = Box("Child", {10, 10}, root);
    child->SetAnchors({0, 0}, {0, 0});
    child->set_position({-50, 0, 0});
    // The anchor is the root's lower-left corner at (-100, -50), and from there to (-50, 0) is
    // (50, 50).
    EXPECT_VEC2_NEAR(child->anchoredPosition(), 50, 50);
}

TEST_F(UiTest, SizeWithCurrentAnchorsAndInsetFromEdge) {
    RectTransform* parent = Box("Parent", {200, 100});
    RectTransform* child = Box("Child", {0, 0}, parent);
    child->SetAnchors({0, 0}, {1, 1});
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 150);
    EXPECT_NEAR(child->rect().width, 150, 1e-3f);
    // The anchors stay stretched over the parent's 200, so a width of 150 is stored as a delta of
    // 150 - 200 = -50.
    EXPECT_NEAR(child->sizeDelta().x, -50, 1e-3f);

    child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 30);
    const Rect box = BoxInParent(child);
    // The parent's top edge is at 50, and an inset of 10 puts the child's top at 40.
    EXPECT_NEAR(box.yMax(), 40, 1e-3f);
    EXPECT_NEAR(box.height, 30, 1e-3f);
}

// A parent hung from its top edge: a new child still starts on its anchors.
TEST_F(UiTest, ANewBoxStartsOnItsAnchors) {
    RectTransform* parent = Box("Parent", {200, 1000});
    parent->set_pivot({0.5f, 1.0f});
    RectTransform* child = Box("Child", {50, 50}, parent);
    EXPECT_VEC2_NEAR(child->anchoredPosition(), 0, 0);
    // With the pivot at the top, the parent's box runs from -1000 to 0. The child's anchors are at
    // its centre, so the local y is -500 while the anchored position is zero.
    EXPECT_VEC2_NEAR(glm::vec2(child->localPosition()), 0, -500);
}
