/*
 * Opens an archive from memory with libzip and goes through its entries twice. The first pass
 * checks the count, names and declared sizes without touching the disk; the second creates the
 * folders and files and counts the bytes really unpacked. Either pass stops at the first problem
 * and returns it as text, while the smart pointers close the open entry and the archive on the way
 * out.
 */
#include "engine/io/ZipExtract.h"

#include <fstream>
#include <memory>
#include <vector>

#include <zip.h>

namespace engine {

namespace {

namespace fs = std::filesystem;

// Bytes read from an entry at a time.
constexpr std::size_t kReadChunk = 64 * 1024;

struct ArchiveCloser {
    // Closes the archive without writing anything back, and releases the source it was opened
    // from.
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};

std::string ZipError(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The text belongs to the error object, so it is copied before zip_error_fini frees it.
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

} // namespace

bool IsSafeZipEntryName(const std::string& name) {
    // Refusing the empty name here is also what lets ExtractZip call name.back().
    if (name.empty() || name.find('\\') != std::string::npos || name.find('\0') != std::string::npos) return false;
    const fs::path path(name);
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
    // Whole path parts are compared: "a/../b" is refused although it would end up inside, while
    // "a..b" passes.
    for (const fs::path& part : path)
        if (part == "..") return false;
    return true;
}

std::optional<std::string> ExtractZip(std::span<const std::uint8_t> archive, const fs::path& folder,
                                      const ZipLimits& limits) {
    if (archive.empty()) return std::string("no archive");
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the bytes with the caller: libzip neither copies nor frees them, so the span
    // must stay valid until the archive is closed.
    zip_source_t* source = zip_source_buffer_create(archive.data(), archive.size(), 0, &error);
    if (!source) {
        std::string text = zip_error_strerror(&error);
        zip_error_fini(&error);
        return "cannot read the archive: " + text;
    }
    std::unique_ptr<zip_t, ArchiveCloser> zip(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!zip) {
        // Only a successful open takes over the source; after a failed one it still has to be
        // freed here.
        zip_source_free(source);
        std::string text = zip_error_strerror(&error);
        zip_error_fini(&error);
        return "not a ZIP archive: " + text;
    }
    zip_error_fini(&error);

    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    if (count < 0) return std::string("cannot count the entries");
    // Tested before the count sizes the vector below; exactly maxEntries entries are still
    // accepted.
    if (static_cast<std::uint64_t>(count) > limits.maxEntries) return "more than " + std::to_string(limits.maxEntries) + " entries";

    // Every name and declared size is checked before anything is written.
    std::vector<zip_stat_t> entries(static_cast<std::size_t>(count));
    std::uint64_t declared = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t& stat = entries[static_cast<std::size_t>(i)];
        zip_stat_init(&stat);
        if (zip_stat_index(zip.get(), static_cast<zip_uint64_t>(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
            return "entry " + std::to_string(i) + " cannot be read";
        if (!IsSafeZipEntryName(stat.name)) return "entry \"" + std::string(stat.name) + "\" leaves the folder";
        // An entry without a known size adds nothing here and is left to the count in the second
        // pass. With a limit of 100, entries declaring 60 and 50 are refused at the second, when
        // the sum is 110.
        if (stat.valid & ZIP_STAT_SIZE) declared += stat.size;
        if (declared > limits.maxTotalBytes) return "more than " + std::to_string(limits.maxTotalBytes) + " bytes";
    }

    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return "cannot create " + folder.string() + ": " + ec.message();
    std::uint64_t written = 0;
    std::vector<char> buffer(kReadChunk);
    for (zip_int64_t i = 0; i < count; ++i) {
        const std::string name = entries[static_cast<std::size_t>(i)].name;
        const fs::path target = folder / fs::path(name);
        if (name.back() == '/') {
            fs::create_directories(target, ec);
            if (ec) return "cannot create " + target.string() + ": " + ec.message();
            continue;
        }
        // An archive need not list its folders: "a/b.txt" may come without an entry for "a/".
        fs::create_directories(target.parent_path(), ec);
        if (ec) return "cannot create " + target.parent_path().string() + ": " + ec.message();
        std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(zip.get(), static_cast<zip_uint64_t>(i), 0));
        if (!entry) return "cannot open entry \"" + name + "\": " + ZipError(zip_get_error(zip.get())->zip_err);
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        if (!out) return "cannot write " + target.string();
        for (;;) {
            const zip_int64_t read = zip_fread(entry.get(), buffer.data(), buffer.size());
            if (read < 0) return "entry \"" + name + "\" is damaged";
            if (read == 0) break;
            // The declared sizes may lie: the bytes actually unpacked count.
            written += static_cast<std::uint64_t>(read);
            // One total runs across all entries, and it is tested before the write, so the chunk
            // that crosses the limit is not written.
            if (written > limits.maxTotalBytes) return "more than " + std::to_string(limits.maxTotalBytes) + " bytes";
            out.write(buffer.data(), static_cast<std::streamsize>(read));
        }
        // Closing flushes what is still buffered. A failed flush, like an earlier failed write,
        // leaves the stream in error, so the one test below covers both.
        out.close();
        if (!out) return "cannot write " + target.string();
    }
    return std::nullopt;
}

} // namespace engine
