#pragma once
// Whole files read and written by tests: a file's bytes as a text, and a
// text put as a file's whole content.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace test_files {

// The file's bytes; empty for a file that cannot be read.
inline std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Puts the bytes as the file's whole content, making its folder when missing.
inline void Put(const std::filesystem::path& path, const std::string& bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace test_files
