/*
 * Reads the notification data from JSON and writes the notices back out as a JSON list. Parse
 * turns every failure into nullopt plus a reason, so no exception leaves it. NotiJson and
 * NotiMember use the same member names, which must stay in step for a written notice to read back.
 */
#include "ads/NotifyObject.h"

#include <exception>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/text/Format.h"
#include "engine/text/JsonParse.h"

namespace zentrik::sdk {

namespace {

using nlohmann::ordered_json;

// ordered_json keeps members in insertion order, so the order of these assignments is the order in
// the text.
ordered_json NotiJson(const NotiData& notice) {
    ordered_json json = ordered_json::object();
    json["id"] = notice.id;
    json["hour"] = notice.hour;
    json["minus"] = notice.minus;
    json["repeat"] = notice.repeat;
    json["titleNoti"] = notice.titleNoti;
    json["msgNoti"] = notice.msgNoti;
    return json;
}

template <class T>
void NotiMember(const ordered_json& json, const char* name, T& field) {
    // An absent or null member keeps the field's default. A value of the wrong type makes get
    // throw, and that fails the whole Parse.
    if (const auto it = json.find(name); it != json.end() && !it->is_null()) field = it->get<T>();
}

} // namespace

std::optional<NotifyObject> NotifyObject::Parse(std::string_view text, std::string* error) {
    try {
        const ordered_json json = engine::ParseJsonOrThrow<ordered_json>(text);
        if (!json.is_object()) throw std::runtime_error("not a JSON object");
        NotifyObject object;
        NotiMember(json, "ver", object.ver);
        if (const auto list = json.find("data"); list != json.end() && !list->is_null()) {
            if (!list->is_array()) throw std::runtime_error("data is no list");
            for (const ordered_json& entry : *list) {
                if (!entry.is_object()) throw std::runtime_error("a notice is no object");
                NotiData notice;
                NotiMember(entry, "id", notice.id);
                NotiMember(entry, "hour", notice.hour);
                NotiMember(entry, "minus", notice.minus);
                NotiMember(entry, "repeat", notice.repeat);
                NotiMember(entry, "titleNoti", notice.titleNoti);
                NotiMember(entry, "msgNoti", notice.msgNoti);
                object.data.push_back(std::move(notice));
            }
        }
        return object;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::string NotifyObject::data2String() const {
    if (data.empty()) return "";
    std::string text = "[";
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (i > 0) text += ",";
        // The indent of -1 gives compact one-line JSON. The replace handler swaps invalid UTF-8
        // for the replacement character, where the default handler would throw.
        text += NotiJson(data[i]).dump(-1, ' ', false, ordered_json::error_handler_t::replace);
    }
    return text + "]";
}

std::map<std::string, NotiData> NotifyObject::getGroupNoti() const {
    std::map<std::string, NotiData> groups;
    // emplace does not overwrite, so a second notice for the same time is dropped. Two-digit
    // padding makes the map's text order the time order: "08:05" comes before "10:00".
    for (const NotiData& notice : data) groups.emplace(engine::Format("{0:D2}:{1:D2}", notice.hour, notice.minus), notice);
    return groups;
}

} // namespace zentrik::sdk
