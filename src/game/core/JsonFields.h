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

#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include <nlohmann/json_fwd.hpp>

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
        T read{};
        found->get_to(read);
        value = std::move(read);
    }

    // A record is a JSON object; anything else is the wrong shape.
    template <typename BasicJsonType>
    static void ExpectObject(const BasicJsonType& j, const char* record) {
        if (!j.is_object()) {
            throw std::invalid_argument(std::string(record) + " expects a JSON object, not " + j.type_name());
        }
    }
};
