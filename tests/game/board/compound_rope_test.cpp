// The multi-hole knot and the two compound ropes: shapes, strands matched
// to pins, bad records skipped, and the whole leaving the board at once.
#include "tests/support/level_records.h"
#include "tests/support/rope_world.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "board/building/BoardTemplates.h"
#include "board/knots/MultiKnot.h"
#include "board/ropes/MultiKnotRope.h"
#include "board/ropes/MultiRope.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "level_data/DB_Level.pb.h"
#include "mechanics/board_mechanics/IceKnot.h"

namespace {

using Vornic::AbsRope;
using Vornic::KnotBase;
using Vornic::MultiKnot;
using Vornic::TypeMultiKnot;

void AddPin(DB_Rope& rope, const glm::vec3& p) { SetPosition(rope.add_pinsdata()->mutable_position(), p); }

// A straight strand from a to b with three particles between.
void AddStrand(DB_Rope& rope, const glm::vec3& a, const glm::vec3& b) {
    // Steps of a quarter put the first and last particle exactly on a and b, and the ropes match
    // those ends to pins by position.
    DB_ParticleWrapper* path = rope.add_listparticles();
    for (int i = 0; i <= 4; ++i) SetPosition(path->add_particles()->mutable_position(), a + (b - a) * (static_cast<float>(i) / 4.0f));
}

// Builds knots and ropes from the board templates under the solver, with records that the tests
// use as they are or spoil, and records each rope that reports the end of its pull.
class CompoundRopeTest : public RopeWorld {
protected:
    void SetUp() override {
        RopeWorld::SetUp();
        // The event is static and the callback captures this fixture, so the token is kept and
        // given back in TearDown; a later test would otherwise call into a destroyed object.
        completeToken = AbsRope::OnRopePullComplete.Subscribe([this](AbsRope* r) { completes.push_back(r); });
    }
    void TearDown() override { AbsRope::OnRopePullComplete.Unsubscribe(completeToken); }

    MultiKnot* NewMultiKnot() {
        return engine::Instantiate<MultiKnot>(Vornic::BoardTemplates::MultiKnotTemplate(), solver->transform());
    }
    template <typename T>
    T* NewRope(const engine::Prefab& templ) {
        return engine::Instantiate<T>(templ, solver->transform());
    }

    // A two-hole knot over (0,0,0) and (1,0,0), strands down to single knots at z = 3.
    static DB_Rope TwoHoleRecord() {
        // Pins 0 and 1 are the two holes of the shared knot, pins 2 and 3 the single ends, so four
        // pins become three knots.
        DB_Rope rope;
        rope.set_ropetype(2);
        rope.set_colorid(1);
        for (glm::vec3 p : {glm::vec3(0, 0, 0), glm::vec3(1, 0, 0), glm::vec3(0, 0, 3), glm::vec3(1, 0, 3)}) AddPin(rope, p);
        // A group lists pin indices, not positions. Strands refer to no index at all: their ends
        // are found by where they lie.
        rope.add_grouppindata()->add_data(0);
        rope.mutable_grouppindata(0)->add_data(1);
        AddStrand(rope, {0, 0, 0}, {0, 0, 3});
        AddStrand(rope, {1, 0, 0}, {1, 0, 3});
        return rope;
    }
    void AddHoles(std::initializer_list<glm::vec3> holes) {
        for (const glm::vec3& h : holes) AddHole(h);
    }

