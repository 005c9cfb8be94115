#pragma once
// Unpacks a ZIP archive held in memory into a folder. An archive is taken
// whole or not at all: one entry whose name would leave the folder (an
// absolute name, a drive, a ".." step, a backslash), more entries than
// allowed, or more unpacked bytes than allowed refuses it, and so do a
// damaged archive and no bytes at all. Entries are written as plain files
// and folders.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace engine {

struct ZipLimits {
    // Unpacked bytes of all entries together.
    std::uint64_t maxTotalBytes = std::uint64_t{64} * 1024 * 1024;
    std::uint64_t maxEntries = 10'000;
};

// Empty on success; otherwise why the archive was refused (what was already
// written into folder stays for the caller to remove).
std::optional<std::string> ExtractZip(std::span<const std::uint8_t> archive, const std::filesystem::path& folder,
                                      const ZipLimits& limits = {});

// True for an entry name that stays inside the folder it is unpacked into.
bool IsSafeZipEntryName(const std::string& name);

} // namespace engine
