#pragma once
// The request for the online event list: a GET whose answer is a JSON list
// of events. The game has no event server, so the address is empty and a
// request is answered with no list without anything being sent.
//
// Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "events/DB_Event.h"
#include "online/SingleTonApi.h"

class DataUser;

namespace Myapi {

class API_RequestEvent : public SingleTonApi<API_RequestEvent, std::vector<DB_Event>> {
public:
    static constexpr const char* kApiName = "API_RequestEvent";
    // Where the event list would come from; none is configured.
    static inline std::string url;

    void RequestData(Callback callback, const std::shared_ptr<DataUser>& user, int timeout);
    void Process(std::int64_t idRequest, std::shared_ptr<std::vector<DB_Event>> events) override;
    void OnError(std::int64_t idRequest, const std::string& error) override;
};

} // namespace Myapi
