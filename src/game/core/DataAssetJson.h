#pragma once
// Reading the fields of the game's built-in data assets (item definitions,
// the resource sprite table) from their JSON documents. Enumerations are
// written by member name ("Rope", "GOLD"), sprites by sprite name, on-demand
// references by asset key, colours as [r, g, b] or [r, g, b, a] in 0..1.
// A field that is absent takes its default; a field of the wrong shape, or a
// number its field cannot hold, throws std::runtime_error, so the reader can
// skip that entry with one log line.

#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "core/DataResource.h"
#include "core/JsonFields.h"
#include "engine/assets/AssetReference.h"
#include "engine/assets/Sprite.h"
#include "engine/core/EnumNames.h"

class DataAssetJson {
public:
    DataAssetJson() = delete;

    template <typename T>
    static T ReadValue(const nlohmann::json& data, const char* key, T fallback) {
        auto found = data.find(key);
        if (found == data.end() || found->is_null()) return fallback;
        if (const nlohmann::json* bad = JsonFields::OutOfRange<T>(*found))
            throw std::runtime_error(std::string("field \"") + key + "\" holds " + bad->dump() + ", out of its range");
        try {
            return found->template get<T>();
        } catch (const nlohmann::json::exception&) {
            throw std::runtime_error(std::string("field \"") + key + "\" has the wrong type");
        }
    }

    // An enumeration by member name (a number is taken as the member's value).
    template <engine::NamedEnum E>
    static E ReadEnum(const nlohmann::json& data, const char* key, E fallback) {
        auto found = data.find(key);
        if (found == data.end() || found->is_null()) return fallback;
        if (found->is_string()) {
            std::string name = found->template get<std::string>();
            if (auto value = engine::EnumFromName<E>(name)) return *value;
            throw std::runtime_error(std::string("field \"") + key + "\" names no member: \"" + name + "\"");
        }
        if (found->is_number_integer()) {
            if (JsonFields::OutOfRange<E>(*found))
                throw std::runtime_error(std::string("field \"") + key + "\" is no member: " + found->dump());
            auto value = static_cast<E>(found->template get<std::underlying_type_t<E>>());
            if (!engine::EnumName(value).empty()) return value;
            throw std::runtime_error(std::string("field \"") + key + "\" is no member: " + found->dump());
        }
        throw std::runtime_error(std::string("field \"") + key + "\" has the wrong type");
    }

    static engine::Sprite SpriteFrom(const nlohmann::json& value, const char* key) {
        if (value.is_null()) return {};
        if (!value.is_string()) throw std::runtime_error(std::string("field \"") + key + "\" is not a sprite name");
        return engine::Sprite(value.get<std::string>());
    }

    static engine::Sprite ReadSprite(const nlohmann::json& data, const char* key) {
        auto found = data.find(key);
        return found == data.end() ? engine::Sprite() : SpriteFrom(*found, key);
    }

    static std::vector<engine::Sprite> ReadSprites(const nlohmann::json& data, const char* key) {
        std::vector<engine::Sprite> sprites;
        auto found = data.find(key);
        if (found == data.end() || found->is_null()) return sprites;
        if (!found->is_array()) throw std::runtime_error(std::string("field \"") + key + "\" is not an array");
        for (const auto& entry : *found) sprites.push_back(SpriteFrom(entry, key));
        return sprites;
    }

    static engine::AssetReference ReadAssetReference(const nlohmann::json& data, const char* key) {
        return engine::AssetReference(ReadValue<std::string>(data, key, ""));
    }

    static glm::vec4 ColorFrom(const nlohmann::json& value, const char* key) {
        if (!value.is_array() || value.size() < 3 || value.size() > 4)
            throw std::runtime_error(std::string("field \"") + key + "\" is not a colour [r, g, b(, a)]");
        glm::vec4 colour(0.0f, 0.0f, 0.0f, 1.0f);
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_number() || JsonFields::OutOfRange<float>(value[i]))
                throw std::runtime_error(std::string("field \"") + key + "\" is not a colour [r, g, b(, a)]");
            colour[static_cast<glm::length_t>(i)] = value[i].get<float>();
        }
        return colour;
    }

    static glm::vec4 ReadColor(const nlohmann::json& data, const char* key, glm::vec4 fallback) {
        auto found = data.find(key);
        if (found == data.end() || found->is_null()) return fallback;
        return ColorFrom(*found, key);
    }

    static std::vector<glm::vec4> ReadColors(const nlohmann::json& data, const char* key) {
        std::vector<glm::vec4> colours;
        auto found = data.find(key);
        if (found == data.end() || found->is_null()) return colours;
        if (!found->is_array()) throw std::runtime_error(std::string("field \"") + key + "\" is not an array");
        for (const auto& entry : *found) colours.push_back(ColorFrom(entry, key));
        return colours;
    }

    // One reward or price line: {"resType": "GOLD", "amount": 100}, with an
    // optional "description" and sprite-table icon id "_idIcon".
    static DataResource ReadDataResource(const nlohmann::json& entry) {
        if (!entry.is_object()) throw std::runtime_error("a resource line is not an object");
        DataResource line(ReadEnum(entry, "resType", zentrik::sdk::RES_type::GOLD),
                          ReadValue<std::int32_t>(entry, "amount", 0));
        line.description = ReadValue<std::string>(entry, "description", "");
        line._idIcon = ReadValue<std::int16_t>(entry, "_idIcon", 0);
        return line;
    }
};
