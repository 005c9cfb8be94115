// The board seen from above: sprites, meshes and ropes drawn flat in their
// colours, ropes over what lies below them.

#include <gtest/gtest.h>

#include <memory>

#include "RenderFixture.h"
#include "engine/render/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelOutline.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/ShownColor.h"
#include "engine/render/WorldPass.h"
#include "engine/rope/RopeActor.h"
#include "engine/rope/RopePathSmoother.h"
#include "engine/rope/RopePathBlueprint.h"
#include "engine/rope/RopeSolver.h"
#include "engine/ui/UiBuilder.h"

using namespace engine;
using render_test::RenderTest;

namespace {

constexpr glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr glm::vec4 kBlue{0.0f, 0.0f, 1.0f, 1.0f};
constexpr glm::vec4 kYellow{1.0f, 1.0f, 0.0f, 1.0f};

// An orthographic camera 10 units above the board looking straight down,
// world +Z up the screen: 5 units of half height over 200 pixels gives 40
// pixels per unit, with the world origin at the screen centre (100, 200).
class WorldDrawTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        GameObject* cam = GameObject::Create("MainCamera");
        cam->set_tag("MainCamera");
        cam->transform()->set_position({0.0f, 10.0f, 0.0f});
        cam->transform()->set_eulerAngles({90.0f, 0.0f, 0.0f});
        camera = cam->AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 5.0f;
        solver = GameObject::Create("Solver")->AddComponent<RopeSolver>();
    }

    // A straight rope from a to b, 0.1 units thick (8 pixels wide), its
    // particles in `color`.
    RopeActor* AddRope(const char* name, glm::vec3 a, glm::vec3 b, glm::vec4 color) {
        GameObject* go = GameObject::Create(name, solver->transform());
        auto* actor = go->AddComponent<RopeActor>();
        RopePathBlueprint bp;
        bp.thickness = 0.1f;
        for (int i = 0; i < 4; ++i) {
            RopeControlPoint cp;
            cp.position = a + (b - a) * (static_cast<float>(i) / 3.0f);
            cp.color = color;
            bp.AddControlPoint(cp);
        }
        EXPECT_TRUE(bp.Generate());
        actor->SetBlueprint(bp);
        return actor;
    }

    static std::shared_ptr<Mesh> Square() {
        auto mesh = std::make_shared<Mesh>();
        mesh->vertices = {{-0.5f, 0.0f, -0.5f}, {-0.5f, 0.0f, 0.5f}, {0.5f, 0.0f, 0.5f}, {0.5f, 0.0f, -0.5f}};
        mesh->triangles = {0, 1, 2, 2, 3, 0};
        return mesh;
    }

    Camera* camera = nullptr;
    RopeSolver* solver = nullptr;
};

TEST_F(WorldDrawTest, ShapesAndARopeShowTheirColoursWhereTheyLie) {
    // A rope across the middle, coloured by its renderer.
    RopeActor* rope = AddRope("Rope", {-2.0f, 0.5f, 0.0f}, {2.0f, 0.5f, 0.0f}, glm::vec4(1.0f));
    auto* ropeRenderer = rope->gameObject()->AddComponent<MeshRenderer>();
    MaterialPropertyBlock block;
    block.SetColor(kBaseColorProperty, kRed);
    ropeRenderer->SetPropertyBlock(block);
    // A round hole sprite above it on the screen (z = 3: 120 pixels up).
    GameObject* hole = GameObject::Create("Hole");
    hole->transform()->set_position({0.0f, 0.0f, 3.0f});
    hole->transform()->set_eulerAngles({90.0f, 0.0f, 0.0f});
    auto* sprite = hole->AddComponent<SpriteRenderer>();
    sprite->sprite = "pin_hole";
    sprite->color = kGreen;
    // A square board part below it, coloured by its material.
    GameObject* part = GameObject::Create("Part");
    part->transform()->set_position({0.0f, 0.0f, -3.0f});
    part->AddComponent<MeshFilter>()->sharedMesh = Square();
    auto* partRenderer = part->AddComponent<MeshRenderer>();
    partRenderer->materials.push_back(std::make_shared<Material>("part"));
    partRenderer->material()->SetColor(kColorProperty, kBlue);

    Draw();
    EXPECT_PIXEL(100, 200, 255, 0, 0);  // on the rope
    EXPECT_PIXEL(30, 200, 255, 0, 0);
    EXPECT_PIXEL(100, 210, 0, 0, 0);    // beside it: 10 pixels off, the rope is 4 pixels from its line
    EXPECT_PIXEL(195, 200, 0, 0, 0);    // past its end
    EXPECT_PIXEL(100, 80, 0, 255, 0);   // the hole's centre
    EXPECT_PIXEL(117, 63, 0, 0, 0);     // inside its box but outside its disc
    EXPECT_PIXEL(100, 320, 0, 0, 255);  // the part
    EXPECT_PIXEL(118, 338, 0, 0, 255);  // its corner (a square, not a disc)
    EXPECT_PIXEL(100, 140, 0, 0, 0);    // between them

    // The renderer's colour changes what the rope shows; switching the
    // renderer off hides the rope.
    block.SetColor(kBaseColorProperty, kYellow);
    ropeRenderer->SetPropertyBlock(block);
    Draw();
    EXPECT_PIXEL(100, 200, 255, 255, 0);
    ropeRenderer->set_enabled(false);
    Draw();
    EXPECT_PIXEL(100, 200, 0, 0, 0);
}

