// The software painter and the draw list it paints: pixels whose centres lie
// inside a shape take its colour, shared edges are painted once, clips hold.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include <SDL.h>

#include "engine/render/DrawList.h"
#include "engine/render/ShapeBatch.h"

using namespace engine;

namespace {

// The surface is square, and the tests' numbers follow from this side: tiles of 8 fill it with 5 x
// 5 = 25 boxes, and the centre of the last row or column lies at 39.5.
constexpr int kSize = 40;

// Gives each test its own opaque black surface with the painter already begun on it, so a test can
// fill shapes directly or record a DrawList and replay it with Paint, then read the raw pixels
// back.
class PainterTest : public ::testing::Test {
protected:
    // A failed ASSERT returns before Begin is handed a null surface. The test body is then skipped
    // but TearDown still runs, which is fine because SDL_FreeSurface accepts null.
    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr);
        painter.Begin(surface);
        painter.Clear(DrawColor{0, 0, 0, 255});
    }
    void TearDown() override { SDL_FreeSurface(surface); }

    // Replays the commands in the order they were added. Clip commands draw nothing but change the
    // painter's state for the fills after them, and that state outlives this call, so a test that
    // paints more than once has to lift the clip itself.
    void Paint(const DrawList& list) {
        for (const DrawCommand& command : list.commands()) {
            if (command.shape == DrawShape::Clip) painter.SetClip(command.clipped ? &command.clip : nullptr);
            else painter.Fill(command, list);
        }
    }
    // The pitch is in bytes and may include padding, so it is divided by 4 to step in pixels. The
    // result reads as 0xAARRGGBB.
    std::uint32_t At(int x, int y) const {
        return static_cast<const std::uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
    }
    int Red(int x, int y) const { return static_cast<int>((At(x, y) >> 16) & 0xff); }
    // Matches all four channels exactly over the whole surface, so an expected count fails for
    // pixels painted outside a shape as well as for pixels missed inside it.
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
    // Columns 10 to 19 have centres 10.5 to 19.5 and rows 10 to 14 have centres 10.5 to 14.5, all
    // inside the box. Column 20, centred at 20.5, is outside.
    EXPECT_EQ(Count(0xffff0000u), 10 * 5);
    EXPECT_EQ(At(10, 10), 0xffff0000u);
    EXPECT_EQ(At(19, 14), 0xffff0000u);
    EXPECT_EQ(At(20, 14), 0xff000000u);
    // An alpha of 0.5 becomes 127.5, rounded to 128, and white at 128 over black gives 128, or
    // 0x80, in each colour channel.
    EXPECT_EQ(At(2, 32), 0xff808080u);
    // The frame stays opaque.
    EXPECT_EQ(At(2, 32) >> 24, 0xffu);
}

TEST_F(PainterTest, TrianglesSharingAnEdgeBlendEachPixelOnce) {
    // A square of two half-transparent triangles split along a slanted
    // diagonal: every pixel of the square is blended exactly once.
    DrawList list;
    const glm::vec4 half{1.0f, 0.0f, 0.0f, 0.5f};
    // The shared edge runs from (5, 5) to (35, 35), exactly through 30 pixel centres such as (5.5,
    // 5.5), so a tie rule must give each of them to just one triangle.
    list.AddTriangle({5.0f, 5.0f}, {35.0f, 5.0f}, {35.0f, 35.0f}, half);
    list.AddTriangle({35.0f, 35.0f}, {5.0f, 35.0f}, {5.0f, 5.0f}, half);
    Paint(list);
    // A pixel blended by both triangles would reach about 192 (0xc0) in red and one missed by both
    // would stay 0, so either mistake lowers this count.
    EXPECT_EQ(Count(0xff800000u), 30 * 30);
}

