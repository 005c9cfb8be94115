/*
 * Reads a map description from JSON into a MapStageSelection, field by field. A missing key leaves
 * the field's default, while a value of the wrong kind refuses the whole description with a reason
 * in error. The exception is a piece's own points (position, rotation, scale and mask points),
 * which fall back to defaults with one warning per piece. FromJson checks the top-level fields
 * first and then hands the pieces to ReadSprite in order, stopping at the first that fails, so the
 * caller gets a complete description or none.
 */
#include "board/building/MapStageSelection.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Vornic {

namespace {

// Each reader leaves the field as it is when the key is missing and answers
// false when the key holds something of another kind.
bool ReadInt(const nlohmann::json& object, const char* key, int& out) {
    const auto found = object.find(key);
    if (found == object.end()) return true;
    // A number written with a fraction, such as 3.0, is not an integer to the library and is
    // refused, and so is an explicit null.
    if (!found->is_number_integer()) return false;
    out = found->get<int>();
    return true;
}

bool ReadString(const nlohmann::json& object, const char* key, std::string& out) {
    const auto found = object.find(key);
    if (found == object.end()) return true;
    if (!found->is_string()) return false;
    out = found->get<std::string>();
    return true;
}

// The target is assigned only after the point has parsed, so a failed read keeps the default;
// ReadSprite relies on this.
bool ReadPoint(const nlohmann::json& object, const char* key, Vector3Map& out) {
    const auto found = object.find(key);
    if (found == object.end()) return true;
    auto point = Vector3Map::FromJson(*found);
    if (!point) return false;
    out = std::move(*point);
    return true;
}

// One bad entry fails the list and leaves the entries before it in out, so the caller has to
// discard the result on false.
bool ReadPoints(const nlohmann::json& value, std::vector<Vector3Map>& out) {
    if (!value.is_array()) return false;
    out.clear();
    for (const nlohmann::json& entry : value) {
        auto point = Vector3Map::FromJson(entry);
        if (!point) return false;
        out.push_back(std::move(*point));
    }
    return true;
}

// On false, error holds the reason and the sprite may be half filled; FromJson drops it together
// with the map.
bool ReadSprite(const nlohmann::json& value, DataSpriteMap& sprite, std::string& error) {
    if (!value.is_object()) {
        error = "a sprite piece is not an object";
        return false;
    }
    if (!ReadInt(value, "ID", sprite.ID) || !ReadString(value, "IDConcept", sprite.IDConcept) ||
        !ReadString(value, "color", sprite.color)) {
        error = "a sprite piece has a bad ID, IDConcept or color";
        return false;
    }
    // A point of a piece that does not read keeps its default, with one line
    // for the piece.
    std::vector<std::string> unread;
    // Goes through the three keys even after a failure, so the warning can name them together.
    for (auto [key, point] : {std::pair{"position", &sprite.position}, std::pair{"rotation", &sprite.rotation},
                              std::pair{"scale", &sprite.scale}})
        if (!ReadPoint(value, key, *point)) unread.emplace_back(key);
    // A null list counts as absent and leaves the field unset, whereas an empty array sets an
    // empty list.
    if (const auto masks = value.find("listHolderMaskAdd"); masks != value.end() && !masks->is_null()) {
        if (!masks->is_array()) {
            error = "a sprite piece has a bad listHolderMaskAdd";
            return false;
        }
        std::vector<Vector3Map> points;
        for (const nlohmann::json& entry : *masks) {
            auto point = Vector3Map::FromJson(entry);
            // The key is noted once, however many of its points are unreadable.
            if (!point && std::find(unread.begin(), unread.end(), "listHolderMaskAdd") == unread.end())
                unread.emplace_back("listHolderMaskAdd");
            // An unreadable point still takes its place as a default one, so the list keeps its
            // length and order.
            points.push_back(point ? std::move(*point) : Vector3Map{});
        }
        sprite.listHolderMaskAdd = std::move(points);
    }
    // Reported after the mask points are read, so one line covers them too: a bad rotation and
    // scale give "rotation, scale".
    if (!unread.empty()) {
        std::string keys;
        for (const std::string& key : unread) keys += (keys.empty() ? "" : ", ") + key;
        engine::Log::Warning("MapStageSelection: piece " + sprite.IDConcept + " " + std::to_string(sprite.ID) +
                             " has an unreadable " + keys + "; the default is taken");
    }
    // Stricter than the mask list: null is refused here, and a single entry that is not an integer
    // refuses the piece and with it the description.
    if (const auto removed = value.find("listHolderRemove"); removed != value.end()) {
        if (!removed->is_array()) {
            error = "a sprite piece has a bad listHolderRemove";
            return false;
        }
        for (const nlohmann::json& entry : *removed) {
            if (!entry.is_number_integer()) {
                error = "a sprite piece has a bad listHolderRemove";
                return false;
            }
            sprite.listHolderRemove.push_back(entry.get<int>());
        }
    }
    return true;
}

} // namespace

// The error text is written only when nothing is returned, so it has no meaning after a success.
std::optional<MapStageSelection> MapStageSelection::FromJson(const nlohmann::json& value, std::string& error) {
    if (!value.is_object()) {
        error = "the description is not an object";
        return std::nullopt;
    }
    MapStageSelection map;
    if (!ReadInt(value, "ID", map.ID) || !ReadInt(value, "widthScreen", map.widthScreen) ||
        !ReadInt(value, "heightScreen", map.heightScreen)) {
        error = "ID, widthScreen or heightScreen is not a whole number";
        return std::nullopt;
    }
    // Unlike the scale of a single piece, an unreadable map scale refuses the description.
    if (!ReadPoint(value, "scaleMap", map.scaleMap)) {
        error = "scaleMap is not a point";
        return std::nullopt;
    }
    // Without the key the map simply has no holes; a null or one unreadable point is a refusal, so
    // hole positions are not replaced by defaults.
    if (const auto holes = value.find("listHolder"); holes != value.end() && !ReadPoints(*holes, map.listHolder)) {
        error = "listHolder is not a list of points";
        return std::nullopt;
    }
    if (const auto sprites = value.find("listSprite"); sprites != value.end()) {
        if (!sprites->is_array()) {
            error = "listSprite is not a list";
            return std::nullopt;
        }
        for (const nlohmann::json& entry : *sprites) {
            DataSpriteMap sprite;
            if (!ReadSprite(entry, sprite, error)) return std::nullopt;
            // The order of the file is kept, and MapModel depends on it: it names a piece's
            // sorting layer by its index in this list.
            map.listSprite.push_back(std::move(sprite));
        }
    }
    return map;
}

} // namespace Vornic
