// The board builder with the compound rope kinds: each is built from its
// own template and named by kind, and a level none of whose ropes can be
// built is refused.
#include "tests/game/board/level_generate_world.h"

#include <string>

#include "board/knots/MultiKnot.h"
#include "board/ropes/MultiKnotRope.h"
#include "board/ropes/MultiRope.h"
#include "engine/core/Log.h"

namespace {

// The helpers write whole rope entries by hole index, so a test can state a compound rope as a few
// hole numbers. Pins and strands are separate parts of an entry: pins mark holes, and each strand
// gets its own particle list.
class LevelGenerateCompoundTest : public LevelGenerateWorld {
protected:
    static void AddPin(DB_Rope& rope, int hole) { Set(rope.add_pinsdata()->mutable_position(), Hole(hole)); }
    static void AddStrand(DB_Rope& rope, int a, int b) {
        DB_ParticleWrapper* path = rope.add_listparticles();
        const glm::vec3 pa = Hole(a), pb = Hole(b);
        // Five evenly spaced points with both ends included: the fractions are 0, 0.25, 0.5, 0.75
        // and 1.
        for (int i = 0; i <= 4; ++i) Set(path->add_particles()->mutable_position(), pa + (pb - pa) * (static_cast<float>(i) / 4.0f));
    }
    // A two-hole knot over holes 0 and 1, strands down to single knots on holes 8 and 9.
    static DB_Rope& AddMultiKnotRope(DB_Level& level) {
        DB_Rope& rope = *level.add_ropesdata();
        rope.set_ropetype(2);
        // Pin order matters, because the group below refers to pins by their index in this list
        // and not by hole number.
        for (int hole : {0, 1, 8, 9}) AddPin(rope, hole);
        rope.add_grouppindata()->add_data(0);
        rope.mutable_grouppindata(0)->add_data(1);
        AddStrand(rope, 0, 8);
        AddStrand(rope, 1, 9);
        return rope;
    }
    // Two strands meeting on hole 5, from holes 4 and 13.
    static DB_Rope& AddMultiRope(DB_Level& level) {
        DB_Rope& rope = *level.add_ropesdata();
        // No rope type is set, so the two particle lists alone make this a multi-strand rope.
        for (int hole : {4, 5, 13}) AddPin(rope, hole);
        AddStrand(rope, 4, 5);
        AddStrand(rope, 5, 13);
        return rope;
    }
};

TEST_F(LevelGenerateCompoundTest, CompoundKindsComeFromTheirOwnTemplates) {
    DB_Level level = Level();
    AddMultiKnotRope(level);
    AddMultiRope(level);
    AddRope(level, 20, 23);
    ASSERT_EQ(Build(level), 1);
    ASSERT_EQ(controller_->listRope.size(), 3u);
    auto* multiKnot = dynamic_cast<Vornic::MultiKnotRope*>(controller_->listRope[0].get());
    auto* multi = dynamic_cast<Vornic::MultiRope*>(controller_->listRope[1].get());
    ASSERT_NE(multiKnot, nullptr);
    ASSERT_NE(multi, nullptr);
    // The suffix is the entry's zero-based place in the level, counted across all kinds, which is
    // why the plain rope further down is rope_2 and not rope_0.
    EXPECT_EQ(multiKnot->gameObject()->name(), "MultiKnotRope_0");
    EXPECT_EQ(multi->gameObject()->name(), "multiRope_1");
    EXPECT_EQ(controller_->listRope[2]->gameObject()->name(), "rope_2");
    EXPECT_EQ(multiKnot->GetTotalRope(), 2);
    EXPECT_EQ(multi->GetTotalRope(), 2);

    // The two-hole knot holds both its holes; the holes know it.
    auto* knot = dynamic_cast<Vornic::MultiKnot*>(multiKnot->Knots()[0]);
    ASSERT_NE(knot, nullptr);
    ASSERT_EQ(knot->ListPinPoint.size(), 2u);
    for (int hole : {0, 1}) EXPECT_EQ(controller_->listPoint[static_cast<std::size_t>(hole)]->GetKnot(), knot);
    // The knot sits midway between its holes, at x -1.5 and -0.5: their mean is -1.0.
    EXPECT_NEAR(knot->position().x, -1.0f, 1e-4f);
}

TEST_F(LevelGenerateCompoundTest, ABadCompoundIsSkippedAndALevelWithoutRopesIsRefused) {
    DB_Level level = Level();
    GroupPin* four = AddMultiKnotRope(level).mutable_grouppindata(0);
    // Pins 2 and 3 join pins 0 and 1, so the first entry's group holds four pins.
    four->add_data(2);
    four->add_data(3);
    // Removing the last index leaves the second entry's group with pin 0 alone.
    AddMultiKnotRope(level).mutable_grouppindata(0)->mutable_data()->RemoveLast();
    {
        engine::LogCapture log;
        ASSERT_EQ(Build(level), 1);
        EXPECT_TRUE(controller_->listRope.empty());
        // These messages count ropes from 1, unlike the object names, so entries 0 and 1 appear as
        // 1 and 2.
        EXPECT_TRUE(log.Contains("MultiKnotRope 1: pin group 0 holds 4 pins"));
        EXPECT_TRUE(log.Contains("MultiKnotRope 2: pin group 0 holds 1 pins"));
        EXPECT_TRUE(log.Contains("level is refused"));
    }
    ClearBoard();

    // A good third entry goes behind the two bad ones, and the same level is built again.
    AddMultiRope(level);
    {
        engine::LogCapture log;
        ASSERT_EQ(Build(level), 1);
        ASSERT_EQ(controller_->listRope.size(), 1u) << "the good rope stays";
        // The surviving rope is first in the list but keeps its file index 2, because skipped
        // entries still use up their numbers.
        EXPECT_EQ(controller_->listRope[0]->gameObject()->name(), "multiRope_2");
        EXPECT_FALSE(log.Contains("level is refused"));
    }
}

} // namespace
