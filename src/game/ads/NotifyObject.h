#pragma once
// The local-notification data the game hands to the plugin once per data
// version: the version and the notices, each with its id, the hour and
// minute it fires at, how it repeats, its title and its message. The JSON
// members are the field names, in field order.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentrik::sdk {

struct NotiData {
    std::int32_t id = 0;
    std::int32_t hour = 0;
    // The minute.
    std::int32_t minus = 0;
    std::string repeat;
    std::string titleNoti;
    std::string msgNoti;
};

struct NotifyObject {
    std::int32_t ver = 0;
    std::vector<NotiData> data;

    // The JSON text of the data; nullopt (with the reason) when it does not read.
    static std::optional<NotifyObject> Parse(std::string_view json, std::string* error = nullptr);
    // "" for no notices, else "[" + each notice's JSON joined by "," + "]".
    std::string data2String() const;
    // One notice per distinct time "hh:mm", the first of each time.
    std::map<std::string, NotiData> getGroupNoti() const;
};

} // namespace zentrik::sdk
