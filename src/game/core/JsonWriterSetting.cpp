/*
 * Writes a JSON value as compact text after removing the members a setting leaves out. Write
 * receives the value by copy, so Strip can erase from it in place without touching the caller's
 * record; Strip asks Omits about each object member before going into it.
 */
#include "core/JsonWriterSetting.h"

namespace {

bool IsDefaultValue(const nlohmann::ordered_json& v) {
    switch (v.type()) {
    case nlohmann::ordered_json::value_t::boolean: return !v.get<bool>();
    case nlohmann::ordered_json::value_t::number_integer: return v.get<std::int64_t>() == 0;
    case nlohmann::ordered_json::value_t::number_unsigned: return v.get<std::uint64_t>() == 0;
    case nlohmann::ordered_json::value_t::number_float: return v.get<double>() == 0.0;
    case nlohmann::ordered_json::value_t::string: return v.get_ref<const std::string&>().empty();
    default: return false;
    }
}

} // namespace

bool JsonWriterSetting::Omits(const nlohmann::ordered_json& member) const {
    if (member.is_null()) return ignoreNullValues || ignoreDefaultValues;
    return ignoreDefaultValues && IsDefaultValue(member);
}

namespace {

void Strip(nlohmann::ordered_json& value, const JsonWriterSetting& setting) {
    if (value.is_array()) {
        // Elements are stripped inside but never removed, so positions hold: ignoring defaults,
        // [0,{"a":0}] becomes [0,{}].
        for (auto& element : value) Strip(element, setting);
        return;
    }
    if (!value.is_object()) return;
    for (auto it = value.begin(); it != value.end();) {
        // erase returns the next member, so only a kept one advances the iterator.
        if (setting.Omits(*it)) {
            it = value.erase(it);
        } else {
            Strip(*it, setting);
            ++it;
        }
    }
}

} // namespace

std::string JsonWriterSetting::Write(nlohmann::ordered_json value) const {
    if (ignoreNullValues || ignoreDefaultValues) Strip(value, *this);
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
