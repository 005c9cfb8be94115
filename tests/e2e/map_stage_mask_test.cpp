// Level 23 is played on a map-stage board: tinted glass pieces with a hole
// mask on each of their holes. In the running game each piece's mask shows
// the board's glass on the piece's shape only, and each hole mask cuts its
// piece where the hole lies; a headless picture shows the masked board.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <SDL.h>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "board/building/HolderMask.h"
#include "board/building/MapModel.h"
#include "board/building/SpriteID.h"
#include "board/building/CameraManager.h"
#include "engine/core/Find.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/MainScreenUI.h"
#include "flow/PlayButton.h"
#include "flow/StartPanel.h"
#include "tests/support/app_world.h"
#include "tests/support/golden_join.h"
#include "tests/support/pack_offers.h"

namespace {

constexpr int kMapLevel = 23;

// A frame's pixels, top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

class MapStageMaskTest : public AppWorld {
protected:
    Picture Draw() {
        engine::SdlRenderer renderer;
        renderer.Render(engine_.sceneManager());
        Picture picture{engine::Screen::width(), engine::Screen::height(), {}};
        picture.pixels.reserve(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height));
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                const SDL_Color c = renderer.PixelAt(x, y);
                picture.pixels.push_back((std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b);
            }
        return picture;
    }
    // Where the pixels of two pictures differ (x, y from the top left).
    static std::vector<glm::vec2> Differences(const Picture& a, const Picture& b) {
        std::vector<glm::vec2> at;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(a.width) +
                                      static_cast<std::size_t>(x);
                if (a.pixels[i] != b.pixels[i]) at.emplace_back(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            }
        return at;
    }
    // A point of the sprite's own plane (a unit sheet) on the screen, from the top left.
    glm::vec2 OnScreen(const engine::Component& sprite, glm::vec2 local) const {
        const glm::vec3 world =
            glm::vec3(sprite.transform()->localToWorldMatrix() * glm::vec4(local.x, local.y, 0.0f, 1.0f));
        const glm::vec3 screen = camera_->WorldToScreenPoint(world);
        return {screen.x, static_cast<float>(engine::Screen::height()) - screen.y};
    }
    // Whether the point lies inside the sheet's outline on the screen, or
    // within `margin` pixels of it.
    bool OnSheet(const engine::Component& sprite, glm::vec2 point, float margin) const {
        const glm::vec2 corner[4] = {OnScreen(sprite, {-0.5f, -0.5f}), OnScreen(sprite, {0.5f, -0.5f}),
                                     OnScreen(sprite, {0.5f, 0.5f}), OnScreen(sprite, {-0.5f, 0.5f})};
        float sign = 0.0f;
        for (int k = 0; k < 4; ++k) {
            const glm::vec2 a = corner[k], b = corner[(k + 1) % 4];
            const float cross = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
            const float distance = cross / glm::length(b - a);
            if (sign == 0.0f) sign = distance >= 0.0f ? 1.0f : -1.0f;
            if (distance * sign < -margin) return false;
        }
        return true;
    }
    // Whether the point lies inside the disc sheet's circle on the screen, or
    // within `margin` pixels of it.
    bool OnDisc(const engine::Component& sprite, glm::vec2 point, float margin) const {
        const glm::vec2 centre = OnScreen(sprite, {0.0f, 0.0f});
        const float radius = glm::length(OnScreen(sprite, {0.5f, 0.0f}) - centre);
        return glm::length(point - centre) <= radius + margin;
    }

    engine::Camera* camera_ = nullptr;
};

