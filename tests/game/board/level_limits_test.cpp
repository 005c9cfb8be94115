// Levels from outside held to the board's limits: positions that are not
// finite or lie far off the board, far too many ropes, ropes far too long.

#include "tests/game/board/level_generate_world.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "board/building/LevelLimits.h"
#include "engine/core/Log.h"
#include "engine/rope/RopeActor.h"
#include "level_data/LevelFile.h"
#include "test_paths.h"

namespace {

using Vornic::LevelLimits;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

class LevelLimitsTest : public LevelGenerateWorld {
protected:
    // Level 2 as the game ships it: two ropes on a ring of holes.
    static DB_Level ShippedLevelTwo() {
        const std::shared_ptr<DB_Level> level =
            LevelFile::Load(std::string(GAME_DATA_DIR) + "/DataLevel/LevelDefault/Level 2.bytes");
        EXPECT_TRUE(level);
        EXPECT_EQ(level ? level->ropesdata_size() : 0, 2);
        return level ? *level : DB_Level{};
    }

    static DB_Vector3float* ParticleOf(DB_Level& level, int rope, int particle) {
        return level.mutable_ropesdata(rope)->mutable_listparticles(0)->mutable_particles(particle)->mutable_position();
    }

    // Every particle of every rope on the board is a finite number.
    bool AllParticlesFinite() const {
        for (const auto& ref : controller_->listRope) {
            engine::RopeActor* actor = ref ? ref->PhysicsRope() : nullptr;
            if (!actor) return false;
            for (std::size_t i = 0; i < actor->elements().size(); ++i)
            {
                const glm::vec3 p = ref->GetParticlePosition(static_cast<int>(i));
                if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
            }
        }
        return true;
    }

