// Geometry ropes and their shaped knots: sub-rope ends matched to the
// shapes' attachment points, the holes a shape holds, the glide onto its
// holes, bad records skipped with one line, and the flip board kept off by
// a shape that cannot be flipped.
#include "tests/support/level_records.h"
#include "tests/support/rope_world.h"

#include <string>
#include <vector>

#include "board/building/BoardTemplates.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "flow/GameScene.h"
#include "level_data/DB_Level.pb.h"
#include "mechanics/board_mechanics/DataGeometryKnotSO.h"
#include "mechanics/board_mechanics/KnotGeometry.h"
#include "mechanics/board_mechanics/RopeGeometry.h"

namespace {

using Vornic::KnotBase;

// Adds a pin whose shape id sits in its mechanic part, which is where RopeGeometry::ShapeIdOf
// looks for it.
void AddPin(DB_Rope& rope, const glm::vec3& p, int shape) {
    DB_Pin* pin = rope.add_pinsdata();
    SetPosition(pin->mutable_position(), p);
    pin->mutable_mechanic()->set_idgeometry(shape);
}

// Lays five evenly spaced particles from a to b. From z = 0 to z = 3 they lie at 0, 0.75, 1.5,
// 2.25 and 3; the first and last fall exactly on a and b, and these are the ends matched to the
// shapes.
void AddStrand(DB_Rope& rope, const glm::vec3& a, const glm::vec3& b) {
    DB_ParticleWrapper* path = rope.add_listparticles();
    for (int i = 0; i <= 4; ++i)
        SetPosition(path->add_particles()->mutable_position(), a + (b - a) * (static_cast<float>(i) / 4.0f));
}

// A ladder: a two-hole bar (shape `shape`) over (0,0,0)-(1,0,0) and one over
// (0,0,3)-(1,0,3), joined by two sub-ropes.
DB_Rope Ladder(int shape = 1) {
    // Type 3 marks a geometry rope; under type 0 the shape ids of the pins read as 0. Each pin
    // stands at the middle of its bar, x = 0.5, so the attachment points half a unit to either
    // side meet the strands at x = 0 and x = 1.
    DB_Rope rope;
    rope.set_ropetype(3);
    rope.set_colorid(1);
    AddPin(rope, {0.5f, 0, 0}, shape);
    AddPin(rope, {0.5f, 0, 3}, shape);
    AddStrand(rope, {0, 0.1f, 0}, {0, 0.1f, 3});
    AddStrand(rope, {1, 0.1f, 0}, {1, 0.1f, 3});
    return rope;
}

class GeometryKnotTest : public RopeWorld {
protected:
    void SetUp() override {
        RopeWorld::SetUp();
        // The order matters, since tests pick holes by index. The first four lie under the two
        // bars of the ladder, and the last two, listPoint[4] and [5] at z = 1, are free for a knot
        // to move to.
        for (glm::vec3 h : {glm::vec3(0, 0, 0), glm::vec3(1, 0, 0), glm::vec3(0, 0, 3), glm::vec3(1, 0, 3),
                            glm::vec3(0, 0, 1), glm::vec3(1, 0, 1)})
            AddHole(h);
    }
    // Builds a rope from a record with the built-in shapes or a table of the test's own. A rope
    // that was skipped is returned as well, so a caller has to check IsActive before it uses the
    // knots.
    RopeGeometry* Build(const DB_Rope& record,
                        std::shared_ptr<const DataGeometryKnotSO> table = DataGeometryKnotSO::BuiltIn()) {
        auto* rope = engine::Instantiate<RopeGeometry>(Vornic::BoardTemplates::RopeGeometryTemplate(), solver->transform());
        // The shape table is set before Initialize, which looks up the shapes of the pins.
        rope->_dataMechanicSO = std::move(table);
        rope->Initialize(2, controller, record, nullptr, glm::vec4(0, 0, 1, 1));
        return rope;
    }
};

TEST_F(GeometryKnotTest, SubRopesEndOnTheShapesAndEachKnotHoldsTheHolesUnderIt) {
    RopeGeometry* rope = Build(Ladder());
    ASSERT_TRUE(rope->IsActive());
    const std::vector<KnotGeometry*> knots = rope->GeometryKnots();
    ASSERT_EQ(knots.size(), 2u);
    for (KnotGeometry* knot : knots) {
        EXPECT_EQ(knot->ListPinPoint.size(), 2u);
        // Both strands run from bar to bar, so each knot counts two ropes and two attachments.
        EXPECT_EQ(knot->Ropes().size(), 2u) << "each sub-rope ending on the knot";
        EXPECT_EQ(knot->GetAttachments().size(), 2u);
        // The touch finds the knot through the copies on its own object.
        EXPECT_NE(knot->GetComponent<engine::BoxCollider>(), nullptr);
        EXPECT_EQ(knot->gameObject()->layer(), GameScene::KnotLayer());
    }
    EXPECT_EQ(knots[0]->ListPinPoint[0]->position(), glm::vec3(0, 0, 0));
    const auto strands = rope->ActiveRopes();
    ASSERT_EQ(strands.size(), 2u);
    for (const auto& strand : strands) {
        EXPECT_EQ(strand->ParentRope(), rope);
        ASSERT_EQ(strand->listTransAtt.size(), 2u);
        // Index 0 is the end at the strand's first particle and index 1 the one at its last, so
        // the knots come in the order of the pins.
        EXPECT_EQ(strand->listTransAtt[0].knot.get(), knots[0]);
        EXPECT_EQ(strand->listTransAtt[1].knot.get(), knots[1]);
        EXPECT_EQ(strand->Knots(), (std::vector<KnotBase*>{knots[0], knots[1]}));
    }
    // The parent rope gathers the ends of all its strands: 2 strands with 2 ends make 4.
    EXPECT_EQ(rope->listTransAtt.size(), 4u);
    EXPECT_EQ(rope->ColorIndex(), 1);
}

// The limit holds for x and z separately. The offset (0.15, 0.15) is about 0.21 long and still
// matches, as neither part is over 0.2, while 0.25 along one axis alone fails.
TEST_F(GeometryKnotTest, AnEndMatchesAnAttachmentPointWithinTwoTenths) {
    struct Case {
        glm::vec3 offset;
        bool built;
    } cases[] = {{{0.15f, 0, 0.15f}, true}, {{0.25f, 0, 0}, false}, {{0, 0, 0.25f}, false}};
    for (const Case& c : cases) {
        DB_Rope record = Ladder();
        // Only the first particle of the first strand is moved, so a failed match can come from
        // that end alone.
        DB_Particle* end = record.mutable_listparticles(0)->mutable_particles(0);
        SetPosition(end->mutable_position(), glm::vec3(0, 0.1f, 0) + c.offset);
        // Each case gets a capture of its own, so the count of one warning does not include
        // earlier cases.
        engine::LogCapture log;
        RopeGeometry* rope = Build(record);
        EXPECT_EQ(rope->IsActive(), c.built) << c.offset.x << ", " << c.offset.z;
        if (!c.built) {
            EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
            EXPECT_TRUE(log.Contains("the first end of strand 0 lies on no attachment point"));
        }
    }
}

TEST_F(GeometryKnotTest, TheShapeIdComesFromTheMechanicOfAGeometryRopesPin) {
    DB_Rope rope = Ladder(2);
    EXPECT_EQ(RopeGeometry::ShapeIdOf(rope, rope.pinsdata(0)), 2);
    // This is a copy of the pin, so the rope's own record keeps its mechanic for the check below.
    DB_Pin bare = rope.pinsdata(0);
    bare.clear_mechanic();
    EXPECT_EQ(RopeGeometry::ShapeIdOf(rope, bare), 0);
    // The pin still names shape 2, but the rope is no longer a geometry rope, so the id reads as
    // 0.
    rope.set_ropetype(0);
    EXPECT_EQ(RopeGeometry::ShapeIdOf(rope, rope.pinsdata(0)), 0);

    // A pin whose shape the table lacks: the rope is skipped, never built on a knot without a shape.
    engine::LogCapture log;
    RopeGeometry* skipped = Build(Ladder(42));
    EXPECT_FALSE(skipped->IsActive());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("pin 0 names shape 42"));
}

