/*
 * Builds small levels in memory and checks what the level builder leaves on the controller, the
 * camera, the object holder and the hole pool, and which log lines it writes. Some tests hang real
 * ropes under physics; others swap in a recording rope that stores the arguments it was given,
 * which exposes order, colour, material and frame timing. A test prepares templates and static
 * state first, fills a level entry by entry, then runs the build and inspects the board. Bad data
 * is expected to cost an entry and a log line, while the build still ends by calling back once.
 */
#include "tests/game/board/level_generate_world.h"

#include <map>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "board/building/PinPoint.h"
#include "board/knots/KnotBase.h"
#include "board/ropes/Rope.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/loop/CancellationToken.h"
#include "engine/rope/RopeActor.h"
#include "mechanics/board_mechanics/ClampObject.h"
#include "mechanics/board_mechanics/GrassPinManager.h"
#include "mechanics/board_mechanics/KeyObject.h"
#include "mechanics/board_mechanics/LimitMovePinManager.h"
#include "tests/game/board/KnotWorld.h"

namespace {

using Vornic::LevelGenerate;
using Vornic::PinPoint;

// Counts the frames' late-update phases, so a rope knows in which part of
// the frame loop it was built.
class LatePhaseProbe : public engine::Component {
    COMPONENT(, LatePhaseProbe)
public:
    // Static, so the count carries over from one test to the next; compare differences, not
    // absolute values.
    static inline int lateUpdates = 0;

protected:
    void LateUpdate() override { ++lateUpdates; }
};

// A rope that only remembers how the builder made it.
class RecordingRope : public FakeRope {
    COMPONENT(, RecordingRope)
public:
    // Holds the index as passed in, which the builder counts from 1, while the object names count
    // from 0.
    int builtIndex = 0;
    // The builder's material lives for the call only: a rope keeps a copy.
    std::string materialName;
    glm::vec4 builtColor{0.0f};
    // Stays at -1 until Initialize has run, a value the frame counter cannot give.
    int builtAfterLateUpdates = -1;

    // Does not call the base version and ignores the rope entry, so the pins and particles in the
    // level have no effect on a recording rope.
    void Initialize(int index, Vornic::AbsLevelController*, const DB_Rope&, const engine::Material* mat,
                    const glm::vec4& c) override {
        builtIndex = index;
        materialName = mat ? mat->name : "";
        builtColor = c;
        // A snapshot of the shared counter: two ropes built within the same frame store the same
        // number.
        builtAfterLateUpdates = LatePhaseProbe::lateUpdates;
    }
};

// One key serves as the registered template name, the created object's first name and the
// reference the builder loads by, so the three cannot drift apart.
constexpr const char* kRecordingTemplate = "RecordingRope";

class LevelGenerateTest : public LevelGenerateWorld {
protected:
    // Registering the template does not yet select it. Tests that leave out UseRecordingRopes get
    // the ropes the base fixture has set up.
    void SetUp() override {
        LevelGenerateWorld::SetUp();
        engine::Prefabs::Register({kRecordingTemplate, [](engine::Transform* parent) {
                                       engine::GameObject* go = engine::GameObject::Create(kRecordingTemplate, parent);
                                       go->AddComponent<RecordingRope>();
                                       return go;
                                   }});
    }

    // Replaces the single-rope template only, and must run before the build starts loading.
    // Compound kinds reach the recording rope just by falling back to it.
    void UseRecordingRopes() { builder_->AssetReferenceRope = engine::AssetReference(kRecordingTemplate); }

    // Gives null when the rope at i is of another class, which lets a test check the template
    // used; an index past the end throws instead of reading beyond the list.
    RecordingRope* Recorded(std::size_t i) const {
        return dynamic_cast<RecordingRope*>(controller_->listRope.at(i).get());
    }

    std::string NameOf(std::size_t i) const { return controller_->listRope.at(i)->gameObject()->name(); }

    // The builder's own log lines.
    static int BuilderLines(const engine::LogCapture& log) {
        int n = 0;
        // Searching backwards from position 0 can only match at the very start, so this is a
        // prefix test: a line that mentions the builder further in is not counted.
        for (const auto& line : log.Lines()) n += line.text.rfind("LevelGenerate: ", 0) == 0 ? 1 : 0;
        return n;
    }

