// The buddy rope: strands in their own colours on a shared knot that seats
// the character, the character's expression following the knot channel,
// its collider held back while the board settles, and records without a
// shared knot skipped.
#include "tests/support/level_records.h"
#include "tests/support/rope_world.h"

#include <string>
#include <vector>

#include "board/building/BoardTemplates.h"
#include "board/ropes/BuddyModel.h"
#include "board/ropes/BuddyRope.h"
#include "board/ropes/BuddySingleRope.h"
#include "core/Observer.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "level_data/DB_Level.pb.h"

namespace {

using Vornic::AbsRope;
using Vornic::BuddyModel;
using Vornic::BuddyRope;
using Vornic::KnotBase;

// Writes five evenly spaced particles, both ends included. The ends land exactly on a and b, which
// is what lets them be matched to pins by position.
void AddStrand(DB_Rope& rope, const glm::vec3& a, const glm::vec3& b, int colorId) {
    DB_ParticleWrapper* path = rope.add_listparticles();
    path->set_colorid(colorId);
    for (int i = 0; i <= 4; ++i)
        SetPosition(path->add_particles()->mutable_position(), a + (b - a) * (static_cast<float>(i) / 4.0f));
}

// Two strands, colours 1 and 3, from the free pins 0 and 1 to the shared pin 2
// at the origin: each strand's first end comes first in pin order.
DB_Rope BuddyRecord() {
    DB_Rope rope;
    rope.set_ropetype(1);
    // Differs from the strands' colours 1 and 3, so a strand that took the record's colour instead
    // of its own would be noticed.
    rope.set_colorid(0);
    rope.set_skinid(2);
    for (glm::vec3 p : {glm::vec3(2, 0, 0), glm::vec3(0, 0, 2), glm::vec3(0, 0, 0)}) SetPosition(rope.add_pinsdata()->mutable_position(), p);
    AddStrand(rope, {2, 0, 0}, {0, 0, 0}, 1);
    AddStrand(rope, {0, 0, 2}, {0, 0, 0}, 3);
    return rope;
}

// Lays out a palette and three holes, then builds the rope from its template under the solver.
// Hold and Release play the part of the player's hand by posting on the knot channel.
class BuddyRopeTest : public RopeWorld {
protected:
    void SetUp() override {
        RopeWorld::SetUp();
        controller->colorRopeContainer.listColors = {kColors[0], kColors[1], kColors[2], kColors[3]};
        // The holes lie at the pins' places but in another order, with the origin second here and
        // last in the record, so going by index would seat knots on the wrong holes.
        for (glm::vec3 h : {glm::vec3(2, 0, 0), glm::vec3(0, 0, 0), glm::vec3(0, 0, 2)}) AddHole(h);
    }
    BuddyRope* Build(const DB_Rope& record) {
        auto* rope = engine::Instantiate<BuddyRope>(Vornic::BoardTemplates::BuddyRopeTemplate(), solver->transform());
        // White is passed as the rope colour and is in no palette entry, so it cannot be mistaken
        // for a strand's expected colour.
        rope->Initialize(4, controller, record, nullptr, glm::vec4(1));
        return rope;
    }
    // Announces a knot as selected on the same channel the character listens to; Release posts
    // null there for a hand that holds nothing.
    static void Hold(KnotBase* knot) {
        master::Observer::Notify(master::ObserverName::select_knot, master::ObserverValue(knot), true);
    }
    static void Release() { master::Observer::Notify(master::ObserverName::select_knot, nullptr, true); }

    static constexpr glm::vec4 kColors[4] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};
};

