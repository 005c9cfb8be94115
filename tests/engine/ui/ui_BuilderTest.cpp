/*
 * Builds small widget trees with chained ui::Node calls, then checks them through the component
 * getters, FindChild and direct Press calls. No pointer input is involved: clicks are raised with
 * Press, and meshes are read straight from the graphic. Bars counts its own builds, so the last
 * test can tell a kept mesh from a remade one.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

using namespace engine;

TEST_F(UiTest, BuilderMakesATreeAndFindChildReadsItBack) {
    int clicks = 0;
    ui::Node root = ui::Canvas("PopupCanvas", {1080, 1920});
    ui::Node panel = ui::Node(root, "Panel").Stretch(RectOffset{40, 40, 100, 100}).Image("panel_bg");
    // The handler captures clicks by reference, so the counter has to outlive every press of this
    // button.
    ui::Node close = ui::Node(panel, "BtnClose").Rect({1, 1}, {120, 120}, {-80, -80}).Image("btn_close").Button([&] {
        ++clicks;
    });
    ui::Node(close, "Label").Stretch().Text("Close", 40);
    ui::Node(panel, "Hidden").Active(false).Text("secret");

    EXPECT_EQ(panel.image()->sprite().name, "panel_bg");
    // The margins come off the 1080 x 1920 canvas: 1080 - 40 - 40 = 1000 and 1920 - 100 - 100 =
    // 1720.
    EXPECT_NEAR(panel.rect()->rect().width, 1000, 1e-3f);
    EXPECT_NEAR(panel.rect()->rect().height, 1720, 1e-3f);
    EXPECT_EQ(close.button()->targetGraphic.get(), close.image());

    EXPECT_EQ(ui::FindChild<Text>(root.go(), "Label")->text(), "Close");
    // A bare name is searched for at any depth, here three levels down, while a path names each
    // step; both reach the same object.
    EXPECT_EQ(ui::FindChild(root.go(), "Panel/BtnClose/Label"), ui::FindChild(root.go(), "Label"));
    // An inactive child is still found.
    EXPECT_EQ(ui::FindChild<Text>(root.go(), "Hidden")->text(), "secret");
    EXPECT_EQ(ui::FindChild(root.go(), "Panel/Nope"), nullptr);
    // Label exists but carries no Image, so the typed lookup gives null just as a missing path
    // does.
    EXPECT_EQ(ui::FindChild<Image>(root.go(), "Label"), nullptr);

    ui::FindChild<Button>(root.go(), "BtnClose")->Press();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, ButtonPressesOnlyWhileInteractable) {
    int clicks = 0;
    ui::Node group = ui::Node(static_cast<Transform*>(nullptr), "Group").Group();
    ui::Node button = ui::Node(group, "Button").Image().Button([&] { ++clicks; });
    EventToken second = button.button()->onClick.AddListener([&] { clicks += 10; });
    // Both listeners run: 1 + 10 = 11.
    button.button()->Press();
    EXPECT_EQ(clicks, 11);
    button.button()->onClick.RemoveListener(second);
    // Two separate gates are closed in turn, the button's own flag and then the parent group's.
    // Neither press may count, so the total is still 11 afterwards.
    button.button()->set_interactable(false);
    button.button()->Press();
    button.button()->set_interactable(true);
    group.Get<CanvasGroup>()->interactable = false;
    button.button()->Press();
    EXPECT_EQ(clicks, 11);
    group.Get<CanvasGroup>()->interactable = true;
    button.button()->Press();
    EXPECT_EQ(clicks, 12);
    // This also drops the handler that was passed in through the builder.
    button.button()->onClick.RemoveAllListeners();
    button.button()->Press();
    EXPECT_EQ(clicks, 12);
}

TEST_F(UiTest, ImageFillIsClampedAndNativeSizeFollowsTheSprite) {
    ui::Node icon = ui::Node(static_cast<Transform*>(nullptr), "Icon").Image();
    Image* image = icon.image();
    image->set_fillAmount(1.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    image->set_fillAmount(-0.2f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
    image->set_sprite(Sprite("coin", SpriteSize{64, 32}));
    image->SetNativeSize();
    EXPECT_VEC2_NEAR(icon.rect()->sizeDelta(), 64, 32);
    EXPECT_NEAR(image->preferredWidth(), 64, 1e-3f);
    image->set_overrideSprite(Sprite("gem", SpriteSize{10, 10}));
    EXPECT_EQ(image->activeSprite().name, "gem");
}

TEST_F(UiTest, ShadowAndOutlineCarryTheirDefaults) {
    ui::Node label = ui::Node(static_cast<Transform*>(nullptr), "Label").Text("x").With<Outline>();
    // Asking for the base type finds the derived component; TypeName then shows which one it is.
    Shadow* effect = label.Get<Shadow>();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->TypeName(), "Outline");
    EXPECT_EQ(effect->effectDistance, glm::vec2(1, -1));
    EXPECT_EQ(effect->effectColor, glm::vec4(0, 0, 0, 0.5f));
}

namespace {
// Draws one triangle per unit of `parts`, to see when the mesh is remade.
class Bars : public Graphic {
    COMPONENT(, Bars)
public:
    // Writing this does not mark the mesh dirty; the caller has to follow it with
    // SetVerticesDirty.
    int parts = 1;
    int builds = 0;

protected:
    void OnPopulateMesh(VertexHelper& vh) override {
        ++builds;
        for (int i = 0; i < parts; ++i) {
            vh.AddVert({float(i), 0, 0}, color(), {0, 0});
            vh.AddVert({float(i), 1, 0}, color(), {0, 1});
            vh.AddVert({float(i) + 1, 0, 0}, color(), {1, 0});
            // Indices count from this build's first vertex, so the helper must start empty: for i
            // = 2 they are 6, 7 and 8.
            vh.AddTriangle(3 * i, 3 * i + 1, 3 * i + 2);
        }
    }
};
} // namespace

TEST_F(UiTest, GraphicsRemakeTheirMeshOnlyWhenDirty) {
    ui::Node icon = ui::Node(static_cast<Transform*>(nullptr), "Icon").Size({40, 20}).Image();
    const VertexHelper& quad = icon.image()->mesh();
    ASSERT_EQ(quad.currentVertCount(), 4);
    EXPECT_EQ(quad.currentIndexCount(), 6);
    // Vertex 2 is the top-right corner: half of 40 x 20, measured from the centre pivot.
    EXPECT_EQ(quad.vertices()[2].position, glm::vec3(20, 10, 0));

    auto* bars = icon.go()->AddComponent<Bars>();
    EXPECT_EQ(bars->mesh().currentIndexCount(), 3);
    // Nothing has changed since the last read, so the build count stays at 1.
    bars->mesh();
    EXPECT_EQ(bars->builds, 1);
    bars->parts = 3;
    bars->SetVerticesDirty();
    EXPECT_EQ(bars->mesh().currentIndexCount(), 9);
    icon.Size({80, 20});                    // a new box size remakes it too
    bars->mesh();
    EXPECT_EQ(bars->builds, 3);
}
