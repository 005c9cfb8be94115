#pragma once
// One record of the structured event log: the flat map that is posted (user
// properties, the event's parameters under "eventData", the common fields),
// and whether a batch has taken it.

#include <nlohmann/json.hpp>

namespace zentrik::sdk {

struct ObjectLog {
    nlohmann::ordered_json log = nlohmann::ordered_json::object();
    bool sended = false;
    bool sendedServer = false;
};

} // namespace zentrik::sdk
