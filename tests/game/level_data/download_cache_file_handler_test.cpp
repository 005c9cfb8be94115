// The SDK layer's whole-file operations.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Log.h"
#include "level_data/cache/FileHandler.h"
#include "tests/support/Sandbox.h"

using engine::LogCapture;
using zentrik::sdk::FileHandler;

namespace {

// Takes one file through its whole life, from missing to written, read back and deleted, with a
// fresh sandbox folder as the root. Failures show as false or an empty list, not as exceptions.
TEST(DownloadCacheFileHandler, WritesReadsChecksAndDeletesWholeFiles) {
    Sandbox sandbox;
    const std::string path = (sandbox.root() / "deep" / "blob.dat").string();
    const std::vector<std::uint8_t> data = {0, 1, 2, 250, 255};
    LogCapture log;

    EXPECT_FALSE(FileHandler::isExist(path));
    EXPECT_TRUE(FileHandler::readBytes(path).empty());
    // The test never makes the folder "deep" itself, so the write has to create it.
    EXPECT_TRUE(FileHandler::writeBytes(path, data));
    EXPECT_TRUE(log.Contains("travok: writeBytes path=" + path));
    EXPECT_TRUE(FileHandler::isExist(path));
    EXPECT_EQ(FileHandler::readBytes(path), data);
    EXPECT_TRUE(log.Contains("travok: readBytes path=" + path));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(sandbox.root() / "deep"), {}), 1)
        << "written through a temporary file that is renamed into place";

    EXPECT_FALSE(FileHandler::isExist(sandbox.root().string())) << "a folder is not a file";
    // Here blob.dat stands where a folder is needed, so the write cannot succeed and must answer
    // false.
    EXPECT_FALSE(FileHandler::writeBytes((sandbox.root() / "deep" / "blob.dat" / "x").string(), data));

    FileHandler::Delete(path);
    EXPECT_FALSE(FileHandler::isExist(path));
    FileHandler::Delete(path); // deleting a missing file is harmless
}

} // namespace
