/*
 * Builds boards through the layout generators and checks the number, order, index and position of
 * the holes and the reported board size. A test makes a DB_Level with a map id, adds door or
 * alternate-row data where needed, and passes it to Generate(), which runs the layout under the
 * fixture's holder. The holes come from the shared pool, so tests that build many grids release
 * one board before the next. The ring tests also read AbsRope::RADIUS, a static that a layout may
 * change, and therefore set it first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "board/building/FactoryGenerateMap.h"
#include "board/building/GenMapCircle.h"
#include "board/building/GenMapCircleDouble.h"
#include "board/building/GenMapSquare.h"
#include "board/knots/Knot.h"
#include "board/ropes/AbsRope.h"
#include "engine/core/Log.h"
#include "level_data/DB_Level.pb.h"
#include "tests/support/BoardWorld.h"

using Vornic::PinPoint;

namespace {

class GenMapTest : public BoardWorld {
protected:
    // The layout writes the board size into width_ and height_ and its holes are kept in holes_;
    // the next call replaces all three. The prefab is empty because the holes are taken from the
    // pool. A refused map id is reported, but generation is still tried.
    std::vector<PinPoint*> Generate(Vornic::IGenerateMap& layout, const DB_Level& level) {
        EXPECT_TRUE(layout.CanGenerate(level.mapid()));
        holes_ = layout.GenerateMap(level, engine::Prefab{}, holder_, width_, height_);
        return Raw(holes_);
    }

    // Only the map id is set. The other fields keep their protobuf defaults, which means no door
    // and no shifted rows.
    static DB_Level Level(int mapId) {
        DB_Level level;
        level.set_mapid(mapId);
        return level;
    }

    // Holes are expected on the plane y = 0. The tolerance of 1e-4 lets ring positions be written
    // with four decimals.
    static void ExpectAt(const PinPoint* hole, float x, float z) {
        ASSERT_NE(hole, nullptr);
        EXPECT_NEAR(hole->position().x, x, 1e-4f);
        EXPECT_NEAR(hole->position().y, 0.0f, 1e-4f);
        EXPECT_NEAR(hole->position().z, z, 1e-4f);
    }

    std::vector<engine::Ref<PinPoint>> holes_;
    int width_ = 0;
    int height_ = 0;
};

} // namespace

TEST_F(GenMapTest, GridSizesAndHoleOrder) {
    struct Case {
        int mapId, w, h;
    };
    // Map ids 1 to 5 grow by one hole each way, from 4 by 6 to 8 by 10; id 30 is a separate 5 by 8
    // grid.
    for (const Case c : {Case{1, 4, 6}, Case{2, 5, 7}, Case{3, 6, 8}, Case{4, 7, 9}, Case{5, 8, 10}, Case{30, 5, 8}}) {
        SCOPED_TRACE(c.mapId);
        Vornic::GenMapSquare grid;
        std::vector<PinPoint*> holes = Generate(grid, Level(c.mapId));
        ASSERT_EQ(holes.size(), static_cast<std::size_t>(c.w * c.h));
        EXPECT_EQ(width_, c.w);
        EXPECT_EQ(height_, c.h);
        // Centred on the holder, rows from the lowest Z up, each row from the lowest X.
        for (int i = 0; i < c.w * c.h; ++i) {
            const PinPoint* hole = holes[static_cast<std::size_t>(i)];
            EXPECT_EQ(hole->index, i);
            EXPECT_EQ(hole->transform()->parent(), holder_);
            // Column is i % w and row is i / w, each moved back by half the span. In the 4 by 6
            // grid, hole 5 is column 1 of row 1, so x = 1 - 1.5 = -0.5 and z = 1 - 2.5 = -1.5.
            ExpectAt(hole, static_cast<float>(i % c.w) - static_cast<float>(c.w - 1) / 2.0f,
                     static_cast<float>(i / c.w) - static_cast<float>(c.h - 1) / 2.0f);
        }
        for (PinPoint* hole : holes) pool_->Pool().Release(hole);
    }
    // The corners are checked again as plain numbers, independent of the formula in the loop.
    Vornic::GenMapSquare grid;
    std::vector<PinPoint*> holes = Generate(grid, Level(1));
    ExpectAt(holes.front(), -1.5f, -2.5f);
    ExpectAt(holes.back(), 1.5f, 2.5f);
    EXPECT_FALSE(grid.CanGenerate(6));
}

TEST_F(GenMapTest, AlternateRowsShiftTheFirstThirdAndFifthRows) {
    DB_Level level = Level(2);
    level.mutable_mapdata()->set_isalternateholder(true);
    Vornic::GenMapSquare grid;
    std::vector<PinPoint*> holes = Generate(grid, level);
    ASSERT_EQ(holes.size(), 35u);
    for (std::size_t r = 0; r < 7; ++r) {
        // Rows 0, 2, 4 and 6 are moved half a unit to the right: a five-wide row normally starts
        // at -2 and here starts at -1.5. The odd rows stay in place.
        const float first = r % 2 == 0 ? -1.5f : -2.0f;
        const float z = static_cast<float>(r) - 3.0f;
        ExpectAt(holes[r * 5], first, z);
        ExpectAt(holes[r * 5 + 4], first + 4.0f, z);
    }
}

// Scroll type 1 adds rows and type 2 adds columns, numberopen of them. The extra holes follow the
// grid in the list and continue its numbering.
TEST_F(GenMapTest, RollingDoorAddsRowsOrColumnsAfterTheGrid) {
    {
        // Odd height: the first extra row lies on the top grid row and is hidden.
        DB_Level level = Level(2);
        level.mutable_mapdata()->set_typescroll(1);
        level.mutable_mapdata()->set_numberopen(2);
        Vornic::GenMapSquare grid;
        std::vector<PinPoint*> holes = Generate(grid, level);
        // The 5 by 7 grid has 35 holes and two extra rows of five make 45, while width_ and
        // height_ still report the grid alone.
        ASSERT_EQ(holes.size(), 45u);
        EXPECT_EQ(width_, 5);
        EXPECT_EQ(height_, 7);
        for (std::size_t i = 35; i < 45; ++i) {
            EXPECT_EQ(holes[i]->index, static_cast<int>(i));
            // The top grid row is at z = 6 - 3 = 3, just where the first extra row lands, so holes
            // 35 to 39 are inactive and 40 to 44, at z = 4, are shown.
            EXPECT_EQ(holes[i]->gameObject()->activeSelf(), i >= 40) << i;
        }
        ExpectAt(holes[35], -2.0f, 3.0f);
        ExpectAt(holes[40], -2.0f, 4.0f);
        for (PinPoint* hole : holes) pool_->Pool().Release(hole);
    }
    {
        DB_Level level = Level(3);
        level.mutable_mapdata()->set_typescroll(2);
        level.mutable_mapdata()->set_numberopen(1);
        Vornic::GenMapSquare grid;
        std::vector<PinPoint*> holes = Generate(grid, level);
        // 6 times 8 is 48, plus one column of eight. The last grid column is at x = 2.5, so the
        // new one at 3.5 covers nothing and stays visible.
        ASSERT_EQ(holes.size(), 56u);
        for (std::size_t r = 0; r < 8; ++r) {
            EXPECT_TRUE(holes[48 + r]->gameObject()->activeSelf());
            ExpectAt(holes[48 + r], 3.5f, static_cast<float>(r) - 3.5f);
        }
        for (PinPoint* hole : holes) pool_->Pool().Release(hole);
    }
    // No door: another scroll type, no extra count, or no scroll at all.
    struct Case {
        int typeScroll, numberOpen;
    };
    // Each case breaks one condition for a door: type 3 adds nothing even with a count, type 1
    // needs a count above zero, and a count alone does nothing.
    for (const Case c : {Case{3, 2}, Case{1, 0}, Case{0, 2}}) {
        DB_Level level = Level(2);
        level.mutable_mapdata()->set_typescroll(c.typeScroll);
        level.mutable_mapdata()->set_numberopen(c.numberOpen);
        Vornic::GenMapSquare grid;
        std::vector<PinPoint*> holes = Generate(grid, level);
        EXPECT_EQ(holes.size(), 35u) << c.typeScroll << "/" << c.numberOpen;
        for (PinPoint* hole : holes) pool_->Pool().Release(hole);
    }
}

// The holes of a level just cleared go back to the pool while their knots
// still stand until the end of the frame; a next board built in that frame
// takes them again. A rolling-door hole hidden under a grid hole holds no
// knot.
TEST_F(GenMapTest, AHiddenRollingDoorHoleHoldsNoKnot) {
    auto* knot = engine::GameObject::Create("OldKnot")->AddComponent<Vornic::Knot>();
    std::vector<PinPoint*> taken;
    // 45 is the number of holes the board below asks for: 35 in the grid and 10 for the door.
    for (int i = 0; i < 45; ++i) {
        taken.push_back(pool_->Pool().Get());
        taken.back()->PlaceKnot(knot);
    }
    // No frame runs between this release and the build, so the old knot object still exists when
    // the holes are taken again.
    for (PinPoint* hole : taken) pool_->Pool().Release(hole);

    DB_Level level = Level(2);
    level.mutable_mapdata()->set_typescroll(1);
    level.mutable_mapdata()->set_numberopen(2);
    Vornic::GenMapSquare grid;
    std::vector<PinPoint*> holes = Generate(grid, level);
    ASSERT_EQ(holes.size(), 45u);
    for (std::size_t i = 35; i < 40; ++i) {
        EXPECT_FALSE(holes[i]->gameObject()->activeSelf()) << i;
        EXPECT_EQ(holes[i]->GetKnot(), nullptr) << i;
    }
}

TEST_F(GenMapTest, SingleRingStartsAtTheTopAndRunsClockwise) {
    // Set to a value other than the expected 4.4, so the check further down proves that the ring
    // changed it.
    Vornic::AbsRope::RADIUS = 3.2f;
    Vornic::GenMapCircle ring;
    std::vector<PinPoint*> holes = Generate(ring, Level(6));
    ASSERT_EQ(holes.size(), 10u);
    ExpectAt(holes[0], 0.0f, 2.0f);
    // Ten holes on a radius of 2 are 36 degrees apart, so hole 1 is at x = 2 sin 36° = 1.1756 and
    // z = 2 cos 36° = 1.6180.
    ExpectAt(holes[1], 1.1756f, 1.6180f);
    EXPECT_EQ(width_, 5);
    EXPECT_EQ(height_, 5);
    EXPECT_FLOAT_EQ(Vornic::AbsRope::RADIUS, 4.4f);
    for (std::size_t k = 0; k < 10; ++k) EXPECT_EQ(holes[k]->index, static_cast<int>(k));

    struct Case {
        int mapId, side;
    };
    for (const Case c : {Case{11, 6}, Case{16, 7}}) {
        Vornic::GenMapCircle other;
        Generate(other, Level(c.mapId));
        EXPECT_EQ(width_, c.side) << c.mapId;
    }
    EXPECT_FALSE(ring.CanGenerate(17));
}

// The outer ring of 16 comes first, then the inner ring of 4. Numbering restarts, so holes[0] and
// holes[16] both have index 0: on this board an index alone does not identify a hole.
TEST_F(GenMapTest, DoubleRingNumbersEachRingFromZero) {
    Vornic::AbsRope::RADIUS = 3.2f;
    Vornic::GenMapCircleDouble rings;
    std::vector<PinPoint*> holes = Generate(rings, Level(19));
    ASSERT_EQ(holes.size(), 20u);
    EXPECT_EQ(width_, 5);
    for (std::size_t k = 0; k < 16; ++k) EXPECT_EQ(holes[k]->index, static_cast<int>(k));
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(holes[16 + k]->index, static_cast<int>(k));
    // The inner ring has radius 1 and steps of 90 degrees, again clockwise from the top.
    ExpectAt(holes[16], 0.0f, 1.0f);
    ExpectAt(holes[17], 1.0f, 0.0f);
    ExpectAt(holes[18], 0.0f, -1.0f);
    ExpectAt(holes[19], -1.0f, 0.0f);
    // Only the single ring sets the rope reach.
    EXPECT_FLOAT_EQ(Vornic::AbsRope::RADIUS, 3.2f);
}

// The first layout that accepts a map id is the one found, so the order of the dictionary matters
// wherever two layouts would accept the same id.
TEST_F(GenMapTest, FactoryAsksTheLayoutsInOrder) {
    Vornic::FactoryGenerateMap factory;
    std::vector<std::string> names;
    for (const auto& [name, layout] : factory.DictionaryGenerateMap()) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"GenMapCircle", "GenMapCircleDouble", "GenMapSquare", "GenMapStage"}));

    auto first = [&](int mapId) -> std::string {
        for (const auto& [name, layout] : factory.DictionaryGenerateMap())
            if (layout->CanGenerate(mapId)) return name;
        // An empty name stands for no layout accepting the id, as for map 31.
        return "";
    };
    EXPECT_EQ(first(1), "GenMapSquare");
    EXPECT_EQ(first(30), "GenMapSquare");
    EXPECT_EQ(first(16), "GenMapCircle");
    EXPECT_EQ(first(27), "GenMapCircleDouble");
    EXPECT_EQ(first(31), "");
    EXPECT_NE(factory.GetObj("GenMapSquare"), nullptr);
}

TEST_F(GenMapTest, NoHolePoolGivesNoHoles) {
    // Destroyed at once, not at the end of the frame, so the pool is already gone when the layout
    // looks for it.
    engine::Object::DestroyImmediate(manager_->gameObject());
    engine::LogCapture log;
    Vornic::GenMapSquare grid;
    std::vector<PinPoint*> holes = Generate(grid, Level(1));
    EXPECT_TRUE(holes.empty());
    EXPECT_TRUE(log.Contains("the scene has no hole pool"));
}