// Around the pin at x = 0.5 the three selection points fall on x = 0, 0.05 and 1. The first two
// find the same hole, so the knot must hold two holes and not three.
TEST_F(GeometryKnotTest, TwoSelectionPointsOverOneHoleHoldItOnce) {
    DataGeometryKnotSO::Shape narrow;
    narrow.id = 7;
    narrow.name = "Narrow";
    // The attachment points match those the ladder's strands need, so the rope gets built and only
    // the selections differ.
    narrow.attRopes = {{-0.5f, 0.0f}, {0.5f, 0.0f}};
    narrow.selections = {{-0.5f, 0.0f}, {-0.45f, 0.0f}, {0.5f, 0.0f}};
    auto table = DataGeometryKnotSO::FromShapes({narrow});
    RopeGeometry* rope = Build(Ladder(7), table);
    ASSERT_TRUE(rope->IsActive());
    EXPECT_EQ(rope->GeometryKnots()[0]->ListPinPoint.size(), 2u);
}

// The second knot starts at z = 3 and is given the free holes (0, 0, 1) and (1, 0, 1), whose mean
// is (0.5, 0, 1).
TEST_F(GeometryKnotTest, RepositionGlidesToTheMeanOfTheHeldHoles) {
    RopeGeometry* rope = Build(Ladder());
    KnotGeometry* knot = rope->GeometryKnots()[1];
    std::vector<Vornic::PinPoint*> holes{controller->listPoint[4].get(), controller->listPoint[5].get()};
    knot->SetPoints(&holes, false);
    bool done = false;
    knot->Reposition([&done] { done = true; });
    // The glide takes time, so frames have to run before the callback and the final place can be
    // checked.
    Run(0.5f);
    EXPECT_TRUE(done);
    EXPECT_NEAR(knot->position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(knot->position().z, 1.0f, 1e-4f);

    // Without the pick-up growth setting the model keeps its scale.
    KnotBase::CF_ScaleTapKnot(false);
    knot->OnSelect();
    Run(0.4f);
    EXPECT_EQ(knot->knotGeometryVisual->visualModel->localScale(), knot->scaleSave);
    KnotBase::CF_ScaleTapKnot(true);
    knot->OnSelect();
    Run(0.4f);
    // The growth is 0.2 added to the saved scale, not a factor. It is measured from scaleSave, so
    // selecting the knot twice does not add up.
    EXPECT_NEAR(knot->knotGeometryVisual->visualModel->localScale().x, knot->scaleSave.x + 0.2f, 1e-4f);
}

TEST_F(GeometryKnotTest, AShapeThatCannotFlipKeepsTheFlipBoardOffUntilItsRopeLeaves) {
    // The built-in square cannot be flipped; the bar can.
    const DataGeometryKnotSO::Shape* square = DataGeometryKnotSO::BuiltIn()->FindShape(3);
    ASSERT_NE(square, nullptr);
    ASSERT_TRUE(square->blockFlipBoard);
    RopeGeometry* bar = Build(Ladder(1));
    // The test puts the rope into listRope itself, as the controller's answer depends on the ropes
    // it holds.
    controller->listRope.emplace_back(bar);
    EXPECT_FALSE(controller->IsHaveMechanicKnotErrorShuffe());

    // A single strand between two squares. Its ends lie at (-0.5, 0.5) from the first pin and
    // (-0.5, -0.5) from the second, on the sides that face each other. At x = 5 and beyond the
    // fixture has no holes, and the rope still has to be built.
    DB_Rope record;
    record.set_ropetype(3);
    AddPin(record, {5.5f, 0, 0.5f}, 3);
    AddPin(record, {5.5f, 0, 3.5f}, 3);
    AddStrand(record, {5, 0.1f, 1}, {5, 0.1f, 3});
    RopeGeometry* blocking = Build(record);
    ASSERT_TRUE(blocking->IsActive());
    controller->listRope.emplace_back(blocking);
    EXPECT_TRUE(controller->IsHaveMechanicKnotErrorShuffe());
    blocking->PullBack();
    // The bar rope is still on the board, so the answer turns false only because the blocking rope
    // has been pulled back.
    EXPECT_FALSE(controller->IsHaveMechanicKnotErrorShuffe());
}

} // namespace
