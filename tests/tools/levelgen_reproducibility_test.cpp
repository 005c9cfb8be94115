#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/Sandbox.h"
#include "tools/levelgen/LevelGenerator.h"
#include "test_paths.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The committed level data is exactly what the committed description gives:
// regenerating into a fresh folder reproduces every file byte for byte.
TEST(LevelgenReproducibility, TheShippedDataIsWhatTheDescriptionWrites) {
    Sandbox sandbox;
    const fs::path out = sandbox.root() / "out";
    std::string error;
    ASSERT_TRUE(LevelGenerator::GenerateFromFile(LEVELGEN_DESCRIPTION_FILE, out, error)) << error;

    const fs::path shipped = fs::path(GAME_DATA_DIR) / "DataLevel";
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(out)) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), out);
        ASSERT_TRUE(fs::exists(shipped / relative)) << relative << " is not committed; run levelgen --out data/DataLevel";
        EXPECT_EQ(ReadAll(entry.path()), ReadAll(shipped / relative)) << relative << " differs from the description";
        ++files;
    }
    // 60 classic levels, 11 tutorial levels in two sets, 31 daily levels, 2
    // level-challenge files and 8 tables (the stage and challenge tables
    // among them).
    EXPECT_EQ(files, 60 + 22 + 31 + 2 + 8);

    // A second run over the same folder gives the same bytes again.
    LevelGenerator::Files first, second;
    ASSERT_TRUE(LevelGenerator::GenerateFromFile(LEVELGEN_DESCRIPTION_FILE, out, error)) << error;
    std::ifstream in(LEVELGEN_DESCRIPTION_FILE);
    const nlohmann::json description = nlohmann::json::parse(in);
    ASSERT_TRUE(LevelGenerator::Build(description, first, error)) << error;
    ASSERT_TRUE(LevelGenerator::Build(description, second, error)) << error;
    EXPECT_EQ(first, second);
    for (const auto& [relative, bytes] : first) EXPECT_EQ(ReadAll(out / relative), bytes) << relative;
}

TEST(LevelgenReproducibility, AMissingOrBrokenDescriptionIsRefused) {
    Sandbox sandbox;
    const fs::path& dir = sandbox.root();
    std::string error;
    EXPECT_FALSE(LevelGenerator::GenerateFromFile(dir / "none.json", dir / "out", error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
    std::ofstream(dir / "broken.json") << "{ \"classic\": [";
    EXPECT_FALSE(LevelGenerator::GenerateFromFile(dir / "broken.json", dir / "out", error));
    EXPECT_NE(error.find("not valid JSON"), std::string::npos) << error;
    std::ofstream(dir / "wrong.json") << R"({"classic": [{"level": 1, "file": "one"}]})";
    EXPECT_FALSE(LevelGenerator::GenerateFromFile(dir / "wrong.json", dir / "out", error));
    EXPECT_NE(error.find("malformed"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(dir / "out"));
}

} // namespace
