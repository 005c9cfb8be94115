/*
 * Records the calls made on the client as name and text arguments, and plays back one scripted
 * answer. The script calls set the answer, initSDK stores the listener, and startSDK schedules the
 * delivery through the engine, so scripting and initSDK must come before startSDK to take effect.
 * The same source holds the installed pointer behind Attribution::Current(). Listeners are
 * borrowed, not owned, and are checked again when the answer falls due.
 */
#include "platform/services/SimulatedAttribution.h"

#include <nlohmann/json.hpp>

#include "engine/loop/Engine.h"
#include "engine/text/JsonParse.h"

namespace platform::services {

namespace {

Attribution* installed = nullptr;

std::string Text(const Attribution::TextMap& values) {
    // Compact JSON with keys in map order. The replace handler swaps invalid UTF-8 for U+FFFD; the
    // default handler would throw on such a value.
    return nlohmann::json(values).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

const char* MediationName(MediationNetwork network) {
    switch (network) {
    case MediationNetwork::GoogleAdMob: return "GoogleAdMob";
    case MediationNetwork::IronSource: return "IronSource";
    case MediationNetwork::ApplovinMax: return "ApplovinMax";
    case MediationNetwork::Custom: return "Custom";
    case MediationNetwork::DirectMonetization: return "DirectMonetization";
    }
    return "GoogleAdMob";
}

} // namespace

Attribution& Attribution::Current() {
    static SimulatedAttribution builtIn;
    return installed ? *installed : builtIn;
}

void Attribution::Install(Attribution* client) { installed = client; }

void SimulatedAttribution::Record(std::string name, std::vector<std::string> args) {
    calls_.push_back({std::move(name), std::move(args)});
    // Trimming after the append leaves at most kMaxRecorded calls, with the oldest dropped first.
    if (calls_.size() > kMaxRecorded) calls_.pop_front();
}

std::vector<std::string> SimulatedAttribution::CallNames() const {
    std::vector<std::string> names;
    for (const Call& call : calls_) names.push_back(call.name);
    return names;
}

void SimulatedAttribution::ScriptConversionData(std::string data, float seconds) {
    // Both script calls overwrite the same three fields, so the last one decides. An answer
    // already scheduled keeps its own copy and is not changed.
    failing_ = false;
    answer_ = std::move(data);
    answerSeconds_ = seconds;
}

void SimulatedAttribution::ScriptConversionFailure(std::string error, float seconds) {
    failing_ = true;
    answer_ = std::move(error);
    answerSeconds_ = seconds;
}

void SimulatedAttribution::setIsDebug(bool debug) { Record("setIsDebug", {debug ? "true" : "false"}); }

void SimulatedAttribution::setHost(std::string_view prefix, std::string_view domain) {
    Record("setHost", {std::string(prefix), std::string(domain)});
}

void SimulatedAttribution::initSDK(std::string_view devKey, std::string_view appId,
                                   ConversionDataListener* listener) {
    Record("initSDK", {std::string(devKey), std::string(appId), listener ? "listener" : "none"});
    // A second initSDK replaces the listener; an answer scheduled for the previous one is then
    // dropped by the check in startSDK.
    listener_ = listener;
}

void SimulatedAttribution::startSDK() {
    Record("startSDK", {});
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    // The call is recorded even when no answer can follow, that is without a listener or a running
    // engine.
    if (!listener_ || !engine) return;
    ConversionDataListener* listener = listener_;
    engine->DelayedCall(
        answerSeconds_,
        [this, alive = std::weak_ptr<bool>(alive_), listener, failing = failing_, answer = answer_] {
            // The alive test must come first: once the client is destroyed, reading listener_
            // would touch freed memory. The second test drops the answer if the listener was
            // removed or replaced during the delay, so the captured pointer is used only while it
            // is still registered.
            if (alive.expired() || listener_ != listener) return;
            if (failing)
                listener->onConversionDataFail(answer);
            else
                listener->onConversionDataSuccess(answer);
        },
        true);
}

void SimulatedAttribution::removeListener(ConversionDataListener* listener) {
    // Only the current listener is cleared, so a late removal of an older one leaves its successor
    // registered.
    if (listener_ == listener) listener_ = nullptr;
}

void SimulatedAttribution::SendEvent(std::string_view name, const TextMap& values) {
    // An event lands in both lists: as text in the calls, under the name "sendEvent", and with its
    // map intact in the events.
    Record("sendEvent", {std::string(name), Text(values)});
    events_.push_back({std::string(name), values});
    if (events_.size() > kMaxRecorded) events_.pop_front();
}

void SimulatedAttribution::logAdRevenue(const AdRevenueData& revenue, const TextMap& additionalParameters) {
    // The revenue goes through the JSON writer for its short round-trip form: 0.1 is recorded as
    // "0.1", where std::to_string would give "0.100000".
    Record("logAdRevenue", {revenue.monetizationNetwork, MediationName(revenue.mediationNetwork),
                            revenue.currencyIso4217Code, nlohmann::json(revenue.eventRevenue).dump(),
                            Text(additionalParameters)});
}

Attribution::ValueList SimulatedAttribution::CallbackStringToDictionary(std::string_view text) {
    ValueList members;
    // ordered_json keeps the members in document order; plain json would sort them by key.
    const nlohmann::ordered_json parsed = engine::ParseJson<nlohmann::ordered_json>(text);
    if (!parsed.is_object()) return members;
    // {"b":"x","a":true} becomes ("b", "x"), ("a", "true"): strings lose their quotes, other
    // values keep their JSON form.
    for (const auto& [key, value] : parsed.items())
        members.emplace_back(key, value.is_string() ? value.get<std::string>() : value.dump());
    return members;
}

void SimulatedAttribution::AFLog(std::string_view method, std::string_view text) {
    Record("AFLog", {std::string(method), std::string(text)});
}

void SimulatedAttribution::attributeAndOpenStore(std::string_view appId, std::string_view campaign,
                                                 const TextMap& values) {
    Record("attributeAndOpenStore", {std::string(appId), std::string(campaign), Text(values)});
}

void SimulatedAttribution::recordCrossPromoteImpression(std::string_view appId, std::string_view campaign,
                                                        const TextMap& values) {
    Record("recordCrossPromoteImpression", {std::string(appId), std::string(campaign), Text(values)});
}

} // namespace platform::services
