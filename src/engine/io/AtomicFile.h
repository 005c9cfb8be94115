#pragma once
// Whole-file reads and crash-safe whole-file writes. A write goes to a
// temporary file beside the target, is flushed to the disk and then renamed
// over the target, so a crash or a full disk leaves either the old file or the
// new one, never a mix.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Suffix of the temporary file a write goes through ("<path>.writing"). One
// left behind by a crash is harmless: the next write of the file reuses it,
// and the game removes any left at start (RemoveUnfinishedWrites).
inline constexpr const char* kAtomicWriteSuffix = ".writing";

// Writes the bytes as the whole content of the file, creating missing folders.
// On failure logs one error line, removes the temporary file and returns
// false; the old file is left as it was.
bool WriteFileAtomic(const std::string& path, std::span<const std::uint8_t> bytes);

// The whole content of the file. Empty when the file does not exist (nothing
// logged) or cannot be read (one error line logged).
std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path);

} // namespace engine