TEST_F(WorldDrawTest, ARopeWhoseSmootherDropsInLineElementsIsDrawnAlikeWithFewerSegments) {
    RopeActor* rope = AddRope("Rope", {-2.0f, 0.5f, 0.0f}, {2.0f, 0.5f, 0.0f}, kRed);
    auto* smoother = rope->gameObject()->AddComponent<RopePathSmoother>();
    Draw();
    const std::size_t everyElement = renderer.drawList().commands().size();
    EXPECT_PIXEL(100, 200, 255, 0, 0);
    EXPECT_PIXEL(30, 200, 255, 0, 0);
    smoother->drawingState = RopePathSmoother::kDropCollinear;
    Draw();
    EXPECT_LT(renderer.drawList().commands().size(), everyElement);
    EXPECT_PIXEL(100, 200, 255, 0, 0);
    EXPECT_PIXEL(30, 200, 255, 0, 0);
    EXPECT_PIXEL(100, 210, 0, 0, 0);
    EXPECT_PIXEL(195, 200, 0, 0, 0);
}

TEST_F(WorldDrawTest, ARopeMaterialWithAnOutlineDrawsABandAlongTheRopeUnderIt) {
    // 4 pixels of half width; an outline width of 5 widens the band by half
    // the rope's width on either side: 6 pixels.
    RopeActor* rope = AddRope("Rope", {-2.0f, 0.5f, 0.0f}, {2.0f, 0.5f, 0.0f}, glm::vec4(1.0f));
    auto* ropeRenderer = rope->gameObject()->AddComponent<MeshRenderer>();
    MaterialPropertyBlock block;
    block.SetColor(kBaseColorProperty, kRed);
    ropeRenderer->SetPropertyBlock(block);
    auto material = std::make_shared<Material>("skin");
    ropeRenderer->materials.push_back(material);
    // Without an outline colour, then without a width: no band.
    Draw();
    EXPECT_PIXEL(100, 205, 0, 0, 0);
    material->SetColor(WorldPass::kRopeOutlineColorProperty, kGreen);
    Draw();
    EXPECT_PIXEL(100, 205, 0, 0, 0);

    material->SetFloat(WorldPass::kRopeOutlineWidthProperty, 5.0f);
    Draw();
    EXPECT_PIXEL(100, 200, 255, 0, 0);  // the rope over its band
    EXPECT_PIXEL(100, 205, 0, 255, 0);  // the band beside it
    EXPECT_PIXEL(100, 195, 0, 255, 0);
    EXPECT_PIXEL(100, 209, 0, 0, 0);    // past the band
}