    // Kept in order of arrival, so a test can check which strand finished first as well as how
    // many did.
    std::vector<AbsRope*> completes;
    engine::EventToken completeToken = engine::kNoEventToken;
};

TEST_F(CompoundRopeTest, MultiKnotShapeFollowsItsHolePositions) {
    // In the first case x differs by 0.05, which still counts as one column. In the last, two of
    // three holes share a column and the third does not, which is enough to make the shape
    // horizontal.
    struct Case {
        const char* name;
        std::vector<glm::vec3> positions;
        TypeMultiKnot shape;
    } cases[] = {
        {"x within 0.1 is one column", {{2, 0, 1}, {2.05f, 0, 2}}, TypeMultiKnot::multiKnot2Vertical},
        {"a row of two", {{2, 0, 1}, {3, 0, 1}}, TypeMultiKnot::multiKnot2Horizontal},
        {"a column of three", {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}, TypeMultiKnot::multiKnot3Vertical},
        {"the third off the column", {{0, 0, 0}, {0, 0, 1}, {1, 0, 2}}, TypeMultiKnot::multiKnot3Horizontal},
    };
    for (const Case& c : cases) {
        // A new knot for each case, because a knot keeps its model while the number of holes stays
        // the same.
        MultiKnot* knot = NewMultiKnot();
        knot->SetAttachment(c.positions);
        EXPECT_EQ(knot->typeMultiKnot, c.shape) << c.name;
        EXPECT_EQ(knot->GetAttachments().size(), c.positions.size()) << c.name;
        // The knot is expected at the mean of its holes in x and z: holes at (2, 1) and (2.05, 2)
        // put it at (2.025, 1.5). Height is not compared.
        glm::vec3 mean(0.0f);
        for (const glm::vec3& p : c.positions) mean += p;
        mean /= static_cast<float>(c.positions.size());
        EXPECT_NEAR(knot->position().x, mean.x, 1e-5f) << c.name;
        EXPECT_NEAR(knot->position().z, mean.z, 1e-5f) << c.name;
    }
}

TEST_F(CompoundRopeTest, MultiKnotKeepsItsModelMovesToItsHolesAndStaysUnlocked) {
    MultiKnot* knot = NewMultiKnot();
    knot->SetAttachment({{0, 0, 0}, {1, 0, 0}});
    // Kept to compare with after the second SetAttachment, which must move the knot without
    // replacing its model.
    Vornic::MultiKnotModel* model = knot->currentMultiKnotModel.get();
    ASSERT_NE(model, nullptr);
    knot->SetAttachment({{2, 0, 2}, {3, 0, 2}});
    EXPECT_EQ(knot->currentMultiKnotModel.get(), model) << "the same count keeps the model";
    EXPECT_NEAR(knot->position().x, 2.5f, 1e-5f);

    // Attachment points answer within 0.5 only.
    EXPECT_EQ(knot->GetAttachment({2.0f, 0.0f, 2.4f}), knot->GetAttachments()[0]);
    // With an attachment at z = 2, the point before was 0.4 away and got an answer; this one is
    // 0.6 away and gets null.
    EXPECT_EQ(knot->GetAttachment({2.0f, 0.0f, 2.6f}), nullptr);

    // Asking for the lock has no effect: a multi-hole knot remains unlocked.
    knot->SetStatus(true);
    EXPECT_FALSE(knot->isLocked);
    MechanicPin ice;
    ice.set_isice(true);
    // A count of zero means no ice even though the ice flag is set. The knot does not freeze and
    // no ice object is made until the count is raised below.
    ice.set_icecount(0);
    knot->SetFreeze(&ice);
    EXPECT_FALSE(knot->isFreeze);
    EXPECT_EQ(knot->IceKnot(), nullptr);
    ice.set_icecount(2);
    knot->SetFreeze(&ice);
    ASSERT_NE(knot->IceKnot(), nullptr);
    EXPECT_EQ(knot->IceKnot()->totalCount, 2);

    // Without holes Reposition neither moves the knot nor calls back.
    bool called = false;
    const glm::vec3 before = knot->position();
    knot->Reposition([&called] { called = true; });
    // Gives a delayed move or callback time to happen, so that its absence means something.
    Run(0.5f);
    EXPECT_FALSE(called);
    EXPECT_EQ(knot->position(), before);
}

TEST_F(CompoundRopeTest, MultiKnotRopeBuildsItsKnotsAndStrands) {
    // The holes must be there before Initialize, because the knots take their holes while the
    // strands are being built; the checks below run without a frame in between.
    AddHoles({{0, 0, 0}, {1, 0, 0}, {0, 0, 3}, {1, 0, 3}});
    auto* rope = NewRope<Vornic::MultiKnotRope>(Vornic::BoardTemplates::MultiKnotRopeTemplate());
    rope->Initialize(3, controller, TwoHoleRecord(), nullptr, glm::vec4(1, 0, 0, 1));
    ASSERT_TRUE(rope->IsActive());
    ASSERT_EQ(rope->GetTotalRope(), 2);

    const std::vector<KnotBase*> knots = rope->Knots();
    ASSERT_EQ(knots.size(), 3u);
    auto* multi = dynamic_cast<MultiKnot*>(knots[0]);
    ASSERT_NE(multi, nullptr) << "the multi-hole knots come first";
    EXPECT_EQ(multi->typeMultiKnot, TypeMultiKnot::multiKnot2Horizontal);
    EXPECT_EQ(multi->ListPinPoint.size(), 2u) << "each strand puts the knot on its hole";
    EXPECT_EQ(multi->Ropes().size(), 2u);
    // The single knots are numbered on from the multi-hole knot, which takes index 0.
    EXPECT_EQ(knots[1]->index, 1);
    EXPECT_EQ(knots[2]->index, 2);

    const auto strands = rope->ActiveRopes();
    for (int i = 0; i < 2; ++i) {
        AbsRope* strand = strands[static_cast<std::size_t>(i)].get();
        ASSERT_NE(strand, nullptr);
        EXPECT_EQ(strand->SubIndex, i);
        EXPECT_EQ(strand->ParentRope(), rope);
        EXPECT_EQ(strand->Knots()[0], multi);
        // Strand i joins the shared knot to single knot i, which stands one place later in the
        // list because the shared knot comes first.
        EXPECT_EQ(strand->Knots()[1], knots[static_cast<std::size_t>(1 + i)]);
    }
    // The older clamp: within reach the position stands; past 0.8 of the
    // maximum length from a strand's other knot the knot only creeps.
    const glm::vec3 near = multi->position() + glm::vec3(0, 0, 1);
    EXPECT_EQ(multi->ClampPosition(near).first, near);
    const glm::vec3 before = multi->position();
    // Asks for a move of 5 away from the single knots at z = 3. The answer is a pair, the position
    // allowed and whether the rope counts as stretched.
    const auto [crept, stretched] = multi->ClampPosition(before + glm::vec3(0, 0, -5));
    EXPECT_LT(glm::distance(crept, before), 0.1f);
    EXPECT_FALSE(stretched);

    // Never a strand: reading or setting its parent is an error.
    EXPECT_THROW(rope->ParentRope(strands[0].get()), std::logic_error);
    EXPECT_THROW((void)rope->ParentRope(), std::logic_error);
    // A stretched strand does not make the whole count as stretched.
    static_cast<Vornic::Rope*>(strands[0].get())->isMaxLength = true;
    EXPECT_TRUE(strands[0]->CheckMaxLength());
    // MultiRope answers the other way round, as its own test below shows: there one stretched
    // strand is enough.
    EXPECT_FALSE(rope->CheckMaxLength());
}

TEST_F(CompoundRopeTest, MultiKnotRopeOnBadRecordIsSkippedWithOneLine) {
    struct Case {
        const char* name;
        // Applied to a fresh valid record, so each case has one fault. Being a plain function
        // pointer, it takes only lambdas that capture nothing.
        void (*spoil)(DB_Rope&);
        const char* line;
    } cases[] = {
        {"a group of one pin", [](DB_Rope& r) { r.mutable_grouppindata(0)->mutable_data()->RemoveLast(); },
         "pin group 0 holds 1 pins"},
        {"a group of four pins",
         [](DB_Rope& r) {
             // Adds the two single pins to the group, making four. A group may hold two or three,
             // the sizes a knot has shapes for.
             r.mutable_grouppindata(0)->add_data(2);
             r.mutable_grouppindata(0)->add_data(3);
         },
         "pin group 0 holds 4 pins"},
        {"a strand end on no pin", [](DB_Rope& r) { SetPosition(r.mutable_pinsdata(3)->mutable_position(), {1, 0, 5}); },
         "strand 1 ends on 1 knots"},
    };
    // Holes for the record before it is spoilt, so the refusal can only come from the record.
    AddHoles({{0, 0, 0}, {1, 0, 0}, {0, 0, 3}, {1, 0, 3}});
    for (const Case& c : cases) {
        DB_Rope record = TwoHoleRecord();
        // In the last case pin 3 moves from z = 3 to z = 5 while strand 1 still ends at z = 3.
        // Only the strand's start then finds a knot, hence "1 knots" in the log line.
        c.spoil(record);
        auto* rope = NewRope<Vornic::MultiKnotRope>(Vornic::BoardTemplates::MultiKnotRopeTemplate());
        engine::LogCapture log;
        rope->Initialize(1, controller, record, nullptr, glm::vec4(1));
        EXPECT_FALSE(rope->IsActive()) << c.name;
        // A refused rope may leave its strand list empty or hold empty places; either way nothing
        // was built.
        EXPECT_TRUE(rope->ActiveRopes().empty() || !rope->ActiveRopes()[0]) << c.name << ": no strand built";
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << c.name;
        EXPECT_TRUE(log.Contains(c.line)) << c.name;
    }
}

// Two strands meeting at a shared knot: pin 1 at (0, 0.3, 0.05) is the shared
// end (height ignored, within 0.1), pins 0 and 2 the free ends.
DB_Rope SharedKnotRecord() {
    DB_Rope rope;
    rope.set_colorid(2);
    AddPin(rope, {2, 0, 0});
    AddPin(rope, {0, 0.3f, 0.05f});
    AddPin(rope, {0, 0, 2});
    // The strands run opposite ways, this one starting at the shared end and the next one
    // finishing there, so a match that assumed a fixed direction would fail.
    AddStrand(rope, {0, 0, 0}, {2, 0, 0});
    AddStrand(rope, {0, 0, 2}, {0, 0, 0});
    return rope;
}

TEST_F(CompoundRopeTest, MultiRopeMatchesStrandEndsToPinsInPinOrder) {
    AddHoles({{0, 0, 0}, {2, 0, 0}, {0, 0, 2}});
    auto* rope = NewRope<Vornic::MultiRope>(Vornic::BoardTemplates::MultiRopeTemplate());
    rope->Initialize(2, controller, SharedKnotRecord(), nullptr, glm::vec4(0, 1, 0, 1));
    ASSERT_TRUE(rope->IsActive());
    const std::vector<KnotBase*> knots = rope->Knots();
    ASSERT_EQ(knots.size(), 3u);
    const auto strands = rope->ActiveRopes();
    ASSERT_EQ(strands.size(), 2u);
    // Strand 0 runs from the shared pin to pin 0, but its knots follow pin order.
    EXPECT_EQ(strands[0]->Knots(), (std::vector<KnotBase*>{knots[0], knots[1]}));
    EXPECT_EQ(strands[1]->Knots(), (std::vector<KnotBase*>{knots[1], knots[2]}));
    EXPECT_EQ(knots[1]->Ropes().size(), 2u);
    EXPECT_NEAR(knots[1]->position().x, 0.0f, 1e-5f) << "the shared knot sits on its hole";
    // The compound has no physics rope of its own and answers with that of its first strand.
    EXPECT_EQ(rope->PhysicsRope(), strands[0]->PhysicsRope());
    EXPECT_EQ(rope->ColorIndex(), 2);
    // Marks the second strand, so the whole rope must look beyond its first one to count as
    // stretched.
    static_cast<Vornic::Rope*>(strands[1].get())->isMaxLength = true;
    EXPECT_TRUE(rope->CheckMaxLength());
}

TEST_F(CompoundRopeTest, MultiRopeWithAStrandOnOnePinIsSkipped) {
    AddHoles({{0, 0, 0}, {2, 0, 0}, {0, 0, 2}});
    DB_Rope record = SharedKnotRecord();
    // Drops the pin at (0, 0, 2), where strand 1 starts. Its other end still finds the shared pin,
    // so one knot is left, and the whole rope is refused although strand 0 is complete.
    record.mutable_pinsdata()->RemoveLast();
    auto* rope = NewRope<Vornic::MultiRope>(Vornic::BoardTemplates::MultiRopeTemplate());
    engine::LogCapture log;
    rope->Initialize(1, controller, record, nullptr, glm::vec4(1));
    EXPECT_FALSE(rope->IsActive());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("strand 1 ends on 1 knots"));
}