TEST_F(PainterTest, DiscsCapsulesAndRoundedCornersFollowTheirOutline) {
    DrawList list;
    const glm::vec4 red{1.0f, 0.0f, 0.0f, 1.0f};
    list.AddDisc({10.0f, 10.0f}, 5.0f, red);
    // The 3 acts as a radius, not a full width: pixel (23, 10) has its centre about 1.6 from the
    // left end and must be painted, while (22, 7) is about 3.5 away and must not.
    list.AddThickSegment({25.0f, 10.0f}, {35.0f, 10.0f}, 3.0f, red, true);
    list.AddRoundedRect({5.0f, 20.0f}, {35.0f, 38.0f}, 6.0f, red);
    Paint(list);
    EXPECT_EQ(Red(10, 10), 255);
    EXPECT_EQ(Red(10, 6), 255);
    // The centre (5.5, 5.5) is about 6.4 from the disc's centre, beyond the radius of 5.
    EXPECT_EQ(Red(5, 5), 0) << "outside the disc, inside its box";
    // The capsule reaches past both ends by its radius, round.
    EXPECT_EQ(Red(23, 10), 255);
    EXPECT_EQ(Red(37, 10), 255);
    EXPECT_EQ(Red(22, 7), 0);
    EXPECT_EQ(Red(30, 8), 255);
    // The rounded rectangle leaves its corners out.
    EXPECT_EQ(Red(5, 20), 0);
    // Away from the corners the straight sides reach the full box, so the first row and the first
    // column are painted there.
    EXPECT_EQ(Red(20, 20), 255);
    EXPECT_EQ(Red(5, 29), 255);
}

