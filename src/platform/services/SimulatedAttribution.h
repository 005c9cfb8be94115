#pragma once
// The attribution client of the simulated phone: it sends nothing anywhere
// and keeps the latest kMaxRecorded calls and events it is given, in order.
// Once started it answers its listener after a delay, on the main thread,
// with the scripted conversion data or failure; unscripted, an organic
// install's data.

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/Attribution.h"

namespace platform::services {

class SimulatedAttribution final : public Attribution {
public:
    static constexpr std::size_t kMaxRecorded = 1000;
    // Real seconds a real client takes to learn the conversion data.
    static constexpr float kDefaultAnswerSeconds = 1.5f;
    static constexpr const char* kOrganicData = R"({"af_status":"Organic","is_first_launch":true})";

    struct Event {
        std::string name;
        std::map<std::string, std::string> values;
    };
    // One call: its name and its arguments as texts.
    struct Call {
        std::string name;
        std::vector<std::string> args;
    };

    // The answer after startSDK: the conversion data text, or a failure.
    void ScriptConversionData(std::string data, float seconds = kDefaultAnswerSeconds);
    void ScriptConversionFailure(std::string error, float seconds = kDefaultAnswerSeconds);

    void setIsDebug(bool debug) override;
    void setHost(std::string_view prefix, std::string_view domain) override;
    void initSDK(std::string_view devKey, std::string_view appId, ConversionDataListener* listener) override;
    void startSDK() override;
    void removeListener(ConversionDataListener* listener) override;
    void SendEvent(std::string_view name, const TextMap& values) override;
    void logAdRevenue(const AdRevenueData& revenue, const TextMap& additionalParameters) override;
    ValueList CallbackStringToDictionary(std::string_view text) override;
    void AFLog(std::string_view method, std::string_view text) override;
    void attributeAndOpenStore(std::string_view appId, std::string_view campaign, const TextMap& values) override;
    void recordCrossPromoteImpression(std::string_view appId, std::string_view campaign,
                                      const TextMap& values) override;

    const std::deque<Event>& events() const { return events_; }
    const std::deque<Call>& calls() const { return calls_; }
    // The names of the recorded calls, in order.
    std::vector<std::string> CallNames() const;

private:
    void Record(std::string name, std::vector<std::string> args);

    std::deque<Event> events_;
    std::deque<Call> calls_;
    ConversionDataListener* listener_ = nullptr;
    bool failing_ = false;
    std::string answer_ = kOrganicData;
    float answerSeconds_ = kDefaultAnswerSeconds;
    // Gone with the client: an answer still on its way then reaches no one.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace platform::services
