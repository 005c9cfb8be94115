#pragma once
// A whole file the game cannot rebuild from anything else (the purchases it
// asked a store for, the orders a store was paid for), kept together with a
// last good copy beside it ("<path>.good").
//
// Every write puts the file and its copy in place, each through a temporary
// file and a rename (one batch of WriteFilesAtomic). A read that finds the
// file unusable (unreadable, or content its reader refuses) keeps it aside as
// "<path>.damaged" with one line and puts the last good copy back in its
// place; only without a usable copy does the reader start empty (an
// unusable copy is kept aside too, as "<path>.good.damaged"). A missing file
// whose copy is there was lost, and is put back the same way. A usable file
// that has no copy yet (written before copies were kept) gets one.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr const char* kGoodCopySuffix = ".good";
inline constexpr const char* kDamagedCopySuffix = ".damaged";

// Why the bytes are not a content the reader can use, or empty when they are.
using ContentProblem = std::function<std::string(std::span<const std::uint8_t> bytes)>;

// Writes the bytes as the whole content of the file and of its last good
// copy. False when the file itself could not be written (one line, the old
// file kept).
bool WriteFileWithGoodCopy(const std::string& path, std::span<const std::uint8_t> bytes);

// The file's usable content (see above). `what` names the file in the line
// written when it is not usable ("store: the orders file"); maxBytes is the
// most either file may hold. Nothing when there is neither a usable file nor
// a usable copy.
std::optional<std::vector<std::uint8_t>> ReadFileWithGoodCopy(const std::string& path, std::size_t maxBytes,
                                                              const ContentProblem& problem, std::string_view what);

} // namespace engine