TEST_F(MapStageMaskTest, TheGlassShowsOnThePiecesAndTheHoleMasksCutThem) {
    ReturningPlayer(kMapLevel);
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    MainScreenUI* menu = WaitForMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(golden_join::Close(engine_, kDt));
    pack_offers::CloseAll(engine_, kDt);
    ASSERT_TRUE(engine::ui::Click(menu->GetMenuTabPanel<StartPanel>()->btnPlay->gameObject(), kDt));
    Vornic::LevelController* board = ReadyBoard();
    ASSERT_NE(board, nullptr);

    Vornic::MapModel* map = engine::FindObjectOfType<Vornic::MapModel>();
    ASSERT_NE(map, nullptr) << "level 23 is a map-stage board";
    ASSERT_FALSE(map->listSpriteID.empty());
    std::size_t holeMasks = 0;
    for (std::size_t i = 0; i < map->listSpriteID.size(); ++i) {
        Vornic::SpriteID* piece = map->listSpriteID[i].get();
        ASSERT_NE(piece, nullptr);
        const std::string layer = Vornic::MapModel::PieceLayer(i);
        // The piece's mask: its own shape, over the glass's orders.
        auto* glassMask = piece->spriteRenderer->GetComponent<engine::SpriteMask>();
        ASSERT_NE(glassMask, nullptr) << "piece " << i;
        EXPECT_EQ(glassMask->sprite, piece->spriteRenderer->sprite);
        EXPECT_TRUE(glassMask->isCustomRangeActive);
        EXPECT_EQ(glassMask->backSortingLayerName, Vornic::MapModel::kGlassLayer);
        EXPECT_EQ(glassMask->frontSortingLayerName, Vornic::MapModel::kGlassLayer);
        EXPECT_EQ(glassMask->backSortingOrder, 0);
        EXPECT_EQ(glassMask->frontSortingOrder, 3);
        EXPECT_EQ(piece->spriteRenderer->maskInteraction, engine::SpriteMaskInteraction::VisibleOutsideMask);
        // Its hole masks cut it and its stroke on its own layer.
        for (const auto& ref : piece->listHolderMask) {
            Vornic::HolderMask* hole = ref.get();
            ASSERT_NE(hole, nullptr);
            ASSERT_TRUE(hole->spriteMask);
            EXPECT_EQ(hole->spriteMask->backSortingLayerName, layer);
            EXPECT_EQ(hole->spriteMask->frontSortingLayerName, layer);
            EXPECT_TRUE(hole->spriteMask->Reaches(engine::SortingLayer::GetLayerValueFromName(layer),
                                                  Vornic::MapModel::kPieceSpriteOrder));
            ++holeMasks;
        }
    }
    EXPECT_GT(holeMasks, 0u);
    // The glass asks to be seen inside the pieces' masks only.
    ASSERT_TRUE(map->obj_Glass);
    const std::vector<engine::SpriteRenderer*> glass = map->obj_Glass->GetComponentsInChildren<engine::SpriteRenderer>();
    ASSERT_FALSE(glass.empty());
    const auto* firstMask = map->listSpriteID.front()->spriteRenderer->GetComponent<engine::SpriteMask>();
    for (const engine::SpriteRenderer* streak : glass) {
        EXPECT_EQ(streak->maskInteraction, engine::SpriteMaskInteraction::VisibleInsideMask);
        EXPECT_TRUE(firstMask->Reaches(engine::SortingLayer::GetLayerValueFromName(streak->sortingLayerName),
                                       streak->sortingOrder));
    }

    Shot("level23_masked_map_stage");

    // What the glass adds to the picture lies on the pieces, and it adds
    // something; what the hole masks cut lies in their rings.
    camera_ = engine::FindObjectOfType<Vornic::CameraManager>()->mainCamera.get();
    ASSERT_NE(camera_, nullptr);
    constexpr float kEdge = 2.0f;  // pixels of an outline's edge
    const Picture shown = Draw();
    map->obj_Glass->SetActive(false);
    const std::vector<glm::vec2> glassPixels = Differences(shown, Draw());
    map->obj_Glass->SetActive(true);
    EXPECT_GT(glassPixels.size(), 1000u) << "the glass shows on the pieces";
    std::size_t offPieces = 0;
    for (const glm::vec2& p : glassPixels) {
        bool on = false;
        for (const auto& piece : map->listSpriteID) on = on || OnSheet(*piece->spriteRenderer, p, kEdge);
        if (!on) ++offPieces;
    }
    EXPECT_EQ(offPieces, 0u) << "glass drawn off the pieces";

    std::vector<engine::SpriteMask*> cuts;
    for (const auto& piece : map->listSpriteID)
        for (const auto& hole : piece->listHolderMask) cuts.push_back(hole->spriteMask.get());
    for (engine::SpriteMask* cut : cuts) cut->set_enabled(false);
    const std::vector<glm::vec2> cutPixels = Differences(shown, Draw());
    for (engine::SpriteMask* cut : cuts) cut->set_enabled(true);
    EXPECT_GT(cutPixels.size(), 100u) << "the hole masks cut the pieces";
    std::size_t offRings = 0;
    for (const glm::vec2& p : cutPixels) {
        bool on = false;
        for (const engine::SpriteMask* cut : cuts) on = on || OnDisc(*cut, p, kEdge);
        if (!on) ++offRings;
    }
    EXPECT_EQ(offRings, 0u) << "pieces cut outside their hole masks";
}

} // namespace
