#pragma once
// The gift-code check of the in-house app service and its answer records.
// The service names no address for the check, so a check sends nothing and
// its callback hears no record.
//
// Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "online/SingleTonApi.h"

namespace Myapi {

// A plain status answer.
struct ApiResultOb {
    std::string message;
    std::int32_t status = 0;
};

struct GiftCodeRewardOb {
    std::int32_t amount = 0;
    std::int32_t type = 0;
};

struct GiftCodeOb {
    std::string message;
    std::vector<GiftCodeRewardOb> rewards;
    std::int32_t status = 0;

    // Walks the rewards; no reward kind is granted by a gift code.
    void RcvReward() const;
};

void from_json(const nlohmann::json& j, ApiResultOb& r);
void from_json(const nlohmann::json& j, GiftCodeRewardOb& r);
void from_json(const nlohmann::json& j, GiftCodeOb& r);

class GiftCodeAPI : public SingleTonApi<GiftCodeAPI, GiftCodeOb> {
public:
    static constexpr const char* kApiName = "GiftCodeAPI";

    void check(const std::string& code, Callback callback);

    void Process(std::int64_t idRequest, std::shared_ptr<GiftCodeOb> record) override;
    void OnError(std::int64_t idRequest, const std::string& error) override;
};

} // namespace Myapi
