#pragma once
// The container of a level file: one gzip stream whose inflated bytes are
// exactly one serialized DB_Level.
//
// Level files can arrive from the network, so inflation stops at
// kMaxLevelBytes: a stream that inflates past it is refused rather than
// allowed to fill memory. Every failure (not gzip, corrupt, truncated, too
// large, a message that does not parse) logs one error line naming the
// source and answers no level.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Messages of the level file (level_data/DB_Level.proto).
class DB_Level;

class LevelFile {
public:
    LevelFile() = delete;

    // Largest inflated level accepted, in bytes. Real levels take a few
    // kilobytes; this leaves room for any board while bounding what a bad
    // download can make us allocate.
    static constexpr std::size_t kMaxLevelBytes = std::size_t{4} * 1024 * 1024;
    // Largest level file read, in bytes: gzip adds a few bytes per 16 KB
    // block to data it cannot compress, far less than this margin.
    static constexpr std::size_t kMaxFileBytes = kMaxLevelBytes + 64 * 1024;

    // The level held in the gzip bytes; null on failure. `source` names the
    // file in the log line.
    static std::shared_ptr<DB_Level> Decode(std::span<const std::uint8_t> bytes, std::string_view source);
    // The level file at the path; null when it cannot be read or decoded.
    static std::shared_ptr<DB_Level> Load(const std::string& path);

    // The gzip bytes of the level.
    static std::vector<std::uint8_t> Encode(const DB_Level& level);
    // Writes the level file (temporary file, then rename); false on failure.
    static bool Save(const DB_Level& level, const std::string& path);

    // The inflated bytes of a gzip stream (members in a row are inflated one
    // after another), at most `limit` of them; nothing on failure, with the
    // reason in `error`.
    static std::optional<std::vector<std::uint8_t>> Inflate(std::span<const std::uint8_t> bytes, std::size_t limit,
                                                            std::string& error);
    // One gzip member holding the bytes.
    static std::vector<std::uint8_t> Deflate(std::span<const std::uint8_t> bytes);
};
