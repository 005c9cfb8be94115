// The canvas drawn over the world: images, texts, group alpha and clipping,
// in canvas units scaled to the screen.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "RenderFixture.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/render/SpriteDrawings.h"
#include "engine/render/SpritePalette.h"
#include "engine/render/ShapeBatch.h"

using namespace engine;
using render_test::RenderTest;

namespace {


// A canvas laid out for a 400 x 800 reference: on the 200 x 400 screen one
// canvas unit is half a pixel.
class CanvasDrawTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        root = ui::Canvas("Canvas", {400.0f, 800.0f});
    }
    ui::Node root = ui::Node::Of(nullptr);
};

TEST_F(CanvasDrawTest, AnImageFillsItsBoxAfterTheScalerScaling) {
    // 200 x 200 canvas units in the middle: 100 x 100 pixels around (100, 200).
    ui::Node(root, "Box").Size({200.0f, 200.0f}).Image({}, kRed);
    Draw();
    EXPECT_PIXEL(100, 200, 255, 0, 0);
    EXPECT_PIXEL(52, 152, 255, 0, 0);  // just inside the corners: a plain image is square
    EXPECT_PIXEL(147, 247, 255, 0, 0);
    EXPECT_PIXEL(45, 200, 0, 0, 0);    // just outside
    EXPECT_PIXEL(100, 255, 0, 0, 0);
}

TEST_F(CanvasDrawTest, SpriteNamesGiveColoursAndShapes) {
    ui::Node(root, "Button").Size({200.0f, 200.0f}).Pos({0.0f, 200.0f}).Image("btn_green");
    ui::Node(root, "Avatar").Size({200.0f, 200.0f}).Pos({0.0f, -200.0f}).Image("avatar_frame_red");
    Draw();
    // A sprite is a rounded rectangle in its name's colour.
    const SDL_Color green = Pixel(100, 100);
    EXPECT_GT(green.g, 150);
    EXPECT_LT(green.r, 100);
    EXPECT_PIXEL(51, 51, 0, 0, 0);  // the rounded corner is left out
    // A round one is a disc.
    const SDL_Color red = Pixel(100, 300);
    EXPECT_GT(red.r, 150);
    EXPECT_LT(red.g, 100);
    EXPECT_PIXEL(56, 256, 0, 0, 0);
}

TEST_F(CanvasDrawTest, TextIsDrawnInItsColourInsideItsBox) {
    ASSERT_TRUE(renderer.fontAvailable());
    ui::Node panel = ui::Node(root, "Panel").Size({360.0f, 120.0f}).Image({}, kWhite);
    ui::Node(panel, "Label").Stretch().Text("Level 12", 60, TextAnchor::MiddleCenter, kBlack);
    Draw();
    int dark = 0;
    int light = 0;
    for (int y = 171; y < 229; ++y)
        for (int x = 11; x < 189; ++x) {
            const SDL_Color c = Pixel(x, y);
            if (c.r < 80) ++dark;
            if (c.r > 240) ++light;
        }
    EXPECT_GT(dark, 150) << "the label's letters";
    EXPECT_GT(light, dark) << "the panel around them";
    // The letters sit in the middle of the box: its left and right margins stay white.
    for (int y = 171; y < 229; ++y) {
        EXPECT_GT(Pixel(13, y).r, 240);
        EXPECT_GT(Pixel(187, y).r, 240);
    }
}

// The text pieces of the last frame's draw list, one line each, in order.
std::vector<std::string> DrawnTexts(const SdlRenderer& renderer) {
    std::vector<std::string> pieces;
    const DrawList& list = renderer.drawList();
    for (const DrawCommand& command : list.commands())
        if (command.shape == DrawShape::Text) pieces.push_back(list.text(command.first).utf8);
    return pieces;
}

