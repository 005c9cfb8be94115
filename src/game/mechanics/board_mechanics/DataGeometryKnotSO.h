#pragma once
// The shape table of the geometry knots: for each shape id, where the rope
// ends attach, the points that must each lie over a hole, its colliders and
// whether it keeps the flip board off. The table is one data file
// ("DataGeometry/DataGeometryKnot") that the game and the level generator
// both read, so the levels place rope ends where the knots offer them.
//
// File: {"shapes": [{"id": 1, "name": "Bar2", "blockFlipBoard": false,
//          "attRopes": [[x, z], ...], "selections": [[x, z], ...],
//          "colliders": [{"type": "box", "center": [x, y, z], "size": [x, y, z]},
//                        {"type": "capsule", "center": [x, y, z], "radius": r,
//                         "height": h, "direction": 0..2}]}, ...]}
// Points are offsets from the knot's centre (board units), which is the mean
// of its selection points.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Prefab.h"

class DataGeometryKnotSO {
public:
    static constexpr const char* kResourcePath = "DataGeometry/DataGeometryKnot";

    struct Collider {
        bool capsule = false;
        glm::vec3 center{0.0f};
        glm::vec3 size{1.0f};
        float radius = 0.5f;
        float height = 1.0f;
        int direction = 0;
    };
    struct Shape {
        int id = 0;
        std::string name;
        bool blockFlipBoard = false;
        std::vector<glm::vec2> attRopes;
        std::vector<glm::vec2> selections;
        std::vector<Collider> colliders;
    };
    // A shape's visual template and its id.
    struct Entry {
        int ID = 0;
        engine::Prefab visual;
    };

    std::vector<Shape> shapes;
    std::vector<Entry> knotGeometries;

    // The visual template of the first shape with that id, or null.
    const engine::Prefab* GetKnotGeometry(int id) const;
    // The shape of that id, or null.
    const Shape* FindShape(int id) const;

    // The shapes of a table; nullopt with the reason when the table is malformed.
    static std::optional<std::vector<Shape>> ReadShapes(const nlohmann::json& table, std::string& error);
    // A table with a visual template for each shape.
    static std::shared_ptr<DataGeometryKnotSO> FromShapes(std::vector<Shape> shapes);
    // The built-in table, read once; an unreadable file gives one error line
    // and an empty table (no shaped knot can then be built).
    static std::shared_ptr<const DataGeometryKnotSO> BuiltIn();
};
