/*
 * Turns resource paths into files of the data folder and reads them as text, bytes, JSON or
 * textures. Every lookup goes through Locate, which refuses unfit paths before touching the disk
 * and then probes the candidate extensions. The loaders pass the file found to ReadFile and
 * convert its bytes. A missing file stays silent, while one that is found but can't be read is
 * logged.
 */
#include "engine/assets/Resources.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include <nlohmann/json.hpp>
#include "engine/assets/Texture2D.h"
#include "engine/device/Application.h"
#include "engine/core/Log.h"
#include "engine/text/JsonParse.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Why a resource path is refused, or nullptr when it stays inside the data folder.
const char* RefusalReason(std::string_view path) {
    if (path.empty()) return "the path is empty";
    // System calls end a path at the first NUL, so the file opened could differ from the path
    // checked here.
    if (path.find('\0') != std::string_view::npos) return "the path holds a NUL character";
    // Joining an absolute path to the data folder would discard the folder. The backslash is
    // tested by itself because only Windows treats it as a separator.
    if (path.front() == '/' || path.front() == '\\' || fs::path(path).is_absolute())
        return "absolute paths are not resources";
    std::size_t start = 0;
    // Whole components are compared, so "a/../b" is refused at its second part while "a..b"
    // passes. The last part sets end to the path's size, which moves start past it and ends the
    // loop.
    while (start <= path.size()) {
        std::size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return "\"..\" would leave the data folder";
        start = end + 1;
    }
    return nullptr;
}

bool IsFile(const fs::path& file) {
    std::error_code ec;
    return fs::is_regular_file(file, ec);
}

// The file the resource path names: the first candidate extension that
// exists, else the path as given. Refused paths log one line.
template <std::size_t N>
std::optional<fs::path> Locate(std::string_view path, const char* const (&extensions)[N]) {
    if (const char* reason = RefusalReason(path)) {
        Log::Error("Resources: refused \"" + std::string(path) + "\": " + reason);
        return std::nullopt;
    }
    const fs::path base = fs::path(Application::dataPath()) / fs::path(path);
    for (const char* extension : extensions) {
        fs::path candidate = base;
        // Appends instead of replacing an extension: "Level.1" is tried as "Level.1.json", not
        // "Level.json".
        candidate += extension;
        if (IsFile(candidate)) return candidate;
    }
    if (IsFile(base)) return base;
    return std::nullopt;
}

std::optional<fs::path> Locate(std::string_view path) { return Locate(path, Resources::kExtensions); }

std::optional<std::string> ReadFile(std::string_view path, const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Resources: cannot open \"" + std::string(path) + "\" (" + file.string() + ")");
        return std::nullopt;
    }
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Reaching the end of the file doesn't set bad(); only a real read error does.
    if (in.bad()) {
        Log::Error("Resources: cannot read \"" + std::string(path) + "\" (" + file.string() + ")");
        return std::nullopt;
    }
    return bytes;
}

} // namespace

std::optional<std::string> Resources::LoadText(std::string_view path) {
    std::optional<fs::path> file = Locate(path);
    if (!file) return std::nullopt;
    return ReadFile(path, *file);
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(std::string_view path) {
    // The file is opened in binary mode, so the text holds its exact bytes and no newline is
    // translated.
    std::optional<std::string> text = LoadText(path);
    if (!text) return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path) {
    std::optional<fs::path> file = Locate(path);
    if (!file) return std::nullopt;
    std::optional<std::string> text = ReadFile(path, *file);
    if (!text) return std::nullopt;
    std::string reason;
    nlohmann::json json = ParseJson(*text, &reason);
    if (json.is_discarded()) {
        Log::Error("Resources: \"" + std::string(path) + "\" (" + file->string() + ") is not read: " + reason);
        return std::nullopt;
    }
    return json;
}

// A refused path logs its error line here too, though this is only a probe.
bool Resources::Exists(std::string_view path) { return Locate(path).has_value(); }

std::shared_ptr<Texture2D> Resources::LoadTexture(std::string_view path) {
    // Only the image extensions are tried, so "Icon" never finds "Icon.json"; a path given with
    // its full file name still matches as it stands.
    std::optional<fs::path> file = Locate(path, kImageExtensions);
    if (!file) return nullptr;
    std::optional<std::string> bytes = ReadFile(path, *file);
    if (!bytes) return nullptr;
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
    return Texture2D::FromImageFile(std::span<const std::uint8_t>(data, bytes->size()), std::string(path));
}

} // namespace engine
