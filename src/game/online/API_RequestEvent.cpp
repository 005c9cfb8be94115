/*
 * Fetches the event list by GET when an address is set; a parsed list and an error both end in
 * HandOver for the request's id.
 */
#include "online/API_RequestEvent.h"

#include <utility>

#include "engine/core/Log.h"
#include "sdk/GameHelper.h"

namespace Myapi {

// The user argument is ignored: neither the address nor the request carries anything of the
// player.
void API_RequestEvent::RequestData(Callback callback, const std::shared_ptr<DataUser>&, int timeout) {
    if (url.empty()) {
        engine::Log::Info("travok: API_RequestEvent no event server set; nothing sent");
        if (callback) callback(nullptr);
        return;
    }
    const std::int64_t id =
        addQueueCallback(zentrik::sdk::GameHelper::CurrentTimeMilisReal(), std::move(callback));
    GetRequest(id, url, timeout);
}

void API_RequestEvent::Process(std::int64_t idRequest, std::shared_ptr<std::vector<DB_Event>> events) {
    HandOver(idRequest, std::move(events));
}

void API_RequestEvent::OnError(std::int64_t idRequest, const std::string& error) {
    SingleTonApi::OnError(idRequest, error);
    HandOver(idRequest, nullptr);
}

} // namespace Myapi
