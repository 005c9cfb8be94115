/*
 * Loads the level files from three data folders, builds each on the test board, and checks the
 * result against the file's own rope count and the positions of the holes. Problems are gathered
 * as text while the loop moves on to the next file, and one expectation at the end prints them
 * together. The game mode is static state, so it is set per folder before any level of that folder
 * is built, and the board is cleared after each build so that the next file starts afresh.
 */
#include "tests/game/board/level_generate_world.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "board/building/MapStageTemplates.h"
#include "board/building/PinPoint.h"
#include "board/knots/KnotBase.h"
#include "engine/core/Log.h"
#include "level_data/LevelFile.h"
#include "test_paths.h"

namespace {

// The map-stage boards some levels are drawn on come from the game's own templates.
class ShippedLevelsTest : public LevelGenerateWorld {
protected:
    void SetUp() override {
        LevelGenerateWorld::SetUp();
        Vornic::MapStageTemplates::Register();
    }
};

// Every level file the game ships builds a board with real ropes on which
// each knot sits on a hole of the board, without an error line.
TEST_F(ShippedLevelsTest, EveryShippedLevelBuildsWithEachKnotOnAHole) {
    namespace fs = std::filesystem;
    // The data folder is found relative to the fixtures directory, two levels up, so the test does
    // not depend on the working directory.
    const fs::path root = fs::path(TEST_FIXTURES_DIR) / ".." / ".." / "data" / "DataLevel";
    std::vector<std::string> failures;
    int built = 0;
    int ropes = 0;
    for (const char* folder : {"LevelDefault", "LevelTutorial", "LevelDailyChallenge"}) {
        std::vector<fs::path> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder))
            if (entry.path().extension() == ".bytes") files.push_back(entry.path());
        // Directory iteration has no guaranteed order; sorting keeps the build order and the
        // report stable between runs.
        std::sort(files.begin(), files.end());
        // Without this check an empty folder would pass unnoticed, since the loop below would have
        // nothing to fail on.
        ASSERT_FALSE(files.empty()) << folder;
        GameManager::CurrentMode =
            std::string(folder) == "LevelDailyChallenge" ? EGameMode::DailyChallenge : EGameMode::Classic;
        for (const fs::path& file : files) {
            const std::string name = fs::relative(file, root).string();
            auto fail = [&](const std::string& why) { failures.push_back(name + ": " + why); };
            // The capture is made anew for each file, so an error line is charged to the level
            // that caused it.
            engine::LogCapture log;
            std::shared_ptr<DB_Level> level = LevelFile::Load(file.string());
            if (!level) {
                fail("does not load");
                // Nothing has been built at this point, so skipping the ClearBoard call at the end
                // of the loop leaves nothing behind.
                continue;
            }
            if (Build(*level, 300) != 1) fail("the build did not end once");
            Frames(30);
            ++built;
            ropes += static_cast<int>(controller_->listRope.size());
            for (const auto& line : log.Lines())
                if (line.level == engine::LogLevel::Error) fail("error line: " + line.text);
            if (controller_->listPoint.empty()) fail("no holes");
            // The builder skips entries it cannot build, so a shorter list means that some rope of
            // the file was lost.
            if (controller_->listRope.size() != static_cast<std::size_t>(level->ropesdata_size()))
                fail(std::to_string(controller_->listRope.size()) + " ropes of " +
                     std::to_string(level->ropesdata_size()));
            for (std::size_t r = 0; r < controller_->listRope.size(); ++r) {
                Vornic::AbsRope* rope = controller_->listRope[r].get();
                if (!rope || !rope->IsActive()) {
                    fail("rope " + std::to_string(r) + " is not on the board");
                    continue;
                }
                for (Vornic::KnotBase* knot : rope->Knots()) {
                    if (!knot || knot->ListPinPoint.empty() || !knot->ListPinPoint[0]) {
                        fail("a knot of rope " + std::to_string(r) + " holds no hole");
                        continue;
                    }
                    // A knot sits over its hole, a knot on several holes over their middle.
                    bool listed = true;
                    glm::vec3 middle(0.0f);
                    for (const auto& ref : knot->ListPinPoint) {
                        const Vornic::PinPoint* hole = ref.get();
                        // Holes are compared by address: a knot must refer to the very object in
                        // the controller's list, not merely to one at the same spot. One stray or
                        // null hole makes the whole knot count as unlisted.
                        listed = listed && hole &&
                                 std::any_of(controller_->listPoint.begin(), controller_->listPoint.end(),
                                             [hole](const auto& h) { return h.get() == hole; });
                        if (hole) middle += hole->position();
                    }
                    middle /= static_cast<float>(knot->ListPinPoint.size());
                    // Height is left out of the comparison; only x and z must agree, within 0.001.
                    const glm::vec3 d = knot->position() - middle;
                    if (!listed || std::abs(d.x) > 1e-3f || std::abs(d.z) > 1e-3f)
                        fail("a knot of rope " + std::to_string(r) + " is off its hole");
                }
            }
            ClearBoard();
        }
    }
    EXPECT_GT(built, 0);
    // The levels must average more than one rope: 10 levels with 10 ropes would fail, with 11 they
    // pass.
    EXPECT_GT(ropes, built) << "the levels hold ropes";
    std::string report;
    for (const std::string& f : failures) report += f + "\n";
    EXPECT_TRUE(failures.empty()) << report;
}

}  // namespace
