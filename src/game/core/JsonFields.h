#pragma once
// Members of the game's JSON records, written and read by name. Records write
// every member in declaration order (an absent optional as null); reading
// takes what the text has and leaves every member the text lacks at the value
// the record's constructor gave it. A member of the wrong type throws the JSON
// library's error, which the save layer turns into "no usable record".
//
// A record declares its JSON form with to_json / from_json templated over the
// JSON type, so that both nlohmann::json and nlohmann::ordered_json (which
// keeps the declared order) serve.
//
// Records come from servers and from files a player can edit, so a number
// is read only when the member's type can hold it: a number out of range
// of an integer member (a fraction is cut off, as the JSON library does),
// or a finite one out of range of a float member, anywhere in the member
// (a list of numbers included), leaves the member as it was, with one log
// line.

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Log.h"

class JsonFields {
public:
    JsonFields() = delete;

    template <typename BasicJsonType, typename T>
    static void Write(BasicJsonType& j, const char* key, const T& value) {
        j[key] = value;
    }

    template <typename BasicJsonType, typename T>
    static void Write(BasicJsonType& j, const char* key, const std::optional<T>& value) {
        if (value) {
            j[key] = *value;
        } else {
            j[key] = nullptr;
        }
    }

    // A null member leaves a value at its constructor's value, empties a text
    // and makes an optional absent.
    template <typename BasicJsonType, typename T>
    static void Read(const BasicJsonType& j, const char* key, T& value) {
        auto found = j.find(key);
        if (found == j.end()) return;
        if (found->is_null()) {
            if constexpr (std::is_same_v<T, std::string>) value.clear();
            return;
        }
        if (!Fits<T>(*found, key)) return;
        found->get_to(value);
    }

    template <typename BasicJsonType, typename T>
    static void Read(const BasicJsonType& j, const char* key, std::optional<T>& value) {
        auto found = j.find(key);
        if (found == j.end()) return;
        if (found->is_null()) {
            value.reset();
            return;
        }
        if (!Fits<T>(*found, key)) return;
        T read{};
        found->get_to(read);
        value = std::move(read);
    }

    // The value as a T, for readers that end at the first bad value with a
    // log line of their own: std::out_of_range, naming the member and the
    // value, when a T cannot hold it; the JSON library's type error when it
    // is of another kind.
    template <typename T, typename BasicJsonType>
    static T Get(const BasicJsonType& v, const char* key) {
        if (const BasicJsonType* bad = OutOfRange<T>(v))
            throw std::out_of_range(std::string("\"") + key + "\" holds " + bad->dump() +
                                    ", out of range of its field");
        return v.template get<T>();
    }

    // The first number in the value that a T cannot hold, or null. Values of
    // another kind are left to the JSON library's own type check.
    template <typename T, typename BasicJsonType>
    static const BasicJsonType* OutOfRange(const BasicJsonType& v) {
        if constexpr (std::is_enum_v<T>) {
            return OutOfRange<std::underlying_type_t<T>>(v);
        } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            using Limits = std::numeric_limits<T>;
            bool fits = true;
            if (v.is_number_unsigned()) {
                fits = std::cmp_less_equal(v.template get<std::uint64_t>(), Limits::max());
            } else if (v.is_number_integer()) {
                const auto n = v.template get<std::int64_t>();
                fits = std::cmp_greater_equal(n, Limits::min()) && std::cmp_less_equal(n, Limits::max());
            } else if (v.is_number_float()) {
                // Whole values from min up to (not including) max + 1 cut to a T;
                // NaN fails both comparisons.
                const double d = v.template get<double>();
                fits = d >= static_cast<double>(Limits::min()) && d < static_cast<double>(Limits::max()) + 1.0;
            }
            return fits ? nullptr : &v;
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!v.is_number_float()) return nullptr;
            const double d = v.template get<double>();
            return !std::isfinite(d) || std::abs(d) <= static_cast<double>(std::numeric_limits<T>::max()) ? nullptr
                                                                                                         : &v;
        } else if constexpr (IsVector<T>::value) {
            if (!v.is_array()) return nullptr;
            for (const BasicJsonType& element : v)
                if (const BasicJsonType* bad = OutOfRange<typename T::value_type>(element)) return bad;
            return nullptr;
        } else {
            return nullptr;
        }
    }

    // A record is a JSON object; anything else is the wrong shape.
    template <typename BasicJsonType>
    static void ExpectObject(const BasicJsonType& j, const char* record) {
        if (!j.is_object()) {
            throw std::invalid_argument(std::string(record) + " expects a JSON object, not " + j.type_name());
        }
    }

private:
    template <typename T>
    struct IsVector : std::false_type {};
    template <typename U, typename A>
    struct IsVector<std::vector<U, A>> : std::true_type {};

    // Whether the member's value can be read into a T; logs the one line when not.
    template <typename T, typename BasicJsonType>
    static bool Fits(const BasicJsonType& v, const char* key) {
        const BasicJsonType* bad = OutOfRange<T>(v);
        if (!bad) return true;
        engine::Log::Warning(std::string("JsonFields: \"") + key + "\" holds " + bad->dump() +
                             ", out of range of its field; the field keeps its value");
        return false;
    }
};
