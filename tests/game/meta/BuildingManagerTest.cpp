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

#include "core/SaveLoadUtil.h"
#include "core/TypeSave.h"
#include "tests/support/Sandbox.h"

namespace {

// Returns the raw bytes of the file; binary mode keeps line ends untranslated. A file that can't
// be opened gives an empty string, so a search that expects no match would also pass on a missing
// file. Check that the file exists first.
std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Follows one remote window from adoption to the next launch: the document is merged over the
// built-in values, saved to disk, and read back by the manager after the relaunch.
TEST(BuildingManagerTest, ARemoteWindowStartsFromTheBuiltInOneAndSurvivesTheLaunch) {
    Sandbox sandbox;
    EXPECT_EQ(BuildingManager::Instance()->GetBuildingConfig(), DataBuildingConfig{}) << "no file: the built-in window";
    EXPECT_FALSE(BuildingManager::IsActiveModeBuiding());

    BuildingManager::Instance()->SetDataBuildingConfig(R"({"listIDChapterActive": [2, 3], "endTime": 1800000000000})");
    const DataBuildingConfig& adopted = BuildingManager::Instance()->GetBuildingConfig();
    // The document lists 2 and 3; chapter 1 is put in front when it is adopted. The saved list
    // already holds it, so the load after the relaunch must not add it a second time.
    EXPECT_EQ(adopted.listIDChapterActive, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(adopted.startTime, DataBuildingConfig::kDefaultStartTime) << "an absent member keeps its built-in value";
    EXPECT_EQ(adopted.endTime, 1'800'000'000'000);

    const std::filesystem::path file = sandbox.persistentPath() / BuildingManager::FILE_BUILDING_CONFIG;
    ASSERT_TRUE(std::filesystem::exists(file));
    // Finding no member name in the raw bytes shows that the JSON was not stored as plain text.
    // The existence check above keeps this from passing on a missing file.
    EXPECT_EQ(FileText(file).find("listIDChapterActive"), std::string::npos) << "the file is enciphered";

    sandbox.Relaunch();
    const DataBuildingConfig& reloaded = BuildingManager::Instance()->GetBuildingConfig();
    EXPECT_EQ(reloaded.listIDChapterActive, (std::vector<std::int32_t>{1, 2, 3})) << "a reload adds no chapter again";
    EXPECT_EQ(reloaded.endTime, 1'800'000'000'000);
}

TEST(BuildingManagerTest, ADocumentThatDoesNotReadKeepsTheWindowInForce) {
    Sandbox sandbox;
    BuildingManager::Instance()->SetDataBuildingConfig(R"({"listIDChapterActive": [4], "startTime": 5})");
    // Taken by value as a snapshot. A reference could follow the manager's own config and then
    // compare it with itself.
    const DataBuildingConfig before = BuildingManager::Instance()->GetBuildingConfig();
    ASSERT_EQ(before.startTime, 5);
    // The texts fail in different ways: broken syntax, valid JSON that is not an object, an object
    // whose member has the wrong type, and no text at all. None may change even part of the
    // window.
    for (const char* text : {"{broken", "null", "[1, 2]", "7", R"({"startTime": "soon"})",
                             R"({"listIDChapterActive": {"a": 1}})", ""}) {
        BuildingManager::Instance()->SetDataBuildingConfig(text);
        EXPECT_EQ(BuildingManager::Instance()->GetBuildingConfig(), before) << text;
    }
    sandbox.Relaunch();
    EXPECT_EQ(BuildingManager::Instance()->GetBuildingConfig(), before) << "the saved window was not overwritten";
}

} // namespace

// --- the building record ----------------------------------------------------------------

namespace {

class BuildingRecordTest : public SandboxTest {
protected:
    // Both times are in Unix milliseconds, like the window's bounds and the sandbox clock.
    static constexpr std::int64_t kInside = 1'733'000'000'000;  // 2024-11-30, inside the built-in window
    static constexpr std::int64_t kAfter = 1'780'000'000'000;   // 2026, after it

    // Asks for the instance on each call instead of keeping a pointer, so the calls after a
    // relaunch reach the manager of the new launch.
    BuildingManager* Manager() { return BuildingManager::Instance(); }