TEST_F(WorldDrawTest, TheRopeLyingHigherCoversTheOtherWhereTheyCross) {
    // Ropes 4 pixels in half width: a 1-pixel dark rim (the colour at 35 %)
    // around a 3-pixel fill. The flat rope runs along y = 200, the crossing
    // one along x = 100.
    constexpr int kDark = 89;
    struct Case {
        const char* what;
        float crossingHeight;
        int r, g, b;
        // Just inside the crossing rope's rim over the flat rope, and just
        // inside the flat rope's rim over the crossing one.
        int rimOfCrossing[3], rimOfFlat[3];
    } cases[] = {
        {"the crossing rope lies over the flat one, its dark rim over it too", 1.0f, 255, 255, 0, {kDark, kDark, 0},
         {255, 255, 0}},
        {"the crossing rope lies under the flat one, under its fill and rim", 0.1f, 255, 0, 0, {255, 0, 0},
         {kDark, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without a renderer a rope shows its particles' colour.
        RopeActor* flat = AddRope("Flat", {-2.0f, 0.5f, 0.0f}, {2.0f, 0.5f, 0.0f}, kRed);
        RopeActor* crossing =
            AddRope("Crossing", {0.0f, c.crossingHeight, -2.0f}, {0.0f, c.crossingHeight, 2.0f}, kYellow);
        Draw();
        EXPECT_PIXEL(100, 200, c.r, c.g, c.b);
        EXPECT_PIXEL(60, 200, 255, 0, 0);    // only the flat rope here
        EXPECT_PIXEL(100, 250, 255, 255, 0); // only the crossing one here
        EXPECT_PIXEL(103, 200, c.rimOfCrossing[0], c.rimOfCrossing[1], c.rimOfCrossing[2]);
        EXPECT_PIXEL(100, 203, c.rimOfFlat[0], c.rimOfFlat[1], c.rimOfFlat[2]);
        // Away from the crossing each rope shows its own rim around its fill.
        EXPECT_PIXEL(103, 250, kDark, kDark, 0);
        EXPECT_PIXEL(60, 203, kDark, 0, 0);
        EXPECT_PIXEL(60, 201, 255, 0, 0);
        Object::DestroyImmediate(flat->gameObject());
        Object::DestroyImmediate(crossing->gameObject());
    }
}

TEST_F(WorldDrawTest, APerspectiveCameraDrawsWhereItProjects) {
    // The board camera is a perspective one, tilted and off to the side.
    camera->orthographic = false;
    camera->fieldOfView = 50.0f;
    camera->transform()->set_position({0.5f, 8.0f, -3.0f});
    camera->transform()->set_eulerAngles({70.0f, 0.0f, 0.0f});
    const glm::vec3 a{-1.0f, 0.0f, 0.5f};
    const glm::vec3 b{1.5f, 0.0f, 0.0f};
    AddRope("Rope", a, b, kRed);
    Draw();
    for (float t : {0.1f, 0.5f, 0.9f}) {
        SCOPED_TRACE(t);
        const glm::vec3 s = camera->WorldToScreenPoint(a + (b - a) * t);
        const int x = static_cast<int>(s.x);
        const int y = render_test::kHeight - static_cast<int>(s.y);
        EXPECT_PIXEL(x, y, 255, 0, 0);
        EXPECT_PIXEL(x, y - 30, 0, 0, 0);
    }
}

TEST_F(WorldDrawTest, AHigherSortingOrderDrawsOverANearerShape) {
    // Two overlapping squares: the lower one has the higher order and wins.
    GameObject* low = GameObject::Create("Low");
    low->AddComponent<MeshFilter>()->sharedMesh = Square();
    auto* lowRenderer = low->AddComponent<MeshRenderer>();
    MaterialPropertyBlock block;
    block.SetColor(kColorProperty, kGreen);
    lowRenderer->SetPropertyBlock(block);
    lowRenderer->sortingOrder = 1;
    GameObject* high = GameObject::Create("High");
    high->transform()->set_position({0.0f, 1.0f, 0.0f});
    high->AddComponent<MeshFilter>()->sharedMesh = Square();
    auto* highRenderer = high->AddComponent<MeshRenderer>();
    block.SetColor(kColorProperty, kBlue);
    highRenderer->SetPropertyBlock(block);
    Draw();
    EXPECT_PIXEL(100, 200, 0, 255, 0);
    lowRenderer->sortingOrder = 0;
    Draw();
    EXPECT_PIXEL(100, 200, 0, 0, 255);
}

TEST_F(WorldDrawTest, ShownColorTakesTheBlockOverTheMaterialAndBaseColorOverColor) {
    GameObject* go = GameObject::Create("Renderer");
    auto* r = go->AddComponent<MeshRenderer>();
    EXPECT_EQ(ShownColor(*r), glm::vec4(1.0f));
    r->materials.push_back(std::make_shared<Material>());
    r->material()->SetColor(kColorProperty, kBlue);
    EXPECT_EQ(ShownColor(*r), kBlue);
    r->material()->SetColor(kBaseColorProperty, kGreen);
    EXPECT_EQ(ShownColor(*r), kGreen);
    MaterialPropertyBlock block;
    block.SetColor(kColorProperty, kYellow);
    r->SetPropertyBlock(block);
    EXPECT_EQ(ShownColor(*r), kYellow);
    block.SetColor(kBaseColorProperty, kRed);
    r->SetPropertyBlock(block);
    EXPECT_EQ(ShownColor(*r), kRed);
    block.Clear();
    r->SetPropertyBlock(block);
    EXPECT_EQ(ShownColor(*r), kGreen);
    Object::DestroyImmediate(go);
}

TEST_F(WorldDrawTest, AnOutlineBandsTheSilhouetteOfTheMeshesBelowItUnderThem) {
    // A model of two squares: a green one 40 pixels wide at order 5, a blue
    // one half as wide at order 6 over it, outlined in yellow, 4 pixels wide.
    GameObject* model = GameObject::Create("Model");
    auto part = [&](const char* name, float size, glm::vec4 colour, int order) {
        GameObject* go = GameObject::Create(name, model->transform());
        go->transform()->set_localScale(glm::vec3(size));
        go->AddComponent<MeshFilter>()->sharedMesh = Square();
        auto* meshRenderer = go->AddComponent<MeshRenderer>();
        MaterialPropertyBlock block;
        block.SetColor(kColorProperty, colour);
        meshRenderer->SetPropertyBlock(block);
        meshRenderer->sortingOrder = order;
    };
    part("Rim", 1.0f, kGreen, 5);
    part("Head", 0.5f, kBlue, 6);
    auto* outline = model->AddComponent<ModelOutline>();
    outline->color = kYellow;
    outline->width = 4.0f;
    Draw();
    EXPECT_PIXEL(100, 200, 0, 0, 255);   // the head
    EXPECT_PIXEL(115, 200, 0, 255, 0);   // the rim: the band lies under every part
    EXPECT_PIXEL(122, 200, 255, 255, 0);  // the band around the silhouette
    EXPECT_PIXEL(100, 177, 255, 255, 0);
    EXPECT_PIXEL(127, 200, 0, 0, 0);     // beyond its width

    outline->width = 8.0f;
    Draw();
    EXPECT_PIXEL(127, 200, 255, 255, 0);
    outline->width = 0.0f;
    Draw();
    EXPECT_PIXEL(122, 200, 0, 0, 0);
}

} // namespace

TEST_F(WorldDrawTest, AnEffectCameraDrawsItsLayerOverTheCanvasesOnlyWhileItIsOn) {
    constexpr int kEffectLayer = 30;
    // A blue part on the board layer and a green one on the effect layer, side by side.
    GameObject* board = GameObject::Create("Board");
    board->transform()->set_position({-1.0f, 0.0f, 0.0f});
    board->AddComponent<MeshFilter>()->sharedMesh = Square();
    auto* boardRenderer = board->AddComponent<MeshRenderer>();
    boardRenderer->materials.push_back(std::make_shared<Material>("board"));
    boardRenderer->material()->SetColor(kColorProperty, kBlue);
    GameObject* effect = GameObject::Create("Effect");
    effect->set_layer(kEffectLayer);
    effect->transform()->set_position({1.0f, 0.0f, 0.0f});
    effect->AddComponent<MeshFilter>()->sharedMesh = Square();
    auto* effectRenderer = effect->AddComponent<MeshRenderer>();
    effectRenderer->materials.push_back(std::make_shared<Material>("effect"));
    effectRenderer->material()->SetColor(kColorProperty, kGreen);
    camera->cullingMask = ~(1u << kEffectLayer);
    GameObject* over = GameObject::Create("ActionCamera", camera->transform());
    auto* action = over->AddComponent<Camera>();
    action->orthographic = true;
    action->orthographicSize = 5.0f;
    action->cullingMask = 1u << kEffectLayer;
    action->drawsOverCanvas = true;
    over->SetActive(false);

    Draw();
    EXPECT_PIXEL(60, 200, 0, 0, 255);  // the board camera draws the board part
    EXPECT_PIXEL(140, 200, 0, 0, 0);   // but not the effect layer

    // A screen over the whole board: the board part goes under it, the effect comes over it.
    ui::Node screen = ui::Canvas("Screen", {400.0f, 800.0f});
    ui::Node(screen, "Panel").Stretch().Image({}, kRed);
    over->SetActive(true);
    Draw();
    EXPECT_PIXEL(60, 200, 255, 0, 0);
    EXPECT_PIXEL(140, 200, 0, 255, 0);
    over->SetActive(false);
    Draw();
    EXPECT_PIXEL(140, 200, 255, 0, 0);
}
