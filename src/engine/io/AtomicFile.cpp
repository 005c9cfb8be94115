/*
 * Replaces whole files so that a path shows either its old or its new content, and reads whole
 * files up to a size limit. WriteFilesAtomic cuts its list into batches without repeated paths,
 * and WriteDistinct takes each batch through temporary file, flush, rename and folder sync. A
 * Pending carries each file's descriptor and failure from step to step; a failed file is skipped
 * by the later steps and does not stop the others, except a following write marked afterPrevious.
 * ReadFile asks the queued writes first and turns to the disk only when they have nothing for the
 * path.
 */
#include "engine/io/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/QueuedWrites.h"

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

// write may take fewer bytes than it was given, so each round goes on from where the last one
// stopped. An empty span succeeds without a call.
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
    // A bare file name has an empty parent path, which means the current folder.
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

namespace {

// One file of a batch on its way into place.
struct Pending {
    // Points into the caller's span, so it is valid only during the call.
    const FileWrite* write = nullptr;
    std::string temp;
    // Open from the creation of the temporary file until its flush; -1 otherwise.
    int fd = -1;
    bool failed = false;
};

// Callers turn errno into `reason` before the call, since close and unlink here may change it.
// Whatever the file has reached is undone: its descriptor is closed and its temporary file
// removed.
void Fail(Pending& p, std::string_view step, const std::string& reason) {
    p.failed = true;
    if (p.fd >= 0) ::close(p.fd);
    p.fd = -1;
    if (!p.temp.empty()) ::unlink(p.temp.c_str());
    LogWriteFailure(p.write->path, step, reason);
}

// Creates the file's folder when missing and writes its temporary file.
void WriteTemporary(Pending& p) {
    const std::string& path = p.write->path;
    if (path.empty()) {
        Log::Error("Cannot write a file without a name");
        p.failed = true;
        return;
    }
    const fs::path folder = fs::path(path).parent_path();
    std::error_code ec;
    if (!folder.empty() && !fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec) {
            Fail(p, "creating its folder", ec.message());
            return;
        }
    }
    // Lies beside the target because rename cannot move a file across file systems.
    const std::string temp = path + kAtomicWriteSuffix;
    // O_TRUNC empties a temporary file left behind by an interrupted write, and O_NOFOLLOW makes
    // the open fail if the name is a symbolic link.
    p.fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (p.fd < 0) {
        Fail(p, "creating " + temp, ErrnoText(errno));
        return;
    }
    // Set only once the open has succeeded, so Fail never removes something this write did not
    // open.
    p.temp = temp;
    if (!WriteAll(p.fd, p.write->bytes)) Fail(p, "writing", ErrnoText(errno));
}

void FlushTemporary(Pending& p) {
    if (p.failed) return;
    // The content has to reach the disk before the rename does; otherwise a power cut could leave
    // the final name on an incomplete file.
    if (::fsync(p.fd) != 0) {
        Fail(p, "flushing", ErrnoText(errno));
        return;
    }
    const int fd = p.fd;
    // Given up before the close, so that Fail does not close the number again; another thread may
    // have been handed the same one by then.
    p.fd = -1;
    if (::close(fd) != 0) Fail(p, "closing", ErrnoText(errno));
}

void RenameIntoPlace(Pending& p, bool previousFailed) {
    if (p.failed) return;
    // Failing here marks this file too, so a chain of dependent writes stops at its first failure:
    // if A fails, B after it fails, and so does C after B.
    if (p.write->afterPrevious && previousFailed) {
        Fail(p, "renaming into place", "the file written before it, which it is checked against, was not written");
        return;
    }
    if (::rename(p.temp.c_str(), p.write->path.c_str()) != 0) {
        Fail(p, "renaming into place", ErrnoText(errno));
        return;
    }
    // Relaxed is enough, as the count orders no other data between threads.
    writesMade.fetch_add(1, std::memory_order_relaxed);
}