    // A record written as an older game wrote it.
    void WriteOldRecord() {
        // Fills in the old lists alone: chapters 0 and 1 finished, chapter 2 current with objects
        // 3 and 5 built, and special chapter 1 with object 2 built. The new lists stay unset,
        // which is what the conversion starts from.
        DataBuilding old;
        old.chapterComplete = std::vector<std::int32_t>{0, 1};
        old.currentChapter.id = 2;
        old.currentChapter.listObjectComplete = std::vector<std::int32_t>{3, 5};
        DataBuildingSpecial special;
        DataChapterSpecial current;
        current.id = 1;
        current.listObjectComplete = std::vector<std::int32_t>{2};
        // Each assignment copies, so the special chapter must be filled before it goes into
        // special, and special before it goes into old.
        special.currentChapter = current;
        old.dataChapterSpecial = special;
        // Goes straight to the file, past the manager, so a relaunch has to follow before the
        // manager loads it. A failed assertion here leaves this helper but does not stop the
        // calling test.
        ASSERT_TRUE(master::SaveLoadUtil::SaveData(old, BuildingManager::FILE_BUILDING, false, master::TypeSave::Encryption));
    }
};

TEST_F(BuildingRecordTest, BothOldListsBecomeTheNewOnesAndAreSavedAtOnce) {
    WriteOldRecord();
    sandbox.Relaunch();
    const DataBuilding& data = Manager()->GetDataBuilding();
    ASSERT_TRUE(data.chapterCompleteNew);
    ASSERT_EQ(data.chapterCompleteNew->size(), 2u);
    EXPECT_EQ((*data.chapterCompleteNew)[0].id, 0);
    EXPECT_EQ((*data.chapterCompleteNew)[1].id, 1);
    EXPECT_TRUE((*data.chapterCompleteNew)[1].isComplete);
    // An old list names just the objects built. Each becomes an unlock with option 0 shown and
    // option 0 as the one owned, so object 3 turns into {3, 0, {0}}.
    const std::vector<DataChapter::ObjectUnlock> expected{{3, 0, {0}}, {5, 0, {0}}};
    EXPECT_EQ(*data.currentChapter.listObjectUnlock, expected);
    EXPECT_EQ(*data.dataChapterSpecial->currentChapter->listObjectUnlock,
              (std::vector<DataChapter::ObjectUnlock>{{2, 0, {0}}}));
    EXPECT_EQ(*data.chapterComplete, (std::vector<std::int32_t>{0, 1})) << "the old list stays as read";

    // Read directly from the file, which shows that the conversion was saved without any further
    // change to the record. It is also a separate copy to compare with after the relaunch below.
    const std::shared_ptr<DataBuilding> saved =
        master::SaveLoadUtil::LoadData<DataBuilding>(BuildingManager::FILE_BUILDING, false, master::TypeSave::Encryption);
    ASSERT_TRUE(saved && saved->chapterCompleteNew) << "written back at once";
    EXPECT_EQ(*saved, data);
    const std::string bytes = FileText(sandbox.persistentPath() / BuildingManager::FILE_BUILDING);
    sandbox.Relaunch();
    EXPECT_EQ(Manager()->GetDataBuilding(), *saved) << "a second load changes nothing";
    EXPECT_EQ(FileText(sandbox.persistentPath() / BuildingManager::FILE_BUILDING), bytes) << "and writes nothing";
}

// Object 4 is built with option 1 and then option 2. It keeps a single entry that owns both, in
// the order they were built, and goes on showing option 1.
TEST_F(BuildingRecordTest, ASecondBuildRecordsTheOptionAndKeepsTheOneShown) {
    Manager()->BuildObjectComplete(4, 1, false);
    Manager()->BuildObjectComplete(4, 2, false);
    sandbox.Relaunch();
    const std::vector<DataChapter::ObjectUnlock>& built = *Manager()->GetDataBuilding().currentChapter.listObjectUnlock;
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0].selected, 1);
    EXPECT_EQ(built[0].unlock, (std::vector<std::int32_t>{1, 2}));
}

// Both bounds belong to the window: it is open at the start and end times themselves and closed
// one millisecond outside either. A closed window gives no list at all rather than an empty one.
TEST_F(BuildingRecordTest, TheWindowEndsInsideItsLastMillisecond) {
    clock.Set(DataBuildingConfig::kDefaultEndTime);
    EXPECT_EQ(Manager()->GetIdChapterSpecialActive(), (std::vector<std::int32_t>{1}));
    clock.Set(DataBuildingConfig::kDefaultEndTime + 1);
    EXPECT_EQ(Manager()->GetIdChapterSpecialActive(), std::nullopt);
    clock.Set(DataBuildingConfig::kDefaultStartTime);
    EXPECT_TRUE(Manager()->GetIdChapterSpecialActive());
    clock.Set(DataBuildingConfig::kDefaultStartTime - 1);
    EXPECT_EQ(Manager()->GetIdChapterSpecialActive(), std::nullopt);
}

