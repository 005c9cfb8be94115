// Home building's special-chapter window: the remote document starts from the
// built-in window and lists its chapters after chapter 1, an adopted window
// survives the launch (enciphered on disk), and a document that does not read
// leaves the window in force.

#include "meta/BuildingManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/Sandbox.h"

namespace {

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(BuildingManagerTest, ARemoteWindowStartsFromTheBuiltInOneAndSurvivesTheLaunch) {
    Sandbox sandbox;
    EXPECT_EQ(BuildingManager::Instance()->GetBuildingConfig(), DataBuildingConfig{}) << "no file: the built-in window";
    EXPECT_FALSE(BuildingManager::IsActiveModeBuiding());

    BuildingManager::Instance()->SetDataBuildingConfig(R"({"listIDChapterActive": [2, 3], "endTime": 1800000000000})");
    const DataBuildingConfig& adopted = BuildingManager::Instance()->GetBuildingConfig();
    EXPECT_EQ(adopted.listIDChapterActive, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(adopted.startTime, DataBuildingConfig::kDefaultStartTime) << "an absent member keeps its built-in value";
    EXPECT_EQ(adopted.endTime, 1'800'000'000'000);

    const std::filesystem::path file = sandbox.persistentPath() / BuildingManager::FILE_BUILDING_CONFIG;
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(FileText(file).find("listIDChapterActive"), std::string::npos) << "the file is enciphered";

    sandbox.Relaunch();
    const DataBuildingConfig& reloaded = BuildingManager::Instance()->GetBuildingConfig();
    EXPECT_EQ(reloaded.listIDChapterActive, (std::vector<std::int32_t>{1, 2, 3})) << "a reload adds no chapter again";
    EXPECT_EQ(reloaded.endTime, 1'800'000'000'000);
}

TEST(BuildingManagerTest, ADocumentThatDoesNotReadKeepsTheWindowInForce) {
    Sandbox sandbox;
    BuildingManager::Instance()->SetDataBuildingConfig(R"({"listIDChapterActive": [4], "startTime": 5})");
    const DataBuildingConfig before = BuildingManager::Instance()->GetBuildingConfig();
    ASSERT_EQ(before.startTime, 5);
    for (const char* text : {"{broken", "null", "[1, 2]", "7", R"({"startTime": "soon"})",
                             R"({"listIDChapterActive": {"a": 1}})", ""}) {
        BuildingManager::Instance()->SetDataBuildingConfig(text);
        EXPECT_EQ(BuildingManager::Instance()->GetBuildingConfig(), before) << text;
    }
    sandbox.Relaunch();
    EXPECT_EQ(BuildingManager::Instance()->GetBuildingConfig(), before) << "the saved window was not overwritten";
}

} // namespace
