// The collector keeps what each object is drawn with between frames: a
// component added, disabled or destroyed after a frame shows in the next.

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiBuilder.h"

using namespace engine;
using render_test::RenderTest;

namespace {


TEST_F(RenderTest, ComponentsChangedAfterAFrameShowInTheNext) {
    // Straight down on the board, 40 pixels per unit, the origin at (100, 200).
    GameObject* cam = GameObject::Create("MainCamera");
    cam->transform()->set_position({0.0f, 10.0f, 0.0f});
    cam->transform()->set_eulerAngles({90.0f, 0.0f, 0.0f});
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5.0f;
    GameObject* spot = GameObject::Create("Spot");
    spot->transform()->set_eulerAngles({90.0f, 0.0f, 0.0f});
    spot->transform()->set_localScale({2.0f, 2.0f, 2.0f});
    Draw();
    EXPECT_PIXEL(100, 200, 0, 0, 0);

    auto* sprite = spot->AddComponent<SpriteRenderer>();
    sprite->sprite = "square";
    sprite->color = kRed;
    Draw();
    EXPECT_PIXEL(100, 200, 255, 0, 0);
    EXPECT_PIXEL(62, 162, 255, 0, 0);

    sprite->set_enabled(false);
    Draw();
    EXPECT_PIXEL(100, 200, 0, 0, 0);

    sprite->set_enabled(true);
    Object::Destroy(sprite);
    Draw();
    EXPECT_PIXEL(100, 200, 0, 0, 0);
}

TEST_F(RenderTest, ACanvasGroupAddedAboveAnImageFadesItNextFrame) {
    ui::Node root = ui::Canvas("Canvas", {400.0f, 800.0f});
    ui::Node panel(root, "Panel");
    ui::Node(panel, "Box").Size({200.0f, 200.0f}).Image({}, kRed);
    Draw();
    EXPECT_PIXEL(100, 200, 255, 0, 0);

    panel.go()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Draw();
    EXPECT_PIXEL(100, 200, 128, 0, 0);
}

} // namespace
