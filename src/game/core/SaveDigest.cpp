/*
 * Hashes save content and keeps or compares the result as hex text in a side file. Parsing is all
 * or nothing: one malformed line voids the whole digest file, and CheckDigest then answers
 * Unchecked, not Damaged. TrustedDigestOf yields the value WriteWithDigest takes as current, so it
 * has to run before the new write is queued.
 */
#include "core/SaveDigest.h"

#include <openssl/sha.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/QueuedWrites.h"

namespace master {

namespace {

constexpr char kDigestHexDigits[] = "0123456789abcdef";
// Characters of one digest line: two hex digits a byte.
constexpr std::size_t kDigestLineChars = 2 * std::tuple_size_v<SaveDigest>;
// Largest digest file read, in bytes: it holds two lines; anything much
// larger is not a digest file.
constexpr std::size_t kMaxDigestFileBytes = 1024;

// The high half of the byte goes first, as ParseDigestFile expects: 0xA3 becomes "a3".
void AppendDigestLine(std::vector<std::uint8_t>& out, const SaveDigest& digest) {
    for (const std::uint8_t byte : digest) {
        out.push_back(static_cast<std::uint8_t>(kDigestHexDigits[byte >> 4]));
        out.push_back(static_cast<std::uint8_t>(kDigestHexDigits[byte & 0x0F]));
    }
    out.push_back('\n');
}

// Upper-case digits give -1 too, which makes the parser refuse the file.
int DigestHexValue(std::uint8_t c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The digests of a digest file's text; none when it is not one.
std::optional<std::vector<SaveDigest>> ParseDigestFile(std::span<const std::uint8_t> text) {
    std::vector<SaveDigest> digests;
    std::size_t at = 0;
    while (at < text.size()) {
        // A line takes 65 bytes, its newline included, so a last line without one is refused. The
        // size test comes first and keeps the index in range.
        if (text.size() - at < kDigestLineChars + 1 || text[at + kDigestLineChars] != '\n') return std::nullopt;
        SaveDigest digest{};
        for (std::size_t i = 0; i < digest.size(); ++i) {
            const int high = DigestHexValue(text[at + 2 * i]);
            const int low = DigestHexValue(text[at + 2 * i + 1]);
            if (high < 0 || low < 0) return std::nullopt;
            // Undoes AppendDigestLine: 'a' and '3' give 10 << 4 | 3 = 163, which is 0xA3.
            digest[i] = static_cast<std::uint8_t>(high << 4 | low);
        }
        digests.push_back(digest);
        at += kDigestLineChars + 1;
    }
    // An empty file never enters the loop and counts as malformed.
    if (digests.empty()) return std::nullopt;
    return digests;
}

} // namespace

SaveDigest DigestOf(std::span<const std::uint8_t> bytes) {
    SaveDigest digest{};
    SHA256(bytes.data(), bytes.size(), digest.data());
    return digest;
}

std::string DigestPathOf(const std::string& path) { return path + std::string(kDigestSuffix); }

DigestCheck CheckDigest(const std::string& path, const SaveDigest& digest) {
    const std::string digestPath = DigestPathOf(path);
    const std::optional<std::vector<std::uint8_t>> text = engine::ReadFile(digestPath, kMaxDigestFileBytes);
    if (!text) return DigestCheck::Unchecked;
    const std::optional<std::vector<SaveDigest>> named = ParseDigestFile(*text);
    if (!named) {
        engine::Log::Warning("SaveLoadUtil: " + digestPath + " is not a digest file; " + path + " is read unchecked");
        return DigestCheck::Unchecked;
    }
    // A match on any line will do, so content from before an interrupted save still passes.
    return std::find(named->begin(), named->end(), digest) != named->end() ? DigestCheck::Named : DigestCheck::Damaged;
}

std::optional<SaveDigest> TrustedDigestOf(const std::string& path, std::size_t maxBytes) {
    // Nothing there (or nothing a read could take) is nothing to vouch for.
    std::error_code ec;
    // A queued file may not be on disk yet, so the queue is asked first. With ec, a failed lookup
    // gives false instead of throwing.
    if (!engine::IsQueued(path) && !std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    const std::optional<std::vector<std::uint8_t>> content = engine::ReadFile(path, maxBytes);
    if (!content) return std::nullopt;
    const SaveDigest digest = DigestOf(*content);
    // Only Damaged is refused; Unchecked content still yields its digest.
    if (CheckDigest(path, digest) == DigestCheck::Damaged) return std::nullopt;
    return digest;
}

// The digest is taken as given, not computed from the bytes: a wrong one would make the new
// content read as damaged.
bool WriteWithDigest(const std::string& path, std::vector<std::uint8_t> bytes, const SaveDigest& digest,
                     const std::optional<SaveDigest>& current) {
    std::vector<std::uint8_t> digestFile;
    digestFile.reserve(2 * (kDigestLineChars + 1));
    AppendDigestLine(digestFile, digest);
    // Saving the same content again needs one line only; otherwise the file has two lines, 130
    // bytes, well under the read limit.
    if (current && *current != digest) AppendDigestLine(digestFile, *current);
    // The digest file has to be the first of the pair: in the other order, a kill in between could
    // leave new content that the old digest file does not name.
    return engine::WritePairQueued(DigestPathOf(path), std::move(digestFile), path, std::move(bytes));
}

} // namespace master
