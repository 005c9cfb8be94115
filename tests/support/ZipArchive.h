/*
 * Make has libzip write the archive to a temporary file, reads the bytes back and deletes the
 * file, so the caller gets only the vector.
 */
#pragma once
// Builds a small ZIP archive in memory for tests: entries by name (any
// name, unsafe ones included) with their contents; a name ending in "/" is
// a folder.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <zip.h>

namespace testzip {

using Entries = std::vector<std::pair<std::string, std::string>>;

inline std::vector<std::uint8_t> Make(const Entries& entries) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("testzip_" + std::to_string(reinterpret_cast<std::uintptr_t>(&entries)) + ".zip");
    int error = 0;
    zip_t* archive = zip_open(file.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) throw std::runtime_error("cannot create a test archive");
    for (const auto& [name, content] : entries) {
        if (!name.empty() && name.back() == '/') {
            zip_dir_add(archive, name.c_str(), ZIP_FL_ENC_UTF_8);
            continue;
        }
        // The final 0 leaves the buffer with the caller: libzip reads it no earlier than
        // zip_close, so entries must stay unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        // ZIP_FL_OVERWRITE lets a repeated name replace the earlier entry: {"a","1"} then
        // {"a","2"} gives one "a" holding "2". A successful add hands the source to the archive,
        // so it is freed here only on failure.
        if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            if (source) zip_source_free(source);
            zip_discard(archive);
            throw std::runtime_error("cannot add " + name + " to a test archive");
        }
    }
    // The archive is written at this point, so the file can't be read before it.
    if (zip_close(archive) != 0) throw std::runtime_error("cannot write a test archive");
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::filesystem::remove(file);
    return bytes;
}

} // namespace testzip
