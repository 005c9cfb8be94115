/*
 * Holds one table of drawings by sprite name and a counter that goes up with each change to it.
 * Loading parses the document, checks its rows one at a time and passes the good ones to
 * AddSpriteDrawing, so loaded and hand-added drawings take the same path. Loading adds to what is
 * there; it does not clear the table first.
 */
#include "engine/render/SpriteDrawings.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/text/JsonParse.h"

namespace engine {

namespace {

// With is_transparent here and std::equal_to<>, the table can be searched by string_view without
// making a string; this hash must give a view the same value as the equal string.
struct DrawingNameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

using DrawingTable = std::unordered_map<std::string, SpriteDrawing, DrawingNameHash, std::equal_to<>>;

DrawingTable& Drawings() {
    static DrawingTable drawings;
    return drawings;
}

int& Version() {
    static int version = 0;
    return version;
}

// "#rrggbb" or "#rrggbbaa" as 0..1 RGBA; false when it is neither.
bool ParseHexColor(const std::string& text, glm::vec4& out) {
    // The length check also bounds the value: eight hex digits fit the 32 bits an unsigned long
    // has at least.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    unsigned long value = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        int digit = 0;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else return false;
        value = value * 16 + static_cast<unsigned long>(digit);
    }
    // Six digits get a full alpha appended, so both forms unpack alike: "#ff8000" becomes
    // 0xff8000ff.
    if (text.size() == 7) value = value * 256 + 255;
    out = glm::vec4(static_cast<float>((value >> 24) & 0xFF), static_cast<float>((value >> 16) & 0xFF),
                    static_cast<float>((value >> 8) & 0xFF), static_cast<float>(value & 0xFF)) /
          255.0f;
    return true;
}

// False can come after name and drawing are partly filled, so the caller must drop them then.
// "border" and "color" may be absent, but a malformed one rejects the whole row.
bool ReadRow(const nlohmann::json& row, const std::string& folder, std::string& name, SpriteDrawing& drawing) {
    if (!row.is_object()) return false;
    const auto sprite = row.find("sprite");
    const auto svg = row.find("svg");
    const auto size = row.find("size");
    if (sprite == row.end() || !sprite->is_string() || sprite->get<std::string>().empty()) return false;
    if (svg == row.end() || !svg->is_string() || svg->get<std::string>().empty()) return false;
    if (size == row.end() || !size->is_array() || size->size() != 2 || !(*size)[0].is_number() ||
        !(*size)[1].is_number())
        return false;
    name = sprite->get<std::string>();
    const std::string file = svg->get<std::string>();
    // Drawings live inside the data folder: no absolute paths, no way up.
    if (file.front() == '/' || file.find("..") != std::string::npos) return false;
    drawing.file = folder.empty() ? file : folder + "/" + file;
    drawing.size = glm::vec2((*size)[0].get<float>(), (*size)[1].get<float>());
    if (drawing.size.x <= 0.0f || drawing.size.y <= 0.0f) return false;
    if (const auto border = row.find("border"); border != row.end()) {
        if (!border->is_array() || border->size() != 4) return false;
        for (std::size_t i = 0; i < 4; ++i) {
            if (!(*border)[i].is_number()) return false;
            // Indices 0 to 3 are x, y, z, w: left, bottom, right, top. A negative width counts as
            // zero.
            drawing.border[static_cast<int>(i)] = std::max(0.0f, (*border)[i].get<float>());
        }
    }
    if (const auto color = row.find("color"); color != row.end())
        if (!color->is_string() || !ParseHexColor(color->get<std::string>(), drawing.color)) return false;
    return true;
}

} // namespace

void AddSpriteDrawing(std::string name, SpriteDrawing drawing) {
    // Replacing assigns into the existing entry, so a pointer from FindSpriteDrawing then shows
    // the new drawing.
    Drawings().insert_or_assign(std::move(name), std::move(drawing));
    ++Version();
}

const SpriteDrawing* FindSpriteDrawing(std::string_view name) {
    const DrawingTable& drawings = Drawings();
    if (drawings.empty()) return nullptr;
    const auto found = drawings.find(name);
    // The pointer survives later additions, as the map's entries do not move when it grows, but
    // not ClearSpriteDrawings.
    return found == drawings.end() ? nullptr : &found->second;
}

void ClearSpriteDrawings() {
    Drawings().clear();
    ++Version();
}

int SpriteDrawingsVersion() { return Version(); }

int LoadSpriteDrawings(const std::string& path, const std::string& folder) {
    std::ifstream in(path);
    if (!in) {
        Log::Error("Sprite drawings not loaded: cannot read " + path);
        return 0;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string reason;
    const nlohmann::json document = ParseJson(text, &reason);
    if (document.is_discarded()) {
        Log::Error("Sprite drawings not loaded: " + path + " is not read: " + reason);
        return 0;
    }
    // A root that is no object gets end(), and the next test returns before rows is dereferenced.
    const auto rows = document.is_object() ? document.find("drawing") : document.end();
    if (!document.is_object() || rows == document.end() || !rows->is_array()) {
        Log::Error("Sprite drawings not loaded: no \"drawing\" table in " + path);
        return 0;
    }
    int added = 0;
    for (const nlohmann::json& row : *rows) {
        // Fresh for each row, so a skipped row leaves no border or colour behind for the next.
        std::string name;
        SpriteDrawing drawing;
        if (!ReadRow(row, folder, name, drawing)) {
            Log::Warning("Sprite drawing row skipped in " + path + ": " + row.dump());
            continue;
        }
        AddSpriteDrawing(std::move(name), std::move(drawing));
        // Counts rows, not names: two rows for one sprite count as two, and the later one stays.
        ++added;
    }
    return added;
}

} // namespace engine
