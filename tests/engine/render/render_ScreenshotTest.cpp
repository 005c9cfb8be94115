// Screenshots: the frame saved as a PNG file that loads back as drawn.

#include <gtest/gtest.h>

#include <filesystem>

#include <SDL_image.h>

#include "RenderFixture.h"
#include "engine/core/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/UiBuilder.h"

using namespace engine;
using render_test::RenderTest;

namespace {

// Draws frames with the fixture's renderer, saves them into a folder of the test's sandbox and
// decodes the files again with SDL_image, so size and colours are checked on what reached the
// disk. SetUp runs the base SetUp before it makes that folder. The second test goes through saves
// that must return false and counts the log lines they leave.
class ScreenshotTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        dir = sandbox.root() / "shots";
        std::filesystem::create_directories(dir);
    }
    std::filesystem::path dir;
};

TEST_F(ScreenshotTest, ThePngLoadsBackWithTheScreenSizeAndTheFramesColours) {
    ui::Node root = ui::Canvas("Canvas", {200.0f, 400.0f});
    ui::Node(root, "Box").Size({100.0f, 100.0f}).Image({}, {0.0f, 0.0f, 1.0f, 1.0f});
    Draw();
    const std::string file = (dir / "frame.png").string();
    ASSERT_TRUE(renderer.SaveScreenshot(file));
    // Once a save has succeeded, no temporary file may be left beside the picture.
    EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));

    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // On a little-endian machine ABGR8888 lies in memory as the bytes R, G, B, A, so the reads of
    // p[0] to p[3] below hold whatever format the PNG was loaded in.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, render_test::kWidth);
    EXPECT_EQ(rgba->h, render_test::kHeight);
    auto at = [&](int x, int y) {
        // Rows are stepped by pitch, not by w * 4, because SDL may pad a row.
        const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return SDL_Color{p[0], p[1], p[2], p[3]};
    };
    EXPECT_TRUE(render_test::Near(at(100, 200), 0, 0, 255)) << render_test::Describe(at(100, 200));
    EXPECT_TRUE(render_test::Near(at(5, 5), 0, 0, 0)) << render_test::Describe(at(5, 5));
    EXPECT_EQ(at(5, 5).a, 255);
    SDL_FreeSurface(rgba);

    // A new screen size gives a picture of that size.
    Screen::SetResolution(120, 90, false);
    Draw();
    ASSERT_TRUE(renderer.SaveScreenshot(file));
    SDL_Surface* small = IMG_Load(file.c_str());
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->w, 120);
    EXPECT_EQ(small->h, 90);
    SDL_FreeSurface(small);
}

TEST_F(ScreenshotTest, AFileThatCannotBeWrittenIsRefusedWithOneLogLine) {
    LogCapture log;
    const std::string nowhere = (dir / "missing" / "frame.png").string();
    SdlRenderer fresh;
    EXPECT_FALSE(fresh.SaveScreenshot(nowhere));  // nothing drawn yet
    Draw();
    EXPECT_FALSE(renderer.SaveScreenshot(nowhere));  // no such folder
    EXPECT_FALSE(std::filesystem::exists(nowhere));
    NullRenderer none;
    none.Render(engine_.sceneManager());
    EXPECT_EQ(none.framesRendered(), 1);
    EXPECT_FALSE(none.SaveScreenshot((dir / "null.png").string()));
    // Three refused saves, one line each: the fresh renderer, the missing folder and the null
    // renderer.
    EXPECT_EQ(log.Lines().size(), 3u);
}

} // namespace