// Writes files whose paths all differ: every temporary file, then each one
// flushed, then each renamed into place (only once its own flush is done),
// in order; each folder is synced once for the batch. `written` holds the
// results of the writes before these.
void WriteDistinct(std::span<const FileWrite> writes, std::vector<bool>& written) {
    std::vector<Pending> pending(writes.size());
    for (std::size_t i = 0; i < writes.size(); ++i) {
        pending[i].write = &writes[i];
        WriteTemporary(pending[i]);
    }
    for (Pending& p : pending) FlushTemporary(p);
    for (std::size_t i = 0; i < pending.size(); ++i) {
        // Read inside the loop because the rename just before may have failed. The first file of a
        // batch looks at the last result of the earlier batches, and the very first write has
        // nothing before it to fail.
        const bool previousFailed = i > 0 ? pending[i - 1].failed : !written.empty() && !written.back();
        RenameIntoPlace(pending[i], previousFailed);
    }
    std::vector<fs::path> synced;
    for (const Pending& p : pending) {
        // One result per write, in the order given. A folder that cannot be synced afterwards does
        // not turn it into a failure.
        written.push_back(!p.failed);
        if (p.failed) continue;
        const fs::path folder = fs::path(p.write->path).parent_path();
        if (std::find(synced.begin(), synced.end(), folder) != synced.end()) continue;
        synced.push_back(folder);
        SyncFolder(folder, p.write->path);
    }
}

} // namespace

std::vector<bool> WriteFilesAtomic(std::span<const FileWrite> writes) {
    std::vector<bool> written;
    written.reserve(writes.size());
    // A path given again starts a new batch: its temporary file is the same.
    std::size_t begin = 0;
    while (begin < writes.size()) {
        // A batch holds at least one write, so the outer loop moves on each time.
        std::size_t end = begin + 1;
        while (end < writes.size()) {
            const auto first = writes.begin() + static_cast<std::ptrdiff_t>(begin);
            const auto last = writes.begin() + static_cast<std::ptrdiff_t>(end);
            // Paths A, B, A, C become the batches A, B and A, C, so the second A is written after
            // the first is in place and its content wins.
            if (std::any_of(first, last, [&](const FileWrite& w) { return w.path == writes[end].path; })) break;
            ++end;
        }
        WriteDistinct(writes.subspan(begin, end - begin), written);
        begin = end;
    }
    return written;
}

bool WriteFileAtomic(const std::string& path, std::span<const std::uint8_t> bytes) {
    const FileWrite write{path, bytes};
    // One write yields exactly one result, so front() has something to return.
    return WriteFilesAtomic(std::span<const FileWrite>(&write, 1)).front();
}

// Counts files renamed into place, not calls: a batch of three with one failure adds two.
std::uint64_t AtomicWritesMade() { return writesMade.load(std::memory_order_relaxed); }

std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path, std::size_t maxBytes) {
    // Queued content answers the read without touching the disk, under the same size limit.
    if (std::optional<std::vector<std::uint8_t>> queued = QueuedContent(path)) {
        if (queued->size() <= maxBytes) return queued;
        Log::Error("Cannot read " + path + ": it holds " + std::to_string(queued->size()) + " bytes, more than the " +
                   std::to_string(maxBytes) + " bytes allowed");
        return std::nullopt;
    }
    // Not blocking: opening a pipe would otherwise wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // A missing file is an ordinary answer and is not logged; the caller sees the same empty
        // result as for an error.
        if (errno != ENOENT) Log::Error("Cannot read " + path + ": " + ErrnoText(errno));
        return std::nullopt;
    }
    // Closes the descriptor on every return below.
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
    // Folders and pipes can be opened this way too, and are turned away here before any read.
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
    // The size only saves reallocations; the loop reads until the end of the file, whatever fstat
    // said.
    bytes.reserve(size);
    std::uint8_t chunk[kReadChunkBytes];
    // The room left, maxBytes - bytes.size(), cannot wrap because bytes never grows past the
    // limit. With 10000 allowed and 8192 read, a piece of 1808 bytes still fits and one of 1809 is
    // refused.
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