    // Lines of the limits check.
    static int Skips(const engine::LogCapture& log) {
        int count = 0;
        for (const auto& line : log.Lines()) count += line.text.starts_with("LevelLimits: ") ? 1 : 0;
        return count;
    }
};

// A particle that is not a finite number, or one far off the board, skips
// its rope with one line; the rest of the level builds and simulates.
TEST_F(LevelLimitsTest, ARopeWithANonFiniteOrFarParticleIsSkippedAndTheRestIsBuilt) {
    const struct {
        const char* name;
        int axis;
        float value;
    } cases[] = {
        {"Y is NaN", 1, kNaN},
        {"X is infinite", 0, -kInfinity},
        {"Z is 1e6", 2, 1e6f},
        {"Z is 1e20", 2, 1e20f},
        {"Y just past the extent", 1, LevelLimits::kBoardExtent * 1.01f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DB_Level level = ShippedLevelTwo();
        DB_Vector3float* at = ParticleOf(level, 0, 3);
        if (c.axis == 0) at->set_x(c.value);
        if (c.axis == 1) at->set_y(c.value);
        if (c.axis == 2) at->set_z(c.value);
        const DB_Rope second = level.ropesdata(1);

        engine::LogCapture log;
        ASSERT_EQ(Build(level, 300), 1);
        Frames(30);
        EXPECT_EQ(Skips(log), 1);
        EXPECT_TRUE(log.Contains("LevelLimits: rope 0 is off the board: particle 3 of path 0 at ("));
        EXPECT_TRUE(log.Contains("skipped"));
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
        ASSERT_EQ(controller_->listRope.size(), 1u);
        ASSERT_TRUE(controller_->listRope[0]);
        EXPECT_TRUE(controller_->listRope[0]->IsActive());
        EXPECT_TRUE(AllParticlesFinite());
        ClearBoard();

        // The check alone: the second rope moves up, unchanged.
        log.Clear();
        DB_Level checked = ShippedLevelTwo();
        *ParticleOf(checked, 0, 3) = *at;
        EXPECT_FALSE(LevelLimits::Apply(checked));
        ASSERT_EQ(checked.ropesdata_size(), 1);
        EXPECT_EQ(checked.ropesdata(0).SerializeAsString(), second.SerializeAsString());
        EXPECT_EQ(Skips(log), 1);
    }
}

// Identical ropes stacked two hundred times are refused at once: nothing is
// built and the build ends.
TEST_F(LevelLimitsTest, TwoHundredStackedRopesAreRefused) {
    DB_Level level = ShippedLevelTwo();
    const DB_Rope rope = level.ropesdata(0);
    level.clear_ropesdata();
    for (int i = 0; i < 200; ++i) *level.add_ropesdata() = rope;

    engine::LogCapture log;
    EXPECT_EQ(Build(level), 1);
    EXPECT_TRUE(controller_->listRope.empty());
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("LevelGenerate: the level is refused (it has 200 ropes, more than the 64"));

    // At the limit the level is still played.
    level.mutable_ropesdata()->DeleteSubrange(0, 200 - LevelLimits::kMaxRopes);
    EXPECT_FALSE(LevelLimits::Apply(level));
    EXPECT_EQ(level.ropesdata_size(), LevelLimits::kMaxRopes);
}

// A path inside the board that winds back and forth would lay thousands of
// particles: the level is refused. The shipped ropes lay a few tens.
TEST_F(LevelLimitsTest, ARopePathLayingTooManyParticlesRefusesTheLevel) {
    DB_Level level = Level();
    DB_ParticleWrapper* path = AddRope(level, 0, 3).mutable_listparticles(0);
    for (int i = 0; i < 20; ++i) Set(path->add_particles()->mutable_position(), {i % 2 ? 90.0f : -90.0f, 0.0f, 0.0f});
    AddRope(level, 4, 7);
    EXPECT_GT(LevelLimits::ParticleCount(*path), LevelLimits::kMaxParticlesPerRope);

    engine::LogCapture log;
    const std::optional<std::string> refusal = LevelLimits::Apply(level);
    ASSERT_TRUE(refusal);
    EXPECT_NE(refusal->find("path 0 of rope 0 lays"), std::string::npos) << *refusal;
    EXPECT_TRUE(log.Lines().empty());

    DB_Level shipped = ShippedLevelTwo();
    for (const DB_Rope& rope : shipped.ropesdata()) {
        const double particles = LevelLimits::ParticleCount(rope.listparticles(0));
        EXPECT_GT(particles, 10.0);
        EXPECT_LT(particles, 100.0);
    }
}

// A level whose every rope lies off the board is refused; one whose file
// has no rope at all is left as it is (an empty board is harmless).
TEST_F(LevelLimitsTest, ALevelLeftWithNoRopeIsRefused) {
    DB_Level level = ShippedLevelTwo();
    ParticleOf(level, 0, 0)->set_x(kNaN);
    ParticleOf(level, 1, 2)->set_z(-5e3f);
    engine::LogCapture log;
    const std::optional<std::string> refusal = LevelLimits::Apply(level);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(*refusal, "no rope of it lies on the board");
    EXPECT_EQ(Skips(log), 2);

    DB_Level empty = Level();
    EXPECT_FALSE(LevelLimits::Apply(empty));
}

// Keys go with their ropes and clamps with their keys: what is skipped
// takes its partner along, and the pairs after it stay together.
TEST_F(LevelLimitsTest, KeysClampsAndColumnsFollowWhatIsSkipped) {
    DB_Level level = Level();
    for (int r = 0; r < 4; ++r) AddRope(level, 4 * r, 4 * r + 3);
    Set(level.mutable_ropesdata(1)->add_pinsdata()->mutable_position(), {0.0f, kNaN, 0.0f});  // rope 1 is off
    const int keyRopes[] = {3, 1, 2, 0};
    for (int k = 0; k < 4; ++k) {
        level.add_keysdata()->set_ropeindex(keyRopes[k]);
        Set(level.add_clampsdata()->mutable_position(), {static_cast<float>(k), 0.0f, 0.0f});
    }
    Set(level.mutable_clampsdata(2)->mutable_rotation(), {0.0f, kInfinity, 0.0f});  // clamp 2 is off
    Set(level.add_columnsdata()->mutable_position(), {0.5f, 0.0f, 0.5f});
    Set(level.add_columnsdata()->mutable_position(), {0.5f, 0.0f, 1e9f});

    engine::LogCapture log;
    ASSERT_FALSE(LevelLimits::Apply(level));
    EXPECT_EQ(Skips(log), 3);
    EXPECT_TRUE(log.Contains("rope 1 is off the board: pin 0 at (0, NaN, 0); skipped with key 1 and clamp 1"));
    EXPECT_TRUE(log.Contains("clamp 2 is off the board: at (2, 0, 0), turned by (0, Infinity, 0); skipped with key 2"));
    EXPECT_TRUE(log.Contains("column 1 is off the board: at (0.5, 0, 1E+09); skipped"));

    // Ropes 0, 2, 3 are now 0, 1, 2; the pairs of key 0 (rope 3, clamp at 0)
    // and key 3 (rope 0, clamp at 3) are kept.
    ASSERT_EQ(level.ropesdata_size(), 3);
    ASSERT_EQ(level.keysdata_size(), 2);
    ASSERT_EQ(level.clampsdata_size(), 2);
    EXPECT_EQ(level.keysdata(0).ropeindex(), 2);
    EXPECT_EQ(level.clampsdata(0).position().x(), 0.0f);
    EXPECT_EQ(level.keysdata(1).ropeindex(), 0);
    EXPECT_EQ(level.clampsdata(1).position().x(), 3.0f);
    ASSERT_EQ(level.columnsdata_size(), 1);
    EXPECT_EQ(level.columnsdata(0).position().z(), 0.5f);

    // A checked level passes again without a line.
    log.Clear();
    EXPECT_FALSE(LevelLimits::Apply(level));
    EXPECT_TRUE(log.Lines().empty());
}

} // namespace
