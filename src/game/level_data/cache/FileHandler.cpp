/*
 * Wraps whole-file reads, writes, checks and deletes so that failures come back as plain values or
 * log lines.
 */
#include "level_data/cache/FileHandler.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"

namespace zentrik::sdk {

bool FileHandler::writeBytes(const std::string& path, const std::vector<std::uint8_t>& data) {
    engine::Log::Info("travok: writeBytes path=" + path);
    return engine::WriteFileAtomic(path, data);
}

std::vector<std::uint8_t> FileHandler::readBytes(const std::string& path) {
    engine::Log::Info("travok: readBytes path=" + path);
    // An empty file and a failed read give the same result.
    return engine::ReadFile(path, kMaxFileBytes).value_or(std::vector<std::uint8_t>{});
}

bool FileHandler::isExist(const std::string& path) {
    std::error_code ec;
    // A folder, or a path that cannot be examined, counts as missing.
    return std::filesystem::is_regular_file(path, ec);
}

void FileHandler::Delete(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    // A file that was already gone is no error.
    if (ec) engine::Log::Error("Cannot delete " + path + ": " + ec.message());
}

} // namespace zentrik::sdk
