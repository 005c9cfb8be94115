#pragma once
// Whole-file reads and crash-safe whole-file writes. A write goes to a
// temporary file beside the target, is flushed to the disk and then renamed
// over the target, so a crash or a full disk leaves either the old file or the
// new one, never a mix.

#include <cstddef>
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

// One whole-file write of a batch.
struct FileWrite {
    std::string path;
    std::span<const std::uint8_t> bytes;
    // Put in place only when the write just before it in the batch was: a
    // file never lands without the file it is checked against.
    bool afterPrevious = false;
};

// Writes each file as WriteFileAtomic does, in the order given, with one
// sync of each folder for the batch in place of one per file. Whether each
// was written, in order; a failure logs its own line and leaves that file's
// old content (and that of a write marked afterPrevious right behind it).
std::vector<bool> WriteFilesAtomic(std::span<const FileWrite> writes);

// Files put in place since the program started, alone or in a batch: each
// cost the disk a sync, which is what a first start must keep few.
std::uint64_t AtomicWritesMade();

// The whole content of a regular file of at most maxBytes bytes; each caller
// states the most its kind of file can hold. Empty when the file does not
// exist (nothing logged), and when it cannot be read, is not a regular file
// (a folder, a device, a pipe: nothing is waited for) or holds more than
// maxBytes (one error line logged). A write still queued (QueuedWrites.h)
// is read as if it were in place.
std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path, std::size_t maxBytes);

} // namespace engine
