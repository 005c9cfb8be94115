#pragma once
// One record of the structured event log: the flat map that is posted (user
// properties, the event's parameters under "eventData", the common fields),
// and whether a batch on its way holds it.

#include <cstdint>

#include <nlohmann/json.hpp>

namespace zentrik::sdk {

struct ObjectLog {
    nlohmann::ordered_json log = nlohmann::ordered_json::object();
    bool sended = false;
    bool sendedServer = false;
    // The batch on its way that holds the record (0: none); kept in memory
    // only, never written to the cache.
    std::uint64_t batch = 0;
};

} // namespace zentrik::sdk
