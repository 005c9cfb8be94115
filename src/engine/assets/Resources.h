#pragma once
// Built-in resources: files of the read-only data folder
// (Application::dataPath()) addressed by a path without extension, e.g.
// "Langs/default" or "DataLevel/LevelOrder".
//
// A look-up tries the path with ".json", ".txt", ".csv" and ".bytes", in that
// order, then the path exactly as given. A missing resource answers nullopt
// without a log line, since callers probe for optional files. A path that
// could leave the data folder (absolute, or with a ".." component) is refused
// with one error line, and so is an empty one.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Texture2D;

class Resources {
public:
    // The extensions tried after the bare path, in order.
    static constexpr const char* kExtensions[] = {".json", ".txt", ".csv", ".bytes"};

    static std::optional<std::string> LoadText(std::string_view path);
    static std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view path);
    // A text resource parsed as JSON. Any error of the JSON library (bad
    // syntax, a number out of range) and a text nested deeper than
    // kMaxJsonNesting log one error line naming the resource and answer
    // nullopt.
    static std::optional<nlohmann::json> LoadJson(std::string_view path);
    static bool Exists(std::string_view path);

    // The extensions an image resource is looked up with, in order.
    static constexpr const char* kImageExtensions[] = {".png", ".jpg", ".jpeg"};
    // An image resource as a texture; null when there is none or the file is
    // not a PNG or JPEG image (a resource of another kind is not a texture).
    static std::shared_ptr<Texture2D> LoadTexture(std::string_view path);
};

} // namespace engine
