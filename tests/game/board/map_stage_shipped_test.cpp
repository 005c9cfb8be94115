// The map-stage boards we ship: every description reads, every piece has its
// template, every hole mask lies on a hole of the board, the mini-game board
// is one, and the levels drawn on them keep their pins on the board's holes.

#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include "board/building/GenMapStage.h"
#include "board/building/MapStageTemplates.h"
#include "board/controllers/AbsLevelController.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "level_data/DataLevelExtractor.h"
#include "level_data/DB_Level.pb.h"
#include "tests/support/Sandbox.h"

namespace {

struct Shipped {
    int mapId;
    int level;
};
// Map 111 is played by no level.
constexpr Shipped kShipped[] = {{40, 23}, {41, 24}, {111, 0}};

// A point of the piece plane (turned flat onto the board) on the board.
glm::vec3 OnBoard(const glm::vec3& plane) { return {plane.x, -plane.z, plane.y}; }

} // namespace

TEST(MapStageShipped, EveryDescriptionReadsAndItsMasksLieOnItsHoles) {
    Sandbox sandbox;
    Vornic::MapStageTemplates::Register();
    for (const Shipped& shipped : kShipped) {
        SCOPED_TRACE(shipped.mapId);
        engine::LogCapture log;
        const auto map = Vornic::GenMapStage::LoadDescription(shipped.mapId);
        ASSERT_TRUE(map);
        EXPECT_TRUE(log.Lines().empty());
        EXPECT_EQ(map->ID, shipped.mapId);
        EXPECT_EQ(map->IsMiniGame(), shipped.mapId == 111);
        ASSERT_FALSE(map->listSprite.empty());
        std::vector<glm::vec3> holes;
        for (const auto& hole : map->listHolder) holes.push_back(*hole.ToVector());
        std::size_t masks = 0;
        for (const auto& piece : map->listSprite) {
            EXPECT_NE(engine::Prefabs::Find(Vornic::MapStageTemplates::PieceName(piece.IDConcept, piece.ID)), nullptr)
                << piece.IDConcept << " " << piece.ID;
            ASSERT_TRUE(piece.listHolderMaskAdd);
            const glm::vec3 at = *piece.position.ToVector();
            for (const auto& mask : *piece.listHolderMaskAdd) {
                const glm::vec3 point = OnBoard(at + *mask.ToVector());
                bool found = false;
                for (const glm::vec3& hole : holes)
                    found = found || (std::abs(hole.x - point.x) <= Vornic::AbsLevelController::kPointTolerance &&
                                      std::abs(hole.z - point.z) <= Vornic::AbsLevelController::kPointTolerance);
                EXPECT_TRUE(found) << point.x << "," << point.z;
                ++masks;
            }
        }
        // Every hole lies under exactly one piece's mask.
        EXPECT_EQ(masks, holes.size());

        if (shipped.level == 0) continue;
        // The level's pins sit on the board's holes.
        const auto level = DataLevelExtractor::LoadDataLevel(shipped.level, 0);
        ASSERT_TRUE(level);
        EXPECT_EQ(level->mapid(), shipped.mapId);
        for (const auto& rope : level->ropesdata())
            for (const auto& pin : rope.pinsdata()) {
                bool found = false;
                for (const glm::vec3& hole : holes)
                    found = found || (std::abs(hole.x - pin.position().x()) < 1e-4f &&
                                      std::abs(hole.z - pin.position().z()) < 1e-4f);
                EXPECT_TRUE(found) << pin.position().x() << "," << pin.position().z();
            }
    }
}