TEST_F(BuddyRopeTest, StrandsTakeTheirOwnColoursAndTheSharedKnotSeatsTheCharacter) {
    BuddyRope* rope = Build(BuddyRecord());
    ASSERT_TRUE(rope->IsActive());
    const auto strands = rope->ActiveRopes();
    ASSERT_EQ(strands.size(), 2u);
    // Indices into the palette, one per strand in record order: strand 1 has id 3 and so must show
    // the fourth colour, yellow.
    const int colorIds[] = {1, 3};
    for (std::size_t i = 0; i < 2; ++i) {
        auto* strand = dynamic_cast<Vornic::BuddySingleRope*>(strands[i].get());
        ASSERT_NE(strand, nullptr) << "strand " << i;
        EXPECT_EQ(strand->ColorIndex(), colorIds[i]) << "strand " << i;
        EXPECT_EQ(strand->RopeColor(), kColors[colorIds[i]]) << "strand " << i;
        EXPECT_EQ(strand->ParentRope(), rope);
        // No lift points: one control point per particle.
        EXPECT_EQ(strand->currentBlueprint().controlPoints().size(), 5u);
    }

    const std::vector<KnotBase*> knots = rope->Knots();
    ASSERT_EQ(knots.size(), 3u);
    // Knots follow pin order, so 0 and 1 are the free ends and 2, at the origin, is where both
    // strands meet.
    KnotBase* centre = rope->knotCenter.get();
    ASSERT_EQ(centre, knots[2]) << "the first knot holding two strands";
    EXPECT_EQ(knots[0]->ListPinPoint.size(), 1u);
    EXPECT_EQ(centre->gameObject()->name(), "buddy");
    EXPECT_EQ(centre->ListPinPoint.size(), 1u) << "each strand's last end replaces the held holes";
    BuddyModel* model = rope->Model();
    ASSERT_NE(model, nullptr);
    // The character takes over as the knot's pin model and its collider as the knot's collider. It
    // also hangs below the knot's transform, so it moves with the knot.
    EXPECT_EQ(centre->currentPinModel.get(), model->gameObject());
    EXPECT_EQ(centre->knotCollider.get(), model->characterCollider.get());
    EXPECT_TRUE(model->transform()->IsChildOf(centre->transform()));
    EXPECT_EQ(rope->idTexture, 2);
    // This is the expression at rest; the next test shows "het" for as long as one of the buddy's
    // own knots is held.
    EXPECT_EQ(model->expression(), "cuoi");
}

TEST_F(BuddyRopeTest, TheCharacterWatchesOnlyItsOwnKnots) {
    BuddyRope* rope = Build(BuddyRecord());
    BuddyModel* model = rope->Model();
    ASSERT_NE(model, nullptr);
    Strung other = String("other", {5, 0, 0}, {5, 0, 3});

    Hold(rope->Knots()[0]);
    EXPECT_EQ(model->expression(), "het");
    // Both skeletons build their animation name on track 0 from the expression: "het" gives
    // "idle_het" for the mouth and "eye_het" for the eyes.
    EXPECT_EQ(model->mouthAnimationSkeleton->AnimationState().GetCurrent(0)->animation().name, "idle_het");
    EXPECT_EQ(model->eyeAnimationSkeleton->AnimationState().GetCurrent(0)->animation().name, "eye_het");
    Release();
    EXPECT_EQ(model->expression(), "cuoi");
    Hold(rope->Knots()[2]);
    EXPECT_EQ(model->expression(), "het") << "the character's own knot";
    // There is no release in between: a move of the selection straight from the character's knot
    // to a foreign one must also bring back the resting expression.
    Hold(other.first);
    EXPECT_EQ(model->expression(), "cuoi") << "another rope's knot";
    EXPECT_EQ(model->mouthAnimationSkeleton->AnimationState().GetCurrent(0)->animation().name, "idle_cuoi");

    // A pulled rope stops listening.
    rope->PullBack();
    // The same knot gave "het" earlier, so an unchanged expression means the rope no longer reacts
    // to the channel.
    Hold(rope->Knots()[0]);
    EXPECT_EQ(model->expression(), "cuoi");
}

TEST_F(BuddyRopeTest, TheCharacterColliderStaysOffForHalfASecond) {
    BuddyRope* rope = Build(BuddyRecord());
    engine::Collider* collider = rope->Model()->characterCollider.get();
    ASSERT_NE(collider, nullptr);
    // Read before a single frame has run, so the collider must already be off when Initialize
    // returns.
    EXPECT_FALSE(collider->gameObject()->activeSelf());
    Run(0.4f);
    EXPECT_FALSE(collider->gameObject()->activeSelf());
    // The two runs add up to 0.6 s, so the checks at 0.4 and 0.6 enclose the half second without
    // depending on the exact frame.
    Run(0.2f);
    EXPECT_TRUE(collider->gameObject()->activeSelf());
}

TEST_F(BuddyRopeTest, ARecordWithoutASharedKnotIsSkippedWithOneLine) {
    DB_Rope record = BuddyRecord();
    // The second strand now ends on a pin of its own.
    SetPosition(record.add_pinsdata()->mutable_position(), {0, 0, 4});
    // The strand now runs from pin 1 to the new pin 3, so the pin at the origin keeps one strand
    // and no pin has two.
    DB_ParticleWrapper* second = record.mutable_listparticles(1);
    // Clears the points only, so the strand keeps its colour id; the new ones lie at z = 2, 2.5,
    // 3, 3.5 and 4.
    second->clear_particles();
    for (int i = 0; i <= 4; ++i) SetPosition(second->add_particles()->mutable_position(), {0, 0, 2.0f + 0.5f * static_cast<float>(i)});
    engine::LogCapture log;
    BuddyRope* rope = Build(record);
    EXPECT_FALSE(rope->IsActive());
    EXPECT_EQ(rope->Model(), nullptr);
    // Exactly one warning: a refused record must not add a line per pin or strand.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("no knot is shared by two strands"));
}

} // namespace
