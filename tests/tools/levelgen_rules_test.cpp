/*
 * Follows level descriptions from JSON to finished output: small builders make the descriptions,
 * LevelGenerator turns them into level messages or named file contents, and LevelRules::Check
 * judges the messages on their own. Sound input is compared with numbers worked out from the hole
 * grid, while broken input must fail with a given piece of text in its error. Many cases take a
 * sound description and spoil one part of it, so that a refusal can be laid to that part. Ropes,
 * pins and holes are numbered from 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "level_data/DB_Level.pb.h"
#include "tests/support/Sandbox.h"
#include "tools/levelgen/HoleLayout.h"
#include "tools/levelgen/LevelGenerator.h"
#include "tools/levelgen/LevelRules.h"

namespace {

using json = nlohmann::json;

// Map 1 is the 4 x 6 grid: hole r * 4 + j at (j - 1.5, r - 2.5).
json Level(json ropes) {
    // The fields can be overwritten by key afterwards, which is how tests spoil one value or pick
    // another file. Level and file both start at 1, so two classic levels in one description need
    // new numbers.
    return {{"level", 1}, {"file", 1}, {"map", 1}, {"time", 60}, {"period", {40, 30}}, {"ropes", std::move(ropes)}};
}

// Ropes made here ask for colour 1, so where two of them cross the later one comes out in another
// colour. The via list holds [x, y] points in layout coordinates that the path passes between its
// two holes.
json Rope(int from, int to, json via = json::array()) { return {{"from", from}, {"to", to}, {"color", 1}, {"via", via}}; }

// Later tests take their expected positions and reaches from these layouts, so a hole that changes
// its number or place shows up here first.
TEST(LevelgenRules, HoleLayoutsMatchTheBoard) {
    // Grid 1: 24 holes, hole 0 at the lowest corner, hole 5 one up and one right.
    const HoleLayout grid = *HoleLayout::Of(1);
    ASSERT_EQ(grid.holes.size(), 24u);
    EXPECT_FLOAT_EQ(grid.holes[0].x, -1.5f);
    EXPECT_FLOAT_EQ(grid.holes[0].y, -2.5f);
    EXPECT_FLOAT_EQ(grid.holes[5].x, -0.5f);
    EXPECT_FLOAT_EQ(grid.holes[5].y, -1.5f);
    EXPECT_FLOAT_EQ(grid.ropeRadius, 3.2f);
    // Ring 6: ten holes on radius 2, hole 1 at 36 degrees, reach 2 x 2.2.
    const HoleLayout ring = *HoleLayout::Of(6);
    ASSERT_EQ(ring.holes.size(), 10u);
    EXPECT_NEAR(ring.holes[0].y, 2.0f, 1e-6f);
    // Ring holes start at the top and run towards positive x, so hole 1 is (2 sin 36, 2 cos 36) =
    // (1.176, 1.618).
    EXPECT_NEAR(ring.holes[1].x, 1.176f, 1e-3f);
    EXPECT_NEAR(ring.holes[1].y, 1.618f, 1e-3f);
    EXPECT_FLOAT_EQ(ring.ropeRadius, 4.4f);
    // Double ring 17: 16 outer holes, then 8 inner ones; the reach stays 3.2.
    const HoleLayout twoRings = *HoleLayout::Of(17);
    ASSERT_EQ(twoRings.holes.size(), 24u);
    // Index 16 is the first inner hole, straight up at radius 1.
    EXPECT_NEAR(twoRings.holes[16].y, 1.0f, 1e-6f);
    EXPECT_FLOAT_EQ(twoRings.ropeRadius, 3.2f);
    // An unknown id gives an empty result, not some default layout.
    EXPECT_FALSE(HoleLayout::Of(99));
    EXPECT_EQ(HoleLayout::AllMapIds().size(), 28u);
}

TEST(LevelgenRules, ASoundLevelIsBuiltOnItsHolesWithLaterCrossingRopesLifted) {
    // A row-2 rope, then a column rope crossing over it.
    DB_Level level;
    std::string error;
    ASSERT_TRUE(LevelGenerator::BuildLevel(Level({Rope(8, 11), Rope(1, 13)}), false, level, error)) << error;
    ASSERT_EQ(level.ropesdata_size(), 2);
    const DB_ParticleWrapper& low = level.ropesdata(0).listparticles(0);
    const DB_ParticleWrapper& high = level.ropesdata(1).listparticles(0);
    // Points every quarter unit: a 3-unit rope has 13 of them, its ends on the holes.
    ASSERT_EQ(low.particles_size(), 13);
    // Layout y becomes z in the level, where y is the height: hole 8 at layout (-1.5, -0.5) gives
    // x = -1.5 and z = -0.5.
    EXPECT_FLOAT_EQ(low.particles(0).position().x(), -1.5f);
    EXPECT_FLOAT_EQ(low.particles(0).position().y(), 0.0f);
    EXPECT_FLOAT_EQ(low.particles(12).position().x(), 1.5f);
    EXPECT_FLOAT_EQ(low.particles(12).position().z(), -0.5f);
    // In the middle the upper rope lies one layer above the lower one.
    EXPECT_NEAR(low.particles(6).position().y(), LevelGenerator::kRestHeight, 1e-6f);
    // Rope 1 to 13 starts at z = -2.5 and meets the row at z = -0.5, two units along, which is
    // point 8 at four points to the unit.
    EXPECT_NEAR(high.particles(8).position().y(), LevelGenerator::kRestHeight + LevelGenerator::kLayerHeight, 1e-6f);
    EXPECT_FLOAT_EQ(level.ropesdata(1).pinsdata(1).position().z(), 0.5f);
    EXPECT_TRUE(LevelRules::Check(level, false).empty());
}

// Each case pairs a description with a piece of the message it must cause, so a refusal for some
// other reason fails the test too.
TEST(LevelgenRules, BadDescriptionsAreRefusedWithAClearMessage) {
    struct Case {
        const char* what;
        json level;
        const char* message;
    };
    json noTime = Level({Rope(8, 11)});
    noTime["time"] = 0;
    json unknownMap = Level({Rope(8, 11)});
    unknownMap["map"] = 99;
    json lockOnKnot = Level({Rope(8, 11)});
    lockOnKnot["locks"] = {8};
    json lockOutside = Level({Rope(8, 11)});
    // Map 1 has holes 0 to 23, so 24 is the first number out of range.
    lockOutside["locks"] = {24};
    json lockTwice = Level({Rope(8, 11)});
    lockTwice["locks"] = {3, 3};
    // With a seed and a rope count the generator draws the ropes itself. Ring 6 has ten holes, and
    // six ropes would need twelve.
    json crowded = {{"file", 1}, {"map", 6}, {"time", 60}, {"seed", 1}, {"ropeCount", 6}};
    json tooManyCrossings = {{"file", 1}, {"map", 6}, {"time", 60}, {"seed", 1}, {"ropeCount", 2}, {"crossings", 5}};
    // Two ropes leave 10 - 4 = 6 free holes, one too few for seven locks.
    json tooManyLocks = {{"file", 1}, {"map", 6}, {"time", 60}, {"seed", 1}, {"ropeCount", 2}, {"lockCount", 7}};
    // The detour case runs from (-1.5, -0.5) over (0, 2.5) to (1.5, -0.5): two legs of 3.35 make
    // 6.71, although its knots are only 3 apart and within reach.
    const std::vector<Case> cases{
        {"a time limit of 0", noTime, "time limit"},
        {"a map that is no layout", unknownMap, "map 99"},
        {"a hole past the last one", Level({Rope(8, 24)}), "hole 24 out of range"},
        {"a negative hole", Level({Rope(-1, 3)}), "hole -1 out of range"},
        {"both ends on one hole", Level({Rope(5, 5)}), "both ends"},
        {"two knots on one hole", Level({Rope(8, 11), Rope(11, 15)}), "shares hole 11"},
        // Hole 0 (-1.5, -2.5) to hole 23 (1.5, 2.5): 5.83 apart.
        {"knots beyond the rope reach", Level({Rope(0, 23)}), "beyond the rope reach"},
        // Three units apart, but the path detours to the board's far side.
        {"a path too long", Level({Rope(8, 11, json{{0.0, 2.5}})}), "not under 5"},
        {"a via point that is no pair", Level({Rope(8, 11, json{{0.0}})}), "via point"},
        {"a lock under a knot", lockOnKnot, "where a knot sits"},
        {"a lock past the last hole", lockOutside, "out of range"},
        {"a lock given twice", lockTwice, "given twice"},
        {"more ropes than holes allow", crowded, "does not fit"},
        {"crossings that cannot be drawn", tooManyCrossings, "could not place"},
        {"more locks than free holes", tooManyLocks, "exceeds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DB_Level level;
        // A new string for each case, so text left by an earlier refusal cannot satisfy the
        // search.
        std::string error;
        EXPECT_FALSE(LevelGenerator::BuildLevel(c.level, false, level, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(LevelgenRules, PinsMustLieWithinTheBoardsToleranceOfAHole) {
    DB_Level level;
    std::string error;
    ASSERT_TRUE(LevelGenerator::BuildLevel(Level({Rope(8, 11)}), false, level, error)) << error;
    // Pin 0 sits on hole 8 at x = -1.5. At 0.15 off it still counts as seated and at 0.25 off it
    // does not, so the tolerance lies between the two.
    for (const auto& [shift, sound] : std::vector<std::pair<float, bool>>{{0.15f, true}, {0.25f, false}}) {
        // Each shift starts from a fresh copy of the built level, so the two do not add up.
        DB_Level moved = level;
        DB_Vector3float* pin = moved.mutable_ropesdata(0)->mutable_pinsdata(0)->mutable_position();
        pin->set_x(pin->x() + shift);
        EXPECT_EQ(LevelRules::Check(moved, false).empty(), sound) << shift;
    }
    // A daily level needs a colour for every hole.
    EXPECT_FALSE(LevelRules::Check(level, true).empty());
}

TEST(LevelgenRules, ARefusedDescriptionWritesNothing) {
    Sandbox sandbox;
    const std::filesystem::path out = sandbox.root() / "out";
    json good = Level({Rope(8, 11)});
    json bad = Level({Rope(0, 23)});
    bad["level"] = 2;
    bad["file"] = 2;
    std::string error;
    // The sound level stands first in the list, so the missing folder shows that nothing is
    // written until the whole description has passed.
    EXPECT_FALSE(LevelGenerator::Generate({{"classic", {good, bad}}}, out, error));
    EXPECT_NE(error.find("classic level 2"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(out));

    json gap = good;
    gap["level"] = 3;
    gap["file"] = 3;
    // Levels 1 and 3 are each sound; the list is refused for the missing 2.
    EXPECT_FALSE(LevelGenerator::Generate({{"classic", {good, gap}}}, out, error));
    EXPECT_NE(error.find("without gaps"), std::string::npos) << error;
    // An empty array is refused as a description, not taken as one with nothing to write.
    EXPECT_FALSE(LevelGenerator::Generate(json::array(), out, error));
    EXPECT_FALSE(std::filesystem::exists(out));
}

// The three lists of a stage row run in step: entry i of levelUse, levelType and personalize
// belongs to the same board. levelUse names file numbers from the classic list and may repeat
// them, as 1, 2, 1 does here.
TEST(LevelgenRules, TheStageTableNamesBoardsOfWrittenFilesInListsOfOneLength) {
    json first = Level({Rope(8, 11)});
    json second = Level({Rope(1, 13)});
    second["level"] = 2;
    second["file"] = 2;
    // The stages field is a list of rows, so a single row is wrapped in an array.
    auto stages = [](json row) { return json::array({std::move(row)}); };
    const json good = {{"level", 7}, {"difficulty", 1}, {"time", 150},
                       {"levelUse", {1, 2, 1}}, {"levelType", {0, 0, 0}}, {"personalize", {0, 1, 0}}};
    LevelGenerator::Files files;
    std::string error;
    ASSERT_TRUE(LevelGenerator::Build({{"classic", {first, second}}, {"stages", stages(good)}}, files, error)) << error;
    // Each list is joined with | so that it stays one cell of the comma-separated row.
    EXPECT_EQ(files["ConfigLevelStage.csv"],
              "Level,Difficulty,TimeTotal,LevelUse,LevelType,Personalize\n7,1,150,1|2|1,0|0|0,0|1|0\n");

    struct Case {
        const char* what;
        const char* key;
        json value;
        const char* message;
    };
    // The classic levels here write files 1 and 2, so the 9 in the last case points at nothing.
    const Case cases[] = {
        {"a type list shorter than the files", "levelType", {0, 0}, "same number of boards"},
        {"a personalisation list longer", "personalize", {0, 0, 0, 0}, "same number of boards"},
        {"no board", "levelUse", json::array(), "same number of boards"},
        {"a file the description does not write", "levelUse", {1, 9, 2}, "does not write"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        json row = good;
        row[c.key] = c.value;
        // All three lists are emptied, so their lengths agree and the refusal is for having no
        // board at all.
        if (std::string(c.what) == "no board") row["levelType"] = row["personalize"] = json::array();
        EXPECT_FALSE(LevelGenerator::Build({{"classic", {first, second}}, {"stages", stages(row)}}, files, error));
        EXPECT_NE(error.find("stage level 7"), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

} // namespace

namespace {

// A rope of several strands in colour 3. Each strand is a pair of holes as Rope makes it, and each
// group lists holes whose knots belong together. Without groups, strands are joined only where
// they name the same hole.
json Compound(json strands, json groups = json::array()) {
    return {{"color", 3}, {"strands", std::move(strands)}, {"groups", std::move(groups)}};
}

// The compound rope comes out as rope 0 and the listed ropes follow from 1; the tests below rely
// on this when they index ropesdata.
json WithCompound(json ropes, json compound) {
    json level = Level(std::move(ropes));
    level["compound"] = json::array({std::move(compound)});
    return level;
}

} // namespace

TEST(LevelgenRules, RopesOfSeveralStrandsShareTheirHolesAndGroupTheirKnots) {
    // Two strands meeting on hole 5; then a knot on holes 1 and 2 with a strand down from each.
    DB_Level level;
    std::string error;
    ASSERT_TRUE(LevelGenerator::BuildLevel(WithCompound({Rope(20, 23)}, Compound({Rope(4, 5), Rope(5, 13)})), false,
                                           level, error))
        << error;
    ASSERT_EQ(level.ropesdata_size(), 2);
    const DB_Rope& shared = level.ropesdata(0);
    // The type follows from how the strands are joined: 0 when they only share a hole, 2 once
    // knots are grouped.
    EXPECT_EQ(shared.ropetype(), 0);
    EXPECT_EQ(shared.listparticles_size(), 2);
    // Four strand ends on holes 4, 5, 5 and 13 make three pins.
    EXPECT_EQ(shared.pinsdata_size(), 3) << "the shared hole is one pin";
    EXPECT_EQ(shared.colorid(), 3);
    EXPECT_EQ(level.ropesdata(1).listparticles_size(), 1);

    // The same message is filled a second time; the checks on rope 0 below hold only because
    // BuildLevel drops what the first call left in it.
    ASSERT_TRUE(LevelGenerator::BuildLevel(WithCompound({Rope(20, 23)}, Compound({Rope(1, 9), Rope(2, 10)}, {{1, 2}})),
                                           false, level, error))
        << error;
    const DB_Rope& multiKnot = level.ropesdata(0);
    EXPECT_EQ(multiKnot.ropetype(), 2);
    EXPECT_EQ(multiKnot.pinsdata_size(), 4);
    ASSERT_EQ(multiKnot.grouppindata_size(), 1);
    // Groups are stored as pin indices, not hole numbers. The pins follow the strands as holes 1,
    // 9, 2, 10, so the group of holes 1 and 2 becomes pins 0 and 2.
    EXPECT_EQ(multiKnot.grouppindata(0).data(0), 0);
    EXPECT_EQ(multiKnot.grouppindata(0).data(1), 2);
    EXPECT_TRUE(LevelRules::Check(level, false).empty());

    // Drawn ropes keep clear of the strands' holes.
    json drawn = {{"file", 1}, {"map", 1}, {"time", 60}, {"seed", 7}, {"ropeCount", 3}, {"crossings", 1}};
    drawn["compound"] = json::array({Compound({Rope(1, 9), Rope(2, 10)}, {{1, 2}})});
    ASSERT_TRUE(LevelGenerator::BuildLevel(drawn, false, level, error)) << error;
    // Three drawn ropes and the compound one.
    EXPECT_EQ(level.ropesdata_size(), 4);
    EXPECT_TRUE(LevelRules::Check(level, false).empty());
}

// A group must name two or three strand ends lying side by side in one row or column. The cases
// break one of these conditions or a rule for the strands themselves.
TEST(LevelgenRules, BadRopesOfSeveralStrandsAreRefused) {
    struct Case {
        const char* what;
        json level;
        const char* message;
    };
    // Two group cases look alike but fail differently: holes 0 and 2 share a row with a gap
    // between them, while 1 at (-0.5, -2.5) and 6 at (0.5, -1.5) touch only on the diagonal.
    const std::vector<Case> cases{
        {"a single strand", WithCompound({Rope(20, 23)}, Compound({Rope(4, 5)})), "two or more are needed"},
        {"a group of one hole", WithCompound(json::array(), Compound({Rope(1, 9), Rope(2, 10)}, {{1}})), "two or three"},
        {"a group hole that ends no strand", WithCompound(json::array(), Compound({Rope(1, 9), Rope(2, 10)}, {{1, 3}})),
         "ends no strand"},
        {"a group of holes apart", WithCompound(json::array(), Compound({Rope(0, 8), Rope(2, 10)}, {{0, 2}})), "not neighbours"},
        {"a group on a slant", WithCompound(json::array(), Compound({Rope(1, 13), Rope(6, 14)}, {{1, 6}})),
         "no single row or column"},
        {"a strand beyond the reach", WithCompound(json::array(), Compound({Rope(0, 23), Rope(23, 20)})), "beyond the rope reach"},
        {"a strand hole out of range", WithCompound(json::array(), Compound({Rope(0, 24), Rope(0, 4)})), "strand 0: hole 24"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DB_Level level;
        std::string error;
        EXPECT_FALSE(LevelGenerator::BuildLevel(c.level, false, level, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    // A strand whose end lies on no pin of its rope.
    DB_Level level;
    std::string error;
    ASSERT_TRUE(LevelGenerator::BuildLevel(WithCompound(json::array(), Compound({Rope(4, 5), Rope(5, 13)})), false, level, error));
    // At x = 0.65 the pin is 0.15 from the hole column at 0.5, so it still counts as lying on a
    // hole; what breaks is its link to the strand, whose end stays at x = -0.5.
    level.mutable_ropesdata(0)->mutable_pinsdata(2)->mutable_position()->set_x(0.65f);
    const std::vector<std::string> problems = LevelRules::Check(level, false);
    // Check returns a list of problems, so the wanted one is searched for and others may stand
    // beside it.
    EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [](const std::string& p) {
        return p.find("does not end on two of its pins") != std::string::npos;
    }));
}

namespace {

// Carries a colour of its own, as the strands of a buddy rope need, and has no via points.
json Strand(int from, int to, int color) { return {{"from", from}, {"to", to}, {"color", color}}; }

// Each knot covers several holes, and the strands are given by those holes, not by the centres of
// the knots.
json Geometry(json knots, json strands) { return {{"color", 5}, {"knots", std::move(knots)}, {"strands", std::move(strands)}}; }

// The shape is an id, and the holes must lie the way that shape demands.
json Shaped(int shape, json holes) { return {{"shape", shape}, {"holes", std::move(holes)}}; }

} // namespace

// The pins come in a fixed order: the free end of each strand in strand order, then the shared
// knot. Strands 0 to 5 and 5 to 2 therefore give pins on holes 0, 2 and 5.
TEST(LevelgenRules, ABuddyRopeRunsEveryStrandToItsSharedKnotInItsOwnColour) {
    json buddy = {{"buddy", true}, {"strands", {Strand(0, 5, 2), Strand(5, 2, 4)}}};
    DB_Level level;
    std::string error;
    ASSERT_TRUE(LevelGenerator::BuildLevel(WithCompound({Rope(20, 23)}, buddy), false, level, error)) << error;
    const DB_Rope& rope = level.ropesdata(0);
    EXPECT_EQ(rope.ropetype(), 1);
    ASSERT_EQ(rope.listparticles_size(), 2);
    EXPECT_EQ(rope.listparticles(0).colorid(), 2);
    EXPECT_EQ(rope.listparticles(1).colorid(), 4);
    // The strand given from the shared hole is turned to end on it; the shared pin comes last.
    ASSERT_EQ(rope.pinsdata_size(), 3);
    EXPECT_FLOAT_EQ(rope.pinsdata(2).position().x(), -0.5f);
    EXPECT_FLOAT_EQ(rope.pinsdata(2).position().z(), -1.5f);
    // Strand 1 was given as 5 to 2. Its first point now lies on hole 2 at x = 0.5, so it runs
    // towards the shared knot just as strand 0 does.
    EXPECT_FLOAT_EQ(rope.listparticles(1).particles(0).position().x(), 0.5f);
    EXPECT_TRUE(LevelRules::Check(level, false).empty());

    // Holes 0, 5, 2 and 7 are all different, so no knot joins these strands.
    json apart = {{"buddy", true}, {"strands", {Strand(0, 5, 2), Strand(2, 7, 4)}}};
    EXPECT_FALSE(LevelGenerator::BuildLevel(WithCompound(json::array(), apart), false, level, error));
    EXPECT_NE(error.find("needs a knot shared by two strands"), std::string::npos) << error;
}

TEST(LevelgenRules, AGeometryRopePutsEachShapedKnotOverItsHoles) {
    json level = Level({Rope(20, 23)});
    level["geometry"] = json::array({Geometry({Shaped(1, {0, 1}), Shaped(1, {8, 9})}, {Rope(0, 8), Rope(1, 9)})});
    DB_Level out;
    std::string error;
    ASSERT_TRUE(LevelGenerator::BuildLevel(level, false, out, error)) << error;
    ASSERT_EQ(out.ropesdata_size(), 2);
    const DB_Rope& rope = out.ropesdata(0);
    EXPECT_EQ(rope.ropetype(), 3);
    EXPECT_EQ(rope.listparticles_size(), 2);
    // Four strand ends but only two pins, one for each shaped knot.
    ASSERT_EQ(rope.pinsdata_size(), 2);
    // The pin sits midway between its holes: x = -1.5 for hole 0 and -0.5 for hole 1 give -1.
    EXPECT_FLOAT_EQ(rope.pinsdata(0).position().x(), -1.0f);
    EXPECT_FLOAT_EQ(rope.pinsdata(0).position().z(), -2.5f);
    EXPECT_EQ(rope.pinsdata(1).mechanic().idgeometry(), 1);
    EXPECT_TRUE(LevelRules::Check(out, false).empty());

    // A sub-rope end away from every attachment point breaks the rules.
    out.mutable_ropesdata(0)->mutable_listparticles(1)->mutable_particles(0)->mutable_position()->set_x(0.5f);
    const std::vector<std::string> problems = LevelRules::Check(out, false);
    EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [](const std::string& p) {
        return p.find("does not end on attachment points") != std::string::npos;
    }));

    // Shape 1 covers two holes side by side, so holes 0 and 2, with one between them, do not form
    // it.
    struct Case {
        const char* what;
        json knots;
        const char* message;
    } cases[] = {
        {"holes that are not the shape", {Shaped(1, {0, 2}), Shaped(1, {8, 9})}, "do not make its shape"},
        {"an unknown shape", {Shaped(99, {0, 1}), Shaped(1, {8, 9})}, "has no such shape"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the geometry entry is replaced; the listed rope stays sound, so the refusal comes
        // from the knots.
        level["geometry"] = json::array({Geometry(c.knots, {Rope(0, 8), Rope(1, 9)})});
        EXPECT_FALSE(LevelGenerator::BuildLevel(level, false, out, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(LevelgenRules, IceBombsLocksAndSleevesGoWhereNamedWithinTheirRules) {
    // Row 2 (8 to 11) and a buddy rope; ice on the first rope's far pin, a bomb on its near one.
    json level = WithCompound({Rope(16, 19), Rope(8, 11)}, {{"buddy", true}, {"strands", {Strand(0, 5, 2), Strand(5, 2, 4)}}});
    level["ice"] = {{{"rope", 1}, {"pin", 1}, {"count", 2}}};
    level["bombs"] = {{{"rope", 2}, {"pin", 0}, {"time", 30}}};
    level["lockedKnots"] = {{{"rope", 2}, {"pin", 1}}};
    level["frozenRopes"] = {{{"rope", 2}, {"count", 3}}};
    DB_Level out;
    std::string error;
    ASSERT_TRUE(LevelGenerator::BuildLevel(level, false, out, error)) << error;
    ASSERT_EQ(out.ropesdata_size(), 3);
    // A frozen rope keeps its count on the strand and an iced knot keeps its own on the pin. Rope
    // 1 has an iced knot, yet its strand count stays 0.
    EXPECT_EQ(out.ropesdata(2).listparticles(0).icecount(), 3);
    EXPECT_EQ(out.ropesdata(1).listparticles(0).icecount(), 0);
    const DB_Pin& iced = out.ropesdata(1).pinsdata(1);
    EXPECT_TRUE(iced.mechanic().isice());
    EXPECT_EQ(iced.mechanic().icecount(), 2);
    // A pin that no entry names gets no mechanic message at all, not an empty one.
    EXPECT_FALSE(out.ropesdata(1).pinsdata(0).has_mechanic());
    EXPECT_TRUE(out.ropesdata(2).pinsdata(0).mechanic().isboom());
    EXPECT_EQ(out.ropesdata(2).pinsdata(0).mechanic().timeboom(), 30);
    EXPECT_TRUE(out.ropesdata(2).pinsdata(1).islocked());
    EXPECT_FALSE(out.ropesdata(2).pinsdata(0).islocked());
    EXPECT_FALSE(out.ropesdata(1).pinsdata(1).islocked());

    // Rope 0 is the buddy rope, of type 1, which takes no ice, no bomb and no frozen sleeve. The
    // second number in "rope 3 of 3" is the count of ropes, so index 3 is one past the last.
    struct Case {
        const char* what;
        const char* list;
        json entry;
        const char* message;
    } cases[] = {
        {"a rope past the last", "ice", {{"rope", 3}, {"count", 1}}, "ice names rope 3 of 3"},
        {"a pin past the last", "bombs", {{"rope", 1}, {"pin", 2}, {"time", 9}}, "names pin 2 of rope 1"},
        {"a bomb of no time", "bombs", {{"rope", 1}, {"pin", 0}, {"time", 0}}, "carries a bomb of 0 s"},
        {"a bomb on a buddy rope", "bombs", {{"rope", 0}, {"pin", 0}, {"time", 9}}, "bomb on a rope of type 1"},
        {"ice on a buddy rope", "ice", {{"rope", 0}, {"pin", 0}, {"count", 1}}, "ice on a rope of type 1"},
        {"a negative ice count", "ice", {{"rope", 1}, {"pin", 0}, {"count", -1}}, "ice of -1 pulls"},
        {"a lock past the last rope", "lockedKnots", {{"rope", 3}, {"pin", 0}}, "lockedKnots names rope 3 of 3"},
        {"a lock past the last pin", "lockedKnots", {{"rope", 1}, {"pin", 2}}, "lockedKnots names pin 2 of rope 1"},
        {"a frozen rope past the last", "frozenRopes", {{"rope", 3}, {"count", 1}}, "frozenRopes names rope 3 of 3"},
        {"a frozen buddy rope", "frozenRopes", {{"rope", 0}, {"count", 1}}, "frozen on a rope of type 1"},
        {"a sleeve of no pulls", "frozenRopes", {{"rope", 1}, {"count", -2}}, "frozen for -2 pulls"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        json broken = level;
        // The sound entries are taken out first, so the one bad entry is all that these four lists
        // hold.
        broken.erase("ice");
        broken.erase("bombs");
        broken.erase("lockedKnots");
        broken.erase("frozenRopes");
        broken[c.list] = json::array({c.entry});
        EXPECT_FALSE(LevelGenerator::BuildLevel(broken, false, out, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }

    // Knots one hole apart: the other knot would take the bomb as well.
    json close = Level({Rope(8, 9)});
    close["bombs"] = {{{"rope", 0}, {"pin", 0}, {"time", 20}}};
    EXPECT_FALSE(LevelGenerator::BuildLevel(close, false, out, error));
    EXPECT_NE(error.find("carries ice or a bomb within"), std::string::npos) << error;
}

TEST(LevelgenRules, GrassSeedsGoOnFreeHolesGivenOrDrawn) {
    json given = Level({Rope(8, 11)});
    given["locks"] = {3};
    // Holes 0 and 20 are clear of the knots on 8 and 11 and of the lock on 3. The seeds keep the
    // order they are given in.
    given["grass"] = {0, 20};
    DB_Level out;
    std::string error;
    ASSERT_TRUE(LevelGenerator::BuildLevel(given, false, out, error)) << error;
    ASSERT_EQ(out.grassdata().listpostionindex_size(), 2);
    EXPECT_EQ(out.grassdata().listpostionindex(0), 0);
    EXPECT_EQ(out.grassdata().listpostionindex(1), 20);

    // Drawn seeds keep off knots and locks, the same on every run.
    json drawn = {{"file", 1}, {"map", 6}, {"time", 60}, {"seed", 3}, {"ropeCount", 2}, {"lockCount", 2}, {"grassCount", 3}};
    ASSERT_TRUE(LevelGenerator::BuildLevel(drawn, false, out, error)) << error;
    ASSERT_EQ(out.grassdata().listpostionindex_size(), 3);
    DB_Level again;
    ASSERT_TRUE(LevelGenerator::BuildLevel(drawn, false, again, error)) << error;
    // The seeds are compared by their serialised bytes, which covers their number, order and
    // values at once.
    EXPECT_EQ(out.grassdata().SerializeAsString(), again.grassdata().SerializeAsString());
    EXPECT_TRUE(LevelRules::Check(out, false).empty());

    struct Case {
        const char* what;
        json seeds;
        const char* message;
    } cases[] = {
        {"a seed under a knot", {8}, "grass seed on hole 8 where a knot sits"},
        {"a seed on a lock", {3}, "grass seed on hole 3 that is locked"},
        {"a seed past the last hole", {24}, "grass seed on hole 24 out of range"},
        {"a seed given twice", {5, 5}, "grass seed on hole 5 given twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The copy keeps the knots on 8 and 11 and the lock on 3, which the first two cases run
        // into.
        json broken = given;
        broken["grass"] = c.seeds;
        EXPECT_FALSE(LevelGenerator::BuildLevel(broken, false, out, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    json tooMuch = drawn;
    // Forty is more than the ring's ten holes, let alone the four left over by knots and locks.
    tooMuch["grassCount"] = 40;
    EXPECT_FALSE(LevelGenerator::BuildLevel(tooMuch, false, out, error));
    EXPECT_NE(error.find("grassCount 40 exceeds"), std::string::npos) << error;
}

TEST(LevelgenRules, LimitMoveGroupsKeepTheirHolesInOrderWithinTheirRules) {
    json fenced = Level({Rope(8, 11)});
    // A group may include a hole that a knot sits on, here 8, and may consist of one hole. The
    // order inside a group is kept, so 9, 8, 4 is not sorted.
    fenced["limitMove"] = json::array({json::array({9, 8, 4}), json::array({20})});
    DB_Level out;
    std::string error;
    ASSERT_TRUE(LevelGenerator::BuildLevel(fenced, false, out, error)) << error;
    ASSERT_EQ(out.limitmovedata().listgroups_size(), 2);
    const auto& first = out.limitmovedata().listgroups(0).listindexs();
    EXPECT_EQ(std::vector<int>(first.begin(), first.end()), (std::vector<int>{9, 8, 4}));
    EXPECT_EQ(out.limitmovedata().listgroups(1).listindexs(0), 20);

    // Groups are counted from 0 in the messages: in the second case the sound group 0 passes and
    // group 1 is the one named.
    struct Case {
        const char* what;
        json groups;
        const char* message;
    } cases[] = {
        {"a hole past the last", json::array({json::array({4, 24})}), "limit-move group 0 names hole 24 out of range"},
        {"a negative hole", json::array({json::array({1}), json::array({-1})}), "limit-move group 1 names hole -1 out of range"},
        {"a hole given twice", json::array({json::array({5, 6, 5})}), "limit-move group 0 names hole 5 twice"},
        {"an empty group", json::array({json::array()}), "limit-move group 0 holds no hole"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        json broken = fenced;
        broken["limitMove"] = c.groups;
        EXPECT_FALSE(LevelGenerator::BuildLevel(broken, false, out, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(LevelgenRules, KeysLayTheirClampsAcrossTheRopesTheyHoldAndDoorsNeedAGridWithRoomForTheirStages) {
    // Rows 0 and 5 of the 4 x 6 grid: the clamp on rope 1 lies far from rope 0.
    json level = Level({Rope(0, 3), Rope(20, 23)});
    // The field rope names the rope that carries the key, and holds names the rope its clamp lies
    // on; the two must differ.
    level["keys"] = {{{"rope", 0}, {"holds", 1}}};
    level["door"] = {{"type", 1}, {"stages", 2}};
    DB_Level out;
    std::string error;
    ASSERT_TRUE(LevelGenerator::BuildLevel(level, false, out, error)) << error;
    ASSERT_EQ(out.keysdata_size(), 1);
    ASSERT_EQ(out.clampsdata_size(), 1);
    EXPECT_EQ(out.keysdata(0).ropeindex(), 0);
    const DB_Clamp& clamp = out.clampsdata(0);
    EXPECT_NEAR(clamp.position().z(), 2.5f, 0.05f) << "on the held rope";
    EXPECT_NEAR(clamp.position().x(), 0.0f, 0.6f) << "in its middle half";
    EXPECT_GT(clamp.position().y(), 0.0f) << "at the rope's height";
    // The held rope runs along x, so a quarter turn either way lies across it. The absolute value
    // and the remainder by 180 make 90, -90 and 270 count alike.
    EXPECT_NEAR(std::fmod(std::abs(clamp.rotation().y()), 180.0f), 90.0f, 1.0f) << "turned across the rope";
    EXPECT_EQ(out.mapdata().typescroll(), 1);
    EXPECT_EQ(out.mapdata().numberopen(), 2);

    // Type 1 measures its stages against the rows and type 2 against the columns, and the stages
    // must stay below that number: 6 on 6 rows and 4 on 4 columns are already too many.
    struct Case {
        const char* what;
        json keys;
        json door;
        const char* message;
    } cases[] = {
        {"a key on no rope", {{{"rope", 2}, {"holds", 1}}}, nullptr, "keys name rope 2 of 2"},
        {"a clamp on no rope", {{{"rope", 0}, {"holds", -1}}}, nullptr, "keys name rope -1 of 2"},
        {"a clamp on its key's rope", {{{"rope", 1}, {"holds", 1}}}, nullptr, "holds its own rope 1"},
        {"a door of another type", json::array(), {{"type", 3}, {"stages", 1}}, "rolling door of type 3"},
        {"a door of no stage", json::array(), {{"type", 2}, {"stages", 0}}, "rolling door with 0 stages"},
        {"more stages than rows", json::array(), {{"type", 1}, {"stages", 6}}, "6 stages on a board of 6 rows"},
        {"more stages than columns", json::array(), {{"type", 2}, {"stages", 4}}, "4 stages on a board of 4 columns"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        json broken = level;
        broken["keys"] = c.keys;
        // A null door marks a case about keys, so the field is removed to keep the door rules out
        // of it. The door cases in turn carry an empty key list.
        if (c.door.is_null()) broken.erase("door");
        else broken["door"] = c.door;
        EXPECT_FALSE(LevelGenerator::BuildLevel(broken, false, out, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }

    // A clamp with no clear place: two ropes cross the middle of the held one.
    json crowded = Level({Rope(5, 17), Rope(6, 18), Rope(8, 11)});
    crowded["keys"] = {{{"rope", 0}, {"holds", 2}}};
    EXPECT_FALSE(LevelGenerator::BuildLevel(crowded, false, out, error));
    EXPECT_NE(error.find("no place on rope 2 for a clamp"), std::string::npos) << error;

    // A door on a ring, and a clamp without its key, read from a finished level.
    DB_Level ring;
    ASSERT_TRUE(LevelGenerator::BuildLevel(Level({Rope(0, 3)}), false, ring, error)) << error;
    // The finished message is altered directly, without the generator. Its knots stay on grid
    // corners about 2.9 from the centre while the ring's holes lie at 2, so Check may list further
    // problems.
    ring.set_mapid(6);
    ring.mutable_mapdata()->set_typescroll(1);
    ring.mutable_mapdata()->set_numberopen(1);
    ring.add_clampsdata();
    // Each flag stays set once its text has been seen, since the two problems are separate entries
    // in the list.
    bool door = false, clampAlone = false;
    for (const std::string& problem : LevelRules::Check(ring, false)) {
        door = door || problem.find("rolling door on map 6, which is not a grid") != std::string::npos;
        clampAlone = clampAlone || problem.find("1 clamps for 0 keys") != std::string::npos;
    }
    EXPECT_TRUE(door);
    EXPECT_TRUE(clampAlone);
}

// A level with a set goes into that set's folder, and one without goes into each set listed. File
// numbers need to be unique only within a set, so New and Old can each have their own file 1.
TEST(LevelgenRules, ATutorialLevelWithASetIsWrittenOnlyIntoThatSet) {
    json shared = Level({Rope(8, 11)});
    shared["file"] = 0;
    json forNew = Level({Rope(8, 11), Rope(1, 13)});
    forNew["file"] = 1;
    forNew["set"] = "New";
    json forOld = Level({Rope(1, 13)});
    forOld["file"] = 1;
    forOld["set"] = "Old";
    json description = {{"tutorial", {{"sets", {"New", "Old"}}, {"levels", {shared, forNew, forOld}}}}};
    LevelGenerator::Files files;
    std::string error;
    ASSERT_TRUE(LevelGenerator::Build(description, files, error)) << error;
    ASSERT_TRUE(files.count("LevelTutorial/New/Level 1.bytes"));
    ASSERT_TRUE(files.count("LevelTutorial/Old/Level 1.bytes"));
    EXPECT_NE(files["LevelTutorial/New/Level 1.bytes"], files["LevelTutorial/Old/Level 1.bytes"]);
    EXPECT_EQ(files["LevelTutorial/New/Level 0.bytes"], files["LevelTutorial/Old/Level 0.bytes"]);
    for (const char* set : {"New", "Old"}) {
        const std::string table = files[std::string("LevelTutorial/") + set + "/ConfigLevel.csv"];
        // The leading newline ties the match to the start of a row, so a 1 elsewhere in the table
        // does not count.
        EXPECT_NE(table.find("\n1,"), std::string::npos) << set;
    }

    // A file given twice in one set is refused.
    json twice = forNew;
    // Without its set the copy goes into New as well as Old, so file 1 lands in New a second time
    // beside forNew.
    twice.erase("set");
    description["tutorial"]["levels"] = {forNew, twice};
    LevelGenerator::Files refused;
    EXPECT_FALSE(LevelGenerator::Build(description, refused, error));
    EXPECT_NE(error.find("given twice in set New"), std::string::npos) << error;
}

namespace {

// A challenge row ties a classic level to a file in the challenge folder: level 1 is played on
// file 3 here. The level must exist in the classic list and may have only one row.
TEST(LevelgenRules, AChallengeRowPlaysAClassicLevelOnAFileOfTheChallengeFolder) {
    const json classic = Level({Rope(8, 11)});
    json challenge = Level({Rope(1, 13), Rope(8, 11)});
    challenge["file"] = 3;
    challenge["gift"] = 1;
    challenge["period"] = {90, 70, 50};
    LevelGenerator::Files files;
    std::string error;
    ASSERT_TRUE(LevelGenerator::Build({{"classic", {classic}}, {"challenge", {challenge}}}, files, error)) << error;
    // Level 1, file 3 and gift 1 come from the description, the skin falls to 0 because none is
    // given, and the periods are joined with |.
    EXPECT_EQ(files["LevelChallenge/ConfigLevelChallenge.csv"],
              "Level,LevelUse,GiftIndex,SkinUse,PeriodTime\n1,3,1,0,90|70|50\n");
    EXPECT_TRUE(files.count("LevelChallenge/Level 3.bytes"));

    json elsewhere = challenge;
    elsewhere["level"] = 5;
    EXPECT_FALSE(LevelGenerator::Build({{"classic", {classic}}, {"challenge", {elsewhere}}}, files, error));
    EXPECT_NE(error.find("no classic level 5"), std::string::npos) << error;
    json again = challenge;
    // The file number differs, so the refusal rests on the repeated level alone.
    again["file"] = 4;
    EXPECT_FALSE(LevelGenerator::Build({{"classic", {classic}}, {"challenge", {challenge, again}}}, files, error));
    EXPECT_NE(error.find("challenge of level 1 given twice"), std::string::npos) << error;
}

} // namespace

namespace {

// Takes the colour asked for, so a test can tell which ropes keep theirs and which are moved on.
json ColouredRope(int from, int to, int color) { return {{"from", from}, {"to", to}, {"color", color}}; }

} // namespace

// The earlier rope keeps its colour, and a later one that crosses a rope of the same colour counts
// up to one that is free among the ropes it crosses.
TEST(LevelgenRules, CrossingRopesAreGivenDifferentColours) {
    // Hole 8 to 11 is a row; 1 to 13 and 2 to 14 are columns across it; 20
    // to 23 is a row that crosses nothing.
    struct Case {
        const char* what;
        json level;
        // In the third case rope 1 to 13 moves from 1 to 2, and rope 2 to 14 still keeps its 2,
        // because the columns never meet and the row they cross has 1. After 7 the count goes back
        // to 0. The compound rope is stored first, so the last case reads 3, then 4.
        std::vector<int> colours;  // of the ropes in file order
    } cases[] = {
        {"two crossing ropes of one colour: the later one takes the next", Level({ColouredRope(8, 11, 1), ColouredRope(1, 13, 1)}),
         {1, 2}},
        {"ropes of one colour that do not cross keep it", Level({ColouredRope(8, 11, 1), ColouredRope(20, 23, 1)}), {1, 1}},
        {"a colour is free again for ropes that do not cross each other",
         Level({ColouredRope(8, 11, 1), ColouredRope(1, 13, 1), ColouredRope(2, 14, 2)}),
         {1, 2, 2}},
        {"counting on past the last colour of the table", Level({ColouredRope(8, 11, 7), ColouredRope(1, 13, 7)}), {7, 0}},
        {"a compound rope keeps its colour and the single rope crossing it moves",
         WithCompound({ColouredRope(1, 13, 3)}, Compound({ColouredRope(8, 10, 3), ColouredRope(10, 11, 3)})),
         {3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DB_Level level;
        std::string error;
        ASSERT_TRUE(LevelGenerator::BuildLevel(c.level, false, level, error)) << error;
        std::vector<int> colours;
        for (const DB_Rope& rope : level.ropesdata()) colours.push_back(rope.colorid());
        EXPECT_EQ(colours, c.colours);
        // The recoloured level must still pass the rules as a whole.
        EXPECT_TRUE(LevelRules::Check(level, false).empty());
    }
}