TEST_F(CanvasDrawTest, ALabelIsLaidOutAgainWhenItsTextColourOrBoxChanges) {
    ASSERT_TRUE(renderer.fontAvailable());
    ui::Node label = ui::Node(root, "Label").Size({360.0f, 200.0f}).Text("Level 12", 40, TextAnchor::MiddleCenter,
                                                                       kBlack);
    Draw();
    EXPECT_EQ(DrawnTexts(renderer), std::vector<std::string>{"Level 12"});
    Draw();
    EXPECT_EQ(DrawnTexts(renderer), std::vector<std::string>{"Level 12"}) << "drawn again as it was";
    label.text()->set_text("Level <b>13</b>");
    Draw();
    EXPECT_EQ(DrawnTexts(renderer), (std::vector<std::string>{"Level ", "13"})) << "a new text, in two runs";
    label.text()->set_color(glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    Draw();
    int red = 0;
    for (const DrawCommand& command : renderer.drawList().commands()) {
        if (command.shape != DrawShape::Text) continue;
        EXPECT_EQ(command.color.r, 255) << "the runs take the new colour";
        ++red;
    }
    EXPECT_EQ(red, 2);
    // A box too narrow for both words wraps them onto two lines.
    label.Size({120.0f, 200.0f});
    Draw();
    EXPECT_EQ(DrawnTexts(renderer), (std::vector<std::string>{"Level", "13"}));
}

TEST_F(CanvasDrawTest, CanvasGroupAlphaHalvesTheColour) {
    ui::Node group = ui::Node(root, "Faded").Size({200.0f, 200.0f}).Group(0.5f);
    ui::Node(group, "Box").Stretch().Image({}, kWhite);
    Draw();
    EXPECT_PIXEL(100, 200, 128, 128, 128);
    // Groups multiply down the hierarchy.
    ui::Node inner = ui::Node(group, "Inner").Size({40.0f, 40.0f}).Group(0.5f);
    ui::Node(inner, "Box").Stretch().Image({}, kWhite);
    Draw();
    EXPECT_PIXEL(100, 200, 160, 160, 160);  // a quarter white over the half-white box
    EXPECT_PIXEL(60, 200, 128, 128, 128);
}

TEST_F(CanvasDrawTest, MasksClipWhatLiesBelowThemToTheirBox) {
    struct Case {
        const char* what;
        bool rectMask;
        bool showMaskGraphic;
    } cases[] = {{"rect mask", true, true}, {"mask showing its graphic", false, true},
                 {"mask hiding its graphic", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A 100 x 100 canvas-unit viewport (50 x 50 pixels around the
        // centre) over a child twice the screen's size.
        ui::Node viewport = ui::Node(root, "Viewport").Size({100.0f, 100.0f}).Image({}, kWhite);
        if (c.rectMask)
            viewport.With<RectMask2D>();
        else
            viewport.With<Mask>([&](Mask& m) { m.showMaskGraphic = c.showMaskGraphic; });
        ui::Node(viewport, "Content").Size({300.0f, 300.0f}).Pos({10.0f, 0.0f}).Image({}, kRed);
        Draw();
        EXPECT_PIXEL(100, 200, 255, 0, 0);
        EXPECT_PIXEL(77, 178, 255, 0, 0);  // inside the viewport's corner
        EXPECT_PIXEL(70, 200, 0, 0, 0);    // outside it, where the content would be
        EXPECT_PIXEL(130, 200, 0, 0, 0);
        EXPECT_PIXEL(100, 160, 0, 0, 0);
        Object::DestroyImmediate(viewport.go());
    }
}

TEST_F(CanvasDrawTest, FilledImagesShowTheirFill) {
    ui::Node bar = ui::Node(root, "Bar").Size({200.0f, 40.0f}).Image("bar_red", kWhite);
    Image* image = bar.image();
    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Horizontal;
    image->set_fillAmount(0.5f);
    Draw();
    EXPECT_GT(Pixel(60, 200).r, 150);  // the left half
    EXPECT_PIXEL(140, 200, 0, 0, 0);   // the right half is empty
    image->set_fillAmount(0.0f);
    Draw();
    EXPECT_PIXEL(60, 200, 0, 0, 0);
}

TEST_F(CanvasDrawTest, LaterCanvasesAndLaterSiblingsDrawOnTop) {
    ui::Node(root, "Under").Size({200.0f, 200.0f}).Image({}, kRed);
    ui::Node(root, "Over").Size({100.0f, 100.0f}).Image({}, kWhite);
    ui::Node top = ui::Canvas("Popup", {400.0f, 800.0f}, 0.0f, 5);
    ui::Node(top, "Dim").Size({40.0f, 40.0f}).Image({}, kBlack);
    Draw();
    EXPECT_PIXEL(100, 200, 0, 0, 0);      // the popup canvas is drawn last
    EXPECT_PIXEL(100, 185, 255, 255, 255);
    EXPECT_PIXEL(100, 160, 255, 0, 0);
    // An inactive object and everything below it is not drawn.
    top.go()->SetActive(false);
    Draw();
    EXPECT_PIXEL(100, 200, 255, 255, 255);
}

TEST_F(CanvasDrawTest, AnAnimatedPictureIsDrawnAsThePictureOfItsSkeletonsName) {
    // A clock is round and red by its name; a chest gets a palette colour.
    struct Case {
        const char* skeleton;
        float y;
    };
    const Case cases[] = {{"clock_red", 200.0f}, {"chest", -200.0f}};
    for (const Case& c : cases) {
        ui::Node node = ui::Node(root, c.skeleton).Size({200.0f, 200.0f}).Pos({0.0f, c.y});
        auto data = std::make_shared<SkeletonData>();
        data->name = c.skeleton;
        node.go()->AddComponent<SkeletonGraphic>()->set_skeletonData(data);
    }
    Draw();
    const SDL_Color clockFace = Pixel(100, 100);
    EXPECT_GT(clockFace.r, 150);
    EXPECT_LT(clockFace.g, 100);
    EXPECT_PIXEL(56, 56, 0, 0, 0);  // a disc leaves the box's corner out
    const SDL_Color chest = Pixel(100, 300);
    const SDL_Color palette = ToSdlColor(LookOfSprite("chest").color);
    EXPECT_TRUE(render_test::Near(chest, palette.r, palette.g, palette.b)) << render_test::Describe(chest);
    EXPECT_FALSE(render_test::Near(chest, 255, 255, 255));  // not a plain white box
}

// While an animation plays on its first track, an animated picture shows
// that animation's drawing, or its frames each for an equal share of a pass;
// an animation without drawings shows the skeleton's own picture.
TEST_F(CanvasDrawTest, AnAnimatedPictureShowsTheDrawingsOfTheAnimationPlaying) {
    const std::filesystem::path folder = sandbox.root() / "frames";
    std::filesystem::create_directories(folder);
    const auto drawing = [&folder](const std::string& name, const char* colour) {
        const std::filesystem::path file = folder / (name + ".svg");
        std::ofstream(file) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
                            << "<rect width=\"10\" height=\"10\" fill=\"" << colour << "\"/></svg>";
        SpriteDrawing made;
        made.file = file.string();
        made.size = {10.0f, 10.0f};
        AddSpriteDrawing(name, made);
    };
    drawing("frames_hand", "#ff0000");
    drawing("frames_hand_hold", "#00ff00");
    drawing("frames_hand_tap_0", "#0000ff");
    drawing("frames_hand_tap_1", "#ffffff");
    ui::Node node = ui::Node(root, "Hand").Size({200.0f, 200.0f});
    auto data = std::make_shared<SkeletonData>();
    data->name = "frames_hand";
    data->animations = {Animation{"hold", 1.0f, {}}, Animation{"tap", 1.0f, {}}, Animation{"lift", 1.0f, {}}};
    auto* skeleton = node.go()->AddComponent<SkeletonGraphic>();
    skeleton->set_skeletonData(data);
    Draw();
    EXPECT_PIXEL(100, 200, 255, 0, 0);  // nothing plays: its own picture

    struct Step {
        const char* animation;  // set anew when not null
        bool loop;
        float seconds;          // then stepped by this much
        int r, g, b;
    };
    const Step steps[] = {
        {"hold", false, 0.1f, 0, 255, 0},     // one drawing for the whole animation
        {nullptr, false, 2.0f, 0, 255, 0},    // and after its end
        {"tap", true, 0.2f, 0, 0, 255},       // the first frame in the first half
        {nullptr, false, 0.5f, 255, 255, 255}, // the second in the second half
        {nullptr, false, 0.5f, 0, 0, 255},     // and round again
        {"lift", false, 0.1f, 255, 0, 0},     // no drawing of its own
    };
    for (const Step& step : steps) {
        if (step.animation) skeleton->AnimationState().SetAnimation(0, step.animation, step.loop);
        skeleton->Update(step.seconds);
        renderer.Render(engine_.sceneManager());
        EXPECT_PIXEL(100, 200, step.r, step.g, step.b);
    }
}

TEST_F(CanvasDrawTest, AButtonShowsWhetherItCanBePressedAndWhenItIsHeld) {
    ui::Node node = ui::Node(root, "Button").Size({200.0f, 200.0f}).Image({}, kWhite).Button();
    Button* button = node.button();
    ASSERT_TRUE(button->targetGraphic);
    PointerEventData touch;
    struct Case {
        const char* state;
        bool interactable;
        bool held;
        int shade;  // the white box as drawn over black
    };
    const Case cases[] = {
        {"normal", true, false, 255},
        {"held", true, true, 199},         // pressed tint 0.78
        {"disabled", false, false, 100},  // 0.78 at half alpha
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        button->set_interactable(c.interactable);
        if (c.held) {
            button->OnPointerEnter(touch);
            button->OnPointerDown(touch);
        }
        Draw();
        EXPECT_PIXEL(100, 200, c.shade, c.shade, c.shade);
        button->OnPointerUp(touch);
        button->OnPointerExit(touch);
    }
    // The tint belongs to the widget's own graphic only: a picture inside
    // the button keeps its colour.
    ui::Node(node, "Icon").Size({40.0f, 40.0f}).Image({}, kRed);
    button->set_interactable(false);
    Draw();
    EXPECT_PIXEL(100, 200, 255, 0, 0);
}

} // namespace