    // Removed and column-covered holes stay in the list while switched off, so this number can be
    // lower than the list's size.
    int ActiveHoles() const {
        int n = 0;
        for (const auto& hole : controller_->listPoint) n += hole && hole->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
};

// --- a whole small board with real ropes ---------------------------------

TEST_F(LevelGenerateTest, SmallLevelBecomesHolesKnotsAndRopesHangingOnThem) {
    DB_Level level = Level();
    AddRope(level, 0, 2, 0);            // along the first row
    // Rows hold four holes, so going from 8 to 20 climbs three rows in the same column.
    DB_Rope& upright = AddRope(level, 8, 20, 1);  // up the first column
    DB_Pin* lock = upright.add_pinsdata();
    // The lock is tied to a knot by position: this pin lies on the rope's first hole, so the first
    // knot must come out locked and the second must not.
    Set(lock->mutable_position(), Hole(8));
    lock->set_islocked(true);
    level.add_indexlockdata(3);
    level.add_indexlockdata(3);  // twice: locked twice, no harm
    level.add_indexremovedata(23);

    // These start at values that fail the later checks, so an event that never fires is noticed:
    // lockedAtMapDone begins as true, and the test expects false.
    std::size_t holesAtMapDone = 0;
    bool lockedAtMapDone = true;
    std::size_t ropesAtRopeDone = 0;
    engine::ScopedSubscription<> mapDone(LevelGenerate::OnGenerateMapDone, [&] {
        holesAtMapDone = controller_->listPoint.size();
        // The size test comes first so that hole 3 is not read from a list that is too short.
        lockedAtMapDone = holesAtMapDone > 3 && controller_->listPoint[3]->isLocked;
    });
    engine::ScopedSubscription<> ropeDone(LevelGenerate::OnGenerateRopeDone,
                                          [&] { ropesAtRopeDone = controller_->listRope.size(); });
    engine::LogCapture log;
    ASSERT_EQ(Build(level), 1);

    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    ASSERT_EQ(controller_->listPoint.size(), 24u);
    EXPECT_EQ(holesAtMapDone, 24u);
    EXPECT_FALSE(lockedAtMapDone) << "locks come after the map-done event";
    EXPECT_EQ(ropesAtRopeDone, 2u);
    EXPECT_TRUE(controller_->listPoint[3]->isLocked);
    // A removed hole is switched off but keeps its list entry and its parent. The indices of the
    // other holes therefore stay as the file means them.
    EXPECT_FALSE(controller_->listPoint[23]->gameObject()->activeSelf());
    EXPECT_EQ(controller_->listPoint[23]->transform()->parent(), controller_->PointHolder());

    // The board box framed, then the play area kept.
    EXPECT_EQ(camera_->bounds.extents, glm::vec3(2.0f, 0.5f, 3.0f));
    EXPECT_EQ(controller_->bounds.center, glm::vec3(0.0f));
    // The play area is the framed box widened by 0.25 on x and z, with a fixed half height of 5: 2
    // becomes 2.25 and 3 becomes 3.25.
    EXPECT_EQ(controller_->bounds.extents, glm::vec3(2.25f, 5.0f, 3.25f));

    ASSERT_EQ(controller_->listRope.size(), 2u);
    // Holes are one unit apart, so holes 0 to 2 span 2 units and holes 8 to 20 span 3.
    const float lengths[] = {2.0f, 3.0f};
    const int ends[][2] = {{0, 2}, {8, 20}};
    for (std::size_t r = 0; r < 2; ++r) {
        auto* rope = dynamic_cast<Vornic::Rope*>(controller_->listRope[r].get());
        ASSERT_NE(rope, nullptr);
        EXPECT_EQ(NameOf(r), "rope_" + std::to_string(r));
        EXPECT_EQ(rope->transform()->parent(), solver_->transform());
        EXPECT_TRUE(rope->IsActive());
        EXPECT_EQ(rope->RopeColor(), controller_->colorRopeContainer.listColors[r]);
        ASSERT_TRUE(rope->meshRenderer);
        EXPECT_EQ(rope->meshRenderer->propertyBlock().GetColor(LevelGenerate::colorID),
                  controller_->colorRopeContainer.listColors[r]);
        // The path's length plus the lift at each end, up to the particle spacing.
        ASSERT_TRUE(rope->PhysicsRope()->isLoaded());
        // The first rope may measure from 2.2 to 2.6 and the second from 3.2 to 3.6.
        EXPECT_NEAR(rope->PhysicsRope()->restLength(), lengths[r] + 0.4f, 0.2f) << "rope " << r;
        std::vector<Vornic::KnotBase*> knots = rope->Knots();
        ASSERT_EQ(knots.size(), 2u);
        for (std::size_t k = 0; k < 2; ++k) {
            PinPoint* hole = controller_->listPoint[static_cast<std::size_t>(ends[r][k])].get();
            ASSERT_EQ(knots[k]->ListPinPoint.size(), 1u);
            EXPECT_EQ(knots[k]->ListPinPoint[0].get(), hole) << "rope " << r << " knot " << k;
            // Attachments follow the order of the knots, so attachment k must be the transform of
            // knot k.
            EXPECT_EQ(rope->ListAttachments()[k].get(), knots[k]->transform());
        }
        for (const auto& pin : rope->endAttachments()) EXPECT_TRUE(pin->isBound());
    }
    EXPECT_TRUE(controller_->listRope[1]->Knots()[0]->isLocked);
    EXPECT_FALSE(controller_->listRope[1]->Knots()[1]->isLocked);

    // Under real physics the knots stay on their holes and the ropes hang
    // between them without stretching.
    Frames(90);
    for (std::size_t r = 0; r < 2; ++r) {
        Vornic::AbsRope* rope = controller_->listRope[r].get();
        for (Vornic::KnotBase* knot : rope->Knots()) {
            // Only x and z are compared with the hole, as the knot's height is not part of this
            // check.
            const glm::vec3 hole = knot->ListPinPoint[0]->position();
            EXPECT_NEAR(knot->position().x, hole.x, 1e-4f);
            EXPECT_NEAR(knot->position().z, hole.z, 1e-4f);
        }
        // Ten percent of give is allowed: a rope with a rest length of 2.4 must measure less than
        // 2.64.
        EXPECT_LT(rope->PhysicsRope()->CalculateLength(), rope->PhysicsRope()->restLength() * 1.1f);
    }
}

// --- the rope phase -------------------------------------------------------

TEST_F(LevelGenerateTest, TwentyRopesComeEightPerFrameNamedByFileIndex) {
    UseRecordingRopes();
    // The probe has to exist before the build, or the late updates between the rope batches would
    // go uncounted.
    engine::GameObject::Create("Probe")->AddComponent<LatePhaseProbe>();
    DB_Level level = Level();
    // Each rope joins hole i to the one a row above; the last uses holes 19 and 23, the end of the
    // board.
    for (int i = 0; i < 20; ++i) AddRope(level, i, i + 4, i % 3);
    ASSERT_EQ(Build(level), 1);

    ASSERT_EQ(controller_->listRope.size(), 20u);
    // Taken as the base because the counter is static and earlier build phases also use up frames.
    const int first = Recorded(0)->builtAfterLateUpdates;
    for (std::size_t i = 0; i < 20; ++i) {
        EXPECT_EQ(NameOf(i), "rope_" + std::to_string(i));
        EXPECT_EQ(Recorded(i)->builtIndex, static_cast<int>(i) + 1);
        // A yield after the 8th and the 16th rope, each to the end of a frame.
        EXPECT_EQ(Recorded(i)->builtAfterLateUpdates, first + static_cast<int>(i) / LevelGenerate::RopesPerFrame)
            << "rope " << i;
        EXPECT_EQ(Recorded(i)->builtColor, controller_->colorRopeContainer.listColors[i % 3]);
    }
}

TEST_F(LevelGenerateTest, EachKindTakesItsTemplateOrFallsBackToTheSingleRope) {
    UseRecordingRopes();
    // The compound kinds name templates that do not exist.
    builder_->AssetReferenceMultiRope = engine::AssetReference("MultiTpl");
    // Because these keys cannot be loaded, any attempt shows up as an error line, which tells the
    // test which templates the builder asked for.
    builder_->AssetReferenceBuddyRope = engine::AssetReference("BuddyTpl");
    builder_->AssetReferenceMultiKnotRope = engine::AssetReference("MultiKnotTpl");
    builder_->AssetReferenceRopeGeometry = engine::AssetReference("GeometryTpl");
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> ropes;  // (type, particle lists)
        std::vector<std::string> names;
        // The keys whose loading must fail, one error line each. An empty list also proves that
        // the compound templates were not requested.
        std::vector<std::string> failedTemplates;
    } cases[] = {
        {"single ropes load only the single template", {{0, 1}, {0, 1}}, {"rope_0", "rope_1"}, {}},
        {"two particle lists need the multi-strand template",
         {{0, 1}, {0, 2}},
         {"rope_0", "multiRope_1"},
         {"MultiTpl"}},
        {"an unknown type is a single rope", {{5, 1}}, {"rope_0"}, {}},
        {"a failed multi-knot template", {{2, 1}}, {"MultiKnotRope_0"}, {"MultiKnotTpl"}},
        {"buddy and geometry", {{1, 1}, {3, 1}}, {"buddyRope_0", "RopeGeometry_1"}, {"BuddyTpl", "GeometryTpl"}},
    };
    for (const Case& c : cases) {
        DB_Level level = Level();
        for (std::size_t i = 0; i < c.ropes.size(); ++i) {
            // Each rope starts on a row of its own, so ropes of the same case do not share holes.
            DB_Rope& rope = AddRope(level, static_cast<int>(i) * 4, static_cast<int>(i) * 4 + 1);
            rope.set_ropetype(c.ropes[i].first);
            // AddRope has already written one particle list, so copies are added only from the
            // second on; with a count of 1 this loop does nothing.
            for (int extra = 1; extra < c.ropes[i].second; ++extra) *rope.add_listparticles() = rope.listparticles(0);
        }
        engine::LogCapture log;
        ASSERT_EQ(Build(level), 1) << c.name;
        ASSERT_EQ(controller_->listRope.size(), c.names.size()) << c.name;
        for (std::size_t i = 0; i < c.names.size(); ++i) {
            // The name follows the kind the entry asked for, even though the object itself comes
            // from the single-rope template.
            EXPECT_EQ(NameOf(i), c.names[i]) << c.name;
            EXPECT_NE(Recorded(i), nullptr) << c.name << ": built from the single-rope template";
        }
        EXPECT_EQ(log.Count(engine::LogLevel::Error), static_cast<int>(c.failedTemplates.size())) << c.name;
        for (const std::string& key : c.failedTemplates) EXPECT_TRUE(log.Contains(key)) << c.name << " " << key;
        // All cases share one fixture, so the board must be emptied before the next case counts
        // its ropes.
        ClearBoard();
    }
}

TEST_F(LevelGenerateTest, WithoutAnyRopeTemplateEachEntryIsSkippedWithAnError) {
    builder_->AssetReferenceRope = engine::AssetReference("NoSuchRope");
    // Type 2 would fall back to the single-rope template, so both references must be broken for
    // that entry to be left without any.
    builder_->AssetReferenceMultiKnotRope = engine::AssetReference("NoSuchMultiKnotRope");
    DB_Level level = Level();
    AddRope(level, 0, 1);
    AddRope(level, 4, 5).set_ropetype(2);
    // The key names the first entry, which yields no rope, so index 0 lies outside an empty list.
    level.add_keysdata()->set_ropeindex(0);
    bool ropeDone = false;
    engine::ScopedSubscription<> sub(LevelGenerate::OnGenerateRopeDone, [&] { ropeDone = true; });
    engine::LogCapture log;
    ASSERT_EQ(Build(level), 1);
    EXPECT_TRUE(controller_->listRope.empty());
    EXPECT_TRUE(log.Contains("Missing rope prefab for type 0 at index 0"));
    EXPECT_TRUE(log.Contains("Missing rope prefab for type 2 at index 1"));
    // The rope-done event is still raised when no rope could be made, so listeners are not left
    // waiting.
    EXPECT_TRUE(ropeDone);
    EXPECT_TRUE(log.Contains("LevelGenerate: key 0 names rope 0 of 0; skipped"));
}

TEST_F(LevelGenerateTest, SkinIdsGetTheirItemsMaterialOthersTheEquippedOne) {
    UseRecordingRopes();
    DB_Level level = Level();
    // The repeated id checks that a second rope of the same skin gets the same material as the
    // first.
    const int skins[] = {kSkinId, kSkinId, 0, 99};  // 99 names no rope item
    for (int i = 0; i < 4; ++i) AddRope(level, i * 4, i * 4 + 1).set_skinid(skins[i]);
    ASSERT_EQ(Build(level), 1);
    ASSERT_EQ(controller_->listRope.size(), 4u);
    const char* expected[] = {"Materials/Rope_7", "Materials/Rope_7", "Materials/Rope_0", "Materials/Rope_0"};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(Recorded(i)->materialName, expected[i]) << "rope " << i;
}

TEST_F(LevelGenerateTest, AFailedRopeMaterialEndsTheBuildWithoutRopesOrKeys) {
    auto missing = std::make_shared<Vornic::ItemRopeObjectSO>();
    missing->ID = 42;
    missing->itemType = ItemType::Rope;
    missing->materialReference = engine::AssetReference("Materials/Missing");
    data_->ropeMaterialContainer->container.push_back(missing);
    // The level's rope names no skin, so it depends on the equipped item, which now points at a
    // material that cannot be loaded.
    GameManager::CurrentRopeId = 42;
    DB_Level level = Level();
    AddRope(level, 0, 1);
    level.add_keysdata()->set_ropeindex(0);
    bool ropeDone = false;
    engine::ScopedSubscription<> sub(LevelGenerate::OnGenerateRopeDone, [&] { ropeDone = true; });
    engine::LogCapture log;
    int calls = 0;
    // The builder is called directly so that the materials can be cleared between the start of the
    // build and the moment it loads them.
    builder_->GenerateLevel(level, [&calls] { ++calls; });
    engine::Materials::Clear();  // the equipped rope's material is gone before it loads
    Frames(30);
    // The failure stops the rope phase, but the caller must still hear once that the build has
    // ended.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains("Load rope material failed: Materials/Missing"));
    EXPECT_TRUE(controller_->listRope.empty());
    EXPECT_FALSE(ropeDone);
    EXPECT_EQ(controller_->listPoint.size(), 24u) << "the holes are there";
    // The true argument includes inactive objects, so a key that was created and then hidden would
    // be found too.
    EXPECT_EQ(controller_->ObjectHolder()->gameObject()->GetComponentInChildren<KeyObject>(true), nullptr);
}

// --- keys, clamps, columns ------------------------------------------------

TEST_F(LevelGenerateTest, KeysGoToTheirRopesAndTheClampOfTheSameEntry) {
    UseRecordingRopes();
    // Lifting the holder shows that clamp positions are read relative to it: the first clamp, at
    // (0.5, 0, 1), must end up at (0.5, 0.3, 1) in the world.
    controller_->objectHolder->set_localPosition(glm::vec3(0.0f, 0.3f, 0.0f));
    DB_Level level = Level();
    for (int i = 0; i < 3; ++i) AddRope(level, i * 4, i * 4 + 1);
    const glm::vec3 clampAt[] = {{0.5f, 0.0f, 1.0f}, {-1.0f, 0.0f, -2.0f}};
    for (const glm::vec3& at : clampAt) {
        DB_Clamp* clamp = level.add_clampsdata();
        Set(clamp->mutable_position(), at);
        Set(clamp->mutable_rotation(), glm::vec3(0.0f, 90.0f, 0.0f));
    }
    // The rope indices are out of order on purpose. Entry 0 joins rope 2 to clamp 0, entry 1 joins
    // rope 0 to clamp 1, entry 2 gives rope 1 a key without a clamp, and entry 3 names a rope that
    // does not exist.
    for (int rope : {2, 0, 1, 9}) level.add_keysdata()->set_ropeindex(rope);
    engine::LogCapture log;
    ASSERT_EQ(Build(level), 1);

    std::vector<ClampObject*> clamps;
    std::vector<KeyObject*> keys;
    // Children are collected in the holder's order, so the checks below also require clamps and
    // keys to appear in file order.
    for (const auto& child : controller_->ObjectHolder()->gameObject()->children()) {
        if (auto* clamp = child->GetComponent<ClampObject>()) clamps.push_back(clamp);
        if (auto* key = child->GetComponent<KeyObject>()) keys.push_back(key);
    }
    ASSERT_EQ(clamps.size(), 2u);
    for (std::size_t c = 0; c < 2; ++c) {
        const glm::vec3 at = clamps[c]->transform()->position();
        EXPECT_NEAR(glm::distance(at, glm::vec3(0.0f, 0.3f, 0.0f) + clampAt[c]), 0.0f, 1e-5f);
        EXPECT_NEAR(clamps[c]->transform()->eulerAngles().y, 90.0f, 1e-3f);
    }
    ASSERT_EQ(keys.size(), 3u) << "the key of a rope that does not exist is skipped";
    // A key is paired with the clamp at its own place in the file, not at its rope's index: key 0
    // belongs to rope 2 but holds clamp 0.
    EXPECT_EQ(keys[0]->clampObject.get(), clamps[0]);
    EXPECT_EQ(keys[1]->clampObject.get(), clamps[1]);
    EXPECT_EQ(keys[2]->clampObject.get(), nullptr);
    EXPECT_EQ(controller_->listRope[2]->GetKeyItem(), keys[0]);
    EXPECT_EQ(controller_->listRope[0]->GetKeyItem(), keys[1]);
    EXPECT_EQ(controller_->listRope[1]->GetKeyItem(), keys[2]);
    EXPECT_EQ(BuilderLines(log), 1);
    EXPECT_TRUE(log.Contains("LevelGenerate: key 3 names rope 9 of 3; skipped"));
}

TEST_F(LevelGenerateTest, AColumnHidesItsHoleAndOneOffEveryHoleHidesNone) {
    UseRecordingRopes();
    DB_Level level = Level();
    // The column stands about 0.18 units from the centre of hole 5, so the match has to accept a
    // small offset instead of requiring equal positions.
    Set(level.add_columnsdata()->mutable_position(), Hole(5) + glm::vec3(0.15f, 0.0f, -0.1f));
    // This spot lies far outside the board, so no hole may be taken as the nearest one.
    Set(level.add_columnsdata()->mutable_position(), glm::vec3(9.0f, 0.0f, 9.0f));
    engine::LogCapture log;
    ASSERT_EQ(Build(level), 1);
    ASSERT_EQ(controller_->listPoint.size(), 24u) << "a hidden hole stays in the list";
    EXPECT_FALSE(controller_->listPoint[5]->gameObject()->activeSelf());
    EXPECT_EQ(ActiveHoles(), 23);
    int columns = 0;
    for (const auto& child : controller_->ObjectHolder()->gameObject()->children())
        columns += child->name() == "Column" ? 1 : 0;
    // A column without a hole is still placed; only the hiding is left out, with one log line.
    EXPECT_EQ(columns, 2);
    EXPECT_EQ(BuilderLines(log), 1);
    EXPECT_TRUE(log.Contains("column 1 at (9, 9) stands on no hole"));
}

// --- indices from the file ------------------------------------------------

TEST_F(LevelGenerateTest, IndicesOutsideTheirListsAreSkippedWithOneLineEach) {
    UseRecordingRopes();
    DB_Level level = Level();
    // The rope gets a single pin, so in its group index 0 is valid and index 4 is not.
    DB_Rope& rope = AddRope(level, 0, 1);
    Set(rope.add_pinsdata()->mutable_position(), Hole(0));
    rope.add_grouppindata()->add_data(0);
    rope.mutable_grouppindata(0)->add_data(4);  // the rope has one pin
    // The list holds a repeat, a negative index and the list's own size. With 24 holes the last
    // valid index is 23, so 24 tests the upper edge.
    for (int i : {3, 3, -1, 24}) level.add_indexlockdata(i);
    level.add_indexremovedata(99);
    for (int i : {1, -5, 30}) level.mutable_grassdata()->add_listpostionindex(i);
    GroupIndexLimitMove* group = level.mutable_limitmovedata()->add_listgroups();
    group->add_listindexs(2);
    group->add_listindexs(40);

    engine::LogCapture log;
    ASSERT_EQ(Build(level), 1);
    EXPECT_TRUE(controller_->listPoint[3]->isLocked);
    // The only removal entry is out of range, so all the holes must still be active.
    EXPECT_EQ(ActiveHoles(), 24);
    // The message gives the place in the file's list first and the bad value second: entries 0 and
    // 1 are the valid 3s, so -1 is entry 2.
    EXPECT_TRUE(log.Contains("IndexLockData entry 2 names hole -1 of 24; skipped"));
    EXPECT_TRUE(log.Contains("IndexLockData entry 3 names hole 24 of 24; skipped"));
    EXPECT_TRUE(log.Contains("IndexRemoveData entry 0 names hole 99 of 24; skipped"));
    EXPECT_TRUE(log.Contains("GrassData entry 1 names hole -5 of 24; skipped"));
    EXPECT_TRUE(log.Contains("GrassData entry 2 names hole 30 of 24; skipped"));
    EXPECT_TRUE(log.Contains("pin group 0 of rope 0 names pin 4 of 1; skipped"));
    // Two lock entries, one removal, two grass entries and one pin group make six; the repeated
    // lock on hole 3 adds none.
    EXPECT_EQ(BuilderLines(log), 6);
    // The limit-move manager leaves its bad index out with its own line.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    const auto& grass = GrassPinManager::Instance()->db_level.grassdata().listpostionindex();
    // The grass manager must receive a list already freed of bad indices: of 1, -5 and 30, only 1
    // is left.
    EXPECT_EQ(std::vector<int>(grass.begin(), grass.end()), std::vector<int>{1});
    const auto& regions = LimitMovePinManager::Instance()->pinPointsMoveList;
    ASSERT_EQ(regions.size(), 1u);
    // The group survives with its one valid hole; a bad index costs that index, not the whole
    // group.
    ASSERT_EQ(regions[0].size(), 1u);
    EXPECT_EQ(regions[0][0].get(), controller_->listPoint[2].get());
}

TEST_F(LevelGenerateTest, AMapIdNoLayoutServesKeepsTheHolesAndFramesNothing) {
    UseRecordingRopes();
    // A hole is placed on the controller beforehand, so the test can tell a list left as it was
    // from one that was emptied or rebuilt.
    PinPoint* kept = pool_->Pool().Get();
    controller_->listPoint.emplace_back(kept);
    engine::LogCapture log;
    ASSERT_EQ(Build(Level(77)), 1);
    ASSERT_EQ(controller_->listPoint.size(), 1u);
    EXPECT_EQ(controller_->listPoint[0].get(), kept);
    EXPECT_EQ(builder_->iGenerateMap, nullptr);
    // With no layout the framed box has no width or depth, so the play area below shrinks to the
    // 0.25 margin alone.
    EXPECT_EQ(camera_->bounds.extents, glm::vec3(0.0f, 0.5f, 0.0f));
    EXPECT_EQ(controller_->bounds.extents, glm::vec3(0.25f, 5.0f, 0.25f));
    EXPECT_TRUE(log.Contains("no hole layout serves map id 77"));
}

// --- across levels --------------------------------------------------------

TEST_F(LevelGenerateTest, ASecondLevelReusesTheMechanicTemplatesAndLeaksNoHandle) {
    for (const char* name : {"PinBombTpl", "PinFreezeTpl", "RopeFreezeTpl"})
        engine::Prefabs::Register(ModelTemplate(name));
    data_->PinBomb = engine::AssetReference("PinBombTpl");
    data_->PinFreeze = engine::AssetReference("PinFreezeTpl");
    data_->RopeFreeze = engine::AssetReference("RopeFreezeTpl");
    DB_Level level = Level();
    AddRope(level, 0, 1);
    AddRope(level, 4, 5).set_skinid(kSkinId);
    Set(level.add_clampsdata()->mutable_position(), Hole(10));
    level.add_keysdata()->set_ropeindex(1);
    Set(level.add_columnsdata()->mutable_position(), Hole(12));

    // The count is taken before the first build, so handles that are already open do not disturb
    // the comparison.
    const std::size_t before = engine::Addressables::LiveHandleCount();
    ASSERT_EQ(Build(level), 1);
    // Copies of the handles are kept so that the second build can be shown to use the same loads,
    // not new ones that also succeed.
    const engine::AddressablesHandle bomb = data_->HandlePinBomb;
    const engine::AddressablesHandle freeze = data_->HandlePinFreeze;
    const engine::AddressablesHandle sleeve = data_->HandleRopeFreeze;
    EXPECT_EQ(bomb.Status(), engine::AsyncOperationStatus::Succeeded);
    EXPECT_EQ(engine::Addressables::LiveHandleCount(), before + 3) << "only the three kept templates stay loaded";

    ClearBoard();
    ASSERT_EQ(Build(level), 1);
    EXPECT_EQ(data_->HandlePinBomb, bomb);
    EXPECT_EQ(data_->HandlePinFreeze, freeze);
    EXPECT_EQ(data_->HandleRopeFreeze, sleeve);
    // Still three after two builds: a handle left open by ropes, skins, clamps, keys or columns
    // would push the number up with every level.
    EXPECT_EQ(engine::Addressables::LiveHandleCount(), before + 3);
    EXPECT_EQ(controller_->listRope.size(), 2u);
}

TEST_F(LevelGenerateTest, ClearGivesTheHolesBackAndDestroysTheRopes) {
    DB_Level level = Level();
    AddRope(level, 0, 1);
    AddRope(level, 4, 8);
    ASSERT_EQ(Build(level), 1);
    // The lists are copied because the test needs to follow these same objects after Clear. A
    // reference to a destroyed object then tests as false.
    std::vector<engine::Ref<Vornic::AbsRope>> ropes = controller_->listRope;
    std::vector<engine::Ref<PinPoint>> holes = controller_->listPoint;
    builder_->Clear();
    Frames(1);
    EXPECT_EQ(controller_->listPoint.size(), 24u) << "the controller empties its lists";
    for (const auto& rope : ropes) EXPECT_FALSE(rope);
    for (const auto& hole : holes) {
        // Asserted first because the lines below go through the reference; unlike the ropes, the
        // holes must still be alive.
        ASSERT_TRUE(hole);
        EXPECT_FALSE(hole->gameObject()->activeSelf());
        // Being parented to the pool again shows that the hole was handed back and not merely
        // hidden on the board.
        EXPECT_EQ(hole->transform()->parent(), pool_->transform());
    }
}

TEST_F(LevelGenerateTest, ACancelledBuildStopsWithoutCallingOnDone) {
    UseRecordingRopes();
    DB_Level level = Level();
    AddRope(level, 0, 1);
    engine::CancellationToken token;
    int calls = 0;
    // The coroutine is started by hand because the cancellation token is passed to it directly,
    // which the callback-only entry used elsewhere does not offer.
    builder_->StartCoroutine(builder_->GenerateLevel2Async(level, [&calls] { ++calls; }, token));
    Frames(2);
    // Two frames are enough to lay the holes but not to make the rope, so the cancel falls between
    // those phases; the checks below depend on this timing.
    token.Cancel();
    // Further frames give a build that ignored the token time to add its rope or call back.
    Frames(20);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(controller_->listRope.empty());
    EXPECT_EQ(controller_->listPoint.size(), 24u);
}

}  // namespace

namespace {

TEST_F(LevelGenerateTest, ColumnAndClampTemplatesLoadEvenForALevelWithoutEither) {
    UseRecordingRopes();
    // Neither key is registered, so the attempt to load shows in the log by name although the
    // level has no column and no clamp.
    builder_->AssetReferenceColumn = engine::AssetReference("NoColumnTpl");
    builder_->AssetReferenceClamp = engine::AssetReference("NoClampTpl");
    DB_Level level = Level();
    AddRope(level, 0, 1);
    engine::LogCapture log;
    ASSERT_EQ(Build(level), 1);
    EXPECT_TRUE(log.Contains("NoColumnTpl"));
    EXPECT_TRUE(log.Contains("NoClampTpl"));
    // An empty holder shows that the failed templates left no half-made objects behind.
    EXPECT_EQ(controller_->ObjectHolder()->childCount(), 0);
    EXPECT_EQ(controller_->listRope.size(), 1u) << "the build goes on without them";
}

}  // namespace
