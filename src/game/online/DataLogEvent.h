#pragma once
// A batch of game-server log events, tagged with the app's store identifier
// and version.

#include <string>
#include <vector>

#include "core/JsonFields.h"
#include "online/ObjectLogEvent.h"

class DataLogEvent {
public:
    std::string package_name;
    std::string version;
    std::vector<ObjectLogEvent> events;

    DataLogEvent();
    // The batch as the body of the event-log request.
    std::string ToJson() const;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataLogEvent& d) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "package_name", d.package_name);
    JsonFields::Write(j, "version", d.version);
    BasicJsonType list = BasicJsonType::array();
    for (const ObjectLogEvent& e : d.events) list.push_back(BasicJsonType(e));
    j["events"] = std::move(list);
}
