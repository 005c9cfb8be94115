// Sprite masks on the board: a tinted sheet over a blue ground, shown only
// inside a round mask or only outside it, in the picture the software
// renderer draws. What the mask does not reach keeps its own look; a mask
// never draws; overlapping masks show a translucent sheet once.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ConvexClip.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;
using render_test::RenderTest;

namespace {

constexpr glm::vec4 kMaskGround{0.0f, 0.0f, 1.0f, 1.0f};
constexpr glm::vec4 kMaskGlass{1.0f, 0.0f, 0.0f, 0.5f};
// Blue under half red.
constexpr int kMaskTinted[] = {128, 0, 127};

// Seen from 10 units above, 40 pixels per unit, the world origin at the
// screen centre (100, 200), world +Z up the screen.
class SpriteMaskTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        GameObject* cam = GameObject::Create("MainCamera");
        cam->set_tag("MainCamera");
        cam->transform()->set_position({0.0f, 10.0f, 0.0f});
        cam->transform()->set_eulerAngles({90.0f, 0.0f, 0.0f});
        auto* camera = cam->AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 5.0f;
        // The blue ground, 4 units square, which no mask reaches.
        ground = Sheet("Ground", "sheet_floor", kMaskGround, 0, {0.0f, 0.0f}, 4.0f);
        // The tinted glass over it, as large.
        glass = Sheet("Glass", "sheet_glass", kMaskGlass, 1, {0.0f, 0.0f}, 4.0f);
    }

    SpriteRenderer* Sheet(const char* name, const char* sprite, glm::vec4 color, int order, glm::vec2 at,
                          float size) {
        GameObject* go = GameObject::Create(name);
        go->transform()->set_position({at.x, 0.0f, at.y});
        go->transform()->set_eulerAngles({90.0f, 0.0f, 0.0f});
        go->transform()->set_localScale(glm::vec3(size));
        auto* sheet = go->AddComponent<SpriteRenderer>();
        sheet->sprite = sprite;
        sheet->color = color;
        sheet->sortingOrder = order;
        return sheet;
    }

    // A round mask (a disc sprite) of the diameter at the point, reaching
    // orders above back and up to front on "Default".
    SpriteMask* RoundMask(glm::vec2 at, float diameter, int back = 0, int front = 3) {
        GameObject* go = GameObject::Create("Mask");
        go->transform()->set_position({at.x, 0.0f, at.y});
        go->transform()->set_eulerAngles({90.0f, 0.0f, 0.0f});
        go->transform()->set_localScale(glm::vec3(diameter));
        auto* mask = go->AddComponent<SpriteMask>();
        mask->sprite = "pin_hole";
        mask->isCustomRangeActive = true;
        mask->backSortingOrder = back;
        mask->frontSortingOrder = front;
        return mask;
    }

    void ExpectTinted(int x, int y) { EXPECT_PIXEL(x, y, kMaskTinted[0], kMaskTinted[1], kMaskTinted[2]); }
    void ExpectGround(int x, int y) { EXPECT_PIXEL(x, y, 0, 0, 255); }

    SpriteRenderer* ground = nullptr;
    SpriteRenderer* glass = nullptr;
};

} // namespace

TEST_F(SpriteMaskTest, GlassShownInsideTheMaskTintsOnlyThePixelsInsideIt) {
    // A disc of 2 units (80 pixels) at the origin.
    RoundMask({0.0f, 0.0f}, 2.0f);
    glass->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    Draw();
    ExpectTinted(100, 200);  // the mask's centre
    ExpectTinted(138, 200);  // just inside its rim (40 pixels out)
    ExpectTinted(100, 163);
    ExpectGround(143, 200);  // just outside it
    ExpectGround(130, 170);  // inside its box, outside its disc
    ExpectGround(170, 260);  // far on the ground
    EXPECT_PIXEL(190, 200, 0, 0, 0);  // off the ground: nothing, the mask draws nothing
}

TEST_F(SpriteMaskTest, GlassShownOutsideTheMaskLeavesAHoleOfTheMasksShape) {
    RoundMask({0.0f, 0.0f}, 2.0f);
    glass->maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
    Draw();
    ExpectGround(100, 200);
    ExpectGround(138, 200);
    ExpectTinted(143, 200);
    ExpectTinted(130, 170);
    ExpectTinted(170, 260);
    ExpectTinted(21, 121);  // the glass's corner
    EXPECT_PIXEL(190, 200, 0, 0, 0);
}

