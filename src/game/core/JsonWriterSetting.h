#pragma once
// How a record is written as JSON text: always compact (no indentation, no
// line breaks), members in declaration order. The default setting writes
// every member; the setting of the online requests leaves out members that
// are null or hold their type's default value (0, false, an empty text),
// in nested records too. Arrays and objects are always kept, even when empty.

#include <string>

#include <nlohmann/json.hpp>

class JsonWriterSetting {
public:
    bool ignoreNullValues = false;
    bool ignoreDefaultValues = false;

    // The record's JSON text under this setting.
    template <typename T>
    std::string SerializeObject(const T& record) const {
        nlohmann::ordered_json j = record;
        return Write(std::move(j));
    }

    // The text of a JSON value under this setting. Text that is not valid
    // UTF-8 is written with U+FFFD in place of each broken sequence.
    std::string Write(nlohmann::ordered_json value) const;

    // True when the member is left out under this setting.
    bool Omits(const nlohmann::ordered_json& member) const;
};
