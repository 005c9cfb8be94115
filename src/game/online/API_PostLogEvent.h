#pragma once
// The game server's event-log request: a batch of log events (DataLogEvent
// as text) posted to the game server's "/event-log" with the player's
// bearer token. Any number may be in flight. Without a game server set
// nothing is sent and the callback hears none at once.
//
// Main thread only.

#include <string>

#include "online/SingleTonApi.h"

struct DataLogEventReceive {
    bool success = false;
    std::string message;
};

void from_json(const nlohmann::json& j, DataLogEventReceive& r);

namespace Myapi {

class API_PostLogEvent : public SingleTonApi<API_PostLogEvent, DataLogEventReceive> {
public:
    static constexpr const char* kApiName = "API_PostLogEvent";
    static constexpr const char* kPath = "/event-log";

    void Request(Callback callback, const std::string& body, const std::string& accessToken, int timeout);

    void Process(std::int64_t idRequest, std::shared_ptr<DataLogEventReceive> record) override {
        HandOver(idRequest, std::move(record));
    }
    void OnError(std::int64_t idRequest, const std::string& error) override {
        SingleTonApi::OnError(idRequest, error);
        HandOver(idRequest, nullptr);
    }
};

} // namespace Myapi
