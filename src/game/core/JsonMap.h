#pragma once
// The free-form maps of the player records (game_info, data): values of any
// kind stored by key in a JSON object, and read back as a given type.
//
// Reading takes a stored text as the JSON it spells ("5" reads as the number
// 5) unless a text is asked for; a key that is absent or null, and a value
// that is not of the asked type, give the type's default (the latter with one
// log line, naming the key).

#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/text/JsonParse.h"

class JsonMap {
public:
    JsonMap() = delete;

    // Stores the value under the key, making the map an object first when it
    // is none yet (null).
    template <typename T>
    static void Set(nlohmann::ordered_json& map, const std::string& key, const T& value) {
        if (!map.is_object()) map = nlohmann::ordered_json::object();
        map[key] = value;
    }

    template <typename T>
    static T Get(const nlohmann::ordered_json& map, const std::string& key) {
        if (!map.is_object()) return T{};
        const auto found = map.find(key);
        if (found == map.end() || found->is_null()) return T{};
        try {
            if (found->is_string()) {
                if constexpr (std::is_same_v<T, std::string>) return found->template get<std::string>();
                else
                    return engine::ParseJsonOrThrow<nlohmann::ordered_json>(found->template get<std::string>())
                        .template get<T>();
            }
            return found->template get<T>();
        } catch (const std::exception& e) {
            engine::Log::Error("The value under \"" + key + "\" is not of the kind asked for: " + e.what());
            return T{};
        }
    }
};
