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
    // among them), and 15 PvP boards with the 3 tables of their boards.
    EXPECT_EQ(files, 60 + 22 + 31 + 2 + 8 + 15 + 3);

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

// The bundles' folder: a catalogue that lists each label's files with their
// sizes, beside a folder per label, and the order row that names the label.
TEST(LevelgenBundles, TheAssetServersFolderListsEveryFileWithItsSize) {
    std::ifstream in(LEVELGEN_DESCRIPTION_FILE);
    const nlohmann::json description = nlohmann::json::parse(in);
    LevelGenerator::Files files;
    std::string error;
    ASSERT_TRUE(LevelGenerator::BuildBundles(description, files, error)) << error;
    ASSERT_TRUE(files.count("catalog.json"));
    const nlohmann::json catalogue = nlohmann::json::parse(files.at("catalog.json"));
    const nlohmann::json& list = catalogue.at("labels").at("remote_levels_1").at("files");
    ASSERT_EQ(list.size(), 2u);
    for (const nlohmann::json& file : list) {
        const std::string path = "remote_levels_1/" + file.at("name").get<std::string>();
        ASSERT_TRUE(files.count(path)) << path;
        EXPECT_EQ(files.at(path).size(), file.at("size").get<std::size_t>()) << path;
    }
    EXPECT_EQ(files.at("remote_levels_1/ConfigLevel.csv"), "Level,TimeLimit,Difficulty,PeriodTime\n3,100,0,80|60|45|30\n");
    LevelGenerator::Files data;
    ASSERT_TRUE(LevelGenerator::Build(description, data, error)) << error;
    EXPECT_NE(data.at("ConfigLevelOrder.csv").find("\n3,3,0,remote_levels_1\n"), std::string::npos);
    // The built-in file of the bundled level stays: it plays until the bundle is in.
    EXPECT_TRUE(data.count("LevelDefault/Level 3.bytes"));
}

TEST(LevelgenBundles, UnsafeLabelsAndMissingFilesAreRefused) {
    const nlohmann::json level = {{"file", 1}, {"map", 6}, {"time", 90}, {"seed", 1}, {"ropeCount", 2}, {"crossings", 1}};
    std::string error;
    LevelGenerator::Files files;
    for (const char* label : {"../up", "a/b", ".hidden", ""}) {
        nlohmann::json bundle;
        bundle["label"] = label;
        bundle["levels"] = nlohmann::json::array({level});
        nlohmann::json description;
        description["bundles"] = nlohmann::json::array({bundle});
        EXPECT_FALSE(LevelGenerator::BuildBundles(description, files, error)) << label;
    }
    nlohmann::json classic = level;
    classic["level"] = 1;
    classic["bundle"] = "nowhere";
    nlohmann::json description;
    description["classic"] = nlohmann::json::array({classic});
    EXPECT_FALSE(LevelGenerator::Build(description, files, error));
    EXPECT_NE(error.find("nowhere"), std::string::npos);
}
