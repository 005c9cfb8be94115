/*
 * Converts map points between floats and their text form, independent of the locale. Floats are
 * rounded before they become text; JSON members pass through ReadMember and are accepted only if
 * ToVector can parse all three.
 */
#include "board/building/Vector3Map.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

#include <nlohmann/json.hpp>

namespace Vornic {

namespace {

// The shortest text that reads back as the same float.
std::string Text(float value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

// 0.125 becomes 12.5, rounds to 12 and is written as "0.12"; -0.001 rounds to negative zero and
// gives "-0", which ParseFloat still reads.
std::string RoundedText(float value) {
    // std::nearbyint rounds halves to even under the default rounding mode.
    return Text(static_cast<float>(std::nearbyint(static_cast<double>(value) * 100.0) / 100.0));
}

std::optional<float> ParseFloat(const std::string& text) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    // std::from_chars does not accept a leading plus sign, so it is stepped over here.
    if (begin != end && *begin == '+') ++begin;
    float value = 0.0f;
    const auto result = std::from_chars(begin, end, value);
    // The whole text must be used up, so "1.5x" fails, as does an empty text; "inf" and "nan" do
    // parse and are refused by the finite check.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

bool ReadMember(const nlohmann::json& value, const char* key, std::string& out) {
    const auto found = value.find(key);
    // Success without touching out, which leaves the caller's default in place.
    if (found == value.end()) return true;
    if (found->is_string()) {
        out = found->get<std::string>();
        return true;
    }
    if (found->is_number()) {
        out = Text(found->get<float>());
        return true;
    }
    // A member that is present but null, a bool, an array or an object makes the whole point fail.
    return false;
}

} // namespace

Vector3Map::Vector3Map(float vx, float vy, float vz) : x(RoundedText(vx)), y(RoundedText(vy)), z(RoundedText(vz)) {}

std::optional<glm::vec3> Vector3Map::ToVector() const {
    const auto vx = ParseFloat(x);
    const auto vy = ParseFloat(y);
    const auto vz = ParseFloat(z);
    if (!vx || !vy || !vz) return std::nullopt;
    return glm::vec3(*vx, *vy, *vz);
}

std::optional<Vector3Map> Vector3Map::FromJson(const nlohmann::json& value) {
    if (!value.is_object()) return std::nullopt;
    Vector3Map point;
    if (!ReadMember(value, "x", point.x) || !ReadMember(value, "y", point.y) || !ReadMember(value, "z", point.z))
        return std::nullopt;
    if (!point.ToVector()) return std::nullopt;
    return point;
}

} // namespace Vornic
