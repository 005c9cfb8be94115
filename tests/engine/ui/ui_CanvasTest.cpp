/*
 * Checks how a canvas turns the screen resolution into a scale factor and a size, and how nested
 * canvases and canvas groups combine their settings. Setter changes are read back at once, while a
 * resolution change under an existing canvas is read after engine_.Step(). Group results are asked
 * for on a leaf without a group of its own, so they come from its ancestors.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiBuilder.h"

using namespace engine;

// A tablet-shaped screen against a phone reference: the width ratio is 4/3,
// the height ratio 1.
TEST_F(UiTest, ScalerBlendsWidthAndHeightRatios) {
    Screen::SetResolution(1440, 1920, true);
    struct Case {
        float match;
        float factor;
    } cases[] = {{0.0f, 4.0f / 3.0f}, {0.5f, std::sqrt(4.0f / 3.0f)}, {1.0f, 1.0f}};
    // Match 0 takes the width ratio and 1 the height ratio. Halfway is the geometric mean,
    // sqrt(4/3 x 1) = 1.155, not the plain average of 1.167.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.match);
        ui::Node root = ui::Canvas("Canvas", {1080, 1920}, c.match);
        auto* canvas = root.Get<Canvas>();
        EXPECT_NEAR(canvas->scaleFactor(), c.factor, 1e-4f);
        // The canvas covers the screen in canvas units, centred on it.
        EXPECT_NEAR(root.rect()->rect().width, 1440.0f / c.factor, 1e-2f);
        EXPECT_NEAR(root.rect()->rect().height, 1920.0f / c.factor, 1e-2f);
        const auto corners = root.rect()->GetWorldCorners();
        // Corner 0 is the bottom-left and corner 2 the top-right; in world space they come out in
        // screen pixels whatever the factor.
        EXPECT_VEC2_NEAR(glm::vec2(corners[0]), 0, 0);
        EXPECT_VEC2_NEAR(glm::vec2(corners[2]), 1440, 1920);
        Object::DestroyImmediate(root.go());
    }
}

TEST_F(UiTest, ScalerExpandShrinkAndConstantModes) {
    Screen::SetResolution(1440, 1920, true);
    ui::Node root = ui::Canvas("Canvas", {1080, 1920});
    auto* scaler = root.Get<CanvasScaler>();
    // Expand takes the smaller of the two ratios, 1, and Shrink the larger, 4/3.
    scaler->set_screenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    EXPECT_NEAR(root.Get<Canvas>()->scaleFactor(), 1.0f, 1e-4f);
    scaler->set_screenMatchMode(CanvasScaler::ScreenMatchMode::Shrink);
    EXPECT_NEAR(root.Get<Canvas>()->scaleFactor(), 4.0f / 3.0f, 1e-4f);
    scaler->set_uiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler->set_scaleFactor(2.0f);
    EXPECT_NEAR(root.Get<Canvas>()->scaleFactor(), 2.0f, 1e-4f);
    // 1440 pixels at a fixed factor of 2 are 720 units; the reference resolution plays no part in
    // this mode.
    EXPECT_NEAR(root.rect()->rect().width, 720.0f, 1e-3f);
}

TEST_F(UiTest, CanvasFollowsAScreenChangeOnTheNextFrame) {
    ui::Node root = ui::Canvas("Canvas", {1080, 1920}, 1.0f);   // follows the height
    // Anchored across the whole top edge with a width delta of 0, the bar is as wide as the
    // canvas.
    ui::Node bar = ui::Node(root, "Bar").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, 100});
    Screen::SetResolution(2160, 1920, true);
    engine_.Step();
    // The height still matches the reference, so the factor stays 1 and all 2160 pixels become
    // canvas width.
    EXPECT_NEAR(root.rect()->rect().width, 2160.0f, 1e-2f);
    EXPECT_NEAR(bar.rect()->rect().width, 2160.0f, 1e-2f);
    EXPECT_NEAR(bar.rect()->GetWorldCorners()[2].y, 1920.0f, 1e-2f);
}

TEST_F(UiTest, NestedCanvasReportsItsRootsOrderUnlessOverriding) {
    ui::Node root = ui::Canvas("Canvas", {1080, 1920}, 0.0f, 5);
    ui::Node inner(root, "Inner");
    auto* canvas = inner.go()->AddComponent<Canvas>();
    canvas->set_sortingOrder(9);
    EXPECT_FALSE(canvas->isRootCanvas());
    EXPECT_EQ(canvas->rootCanvas(), root.Get<Canvas>());
    // The 9 is kept but not reported until overrideSorting is on; it then shows without being set
    // again.
    EXPECT_EQ(canvas->sortingOrder(), 5);
    canvas->set_overrideSorting(true);
    EXPECT_EQ(canvas->sortingOrder(), 9);
}

TEST_F(UiTest, SafeAreaIsTheFullScreenUntilSet) {
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1080, 1920));
    Screen::SetSafeArea(Rect(0, 60, 1080, 1780));
    EXPECT_EQ(Screen::safeArea(), Rect(0, 60, 1080, 1780));
    Screen::SetResolution(1440, 1920, true);
    // A resolution change drops the area set before and goes back to the full new screen.
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1440, 1920));
}

TEST_F(UiTest, CanvasGroupsCombineUntilOneIgnoresItsParents) {
    ui::Node outer = ui::Node(static_cast<Transform*>(nullptr), "Outer").Group(0.5f);
    ui::Node middle = ui::Node(outer, "Middle").Group(0.5f);
    ui::Node leaf(middle, "Leaf");
    outer.Get<CanvasGroup>()->interactable = false;
    // Alphas multiply up the chain: 0.5 x 0.5 = 0.25. One group that is not interactable blocks
    // everything below it, but raycasts have a flag of their own.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf.go()), 0.25f);
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(leaf.go()));
    EXPECT_TRUE(CanvasGroup::AllowsRaycasts(leaf.go()));
    middle.Get<CanvasGroup>()->ignoreParentGroups = true;
    // The ignoring group still counts itself, giving 0.5, and shuts out the one above it along
    // with its interactable = false.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf.go()), 0.5f);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(leaf.go()));
}
