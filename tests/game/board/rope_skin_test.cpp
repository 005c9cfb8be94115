// A rope changing its skin: a single rope loads the skin's material and
// wears it in its own colour, the compounds pass the change to their
// strands, and a skin that is unknown or does not load leaves the rope as
// it is. Also the per-rope play record and the multi-knot rope's parent.
#include "tests/game/board/level_generate_world.h"

#include <stdexcept>
#include <string>

#include "board/ropes/BuddyRope.h"
#include "board/ropes/MultiKnotRope.h"
#include "board/ropes/MultiRope.h"
#include "board/ropes/Rope.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"

namespace {

using Vornic::AbsRope;
using Vornic::Rope;

// Builds on the generated-level fixture, so the ropes under test come out of the level builder
// with their materials and strands already set up.
class RopeSkinTest : public LevelGenerateWorld {
protected:
    static void AddPin(DB_Rope& rope, int hole) { Set(rope.add_pinsdata()->mutable_position(), Hole(hole)); }
    // Lays five evenly spaced points from hole a to hole b: i = 0 is a itself, i = 2 the midpoint
    // and i = 4 is b.
    static void AddStrand(DB_Rope& rope, int a, int b, int colorId = 0) {
        DB_ParticleWrapper* path = rope.add_listparticles();
        path->set_colorid(colorId);
        const glm::vec3 pa = Hole(a), pb = Hole(b);
        for (int i = 0; i <= 4; ++i)
            Set(path->add_particles()->mutable_position(), pa + (pb - pa) * (static_cast<float>(i) / 4.0f));
    }
    // A single rope, a multi rope, a multi-knot rope and a buddy rope.
    void BuildBoard() {
        DB_Level level = Level();
        AddRope(level, 20, 23, 1);
        DB_Rope& multi = *level.add_ropesdata();
        // Three pins for two strands: hole 5 ends the first strand and starts the second. The rope
        // type is left at its default, unlike the two compounds below.
        for (int hole : {4, 5, 13}) AddPin(multi, hole);
        AddStrand(multi, 4, 5);
        AddStrand(multi, 5, 13);
        DB_Rope& multiKnot = *level.add_ropesdata();
        multiKnot.set_ropetype(2);
        for (int hole : {0, 1, 8, 9}) AddPin(multiKnot, hole);
        // Puts 0 and 1 into one pin group. Those are the first two pins, at holes 0 and 1, where
        // the two strands start.
        multiKnot.add_grouppindata()->add_data(0);
        multiKnot.mutable_grouppindata(0)->add_data(1);
        AddStrand(multiKnot, 0, 8);
        AddStrand(multiKnot, 1, 9);
        DB_Rope& buddy = *level.add_ropesdata();
        buddy.set_ropetype(1);
        // Both strands run to hole 17, which is listed last, after the two separate ends 16 and
        // 18.
        for (int hole : {16, 18, 17}) AddPin(buddy, hole);
        AddStrand(buddy, 16, 17, 1);
        AddStrand(buddy, 18, 17, 2);
        ASSERT_EQ(Build(level), 1);
        ASSERT_EQ(controller_->listRope.size(), 4u);
    }
    // The index follows the order in BuildBoard: 0 single, 1 multi, 2 multi-knot, 3 buddy. The
    // pointer is borrowed from the controller's list.
    AbsRope* BoardRope(std::size_t i) const { return controller_->listRope[i].get(); }
    // An index past the last strand throws through at(), and a strand that is not a Rope comes
    // back as null.
    static Rope* Strand(AbsRope* compound, std::size_t i) {
        auto strands = dynamic_cast<Vornic::CompoundRope*>(compound)->ActiveRopes();
        return dynamic_cast<Rope*>(strands.at(i).get());
    }
    // Returns an empty name when there is no renderer or no material, so a comparison fails
    // cleanly instead of dereferencing null.
    static std::string MaterialOf(const Rope* rope) {
        const engine::Material* material = rope->meshRenderer ? rope->meshRenderer->material() : nullptr;
        return material ? material->name : "";
    }
};

TEST_F(RopeSkinTest, ASingleRopeWearsTheLoadedSkinInItsOwnColour) {
    BuildBoard();
    auto* rope = dynamic_cast<Rope*>(BoardRope(0));
    ASSERT_NE(rope, nullptr);
    ASSERT_EQ(MaterialOf(rope), "Materials/Rope_0");
    rope->ChangeSkin(kSkinId);
    // The id changes within the call while the material follows some frames later, so for a moment
    // the two disagree.
    EXPECT_EQ(rope->IDSkinRope, kSkinId);
    EXPECT_EQ(MaterialOf(rope), "Materials/Rope_0") << "the material loads in a later frame";
    Frames(3);
    EXPECT_EQ(MaterialOf(rope), "Materials/Rope_" + std::to_string(kSkinId));
    const glm::vec4 tint = rope->meshRenderer->material()->GetColor("_BaseColor");
    EXPECT_EQ(tint, rope->RopeColor());
    // The material found by name must still be white. Were it tinted directly, other ropes using
    // this skin would take on this rope's colour.
    EXPECT_EQ(engine::Materials::Find("Materials/Rope_" + std::to_string(kSkinId))->GetColor("_BaseColor"),
              glm::vec4(1.0f))
        << "the rope tints a copy, never the loaded material";
}

TEST_F(RopeSkinTest, CompoundRopesPassTheChangeToEveryStrand) {
    BuildBoard();
    struct Case {
        const char* kind;
        std::size_t index;
        // Whether the compound stores the new id itself. The multi rope does; the other two keep
        // their old id although their strands change.
        bool takesTheId;
    } cases[] = {{"multi rope", 1, true}, {"multi-knot rope", 2, false}, {"buddy rope", 3, false}};
    for (const Case& c : cases) {
        AbsRope* compound = BoardRope(c.index);
        ASSERT_EQ(compound->GetTotalRope(), 2) << c.kind;
        // Read before the change, since a compound that does not take the id is compared with its
        // own earlier value.
        const int before = compound->IDSkinRope;
        compound->ChangeSkin(kSkinId);
        Frames(3);
        EXPECT_EQ(compound->IDSkinRope, c.takesTheId ? kSkinId : before) << c.kind;
        for (std::size_t s = 0; s < 2; ++s) {
            Rope* strand = Strand(compound, s);
            ASSERT_NE(strand, nullptr) << c.kind;
            EXPECT_EQ(strand->IDSkinRope, kSkinId) << c.kind << " strand " << s;
            EXPECT_EQ(MaterialOf(strand), "Materials/Rope_" + std::to_string(kSkinId)) << c.kind << " strand " << s;
        }
    }
    EXPECT_TRUE(dynamic_cast<Vornic::BuddyRope*>(BoardRope(3)));
}

TEST_F(RopeSkinTest, AnUnknownOrUnloadableSkinIsLoggedAndChangesNoLook) {
    BuildBoard();
    auto* rope = dynamic_cast<Rope*>(BoardRope(0));
    {
        // Each failure has its own capture in its own scope, so the second check cannot be
        // satisfied by a message from the first.
        engine::LogCapture log;
        rope->ChangeSkin(99);
        Frames(3);
        EXPECT_TRUE(log.Contains("Load rope material by addressable failed: no rope skin 99"));
        EXPECT_EQ(MaterialOf(rope), "Materials/Rope_0");
    }
    // Unlike id 99, id 12 has an entry in the container, so the lookup succeeds and it is the load
    // of its material that fails.
    auto missing = std::make_shared<Vornic::ItemRopeObjectSO>();
    missing->ID = 12;
    missing->itemType = ItemType::Rope;
    missing->materialReference = engine::AssetReference("Materials/Rope_missing");
    data_->ropeMaterialContainer->container.push_back(missing);
    {
        engine::LogCapture log;
        rope->ChangeSkin(12);
        Frames(3);
        EXPECT_TRUE(log.Contains("Load rope material by addressable failed: Materials/Rope_missing"));
        EXPECT_EQ(MaterialOf(rope), "Materials/Rope_0");
    }
    // A rope gone before its skin arrives is left alone.
    rope->ChangeSkin(kSkinId);
    // The change above is still loading when the object is destroyed. The frames that follow let
    // the load finish, and the test passes if nothing touches the rope that is gone.
    engine::Object::Destroy(rope->gameObject());
    Frames(3);
}

TEST_F(RopeSkinTest, OnlyAPhysicsRopeKeepsAPlayRecord) {
    BuildBoard();
    auto* rope = dynamic_cast<Rope*>(BoardRope(0));
    // 1.125 is exact in binary, so it is a true tie: 112.5 hundredths round to the even 112,
    // giving 1.12, where rounding half up would give 1.13.
    rope->TimeAction(1.125f);
    rope->CountAction(3);
    auto record = rope->GetDataTrackingRopeAction();
    ASSERT_EQ(record.size(), 1u);
    EXPECT_EQ(record[0].index, rope->Index());
    EXPECT_FLOAT_EQ(record[0].timeAction, 1.12f) << "two decimals, ties to even";
    EXPECT_EQ(record[0].countAction, 3);
    EXPECT_FALSE(record[0].isFree);
    rope->IsActive(false);
    // The record is built from the rope's present state on each call, so asking again after
    // IsActive(false) shows the rope as free.
    EXPECT_TRUE(rope->GetDataTrackingRopeAction()[0].isFree);
    for (std::size_t i : {1u, 2u, 3u}) EXPECT_TRUE(BoardRope(i)->GetDataTrackingRopeAction().empty()) << i;

    // The multi-knot rope is never a strand.
    EXPECT_THROW((void)BoardRope(2)->ParentRope(), std::logic_error);
    // Setting a parent throws just as reading one does. Its strands, by contrast, do have a
    // parent, and it is this rope.
    EXPECT_THROW(BoardRope(2)->ParentRope(rope), std::logic_error);
    EXPECT_EQ(Strand(BoardRope(2), 0)->ParentRope(), BoardRope(2));
}

} // namespace
