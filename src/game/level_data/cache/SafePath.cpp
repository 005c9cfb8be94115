/*
 * Resolves folder and path to canonical form, then accepts the path when the folder's elements are
 * a proper prefix of it, so ".." and links count by where they lead.
 */
#include "level_data/cache/SafePath.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace zentrik::sdk {

namespace fs = std::filesystem;

std::optional<std::string> PathInsideFolder(const std::string& folder, const std::string& path) {
    if (folder.empty() || path.empty()) return std::nullopt;
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(fs::absolute(fs::path(folder), ec), ec);
    if (ec) return std::nullopt;
    fs::path candidate(path);
    if (candidate.is_relative()) candidate = root / candidate;
    const fs::path resolved = fs::weakly_canonical(candidate, ec);
    if (ec) return std::nullopt;
    // Compare whole path elements, so "caches2" is not inside "caches".
    fs::path rootClean = root;
    // A folder given as "caches/" can end in an empty element, which would match nothing in the
    // resolved path and reject each file below it.
    if (rootClean.filename().empty()) rootClean = rootClean.parent_path();
    auto r = rootClean.begin();
    auto p = resolved.begin();
    for (; r != rootClean.end(); ++r, ++p)
        if (p == resolved.end() || *r != *p) return std::nullopt;
    if (p == resolved.end() || p->empty()) return std::nullopt;
    return resolved.string();
}

} // namespace zentrik::sdk