TEST_F(SpriteMaskTest, AMaskReachesOnlyTheOrdersOfItsRangeAndOnlySpritesThatAskForMasks) {
    struct Case {
        int back, front;
        SpriteMaskInteraction interaction;
        bool tintedAtCentre, tintedOutside;
    } cases[] = {
        // The glass (order 1) in the range (0, 3].
        {0, 3, SpriteMaskInteraction::VisibleInsideMask, true, false},
        // Back excluded: (1, 3] misses it; shown inside masks, it is not seen.
        {1, 3, SpriteMaskInteraction::VisibleInsideMask, false, false},
        // Front included: (0, 1] reaches it.
        {0, 1, SpriteMaskInteraction::VisibleOutsideMask, false, true},
        {-5, 0, SpriteMaskInteraction::VisibleOutsideMask, true, true},
        // A sprite that does not ask for masks is whole.
        {0, 3, SpriteMaskInteraction::None, true, true},
    };
    SpriteMask* mask = RoundMask({0.0f, 0.0f}, 2.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE("range (" + std::to_string(c.back) + ", " + std::to_string(c.front) + "]");
        mask->backSortingOrder = c.back;
        mask->frontSortingOrder = c.front;
        glass->maskInteraction = c.interaction;
        Draw();
        if (c.tintedAtCentre) ExpectTinted(100, 200);
        else ExpectGround(100, 200);
        if (c.tintedOutside) ExpectTinted(170, 260);
        else ExpectGround(170, 260);
    }
    // Without its custom range a mask reaches every sprite; switched off, none.
    mask->isCustomRangeActive = false;
    mask->backSortingOrder = 5;
    glass->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    Draw();
    ExpectTinted(100, 200);
    ExpectGround(170, 260);
    mask->set_enabled(false);
    Draw();
    ExpectGround(100, 200);
}

TEST_F(SpriteMaskTest, OverlappingMasksShowATranslucentSheetOnceAndCutOneHoleEach) {
    // Two discs of 2 units, their centres 1 unit apart: they overlap around x = 120.
    RoundMask({-0.5f, 0.0f}, 2.0f);
    RoundMask({0.5f, 0.0f}, 2.0f);
    glass->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    Draw();
    ExpectTinted(100, 200);  // in both
    ExpectTinted(70, 200);   // in the left one only
    ExpectTinted(130, 200);  // in the right one only
    ExpectGround(100, 162);  // above both
    glass->maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
    Draw();
    ExpectGround(100, 200);
    ExpectGround(70, 200);
    ExpectGround(130, 200);
    ExpectTinted(100, 162);
    ExpectTinted(165, 200);
}

TEST(ConvexClipTest, TheInsideAndTheOutsidePiecesMakeUpTheShapeWithoutOverlap) {
    ConvexCutter cutter;
    auto area = [](const PolygonPool& pool) {
        float sum = 0.0f;
        for (std::size_t i = 0; i < pool.size(); ++i) sum += std::abs(DoubleArea(pool[i])) * 0.5f;
        return sum;
    };
    const ConvexPolygon square{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    // A diamond across the square's right edge, wound the other way.
    const ConvexPolygon diamond{{4, 1}, {3, 2}, {4, 3}, {5, 2}};
    ConvexPolygon inside;
    cutter.Inside(square, diamond, inside);
    EXPECT_NEAR(std::abs(DoubleArea(inside)) * 0.5f, 1.0f, 1e-4f);
    PolygonPool outside;
    cutter.Outside(square, diamond, outside);
    EXPECT_NEAR(area(outside), 15.0f, 1e-4f) << outside.size() << " pieces";

    // A mask that misses the shape: nothing inside, the shape whole outside.
    const ConvexPolygon far{{10, 10}, {11, 10}, {11, 11}};
    cutter.Inside(square, far, inside);
    EXPECT_TRUE(inside.empty());
    outside.Clear();
    cutter.Outside(square, far, outside);
    EXPECT_NEAR(area(outside), 16.0f, 1e-4f);
    // A degenerate mask hides nothing and holds nothing.
    const ConvexPolygon line{{0, 0}, {4, 4}};
    cutter.Inside(square, line, inside);
    EXPECT_TRUE(inside.empty());
    outside.Clear();
    cutter.Outside(square, line, outside);
    ASSERT_EQ(outside.size(), 1u);
    EXPECT_NEAR(area(outside), 16.0f, 1e-4f);
}
