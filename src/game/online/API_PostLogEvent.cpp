/*
 * Sends one batch of log events and files its callback under a request id, by which Process or
 * OnError later hands over the record or none.
 */
#include "online/API_PostLogEvent.h"

#include "core/ConfigManager.h"
#include "core/JsonFields.h"
#include "sdk/GameHelper.h"

void from_json(const nlohmann::json& j, DataLogEventReceive& r) {
    JsonFields::ExpectObject(j, "DataLogEventReceive");
    JsonFields::Read(j, "success", r.success);
    JsonFields::Read(j, "message", r.message);
}

namespace Myapi {

void API_PostLogEvent::Request(Callback callback, const std::string& body, const std::string& accessToken,
                               int timeout) {
    const std::string base = ConfigManager::CF_DomainServer();
    if (base.empty()) {
        engine::Log::Info(std::string("travok: ") + kApiName + " no game server set; nothing sent");
        if (callback) callback(nullptr);
        return;
    }
    // Queued before the request goes out, so the id exists for the answer; the callback is moved
    // from here and must not be called below.
    const std::int64_t id = addQueueCallback(zentrik::sdk::GameHelper::CurrentTimeMilisReal(), std::move(callback));
    PostRequest(id, base + kPath, ApiManager::Bytes(body.begin(), body.end()), timeout, false, false, accessToken);
}

} // namespace Myapi
