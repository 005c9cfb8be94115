#pragma once
// The check of a save file's bytes, kept beside the file so that the file
// itself keeps its format byte for byte. Beside "<file>" lies
// "<file>.sha256": the SHA-256 digests of the content the file may hold, one
// line of 64 lower-case hex digits each, the newest first.
//
// A save writes the digest file first, naming the new content and the
// content the file holds until then, and puts the file in place only once
// its digest file is (engine::WritePairQueued): a kill between the two
// leaves the old content, which the digest file still names. A read accepts
// content the digest file names; any other content is damaged. A file
// without a digest file (written before files were checked, or by hand) is
// read unchecked and gets one at its next save.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace master {

// The SHA-256 of a save file's bytes.
using SaveDigest = std::array<std::uint8_t, 32>;

// Suffix of the digest file beside a save file.
inline constexpr std::string_view kDigestSuffix = ".sha256";

SaveDigest DigestOf(std::span<const std::uint8_t> bytes);

// The digest file of the save file at path.
std::string DigestPathOf(const std::string& path);

// What the digest file beside a save file says of content with this digest.
enum class DigestCheck {
    Named,     // the digest file names it
    Unchecked, // there is no digest file, or one that cannot be read (one warning line)
    Damaged,   // the digest file names other content only
};
DigestCheck CheckDigest(const std::string& path, const SaveDigest& digest);

// The digest of what the save file at path holds now, when that can be
// trusted (named by its digest file, or unchecked); none for a missing,
// unreadable or damaged file. Reads the file: for a file this run has not
// read or written yet.
std::optional<SaveDigest> TrustedDigestOf(const std::string& path, std::size_t maxBytes);

// Queues the bytes (with the given digest) as the whole content of the save
// file at path, behind its digest file naming them and `current`, the
// trusted content the file holds until then. False only when a write made
// at once failed.
bool WriteWithDigest(const std::string& path, std::vector<std::uint8_t> bytes, const SaveDigest& digest,
                     const std::optional<SaveDigest>& current);

} // namespace master
