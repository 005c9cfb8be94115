// The sprite drawings' atlas: every drawing of the game's sprite table is
// rasterised and packed at the window's and at the phone's scale, each at
// its size at that scale, none overlapping another, its main colour where
// its middle is; the shelf packer refuses what cannot fit and opens pages.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/device/Application.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawingAtlas.h"
#include "engine/render/ShelfPacker.h"
#include "engine/render/SpriteDrawings.h"

namespace {

using engine::AtlasPicture;
using engine::DrawingAtlas;
using engine::ShelfPacker;

std::vector<std::string> TableNames() {
    std::ifstream in(engine::Application::dataPath() + "/DB_SpriteResourceSO.json");
    const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    std::vector<std::string> names;
    if (document.is_object() && document.contains("drawing"))
        for (const auto& row : document["drawing"]) names.push_back(row["sprite"].get<std::string>());
    return names;
}

bool Overlap(const AtlasPicture& a, const AtlasPicture& b) {
    if (a.page != b.page) return false;
    return a.rect.x < b.rect.x + b.rect.w + ShelfPacker::kGap && b.rect.x < a.rect.x + a.rect.w + ShelfPacker::kGap &&
           a.rect.y < b.rect.y + b.rect.h + ShelfPacker::kGap && b.rect.y < a.rect.y + a.rect.h + ShelfPacker::kGap;
}

std::uint32_t PixelOf(const AtlasPicture& picture, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(picture.page->pixels) +
                      static_cast<std::ptrdiff_t>(picture.rect.y + y) * picture.page->pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[picture.rect.x + x];
}

TEST(DrawingAtlas, PacksEveryDrawingOfTheGameAtTheWindowsAndThePhonesScale) {
    const std::vector<std::string> names = TableNames();
    ASSERT_GT(names.size(), 100u);
    for (const float scale : {0.5f, 1.0f}) {
        SCOPED_TRACE(testing::Message() << "scale " << scale);
        DrawingAtlas atlas;
        std::vector<AtlasPicture> made;
        for (const std::string& name : names) {
            const engine::SpriteDrawing* drawing = engine::FindSpriteDrawing(name);
            ASSERT_NE(drawing, nullptr) << name;
            const glm::vec2 size = drawing->size * scale;
            const AtlasPicture* picture = atlas.Get(name, *drawing, scale, size.x, size.y);
            ASSERT_NE(picture, nullptr) << name << " was not made";
            EXPECT_EQ(picture->rect.w, static_cast<int>(std::lround(size.x))) << name;
            EXPECT_EQ(picture->rect.h, static_cast<int>(std::lround(size.y))) << name;
            EXPECT_GE(picture->rect.x, ShelfPacker::kGap);
            EXPECT_LE(picture->rect.x + picture->rect.w + ShelfPacker::kGap, DrawingAtlas::kPageSize) << name;
            EXPECT_LE(picture->rect.y + picture->rect.h + ShelfPacker::kGap, DrawingAtlas::kPageSize) << name;
            // A sliced panel or button shows its main colour in its middle
            // (a frame's middle is clear).
            const std::uint32_t middle = PixelOf(*picture, picture->rect.w / 2, picture->rect.h / 2);
            if (drawing->sliced() && (middle >> 24) != 0) {
                EXPECT_TRUE(picture->plainMiddle) << name;
                const engine::DrawColor want = engine::ToDrawColor(drawing->color);
                EXPECT_NEAR(static_cast<int>((middle >> 16) & 0xFF), want.r, 2) << name;
                EXPECT_NEAR(static_cast<int>((middle >> 8) & 0xFF), want.g, 2) << name;
                EXPECT_NEAR(static_cast<int>(middle & 0xFF), want.b, 2) << name;
            }
            for (const AtlasPicture& other : made) EXPECT_FALSE(Overlap(*picture, other)) << name;
            made.push_back(*picture);
        }
        EXPECT_EQ(atlas.pictureCount(), static_cast<int>(names.size()));
        // Asked again, nothing new is made.
        const engine::SpriteDrawing* first = engine::FindSpriteDrawing(names.front());
        atlas.Get(names.front(), *first, scale, first->size.x * scale, first->size.y * scale);
        EXPECT_EQ(atlas.pictureCount(), static_cast<int>(names.size()));
        EXPECT_LE(atlas.pageCount(), DrawingAtlas::kMaxPages);
    }
}

TEST(DrawingAtlas, AWholePictureDrawnMuchLargerIsMadeAgainLargerAndAMissingFileIsNotMade) {
    engine::SpriteDrawing drawing;
    drawing.file = engine::Application::dataPath() + "/Sprites/icon_gold.svg";
    drawing.size = {128.0f, 128.0f};
    DrawingAtlas atlas;
    struct Case {
        float drawn;
        int made;
    };
    // At scale 1: near its size it is made at 128; drawn over twice or
    // nearly four times as large, at 256 and 512; far smaller, at 32 (its
    // smallest).
    for (const Case c : {Case{128.0f, 128}, Case{150.0f, 128}, Case{300.0f, 256}, Case{500.0f, 512}, Case{10.0f, 32}}) {
        const AtlasPicture* picture = atlas.Get("icon_gold", drawing, 1.0f, c.drawn, c.drawn);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->rect.w, c.made) << "drawn at " << c.drawn;
    }
    engine::SpriteDrawing missing;
    missing.file = engine::Application::dataPath() + "/Sprites/no_such_drawing.svg";
    missing.size = {64.0f, 64.0f};
    EXPECT_EQ(atlas.Get("no_such_drawing", missing, 1.0f, 64.0f, 64.0f), nullptr);
    EXPECT_EQ(atlas.Get("no_such_drawing", missing, 1.0f, 64.0f, 64.0f), nullptr);
}

TEST(ShelfPacker, PlacesBoxesInShelvesAndPagesAndRefusesTooLargeOnes) {
    ShelfPacker packer(100);
    struct Case {
        int w, h;
        bool placed;
        int page, x, y;
    };
    const Case cases[] = {
        {40, 30, true, 0, 1, 1},      // the first shelf
        {40, 30, true, 0, 42, 1},     // beside it
        {40, 30, true, 0, 1, 32},     // the row is full: a new shelf under
        {10, 10, true, 0, 1, 63},     // too short for the shelves there: a shelf of its own
        {99, 10, false, 0, 0, 0},     // wider than the page less its edges
        {0, 10, false, 0, 0, 0},      // empty
        {90, 60, true, 1, 1, 1},      // no room left on page 0: a new page
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        const auto box = packer.Place(c.w, c.h);
        ASSERT_EQ(box.has_value(), c.placed);
        if (!box) continue;
        EXPECT_EQ(box->page, c.page);
        EXPECT_EQ(box->x, c.x);
        EXPECT_EQ(box->y, c.y);
    }
    EXPECT_EQ(packer.pageCount(), 2);
}

} // namespace