TEST_F(PainterTest, AClipHoldsUntilTheNextOneAndOnlyChangesAreListed) {
    DrawList list;
    const PixelRect box{0, 0, 10, 10};
    list.SetClip(&box);
    // Repeating the clip already in force must add no command; only the first call and the later
    // nullptr are listed, which makes two.
    list.SetClip(&box);
    list.AddRect({0.0f, 0.0f}, {40.0f, 40.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
    list.SetClip(nullptr);
    list.AddRect({30.0f, 30.0f}, {40.0f, 40.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
    int clips = 0;
    for (const DrawCommand& command : list.commands()) clips += command.shape == DrawShape::Clip ? 1 : 0;
    EXPECT_EQ(clips, 2);
    Paint(list);
    // The first box covers the whole surface but is cut to the 10 x 10 clip. The second lies
    // wholly outside that clip, so its 100 pixels appear only if the clip was lifted.
    EXPECT_EQ(Count(0xffff0000u), 100 + 100);
    EXPECT_EQ(Red(15, 15), 0);
}

TEST_F(PainterTest, BlendingRoundsEachChannelToTheNearestStepForEverySpanLength) {
    // Rows of every length from 1 to 13 pixels (four at a time and one at a
    // time alike) over a ground whose channels differ from pixel to pixel.
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            static_cast<std::uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] =
                0xff000000u | static_cast<std::uint32_t>((x * 37 + y * 11) % 256) << 16 |
                static_cast<std::uint32_t>((x * 5 + y * 71) % 256) << 8 | static_cast<std::uint32_t>((x * 97) % 256);
    // A copy of the surface before any blending, because painting overwrites the values the
    // expected results are computed from.
    std::vector<std::uint32_t> ground(kSize * kSize);
    for (int i = 0; i < kSize * kSize; ++i) ground[static_cast<std::size_t>(i)] = At(i % kSize, i / kSize);
    // The alphas run from barely visible to almost opaque but leave out 0 and 255, so each channel
    // here goes through a real blend.
    const DrawColor colors[] = {{200, 17, 255, 1}, {140, 140, 148, 31}, {255, 255, 255, 128}, {0, 90, 3, 254}};
    for (int c = 0; c < 4; ++c)
        for (int length = 1; length <= 13; ++length) {
            // Each colour takes the next 13 rows. Colour 3 starts on row 39 and wraps to rows 0 to
            // 11, which colour 0 has used, but it begins at column 21 while colour 0 ends by
            // column 12, so no spans overlap.
            const int y = (c * 13 + length - 1) % kSize;
            // The starts 0, 7, 14 and 21 leave remainders 0, 3, 2 and 1 when divided by 4, so
            // spans begin at each position within a group of four pixels.
            const int x = c * 7;
            painter.FillRoundedRect({float(x), float(y)}, {float(x + length), float(y + 1)}, 0.0f, colors[c]);
            for (int k = 0; k < length; ++k) {
                const std::uint32_t before = ground[static_cast<std::size_t>(y * kSize + x + k)];
                // The reference result for one channel, computed in floating point and shifted
                // back into place. A whole number divided by 255 never ends in exactly one half,
                // so the nearest step is unambiguous.
                const auto mix = [&](int shift, int source) {
                    const int d = static_cast<int>((before >> shift) & 0xff), a = colors[c].a;
                    return static_cast<std::uint32_t>(std::lround((source * a + d * (255 - a)) / 255.0)) << shift;
                };
                const std::uint32_t expected = 0xff000000u | mix(16, colors[c].r) | mix(8, colors[c].g) | mix(0, colors[c].b);
                ASSERT_EQ(At(x + k, y), expected) << "colour " << c << ", length " << length << ", pixel " << k;
                // Keeps the copy in step with the surface, so the expected values would stay right
                // even if rows were rearranged to overlap.
                ground[static_cast<std::size_t>(y * kSize + x + k)] = expected;
            }
        }
}

TEST_F(PainterTest, PicturePixelsBlendByTheirOwnAlphaForEveryRowLength) {
    // A picture whose alphas run through clear, opaque and between, in
    // groups that are all clear, all opaque or mixed, drawn at its size and
    // stretched twice as wide over a ground whose channels differ from pixel
    // to pixel: every pixel is the rounded blend, four at a time and one at
    // a time alike.
    constexpr int kPictureWidth = 16;
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, kPictureWidth, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(picture, nullptr);
    // In groups of four: all clear, all opaque, then two mixed groups.
    const std::uint32_t alphas[kPictureWidth] = {0, 0, 0, 0, 255, 255, 255, 255, 0, 255, 128, 1, 254, 31, 0, 200};
    auto* texels = static_cast<std::uint32_t*>(picture->pixels);
    for (int i = 0; i < kPictureWidth; ++i)
        texels[i] = alphas[i] << 24 | static_cast<std::uint32_t>((i * 53 + 7) % 256) << 16 |
                    static_cast<std::uint32_t>((i * 29 + 100) % 256) << 8 | static_cast<std::uint32_t>((i * 71) % 256);
    // The ground can be recomputed from the position instead of being copied, because each drawing
    // below gets a row of its own and blends over untouched pixels.
    const auto ground = [](int x, int y) {
        return 0xff000000u | static_cast<std::uint32_t>((x * 37 + y * 11) % 256) << 16 |
               static_cast<std::uint32_t>((x * 5 + y * 71) % 256) << 8 | static_cast<std::uint32_t>((x * 97) % 256);
    };
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            static_cast<std::uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] = ground(x, y);
    int y = 0;
    // The row advances across both stretches, 16 lengths each, so 32 of the 40 rows are used.
    for (const int stretch : {1, 2})
        for (int length = 1; length <= kPictureWidth && y < kSize; ++length, ++y) {
            // The source width is the length divided by the stretch, rounded up: length 5 at
            // stretch 2 reads 3 texels and paints 6 pixels. The checks therefore run to source.w *
            // stretch, not to length.
            const SDL_Rect source{0, 0, (length + stretch - 1) / stretch, 1};
            const float x0 = 3.0f;
            // Opaque white as the tint leaves the picture's own colours and alphas unchanged, so
            // the texels alone decide the result.
            painter.FillPicture(picture, source, {x0, float(y)},
                                {x0 + float(source.w * stretch), float(y + 1)}, DrawColor{255, 255, 255, 255});
            for (int k = 0; k < source.w * stretch; ++k) {
                // Each texel is repeated for stretch pixels without smoothing between neighbours.
                // Its colour is not premultiplied, which is why the blend multiplies it by its
                // alpha.
                const std::uint32_t p = texels[k / stretch], before = ground(3 + k, y);
                const auto mix = [&](int shift) {
                    const int s = static_cast<int>((p >> shift) & 0xff), d = static_cast<int>((before >> shift) & 0xff);
                    const int a = static_cast<int>(p >> 24);
                    return static_cast<std::uint32_t>(std::lround((s * a + d * (255 - a)) / 255.0)) << shift;
                };
                ASSERT_EQ(At(3 + k, y), 0xff000000u | mix(16) | mix(8) | mix(0))
                    << "stretch " << stretch << ", length " << length << ", pixel " << k;
            }
            // The pixel just after the row must keep its ground, which would expose a group of
            // four written beyond the picture's end.
            EXPECT_EQ(At(3 + source.w * stretch, y), ground(3 + source.w * stretch, y)) << "past the end";
        }
    SDL_FreeSurface(picture);
}

TEST_F(PainterTest, OnlyOpaqueSquareBoxesPaintingEveryPixelFirstCountAsCoveringTheFrame) {
    const glm::vec4 red{1.0f, 0.0f, 0.0f, 1.0f};
    // Tiles may overhang the surface: at 7 units, six per side reach 42. Covering the frame needs
    // no exact fit.
    const auto tiles = [&](DrawList& list, float tile) {
        for (float y = 0.0f; y < kSize; y += tile)
            for (float x = 0.0f; x < kSize; x += tile) list.AddRect({x, y}, {x + tile, y + tile}, red);
    };
    DrawList tiled;
    tiles(tiled, 7.0f);
    // A translucent shape after the boxes does not matter, since every pixel has already been
    // painted opaque by then.
    tiled.AddDisc({10.0f, 10.0f}, 3.0f, {0.0f, 1.0f, 0.0f, 0.5f});
    EXPECT_TRUE(painter.LeadingBoxesCover(tiled));

    DrawList gap;  // one tile left out
    for (float y = 0.0f; y < kSize; y += 8.0f)
        for (float x = 0.0f; x < kSize; x += 8.0f)
            if (x != 16.0f || y != 24.0f) gap.AddRect({x, y}, {x + 8.0f, y + 8.0f}, red);
    EXPECT_FALSE(painter.LeadingBoxesCover(gap));

    DrawList shapeFirst;  // something else drawn before the boxes
    shapeFirst.AddDisc({10.0f, 10.0f}, 3.0f, red);
    tiles(shapeFirst, 8.0f);
    EXPECT_FALSE(painter.LeadingBoxesCover(shapeFirst));

    DrawList translucent;
    translucent.AddRect({0.0f, 0.0f}, {40.0f, 40.0f}, {1.0f, 0.0f, 0.0f, 0.5f});
    EXPECT_FALSE(painter.LeadingBoxesCover(translucent));

    DrawList rounded;
    rounded.AddRoundedRect({0.0f, 0.0f}, {40.0f, 40.0f}, 4.0f, red);
    EXPECT_FALSE(painter.LeadingBoxesCover(rounded));

    DrawList clipped;
    const PixelRect box{0, 0, 20, 20};
    // The box alone would cover the frame, but the clip ahead of it confines it to a part.
    clipped.SetClip(&box);
    clipped.AddRect({0.0f, 0.0f}, {40.0f, 40.0f}, red);
    EXPECT_FALSE(painter.LeadingBoxesCover(clipped));

    DrawList halfPixelShort;  // the last column's centre is left out
    halfPixelShort.AddRect({0.0f, 0.0f}, {39.5f, 40.0f}, red);
    EXPECT_FALSE(painter.LeadingBoxesCover(halfPixelShort));
}

TEST_F(PainterTest, AVeilOverTheWholeBackdropIsFoldedIntoItPixelForPixel) {
    // Each list painted as the frame paints it (backdrop first, veils folded
    // in) and command by command over a clear; the two must agree on every
    // pixel, and the fold must take exactly the veils.
    const DrawColor background{41, 46, 56, 255};
    const glm::vec4 tint{0.23f, 0.26f, 0.31f, 0.12f};
    const glm::vec4 pink{0.9f, 0.1f, 0.4f, 0.5f};
    const glm::vec4 white{1.0f, 1.0f, 1.0f, 1.0f};
    // The corners lie far outside the surface and the edges are slanted, so it covers every pixel
    // without being an axis-aligned box.
    const glm::vec2 quad[4] = {{-500.0f, -480.0f}, {520.0f, -500.0f}, {540.0f, 530.0f}, {-510.0f, 500.0f}};
    const PixelRect box{4, 4, 20, 20};
    // Two alternating greys, 25 boxes in all, so that a veil is blended over more than one ground
    // colour.
    const auto tiles = [](DrawList& list) {
        for (float y = 0.0f; y < kSize; y += 8.0f)
            for (float x = 0.0f; x < kSize; x += 8.0f)
                list.AddRect({x, y}, {x + 8.0f, y + 8.0f},
                             int(x + y) % 16 == 0 ? glm::vec4(0.11f, 0.11f, 0.12f, 1.0f)
                                                  : glm::vec4(0.13f, 0.13f, 0.14f, 1.0f));
    };
    struct Case {
        const char* name;
        // PaintBackdrop returns this count, which is also the index of the first command the
        // caller still has to paint.
        std::size_t backdrop;  // commands the backdrop and its veils take
        std::function<void(DrawList&)> fill;
    };
    const Case cases[] = {
        {"tiles, then two veils (a quad and a box) and a disc", 25 + 2,
         [&](DrawList& l) {
             tiles(l);
             l.AddConvexPolygon(quad, 4, tint);
             l.AddRect({-2.0f, -2.0f}, {42.0f, 42.0f}, pink);
             l.AddDisc({20.0f, 20.0f}, 6.0f, pink);
         }},
        {"no backdrop: the veil folds into the clear", 1,
         [&](DrawList& l) {
             // With no opaque boxes in front, the veil is blended with the background colour
             // itself, and only the disc is left to paint.
             l.AddConvexPolygon(quad, 4, tint);
             l.AddDisc({20.0f, 20.0f}, 6.0f, white);
         }},
        {"a box polygon just the surface's size folds in", 25 + 1,
         [&](DrawList& l) {
             tiles(l);
             const glm::vec2 screen[4] = {{0.0f, 0.0f}, {kSize, 0.0f}, {kSize, kSize}, {0.0f, kSize}};
             l.AddConvexPolygon(screen, 4, tint);
         }},
        {"a box polygon short of the last row's centre is painted", 25,
         [&](DrawList& l) {
             tiles(l);
             // The lower edge at 39.5 runs through the last row's centres, which count as outside,
             // so folding it would tint a row the polygon does not paint.
             const glm::vec2 screen[4] = {{0.0f, 0.0f}, {kSize, 0.0f}, {kSize, kSize - 0.5f}, {0.0f, kSize - 0.5f}};
             l.AddConvexPolygon(screen, 4, tint);
         }},
        {"a veil short of the last column is painted", 25,
         [&](DrawList& l) {
             tiles(l);
             // The right edge at 39.9 is past the last column's centre at 39.5, yet the expected
             // count leaves this box unfolded. Declining a fold costs no correctness, because the
             // command is then painted normally.
             l.AddRect({-2.0f, -2.0f}, {39.9f, 42.0f}, tint);
         }},
        {"a clipped veil is painted", 25,
         [&](DrawList& l) {
             tiles(l);
             l.SetClip(&box);
             l.AddConvexPolygon(quad, 4, tint);
         }},
        {"an opaque cover is painted", 25,
         [&](DrawList& l) {
             tiles(l);
             l.AddConvexPolygon(quad, 4, white);
         }},
        {"a veil after another shape is painted", 25,
         [&](DrawList& l) {
             tiles(l);
             // The disc has to end up under the veil; folding the veil into the backdrop would put
             // it beneath the disc instead.
             l.AddDisc({20.0f, 20.0f}, 6.0f, white);
             l.AddConvexPolygon(quad, 4, tint);
         }},
    };
    for (const Case& c : cases) {
        DrawList list;
        c.fill(list);
        // The surface is not cleared first and, after the first case, still holds the previous
        // picture, so the backdrop has to overwrite it.
        const std::size_t first = painter.PaintBackdrop(list, background);
        EXPECT_EQ(first, c.backdrop) << c.name;
        // Starts at the returned index, since painting a folded veil again would blend it twice.
        // Paint cannot be used here because it replays the whole list.
        for (std::size_t i = first; i < list.commands().size(); ++i) {
            const DrawCommand& command = list.commands()[i];
            if (command.shape == DrawShape::Clip) painter.SetClip(command.clipped ? &command.clip : nullptr);
            else painter.Fill(command, list);
        }
        // Saved because the second way of painting reuses the same surface.
        std::vector<std::uint32_t> folded(kSize * kSize);
        for (int i = 0; i < kSize * kSize; ++i) folded[static_cast<std::size_t>(i)] = At(i % kSize, i / kSize);

        // A case that sets a clip leaves it in force, and the reference painting has to start from
        // an unclipped clear.
        painter.SetClip(nullptr);
        painter.Clear(background);
        Paint(list);
        // Lifts any clip the replay left, so the next case's backdrop starts unclipped.
        painter.SetClip(nullptr);
        for (int i = 0; i < kSize * kSize; ++i)
            ASSERT_EQ(folded[static_cast<std::size_t>(i)], At(i % kSize, i / kSize))
                << c.name << ", pixel " << i % kSize << "," << i / kSize;
    }
}

TEST_F(PainterTest, ClearShapesAreLeftOutButTextsKeepTheirPlace) {
    DrawList list;
    list.AddRect({0.0f, 0.0f}, {40.0f, 40.0f}, {1.0f, 0.0f, 0.0f, 0.0f});
    // A fully clear text is still recorded, unlike the clear box before it, so the text after it
    // keeps index 1 and the entry whose line it continues.
    list.AddText("ab", 12, kTextBold, {1.0f, 1.0f, 1.0f, 0.0f}, 3.0f, 5.0f, false);
    list.AddText("cd", 12, kTextBold, {1.0f, 1.0f, 1.0f, 1.0f}, 0.0f, 5.0f, true);
    // Stops the test on a wrong count, before the second text is looked up by index.
    ASSERT_EQ(list.commands().size(), 2u);
    EXPECT_EQ(list.textCount(), 2u);
    EXPECT_EQ(list.text(1).utf8, "cd");
    EXPECT_TRUE(list.text(1).continuesLine);
}

} // namespace
