/*
 * Turns the JSON shape table into Shape records with a visual template for each, and shares one
 * loaded table among its callers. BuiltIn loads the file, ReadShapes checks and converts it, and
 * FromShapes builds the templates; the two lookups then search the finished lists by id. Reading
 * is all or nothing: the first bad entry rejects the whole table and leaves the reason in error.
 */
#include "mechanics/board_mechanics/DataGeometryKnotSO.h"

#include <nlohmann/json.hpp>

#include "board/knots/KnotModels.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace {

using nlohmann::json;

// Points are appended as they are read, so a false result can leave the pairs before the bad one
// in the list; ReadShapes then drops the whole shape. An empty array counts as success.
bool ReadPoints(const json& list, std::vector<glm::vec2>& points) {
    if (!list.is_array()) return false;
    for (const json& p : list) {
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) return false;
        points.emplace_back(p[0].get<float>(), p[1].get<float>());
    }
    return true;
}

bool ReadVector(const json& v, glm::vec3& out) {
    if (!v.is_array() || v.size() != 3) return false;
    for (std::size_t i = 0; i < 3; ++i) {
        if (!v[i].is_number()) return false;
        out[static_cast<glm::length_t>(i)] = v[i].get<float>();
    }
    return true;
}

bool ReadCollider(const json& entry, DataGeometryKnotSO::Collider& collider) {
    // A missing center means the origin, while a center that is present must be three numbers.
    if (!entry.is_object() || !ReadVector(entry.value("center", json::array({0, 0, 0})), collider.center)) return false;
    const std::string type = entry.value("type", std::string());
    // A box has to give its size: a missing one is read as null, which ReadVector rejects. A
    // capsule falls back to defaults instead.
    if (type == "box") return ReadVector(entry.value("size", json()), collider.size);
    if (type != "capsule") return false;
    collider.capsule = true;
    collider.radius = entry.value("radius", 0.5f);
    collider.height = entry.value("height", 1.0f);
    collider.direction = entry.value("direction", 0);
    return collider.direction >= 0 && collider.direction <= 2 && collider.radius > 0.0f;
}

} // namespace

// The pointer leads into knotGeometries, so it holds only while the table lives and that list is
// not changed.
const engine::Prefab* DataGeometryKnotSO::GetKnotGeometry(int id) const {
    for (const Entry& entry : knotGeometries)
        if (entry.ID == id) return &entry.visual;
    return nullptr;
}

const DataGeometryKnotSO::Shape* DataGeometryKnotSO::FindShape(int id) const {
    for (const Shape& shape : shapes)
        if (shape.id == id) return &shape;
    return nullptr;
}

std::optional<std::vector<DataGeometryKnotSO::Shape>> DataGeometryKnotSO::ReadShapes(const json& table,
                                                                                      std::string& error) {
    // json's value() throws when a key is present with a type that does not convert, such as a
    // number for "name". The catch below turns that into an ordinary failed read.
    try {
        if (!table.is_object() || !table.contains("shapes") || !table["shapes"].is_array()) {
            error = "the table holds no shape list";
            return std::nullopt;
        }
        std::vector<Shape> shapes;
        for (const json& entry : table["shapes"]) {
            Shape shape;
            // Each bad entry ends the read, so the count of shapes accepted so far is also this
            // entry's zero-based position in the file.
            const std::string where = "shape " + std::to_string(shapes.size());
            if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_number_integer()) {
                error = where + " has no whole-number id";
                return std::nullopt;
            }
            shape.id = entry["id"].get<int>();
            shape.name = entry.value("name", "Shape" + std::to_string(shape.id));
            shape.blockFlipBoard = entry.value("blockFlipBoard", false);
            // Both keys are required, since a missing one becomes null and fails ReadPoints.
            // attRopes may be an empty list; selections may not.
            if (!ReadPoints(entry.value("attRopes", json()), shape.attRopes) ||
                !ReadPoints(entry.value("selections", json()), shape.selections) || shape.selections.empty()) {
                error = where + ": its attachment or selection points are not lists of [x, z]";
                return std::nullopt;
            }
            for (const json& c : entry.value("colliders", json::array())) {
                Collider collider;
                if (!ReadCollider(c, collider)) {
                    error = where + ": a collider is neither a box nor a capsule";
                    return std::nullopt;
                }
                shape.colliders.push_back(collider);
            }
            shapes.push_back(std::move(shape));
        }
        return shapes;
    } catch (const json::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

std::shared_ptr<DataGeometryKnotSO> DataGeometryKnotSO::FromShapes(std::vector<Shape> shapes) {
    auto table = std::make_shared<DataGeometryKnotSO>();
    // The templates are built from the shapes before the list is moved into the table; after the
    // move there would be nothing left to loop over.
    for (const Shape& shape : shapes) table->knotGeometries.push_back({shape.id, Vornic::KnotModels::GeometryVisual(shape)});
    table->shapes = std::move(shapes);
    return table;
}

std::shared_ptr<const DataGeometryKnotSO> DataGeometryKnotSO::BuiltIn() {
    // Read once it has been read well; a failed read is tried again by the next caller.
    static std::shared_ptr<const DataGeometryKnotSO> table;
    if (table) return table;
    std::vector<Shape> shapes;
    if (const std::optional<json> file = engine::Resources::LoadJson(kResourcePath)) {
        std::string error;
        if (auto read = ReadShapes(*file, error)) {
            table = FromShapes(std::move(*read));
            return table;
        }
        engine::Log::Error(std::string("DataGeometryKnotSO: ") + kResourcePath + " is unreadable: " + error);
    } else {
        engine::Log::Error(std::string("DataGeometryKnotSO: no shape table ") + kResourcePath);
    }
    // This empty table is not kept in the static, so callers get a non-null pointer now and a
    // later call can still load the file.
    return FromShapes({});
}
