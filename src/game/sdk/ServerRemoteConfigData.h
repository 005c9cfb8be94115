#pragma once
// The A/B-test server's reply: the "error" and "data" maps, each key with the
// text form of its value (a JSON text as it is, other values as JSON, a JSON
// null as no value).

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace zentrik::sdk {

struct ServerRemoteConfigData {
    using Values = std::map<std::string, std::optional<std::string>, std::less<>>;

    Values error;
    Values data;
};

} // namespace zentrik::sdk
