/*
 * Turns gzip level files into DB_Level messages and back, using zlib and protobuf. Load reads a
 * file under a size cap and hands the bytes to Decode, which runs Inflate and parses the result;
 * Save goes the other way through Encode and Deflate before writing. Inflate only fills in a
 * reason, and its caller Decode logs it. No state is kept between calls.
 */
#include "level_data/LevelFile.h"

#include <climits>

#include <zlib.h>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "level_data/DB_Level.pb.h"

namespace {

// zlib window bits: the largest window (15) with a gzip header and trailer (+16).
constexpr int kGzipWindowBits = 15 + 16;
// zlib's default memory level for deflate.
constexpr int kDeflateMemLevel = 8;
// Inflation works through a buffer of this many bytes at a time.
constexpr std::size_t kInflateChunk = 16 * 1024;

void LogFailure(std::string_view source, std::string_view reason) {
    engine::Log::Error("LevelFile: \"" + std::string(source) + "\" gives no level: " + std::string(reason));
}

} // namespace

std::optional<std::vector<std::uint8_t>> LevelFile::Inflate(std::span<const std::uint8_t> bytes, std::size_t limit,
                                                            std::string& error) {
    if (bytes.empty()) {
        error = "the data is empty";
        return std::nullopt;
    }
    // zlib counts input in a uInt, so a larger size would be cut short by the cast below.
    if (bytes.size() > UINT_MAX) {
        error = "the data is too large";
        return std::nullopt;
    }
    // Zeroed allocator fields make zlib use its default allocation functions.
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) {
        error = "the decompressor did not start";
        return std::nullopt;
    }
    // Frees zlib's state on every return below. It is declared after the init check, so it never
    // ends a stream that failed to start.
    struct End {
        z_stream* stream;
        ~End() { inflateEnd(stream); }
    } end{&stream};

    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    std::vector<std::uint8_t> out;
    std::uint8_t chunk[kInflateChunk];
    while (true) {
        stream.next_out = chunk;
        stream.avail_out = static_cast<uInt>(kInflateChunk);
        const int result = inflate(&stream, Z_NO_FLUSH);
        const std::size_t produced = kInflateChunk - stream.avail_out;
        // The check runs before the append, so out never exceeds limit and the subtraction cannot
        // wrap. With a limit of 20000, a full first pass of 16384 leaves 3616; a second pass
        // producing 3617 is refused.
        if (produced > limit - out.size()) {
            error = "it inflates past " + std::to_string(limit) + " bytes";
            return std::nullopt;
        }
        out.insert(out.end(), chunk, chunk + produced);
        switch (result) {
        // Also returned when the input has just run out in mid-stream; the next pass then makes no
        // progress and ends in Z_BUF_ERROR.
        case Z_OK:
            continue;
        case Z_STREAM_END:
            // Success needs the input to end exactly with a member. Stray bytes after the trailer
            // are taken as a new member, fail there, and the output gathered so far is discarded.
            if (stream.avail_in == 0) return out;
            // Another gzip member follows.
            if (inflateReset(&stream) != Z_OK) {
                error = "the decompressor did not restart";
                return std::nullopt;
            }
            continue;
        case Z_BUF_ERROR:
            // No progress is possible: the input ended inside the stream.
            error = "the gzip stream is truncated";
            return std::nullopt;
        case Z_DATA_ERROR:
            error = std::string("the gzip stream is corrupt (") + (stream.msg ? stream.msg : "bad data") + ")";
            return std::nullopt;
        case Z_MEM_ERROR:
            error = "out of memory while inflating";
            return std::nullopt;
        default:
            error = "the gzip stream does not inflate (zlib error " + std::to_string(result) + ")";
            return std::nullopt;
        }
    }
}

std::vector<std::uint8_t> LevelFile::Deflate(std::span<const std::uint8_t> bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kDeflateMemLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    // deflateBound gives the worst-case size, so a single Z_FINISH call has room to complete and
    // any result but Z_STREAM_END is a failure.
    std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(bytes.size())));
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END) return {};
    return out;
}

std::shared_ptr<DB_Level> LevelFile::Decode(std::span<const std::uint8_t> bytes, std::string_view source) {
    std::string error;
    const std::optional<std::vector<std::uint8_t>> message = Inflate(bytes, kMaxLevelBytes, error);
    if (!message) {
        LogFailure(source, error);
        return nullptr;
    }
    auto level = std::make_shared<DB_Level>();
    // The cast to int is lossless because Inflate returned at most kMaxLevelBytes, 4194304.
    if (!level->ParseFromArray(message->data(), static_cast<int>(message->size()))) {
        LogFailure(source, "the inflated data is not a level message");
        return nullptr;
    }
    return level;
}

std::shared_ptr<DB_Level> LevelFile::Load(const std::string& path) {
    const std::optional<std::vector<std::uint8_t>> bytes = engine::ReadFile(path, kMaxFileBytes);
    if (!bytes) {
        LogFailure(path, "the file cannot be read");
        return nullptr;
    }
    return Decode(*bytes, path);
}

std::vector<std::uint8_t> LevelFile::Encode(const DB_Level& level) {
    const std::string message = level.SerializeAsString();
    return Deflate(std::span(reinterpret_cast<const std::uint8_t*>(message.data()), message.size()));
}

bool LevelFile::Save(const DB_Level& level, const std::string& path) {
    const std::vector<std::uint8_t> bytes = Encode(level);
    // Even an empty message compresses to a gzip header and trailer, so no bytes can only mean
    // failure. Returning here leaves a file already at the path untouched.
    if (bytes.empty()) {
        engine::Log::Error("LevelFile: \"" + path + "\" not written: the level does not compress");
        return false;
    }
    return engine::WriteFileAtomic(path, bytes);
}
