/*
 * Reads the gift-code answers from JSON and runs the check through the callback queue of
 * SingleTonApi. A check stores its callback under an id, and Process or OnError later hands the
 * record, or null, to the callback of that id.
 */
#include "online/GiftCodeAPI.h"

#include "core/JsonFields.h"
#include "sdk/GameHelper.h"

namespace Myapi {

void from_json(const nlohmann::json& j, ApiResultOb& r) {
    JsonFields::ExpectObject(j, "ApiResultOb");
    JsonFields::Read(j, "message", r.message);
    JsonFields::Read(j, "status", r.status);
}

void from_json(const nlohmann::json& j, GiftCodeRewardOb& r) {
    JsonFields::ExpectObject(j, "GiftCodeRewardOb");
    JsonFields::Read(j, "amount", r.amount);
    JsonFields::Read(j, "type", r.type);
}

void from_json(const nlohmann::json& j, GiftCodeOb& r) {
    JsonFields::ExpectObject(j, "GiftCodeOb");
    JsonFields::Read(j, "message", r.message);
    // Each list entry goes through the GiftCodeRewardOb reader above.
    JsonFields::Read(j, "rewards", r.rewards);
    JsonFields::Read(j, "status", r.status);
}

void GiftCodeOb::RcvReward() const {
    for (const GiftCodeRewardOb& reward : rewards)
        engine::Log::Info("travok: gift code reward type=" + std::to_string(reward.type) +
                          " amount=" + std::to_string(reward.amount) + " is not granted");
}

void GiftCodeAPI::check(const std::string&, Callback callback) {
    // The callback is queued before the request starts, so even an immediate failure finds it
    // under its id.
    const std::int64_t id = addQueueCallback(zentrik::sdk::GameHelper::CurrentTimeMilisReal(), std::move(callback));
    PostRequest(id, std::string());
}

void GiftCodeAPI::Process(std::int64_t idRequest, std::shared_ptr<GiftCodeOb> record) {
    HandOver(idRequest, std::move(record));
}

void GiftCodeAPI::OnError(std::int64_t idRequest, const std::string& error) {
    SingleTonApi::OnError(idRequest, error);
    HandOver(idRequest, nullptr);
}

} // namespace Myapi
