#include "engine/io/GoodCopy.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/QueuedWrites.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

std::string GoodCopyOf(const std::string& path) { return path + kGoodCopySuffix; }

// Whether something is at the path (a file, a folder, a link), or a write of
// it waits in the queue.
bool IsPresent(const std::string& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found || IsQueued(path);
}

// Moves the file aside as "<path>.damaged", in place of an earlier one;
// false (with *error) when it cannot.
bool KeepAside(const std::string& path, std::string* error) {
    if (IsQueued(path)) FinishQueuedWrites();
    const std::string aside = path + kDamagedCopySuffix;
    std::error_code ec;
    fs::remove_all(aside, ec);
    ec.clear();
    fs::rename(path, aside, ec);
    if (ec) *error = ec.message();
    return !ec;
}

// The last good copy when it is there and usable; *copyProblem says why one
// that is there is not, and that one is kept aside too, so later reads do
// not find it again.
std::optional<std::vector<std::uint8_t>> UsableCopy(const std::string& path, std::size_t maxBytes,
                                                    const ContentProblem& problem, std::string* copyProblem) {
    const std::string good = GoodCopyOf(path);
    std::optional<std::vector<std::uint8_t>> copy = ReadFile(good, maxBytes);
    if (copy) {
        *copyProblem = problem(*copy);
    } else if (IsPresent(good)) {
        *copyProblem = "it cannot be read";
    }
    if (copyProblem->empty()) return copy;
    std::string error;
    KeepAside(good, &error);
    return std::nullopt;
}

} // namespace

bool WriteFileWithGoodCopy(const std::string& path, std::span<const std::uint8_t> bytes) {
    const FileWrite writes[] = {{path, bytes}, {GoodCopyOf(path), bytes}};
    return WriteFilesAtomic(writes).front();
}

std::optional<std::vector<std::uint8_t>> ReadFileWithGoodCopy(const std::string& path, std::size_t maxBytes,
                                                              const ContentProblem& problem, std::string_view what) {
    const bool present = IsPresent(path);
    std::optional<std::vector<std::uint8_t>> content = ReadFile(path, maxBytes);
    std::string reason;
    if (content) {
        reason = problem(*content);
        if (reason.empty()) {
            if (!IsPresent(GoodCopyOf(path))) WriteFileAtomic(GoodCopyOf(path), *content);
            return content;
        }
    } else {
        reason = "it cannot be read";
    }

    std::string copyProblem;
    std::optional<std::vector<std::uint8_t>> copy = UsableCopy(path, maxBytes, problem, &copyProblem);
    const std::string name = std::string(what) + " " + path;
    if (!present) {
        // A file lost while its copy stayed.
        if (copy) {
            WriteFileAtomic(path, *copy);
            Log::Warning(name + " is missing; put its last good copy back");
        } else if (!copyProblem.empty()) {
            Log::Error(name + " is missing and its last good copy is unusable too (" + copyProblem +
                       "); it starts empty");
        }
        return copy;
    }

    // The file is kept for a look later.
    std::string error;
    const bool aside = KeepAside(path, &error);
    std::string line = name + " is unusable (" + reason + "); ";
    line += aside ? "kept it as " + path + kDamagedCopySuffix : "cannot keep it aside (" + error + ")";
    if (copy) {
        // Left in place when it could not be kept aside: the next write replaces it.
        if (aside) WriteFileAtomic(path, *copy);
        line += aside ? " and put its last good copy back" : "; its last good copy is read instead";
    } else if (copyProblem.empty()) {
        line += "; it starts empty (there is no good copy)";
    } else {
        line += "; it starts empty (its last good copy is unusable too: " + copyProblem + ")";
    }
    Log::Error(line);
    return copy;
}

} // namespace engine
