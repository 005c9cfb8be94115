#pragma once
// Keeps the download cache's writes inside their folder: a name or path
// handed in by a caller (or made from a URL) must not lead elsewhere through
// "..", an absolute path or a link.

#include <optional>
#include <string>

namespace zentrik::sdk {

// The full path of `path` when it lies inside `folder` (a relative path is
// taken below the folder; links already on the disk are followed); nullopt
// when it leads outside the folder or is the folder itself.
std::optional<std::string> PathInsideFolder(const std::string& folder, const std::string& path);

} // namespace zentrik::sdk
