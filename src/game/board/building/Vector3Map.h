#pragma once
// A point of a map-stage description: x, y and z kept as text with a point
// as decimal separator, as the descriptions store them.

#include <optional>
#include <string>

#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

namespace Vornic {

struct Vector3Map {
    std::string x = "0";
    std::string y = "0";
    std::string z = "0";

    Vector3Map() = default;
    // Each value rounded to 2 decimals (halves to even), written as text.
    Vector3Map(float vx, float vy, float vz);

    // The three values as floats; none when a text is not a number.
    std::optional<glm::vec3> ToVector() const;

    // {"x": "1.5", "y": "0", "z": "-2"}; plain numbers are read too. A member
    // that is missing stays "0"; none when the value is not such an object.
    static std::optional<Vector3Map> FromJson(const nlohmann::json& value);
};

} // namespace Vornic
