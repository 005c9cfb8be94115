#pragma once
// Whole-file operations of the SDK layer. Writes go through a temporary file
// that is renamed into place.

#include <cstdint>
#include <string>
#include <vector>

namespace zentrik::sdk {

class FileHandler {
public:
    FileHandler() = delete;

    // Logs the path and writes the bytes as the whole file; false (with one
    // error line) when it cannot be written.
    static bool writeBytes(const std::string& path, const std::vector<std::uint8_t>& data);
    // Largest cache file read, in bytes: cached pictures take some hundred
    // kilobytes.
    static constexpr std::size_t kMaxFileBytes = std::size_t{32} * 1024 * 1024;

    // Logs the path and reads the whole file; empty when it is missing, cannot
    // be read or holds more than kMaxFileBytes.
    static std::vector<std::uint8_t> readBytes(const std::string& path);
    static bool isExist(const std::string& path);
    // Deletes the file ("delete" is a reserved word here).
    static void Delete(const std::string& path);
};

} // namespace zentrik::sdk