TEST_F(CompoundRopeTest, PullingACompoundMakesItInactiveAtOnceAndPullsEveryStrand) {
    struct Case {
        const char* name;
        bool disappear;
    } cases[] = {{"pulled back", false}, {"disappearing", true}};
    for (const Case& c : cases) {
        completes.clear();
        // The holes of the previous case are dropped first; otherwise AddHoles would put a second
        // set on the same places.
        controller->listPoint.clear();
        AddHoles({{0, 0, 0}, {2, 0, 0}, {0, 0, 2}});
        auto* rope = NewRope<Vornic::MultiRope>(Vornic::BoardTemplates::MultiRopeTemplate());
        rope->Initialize(1, controller, SharedKnotRecord(), nullptr, glm::vec4(1));
        Run(0.2f);
        if (c.disappear) rope->Disappear();
        else rope->PullBack();
        // Checked before another frame runs: the compound is inactive at once, while its strands
        // take part of the next second to finish.
        EXPECT_FALSE(rope->IsActive()) << c.name;
        Run(1.0f);
        // The compound still lists its strands after the pull, which is what allows them to be
        // compared with the recorded completions, in strand order.
        const auto strands = rope->ActiveRopes();
        ASSERT_EQ(completes.size(), 2u) << c.name << ": once per strand";
        EXPECT_EQ(completes[0], strands[0].get()) << c.name;
        EXPECT_EQ(completes[1], strands[1].get()) << c.name;
        for (const auto& strand : strands) EXPECT_FALSE(strand->gameObject()->activeSelf()) << c.name;
        EXPECT_TRUE(rope->gameObject()->activeSelf()) << c.name << ": the compound object stays";
    }
}

} // namespace
