/*
 * Proves a folder usable by creating and deleting an empty file in it, and clears leftover
 * temporary files out of a folder tree. The two functions share no state. The sweep depends on the
 * write queue being drained first, since a write in progress uses the same suffix.
 */
#include "engine/io/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/QueuedWrites.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// The file created and removed again to learn whether the folder takes new files.
constexpr const char* kProbeName = ".write-check";

} // namespace

std::optional<std::string> PrepareDataFolder(const std::string& folder) {
    if (folder.empty()) return std::string("no folder is named");
    std::error_code ec;
    const fs::file_status status = fs::status(folder, ec);
    if (fs::exists(status) && !fs::is_directory(status)) return std::string("it is not a folder");
    if (!fs::exists(status)) {
        fs::create_directories(folder, ec);
        if (ec) return "it cannot be made (" + ec.message() + ")";
    }
    // The process id in the name keeps two running processes from colliding, and O_EXCL makes the
    // open fail rather than touch a file already there.
    const std::string probe =
        (fs::path(folder) / (std::string(kProbeName) + "-" + std::to_string(::getpid()))).string();
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return "no file can be created in it (" + std::error_code(errno, std::generic_category()).message() + ")";
    ::close(fd);
    ::unlink(probe.c_str());
    return std::nullopt;
}

int RemoveUnfinishedWrites(const std::string& folder) {
    // A write of this run is never taken for one a crash left.
    FinishQueuedWrites();
    const std::string suffix = kAtomicWriteSuffix;
    std::error_code ec;
    int removed = 0;
    // A missing folder sets ec, so the loop ends before its first step and the count stays 0.
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The length test spares a file named just ".writing" (8 characters, as long as the
        // suffix), while "a.writing" with 9 goes on.
        if (name.size() <= suffix.size() || !name.ends_with(suffix)) continue;
        // is_regular_file follows links, so the second test is what spares a link to a regular
        // file.
        if (!it->is_regular_file(ec) || it->is_symlink(ec)) continue;
        std::error_code removeError;
        if (fs::remove(it->path(), removeError)) ++removed;
    }
    if (removed > 0)
        Log::Info("Removed " + std::to_string(removed) + " temporary file" + (removed == 1 ? "" : "s") + " (\"" +
                  suffix + "\") of writes cut short in " + folder);
    return removed;
}

} // namespace engine
