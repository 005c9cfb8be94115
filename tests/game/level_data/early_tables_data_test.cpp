// The early level, map and sound tables and the frame-time label.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/loop/Engine.h"
#include "level_data/Plimsett/Constants.h"
#include "level_data/Plimsett/FPSController.h"
#include "level_data/Plimsett/LevelScriptTableObj.h"
#include "level_data/Plimsett/MapScriptTableObj.h"
#include "level_data/Plimsett/SoundScriptTableObj.h"
#include "tests/support/Sandbox.h"

using namespace Plimsett;

namespace {

// Sets only the time limit and the move count; other fields of the layout keep their defaults.
std::shared_ptr<Qorvane::CreatorMode::LevelCreatorData> Layout(int timeLimit, int moves) {
    auto asset = std::make_shared<Qorvane::CreatorMode::LevelCreatorData>();
    asset->saveData.TimeLimit = timeLimit;
    asset->saveData.MoveCount = moves;
    return asset;
}

// Level n carries n moves, 10 * n coins and a limit of 60 + n, so a value read back tells which
// entry it came from.
LevelScriptTableObj TenLevels() {
    LevelScriptTableObj table;
    for (int n = 1; n <= 10; ++n) {
        LevelData entry;
        entry.levelNum = n;
        entry.coinInLevel = 10 * n;
        entry.levelPrefab = Layout(60 + n, n);
        table.listDatas.push_back(entry);
    }
    return table;
}

TEST(EarlyLevelTable, LevelsWrapAroundTheList) {
    const LevelScriptTableObj table = TenLevels();
    struct Case {
        int level;
        int expectedNum;
    };
    // Numbers past the end wrap by the list size: 35 becomes (35 - 1) % 10 + 1 = 5, while 10 and
    // 20 stay on the last entry and do not fall to 0.
    const Case cases[] = {{1, 1}, {10, 10}, {11, 1}, {12, 2}, {20, 10}, {21, 1}, {35, 5}};
    for (const Case& c : cases) EXPECT_EQ(table.GetLevelData(c.level).levelNum, c.expectedNum) << "level " << c.level;
    // Level 12 uses entry 2, hence 60 + 2 = 62, and level 13 uses entry 3 with 3 moves and 30
    // coins.
    EXPECT_EQ(table.GetTimeLevel(12), 62);
    EXPECT_EQ(table.GetLevelData(13).moveCount(), 3);
    EXPECT_EQ(table.GetLevelData(13).coinInLevel, 30);
    EXPECT_EQ(table.GetLevelData(13).levelType(), LevelType::Normal);
}

// The lookup goes by levelNum and not by position: with entry 5 erased, level 5 finds nothing
// although the fifth place is now held by level 6. Zero and negative numbers do not wrap. The
// record returned has no layout, and its time and move count then read as 0.
TEST(EarlyLevelTable, MissingNumberGivesAnEmptyRecord) {
    LevelScriptTableObj table = TenLevels();
    table.listDatas.erase(table.listDatas.begin() + 4); // no level 5 any more; 9 entries left
    for (int level : {5, 0, -3}) {
        const LevelData empty = table.GetLevelData(level);
        EXPECT_EQ(empty.levelNum, 0) << level;
        EXPECT_EQ(empty.levelPrefab, nullptr);
        EXPECT_EQ(empty.timeLevel(), 0);
        EXPECT_EQ(empty.moveCount(), 0);
    }
    EXPECT_EQ(table.GetLevelData(10).levelNum, 1); // wraps by the 9 entries: (10 - 1) % 9 + 1

    // An empty list must be caught before wrapping, since a remainder by its size would divide by
    // zero.
    const LevelScriptTableObj none;
    EXPECT_EQ(none.GetLevelData(3).levelNum, 0);
    EXPECT_EQ(none.GetTimeLevel(3), 0);
}

TEST(EarlyLevelTable, FirstOfDuplicateNumbersWins) {
    LevelScriptTableObj table = TenLevels();
    LevelData again;
    again.levelNum = 2;
    again.coinInLevel = 999;
    // The duplicate goes to the front, so its 999 coins win over the 20 of the regular level 2.
    table.listDatas.insert(table.listDatas.begin(), again);
    EXPECT_EQ(table.GetLevelData(2).coinInLevel, 999);
}

TEST(EarlyMapTable, LooksUpByCategoryAndId) {
    MapScriptTableObj maps;
    CategoryMap small;
    small.id = 7;
    small.category = EnumCategoryMap::Map_4x6;
    small.width = 4;
    small.height = 6;
    // The template pairs a name with a function that builds the map under a given parent; only the
    // name is checked here.
    small.prefabMap = {"Map_4x6", [](engine::Transform* parent) { return engine::GameObject::Create("map", parent); }};
    CategoryMap big;
    big.id = 8;
    big.category = EnumCategoryMap::Map_6x8;
    CategoryMap bigAgain = big;
    bigAgain.id = 9;
    maps.categoriesMap = {small, big, bigAgain};

    // Two records share this category and the one listed first, id 8, is returned. A category
    // without a record gives null.
    ASSERT_NE(maps.GetDataCateogry(EnumCategoryMap::Map_6x8), nullptr);
    EXPECT_EQ(maps.GetDataCateogry(EnumCategoryMap::Map_6x8)->id, 8);
    EXPECT_EQ(maps.GetDataCateogry(EnumCategoryMap::Map_4x6)->width, 4);
    EXPECT_EQ(maps.GetDataCateogry(EnumCategoryMap::Map_5x7), nullptr);

    // Null has two meanings here: the id exists but has no template, as with 8, or the id is
    // unknown, as with 42. A caller cannot tell them apart by the result.
    ASSERT_NE(maps.GetPrefabMap(7), nullptr);
    EXPECT_EQ(maps.GetPrefabMap(7)->name, "Map_4x6");
    EXPECT_EQ(maps.GetPrefabMap(8), nullptr); // a map without a template
    EXPECT_EQ(maps.GetPrefabMap(42), nullptr);
}

TEST(EarlySoundTable, FindsClipsByExactName) {
    auto knot = std::make_shared<const engine::AudioClip>("knot", 0.2f);
    auto pull = std::make_shared<const engine::AudioClip>("pull", 0.4f);
    auto pullAgain = std::make_shared<const engine::AudioClip>("pull2", 0.4f);
    SoundScriptTableObj sounds;
    // The clips' own names differ from the names in the table, so the lookup for "knot" also shows
    // that a clip is found by its table name and not by its own. Comparing pointers proves which
    // of the two RopePull entries was returned.
    sounds.listDatas = {{"Knot", knot}, {"RopePull", pull}, {"RopePull", pullAgain}, {"Empty", nullptr}};
    EXPECT_EQ(sounds.GetAudioClipWithName(Constants::AudioClip_Knot), knot);
    EXPECT_EQ(sounds.GetAudioClipWithName("RopePull"), pull); // the first of two
    EXPECT_EQ(sounds.GetAudioClipWithName("knot"), nullptr);  // case counts
    EXPECT_EQ(sounds.GetAudioClipWithName("Empty"), nullptr);
    EXPECT_EQ(sounds.GetAudioClipWithName(""), nullptr);
}

// The values are written out because the constants' names do not predict them: AudioClip_CutRope
// is CuttingRope.
TEST(EarlyConstants, NamesOfTagsLayersAndClips) {
    EXPECT_EQ(Constants::Tag_Knot, "Knot");
    EXPECT_EQ(Constants::Tag_lock, "Lock");
    EXPECT_EQ(Constants::Tag_background, "Background");
    EXPECT_EQ(Constants::Layer_Other, "Other");
    EXPECT_EQ(Constants::AudioClip_CutRope, "CuttingRope");
    EXPECT_EQ(Constants::AudioClip_ItemIce, "IceScene");
}

TEST(EarlyFrameTime, SmoothsTheFrameTimeAndLabelsIt) {
    Sandbox sandbox;
    engine::Engine& engine = sandbox.engine();
    engine::Screen::SetResolution(1000, 2000, false);
    FPSController* fps = FPSController::Instance();
    fps->colorRGB = {1.0f, 0.5f, 0.0f, 1.0f};
    fps->sizeText = 30;
    fps->xShow = 0.1f;

    engine.Step(0.02f);
    // Each frame moves the value a tenth of the way to the frame time: from 0 it goes to 0.02 *
    // 0.1 = 0.002. After 300 more frames the remaining gap is far below the tolerance.
    EXPECT_FLOAT_EQ(fps->deltaTime, 0.002f);
    engine.RunFrames(300, 0.02f);
    EXPECT_NEAR(fps->deltaTime, 0.02f, 1e-6f);

    const FPSController::Label label = fps->OnGUI();
    // The colour is written as hex bytes, with 0.5 * 255 = 127.5 rounded up to 128, or 80. A
    // smoothed 0.02 s gives 20.0 ms and 1 / 0.02 = 50 fps.
    EXPECT_EQ(label.text, "<color=#FF8000>20.0 ms (50 fps)</color>");
    // xShow is a share of the screen width: 0.1 * 1000 = 100.
    EXPECT_FLOAT_EQ(label.x, 100.0f);
    EXPECT_FLOAT_EQ(label.y, 1000.0f);
    EXPECT_FLOAT_EQ(label.width, 1000.0f);
    EXPECT_FLOAT_EQ(label.height, 100.0f);
    EXPECT_EQ(label.fontSize, 30);
    EXPECT_TRUE(label.bold);
    EXPECT_EQ(label.textColor, glm::vec4(1.0f, 0.9372549f, 0.0f, 1.0f));
    // The resolution is static state, so it is put back for the tests that run after this one.
    engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight, false);
}

} // namespace
