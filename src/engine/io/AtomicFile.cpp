#include "engine/io/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// Bytes read at a time.
constexpr std::size_t kReadChunkBytes = 4096;

// Writes are made on the main thread and on workers (downloads).
std::atomic<std::uint64_t> writesMade{0};

std::string ErrnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

void LogWriteFailure(const std::string& path, std::string_view step, const std::string& reason) {
    Log::Error("Cannot write " + path + " (" + std::string(step) + ": " + reason + "); the old file is kept");
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself durable. Some file systems cannot sync a folder;
// the new content is in place either way, so this only warns.
void SyncFolder(const fs::path& folder, const std::string& path) {
    const std::string name = folder.empty() ? std::string(".") : folder.string();
    const int fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        Log::Warning("Wrote " + path + " but cannot open its folder to sync it: " + ErrnoText(errno));
        return;
    }
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) {
        Log::Warning("Wrote " + path + " but cannot sync its folder: " + ErrnoText(errno));
    }
    ::close(fd);
}

} // namespace

bool WriteFileAtomic(const std::string& path, std::span<const std::uint8_t> bytes) {
    if (path.empty()) {
        Log::Error("Cannot write a file without a name");
        return false;
    }
    const fs::path target(path);
    const fs::path folder = target.parent_path();
    std::error_code ec;
    if (!folder.empty() && !fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec) {
            LogWriteFailure(path, "creating its folder", ec.message());
            return false;
        }
    }

    const std::string temp = path + kAtomicWriteSuffix;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        LogWriteFailure(path, "creating " + temp, ErrnoText(errno));
        return false;
    }
    std::string_view step;
    int error = 0;
    if (!WriteAll(fd, bytes)) {
        step = "writing";
        error = errno;
    } else if (::fsync(fd) != 0) {
        step = "flushing";
        error = errno;
    }
    if (::close(fd) != 0 && error == 0) {
        step = "closing";
        error = errno;
    }
    if (error == 0 && ::rename(temp.c_str(), path.c_str()) != 0) {
        step = "renaming into place";
        error = errno;
    }
    if (error != 0) {
        ::unlink(temp.c_str());
        LogWriteFailure(path, step, ErrnoText(error));
        return false;
    }
    SyncFolder(folder, path);
    writesMade.fetch_add(1, std::memory_order_relaxed);
    return true;
}

std::uint64_t AtomicWritesMade() { return writesMade.load(std::memory_order_relaxed); }

std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path, std::size_t maxBytes) {
    // Not blocking: opening a pipe would otherwise wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno != ENOENT) Log::Error("Cannot read " + path + ": " + ErrnoText(errno));
        return std::nullopt;
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    const std::string allowed = "the " + std::to_string(maxBytes) + " bytes allowed";
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        Log::Error("Cannot read " + path + ": " + ErrnoText(errno));
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        Log::Error("Cannot read " + path + ": it is not a regular file");
        return std::nullopt;
    }
    const auto size = static_cast<std::size_t>(info.st_size);
    if (size > maxBytes) {
        Log::Error("Cannot read " + path + ": it holds " + std::to_string(size) + " bytes, more than " + allowed);
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve(size);
    std::uint8_t chunk[kReadChunkBytes];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            Log::Error("Cannot read " + path + ": " + ErrnoText(errno));
            return std::nullopt;
        }
        // The file may grow while it is read.
        if (static_cast<std::size_t>(n) > maxBytes - bytes.size()) {
            Log::Error("Cannot read " + path + ": it grows past " + allowed);
            return std::nullopt;
        }
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    return bytes;
}

} // namespace engine