TEST_F(BuildingRecordTest, NoSpecialChapterBeforeChapterZeroIsFinished) {
    clock.Set(kInside);
    // This call is more than a query: it starts the scheduled chapter when it can and answers true
    // when it has done so. That is why it fails before chapter 0 is finished, succeeds once, and
    // then answers false.
    EXPECT_FALSE(Manager()->CheckActiveSpecialBuilding());
    EXPECT_FALSE(Manager()->GetDataBuilding().dataChapterSpecial->currentChapter);
    Manager()->CompleteChapter(false);
    ASSERT_TRUE(Manager()->CheckActiveSpecialBuilding());
    EXPECT_EQ(Manager()->GetDataBuilding().dataChapterSpecial->currentChapter->id, 1);
    EXPECT_TRUE(Manager()->IsSpecialBuilding());
    EXPECT_FALSE(Manager()->CheckActiveSpecialBuilding()) << "an unfinished chapter keeps its place";
}

TEST_F(BuildingRecordTest, AScheduleStartedChapterIsNotPlayedOutsideItsWindow) {
    clock.Set(kInside);
    Manager()->CompleteChapter(false);
    ASSERT_TRUE(Manager()->CheckActiveSpecialBuilding());
    clock.Set(kAfter);
    // The time of play counts from the start of play. With a start of 0, that time ran out long
    // before kAfter, so the chapter is playable just while the schedule's window is open.
    EXPECT_FALSE(Manager()->IsSpecialBuilding()) << "its start of play is 0";
    EXPECT_FALSE(Manager()->CheckActiveSpecialBuilding());
    ASSERT_TRUE(Manager()->GetDataBuilding().dataChapterSpecial->currentChapter) << "it stays the current one";

    // Opened for tickets it stays for the time of play.
    Manager()->UnlockSpecialChapter(0);
    EXPECT_TRUE(Manager()->IsSpecialBuilding());
    clock.Set(kAfter + BuildingManager::kDefaultTimePlaySpecialChapter);
    EXPECT_TRUE(Manager()->IsSpecialBuilding());
    clock.Set(kAfter + BuildingManager::kDefaultTimePlaySpecialChapter + 1);
    EXPECT_FALSE(Manager()->IsSpecialBuilding());
    const DataBuildingSpecial& special = *Manager()->GetDataBuilding().dataChapterSpecial;
    EXPECT_EQ(special.currentChapter->unlockByTicket, 1);
    // The scheduled chapter 1, current until the ticket was used, is now in chapterPlay.
    ASSERT_EQ(special.chapterPlay.size(), 1u);
    EXPECT_EQ(special.chapterPlay[0].id, 1);
}

TEST_F(BuildingRecordTest, ARemoteListIsOfferedAfterChapterOneUntilThatIsPlayed) {
    clock.Set(kInside);
    // The document gives no times, so the built-in window stays in force and kInside still lies
    // within it.
    Manager()->SetDataBuildingConfig(R"({"listIDChapterActive": [2]})");
    EXPECT_EQ(Manager()->GetIdChapterSpecialActive(), (std::vector<std::int32_t>{1, 2}));
    Manager()->UnlockSpecialChapter(1);
    EXPECT_EQ(Manager()->GetIdChapterSpecialActive(), (std::vector<std::int32_t>{1, 2})) << "chapter 1 is in play";
    // Opening chapter 2 moves chapter 1 out of the current place, and from then on it is no longer
    // offered. Being the current chapter does not take a chapter off the list, so 2 remains.
    Manager()->UnlockSpecialChapter(2);
    EXPECT_EQ(Manager()->GetIdChapterSpecialActive(), (std::vector<std::int32_t>{2})) << "chapter 1 was set aside";
}

// The order matters: the object is built in chapter 0, the chapter is completed, and then
// NextBuilding moves it to the finished list. The relaunch makes the checks read what was saved.
TEST_F(BuildingRecordTest, NextBuildingSetsTheChapterAsideAndStartsTheNext) {
    Manager()->BuildObjectComplete(0, 0, false);
    Manager()->CompleteChapter(false);
    Manager()->NextBuilding();
    sandbox.Relaunch();
    const DataBuilding& data = Manager()->GetDataBuilding();
    EXPECT_EQ(data.currentChapter.id, 1);
    EXPECT_FALSE(data.currentChapter.isComplete);
    // The new chapter starts with a list that is present but empty, while the finished chapter
    // keeps its one built object.
    EXPECT_TRUE(data.currentChapter.listObjectUnlock->empty());
    ASSERT_EQ(data.chapterCompleteNew->size(), 1u);
    EXPECT_TRUE(data.chapterCompleteNew->front().isComplete);
    EXPECT_EQ(data.chapterCompleteNew->front().listObjectUnlock->size(), 1u);
}

} // namespace
