/*
 * Builds small zip archives in memory and unpacks them into a temporary folder to fix what
 * ExtractZip accepts. It returns no value on success and a value when it refuses. The cases cover
 * nested names, names that lead outside the target, the limits on bytes and entries, and input
 * that is cut short or no archive at all.
 */
#include "engine/io/ZipExtract.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/TempFolder.h"
#include "tests/support/ZipArchive.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    // A file that does not open reads as empty text, so comparing with non-empty content also
    // proves that the file exists.
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ZipExtractTest, AnArchiveUnpacksItsFilesAndFolders) {
    TempFolder temp;
    const fs::path folder = temp.path() / "out";
    // "State0/" is an entry for a folder. "State1/deep" has none, so its folders must be made from
    // the file's name, with the leading "./" dropped.
    const auto archive = testzip::Make({{"Level 1", "one"}, {"State0/", ""}, {"State0/Level 2", std::string(5000, 'x')},
                                        {"./State1/deep/Level 3", "three"}});
    EXPECT_EQ(engine::ExtractZip(archive, folder), std::nullopt);
    EXPECT_EQ(Read(folder / "Level 1"), "one");
    EXPECT_EQ(Read(folder / "State0" / "Level 2"), std::string(5000, 'x'));
    EXPECT_EQ(Read(folder / "State1" / "deep" / "Level 3"), "three");
}

TEST(ZipExtractTest, NamesThatLeaveTheFolderRefuseTheWholeArchive) {
    for (const std::string name : {"../escaped", "a/../../escaped", "/tmp/escaped", "a\\..\\escaped", ".."}) {
        TempFolder temp;
        const fs::path folder = temp.path() / "out";
        // The good entry comes first, so an extractor that checked names while writing would leave
        // "first" behind.
        const auto archive = testzip::Make({{"first", "ok"}, {name, "bad"}});
        const auto refused = engine::ExtractZip(archive, folder);
        ASSERT_TRUE(refused.has_value()) << name;
        EXPECT_FALSE(fs::exists(folder / "first")) << "nothing is written before every name is checked: " << name;
        EXPECT_FALSE(fs::exists(temp.path() / "escaped")) << name;
        EXPECT_FALSE(engine::IsSafeZipEntryName(name)) << name;
    }
    EXPECT_FALSE(engine::IsSafeZipEntryName(""));
    // Dots matter only when ".." is a whole part of the path; "b..c" and ".d" are ordinary names.
    EXPECT_TRUE(engine::IsSafeZipEntryName("a/b..c/.d"));
}

TEST(ZipExtractTest, TooManyBytesOrEntriesAndDamagedArchivesAreRefused) {
    TempFolder temp;
    const auto big = testzip::Make({{"a", std::string(600, 'a')}, {"b", std::string(600, 'b')}});
    // The two files hold 600 + 600 = 1200 bytes: over a limit of 1000, but within one of exactly
    // 1200. The third call has bytes to spare and fails on two entries against one.
    EXPECT_TRUE(engine::ExtractZip(big, temp.path() / "big", {.maxTotalBytes = 1000, .maxEntries = 10}).has_value());
    EXPECT_EQ(engine::ExtractZip(big, temp.path() / "fits", {.maxTotalBytes = 1200, .maxEntries = 10}), std::nullopt);
    EXPECT_TRUE(engine::ExtractZip(big, temp.path() / "many", {.maxTotalBytes = 10'000, .maxEntries = 1}).has_value());

    auto damaged = big;
    // A zip keeps its central directory at the end, so the first half alone has lost it.
    damaged.resize(damaged.size() / 2);
    EXPECT_TRUE(engine::ExtractZip(damaged, temp.path() / "damaged").has_value());
    const std::vector<std::uint8_t> text = {'n', 'o', 't', ' ', 'z', 'i', 'p'};
    EXPECT_TRUE(engine::ExtractZip(text, temp.path() / "text").has_value());
    EXPECT_TRUE(engine::ExtractZip({}, temp.path() / "empty").has_value());
}

} // namespace
