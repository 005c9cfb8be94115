#include "engine/io/QueuedWrites.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "tests/support/HeldWrites.h"
#include "tests/support/Sandbox.h"
#include "tests/support/FileBytes.h"

namespace fs = std::filesystem;
using test_files::Slurp;

namespace queued_writes_test {

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

std::string Text(const std::optional<std::vector<std::uint8_t>>& bytes) {
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("(none)");
}

class QueuedWritesTest : public SandboxTest {
protected:
    void SetUp() override { engine::SetWritesQueued(true); }
    void TearDown() override { engine::SetWritesQueued(false); }

    fs::path dir_ = sandbox.persistentPath();
};

TEST_F(QueuedWritesTest, QueuedContentIsReadUntilItIsInPlaceThenTheFileHoldsTheNewestInOrder) {
    const fs::path a = dir_ / "a.json";
    const fs::path b = dir_ / "b.json";
    engine::SetWritesQueued(false);
    ASSERT_TRUE(engine::WriteFileQueued(a.string(), Bytes("a0")));
    EXPECT_EQ(Slurp(a), "a0"); // written at once while queueing is off
    engine::SetWritesQueued(true);

    engine::LogCapture log;
    HeldWrites held(dir_);
    EXPECT_TRUE(engine::WriteFileQueued(a.string(), Bytes("a1")));
    EXPECT_TRUE(engine::WriteFileQueued(b.string(), Bytes("b1")));
    EXPECT_TRUE(engine::WriteFileQueued(a.string(), Bytes("a2")));

    // Nothing is in place yet; the process reads what it queued last.
    EXPECT_EQ(Slurp(a), "a0");
    EXPECT_FALSE(fs::exists(b));
    EXPECT_TRUE(engine::IsQueued(a.string()));
    EXPECT_FALSE(engine::IsQueued((dir_ / "c.json").string()));
    EXPECT_EQ(Text(engine::QueuedContent(a.string())), "a2");
    EXPECT_EQ(Text(engine::ReadFile(a.string(), 16)), "a2");
    EXPECT_EQ(Text(engine::ReadFile(b.string(), 16)), "b1");
    // The limit of the kind of file holds for queued content too.
    EXPECT_FALSE(engine::ReadFile(b.string(), 1).has_value());

    const std::uint64_t before = engine::AtomicWritesMade();
    held.Release();
    // Each write was made, one after another; the newest is the file.
    EXPECT_EQ(engine::AtomicWritesMade() - before, 3u);
    EXPECT_EQ(Slurp(a), "a2");
    EXPECT_EQ(Slurp(b), "b1");
    EXPECT_FALSE(engine::IsQueued(a.string()));
    EXPECT_FALSE(fs::exists(a.string() + engine::kAtomicWriteSuffix));
    // The held write failed like any write the disk refuses: one line, no file.
    EXPECT_TRUE(log.Contains("Cannot write " + held.target())) << (log.Lines().empty() ? "" : log.Lines()[0].text);
    EXPECT_FALSE(fs::exists(held.target()));
}

TEST_F(QueuedWritesTest, AFailedQueuedWriteKeepsTheOldFileAndTheWritesBehindItGoOn) {
    const fs::path blocked = dir_ / "taken";
    { std::ofstream(blocked) << "a file where a folder should be"; }
    const fs::path inside = blocked / "record.json";
    const fs::path next = dir_ / "next.json";
    engine::LogCapture log;
    EXPECT_TRUE(engine::WriteFileQueued(inside.string(), Bytes("lost")));
    EXPECT_TRUE(engine::WriteFileQueued(next.string(), Bytes("kept")));
    engine::FinishQueuedWrites();
    EXPECT_EQ(Slurp(next), "kept");
    EXPECT_EQ(Slurp(blocked), "a file where a folder should be");
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("Cannot write " + inside.string()));
}

TEST_F(QueuedWritesTest, TurningQueueingOffAndTheEngineClosingFinishWhatIsQueued) {
    const fs::path a = dir_ / "a.json";
    engine::WriteFileQueued(a.string(), Bytes("one"));
    engine::SetWritesQueued(false);
    EXPECT_EQ(Slurp(a), "one");

    engine::SetWritesQueued(true);
    engine::WriteFileQueued(a.string(), Bytes("two"));
    sandbox.Relaunch();
    EXPECT_EQ(Slurp(a), "two");

    engine::WriteFileQueued(a.string(), Bytes("three"));
    sandbox.engine().SendApplicationPause(true);
    EXPECT_EQ(Slurp(a), "three");
}

// A pair is queued as one: the second file lands only once the first has,
// also when the pair comes last in the largest batch the worker takes.
TEST_F(QueuedWritesTest, ThePairsSecondFileLandsOnlyWithItsFirst) {
    const fs::path blocked = dir_ / "taken";
    { std::ofstream(blocked) << "a file where a folder should be"; }
    const fs::path data = dir_ / "data.json";
    engine::SetWritesQueued(false);
    ASSERT_TRUE(engine::WriteFileQueued(data.string(), Bytes("old")));
    EXPECT_FALSE(engine::WritePairQueued((blocked / "check").string(), Bytes("c"), data.string(), Bytes("lost")))
        << "written at once while queueing is off";
    EXPECT_EQ(Slurp(data), "old");
    ASSERT_TRUE(engine::WritePairQueued((dir_ / "data.check").string(), Bytes("c"), data.string(), Bytes("new")));
    EXPECT_EQ(Slurp(data), "new");
    engine::SetWritesQueued(true);

    // Pairs whose first file always fails, then one lone write, then more
    // pairs: however many writes the worker takes in its first batch, some
    // batch ends right after the first file of a pair (its batches hold 64).
    constexpr int kPairsBefore = 40;
    constexpr int kPairsAfter = 60;
    std::vector<fs::path> seconds;
    {
        engine::LogCapture quiet;
        HeldWrites held(dir_);
        for (int i = 0; i < kPairsBefore + kPairsAfter; ++i) {
            if (i == kPairsBefore) {
                EXPECT_TRUE(engine::WriteFileQueued((dir_ / "lone").string(), Bytes("f")));
            }
            seconds.push_back(dir_ / ("second" + std::to_string(i)));
            EXPECT_TRUE(engine::WritePairQueued((blocked / ("first" + std::to_string(i))).string(), Bytes("c"),
                                                seconds.back().string(), Bytes("lost")));
        }
        EXPECT_EQ(Text(engine::QueuedContent(seconds.back().string())), "lost") << "read back while queued";
    }
    for (const fs::path& second : seconds) EXPECT_FALSE(fs::exists(second)) << second;
    EXPECT_EQ(Slurp(dir_ / "lone"), "f");
}

} // namespace queued_writes_test
