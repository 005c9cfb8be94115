// The software painter and the draw list it paints: pixels whose centres lie
// inside a shape take its colour, shared edges are painted once, clips hold.

#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/render/DrawList.h"
#include "engine/render/ShapeBatch.h"

using namespace engine;

namespace {

constexpr int kSize = 40;

class PainterTest : public ::testing::Test {
protected:
    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr);
        painter.Begin(surface);
        painter.Clear(DrawColor{0, 0, 0, 255});
    }
    void TearDown() override { SDL_FreeSurface(surface); }

    void Paint(const DrawList& list) {
        for (const DrawCommand& command : list.commands()) {
            if (command.shape == DrawShape::Clip) painter.SetClip(command.clipped ? &command.clip : nullptr);
            else painter.Fill(command, list);
        }
    }
    std::uint32_t At(int x, int y) const {
        return static_cast<const std::uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
    }
    int Red(int x, int y) const { return static_cast<int>((At(x, y) >> 16) & 0xff); }
    int Count(std::uint32_t pixel) const {
        int n = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) n += At(x, y) == pixel ? 1 : 0;
        return n;
    }

    SDL_Surface* surface = nullptr;
    ShapeBatch painter;
};

TEST_F(PainterTest, PixelCentresInsideAShapeTakeItsColourAndAlphaBlends) {
    DrawList list;
    list.AddRect({10.0f, 10.0f}, {20.0f, 15.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
    // Half of white over black, rounded to the nearest step.
    list.AddRect({0.0f, 30.0f}, {4.0f, 34.0f}, {1.0f, 1.0f, 1.0f, 0.5f});
    Paint(list);
    EXPECT_EQ(Count(0xffff0000u), 10 * 5);
    EXPECT_EQ(At(10, 10), 0xffff0000u);
    EXPECT_EQ(At(19, 14), 0xffff0000u);
    EXPECT_EQ(At(20, 14), 0xff000000u);
    EXPECT_EQ(At(2, 32), 0xff808080u);
    // The frame stays opaque.
    EXPECT_EQ(At(2, 32) >> 24, 0xffu);
}

TEST_F(PainterTest, TrianglesSharingAnEdgeBlendEachPixelOnce) {
    // A square of two half-transparent triangles split along a slanted
    // diagonal: every pixel of the square is blended exactly once.
    DrawList list;
    const glm::vec4 half{1.0f, 0.0f, 0.0f, 0.5f};
    list.AddTriangle({5.0f, 5.0f}, {35.0f, 5.0f}, {35.0f, 35.0f}, half);
    list.AddTriangle({35.0f, 35.0f}, {5.0f, 35.0f}, {5.0f, 5.0f}, half);
    Paint(list);
    EXPECT_EQ(Count(0xff800000u), 30 * 30);
}

TEST_F(PainterTest, DiscsCapsulesAndRoundedCornersFollowTheirOutline) {
    DrawList list;
    const glm::vec4 red{1.0f, 0.0f, 0.0f, 1.0f};
    list.AddDisc({10.0f, 10.0f}, 5.0f, red);
    list.AddThickSegment({25.0f, 10.0f}, {35.0f, 10.0f}, 3.0f, red, true);
    list.AddRoundedRect({5.0f, 20.0f}, {35.0f, 38.0f}, 6.0f, red);
    Paint(list);
    EXPECT_EQ(Red(10, 10), 255);
    EXPECT_EQ(Red(10, 6), 255);
    EXPECT_EQ(Red(5, 5), 0) << "outside the disc, inside its box";
    // The capsule reaches past both ends by its radius, round.
    EXPECT_EQ(Red(23, 10), 255);
    EXPECT_EQ(Red(37, 10), 255);
    EXPECT_EQ(Red(22, 7), 0);
    EXPECT_EQ(Red(30, 8), 255);
    // The rounded rectangle leaves its corners out.
    EXPECT_EQ(Red(5, 20), 0);
    EXPECT_EQ(Red(20, 20), 255);
    EXPECT_EQ(Red(5, 29), 255);
}

TEST_F(PainterTest, AClipHoldsUntilTheNextOneAndOnlyChangesAreListed) {
    DrawList list;
    const PixelRect box{0, 0, 10, 10};
    list.SetClip(&box);
    list.SetClip(&box);
    list.AddRect({0.0f, 0.0f}, {40.0f, 40.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
    list.SetClip(nullptr);
    list.AddRect({30.0f, 30.0f}, {40.0f, 40.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
    int clips = 0;
    for (const DrawCommand& command : list.commands()) clips += command.shape == DrawShape::Clip ? 1 : 0;
    EXPECT_EQ(clips, 2);
    Paint(list);
    EXPECT_EQ(Count(0xffff0000u), 100 + 100);
    EXPECT_EQ(Red(15, 15), 0);
}

TEST_F(PainterTest, ClearShapesAreLeftOutButTextsKeepTheirPlace) {
    DrawList list;
    list.AddRect({0.0f, 0.0f}, {40.0f, 40.0f}, {1.0f, 0.0f, 0.0f, 0.0f});
    list.AddText("ab", 12, kTextBold, {1.0f, 1.0f, 1.0f, 0.0f}, 3.0f, 5.0f, false);
    list.AddText("cd", 12, kTextBold, {1.0f, 1.0f, 1.0f, 1.0f}, 0.0f, 5.0f, true);
    ASSERT_EQ(list.commands().size(), 2u);
    EXPECT_EQ(list.textCount(), 2u);
    EXPECT_EQ(list.text(1).utf8, "cd");
    EXPECT_TRUE(list.text(1).continuesLine);
}

} // namespace
