/*
 * Builds the A/B-test request, sends it and stores the parsed reply for GetValue. Awake must have
 * set url before a fetch can get past its first check. FetchRemoteConfig fixes the address and
 * sends the connectivity probe; its answer leads to SendRequest, whose answer goes through
 * ProcessData into configData. Every failure found along the way ends in the same report function
 * with a cause. Both network steps share http_ and hold a Ref to this component, because the
 * component may be destroyed while an answer is pending.
 */
#include "sdk/ServerRemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/device/Application.h"
#include "engine/net/HttpClient.h"
#include "engine/text/Format.h"
#include "engine/text/JsonParse.h"
#include "online/OnlineSettings.h"
#include "platform/services/AnalyticsValue.h"
#include "sdk/LogEventManager.h"
#include "sdk/SDKManager.h"

namespace zentrik::sdk {

namespace {

using nlohmann::ordered_json;

// Data means a non-null data object, even an empty one. NoData covers a blank body, a JSON null
// and a missing or null data member. Broken is text that does not parse or has the wrong
// structure.
enum class AbReplyShape { Data, NoData, Broken };

// The text form of a reply value: a JSON text as it is, other values as JSON.
std::optional<std::string> AbReplyText(const ordered_json& value) {
    // A null keeps its key in the map but without a value, and GetValue then answers as it does
    // for an absent key. A string loses its quotes, while a number or nested object keeps its JSON
    // form, such as 12 or {"a":1}.
    if (value.is_null()) return std::nullopt;
    if (value.is_string()) return value.get<std::string>();
    return value.dump();
}

// Reads one member map of the reply; false (with the problem) when the
// member is there and is neither an object nor null.
bool ReadAbReplyMap(const ordered_json& reply, const char* member, ServerRemoteConfigData::Values& into,
                    std::string& problem) {
    const auto found = reply.find(member);
    // A missing or null member is no error here and leaves the map untouched; ReadAbReply decides
    // afterwards whether the lack of data matters.
    if (found == reply.end() || found->is_null()) return true;
    if (!found->is_object()) {
        problem = std::string("\"") + member + "\" is not an object";
        return false;
    }
    for (const auto& [key, value] : found->items()) into[key] = AbReplyText(value);
    return true;
}

AbReplyShape ReadAbReply(const std::string& body, ServerRemoteConfigData& reply, std::string& problem) {
    // Also true for an empty body. This has to come before parsing, which would report blank text
    // as broken JSON instead of as no data.
    if (std::all_of(body.begin(), body.end(), [](unsigned char c) { return std::isspace(c) != 0; }))
        return AbReplyShape::NoData;
    // A reply nested too deep is refused here, before any of its values is
    // written back to text.
    std::string reason;
    const ordered_json parsed = engine::ParseJson<ordered_json>(body, &reason);
    if (parsed.is_discarded()) {
        problem = "the reply is not read: " + reason;
        return AbReplyShape::Broken;
    }
    if (parsed.is_null()) return AbReplyShape::NoData;
    if (!parsed.is_object()) {
        problem = "the reply is not a JSON object";
        return AbReplyShape::Broken;
    }
    // A malformed error member makes the whole reply Broken, even if its data member is well
    // formed.
    if (!ReadAbReplyMap(parsed, "error", reply.error, problem) || !ReadAbReplyMap(parsed, "data", reply.data, problem))
        return AbReplyShape::Broken;
    const auto data = parsed.find("data");
    return data == parsed.end() || data->is_null() ? AbReplyShape::NoData : AbReplyShape::Data;
}

} // namespace

// The constructor and destructor are defined here because the header only forward-declares
// HttpClient, and destroying the unique_ptr needs the complete type.
ServerRemoteConfig::ServerRemoteConfig() = default;
ServerRemoteConfig::~ServerRemoteConfig() = default;

void ServerRemoteConfig::Awake() {
    master::Singleton<ServerRemoteConfig>::Awake();
    std::string base = OnlineSettings::abTestServer;
    // kPath starts with a slash, so one trailing slash of the setting is dropped to avoid a double
    // one. An empty setting leaves url empty, which FetchRemoteConfig takes as no server.
    if (!base.empty() && base.back() == '/') base.pop_back();
    url = base.empty() ? std::string() : base + kPath;
}

std::string ServerRemoteConfig::UserId() { return LogEventManager::User_ID(); }

std::string ServerRemoteConfig::Escape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // The 0x80 limit keeps the result independent of the locale, where isalnum may accept
        // higher bytes. Text is encoded byte by byte: a space becomes %20, and a two-byte UTF-8
        // letter becomes two escapes.
        if (std::isalnum(byte) != 0 && byte < 0x80) {
            escaped += c;
        } else if (c == '-' || c == '.' || c == '_' || c == '~') {
            escaped += c;
        } else {
            // Room for the percent sign, two hex digits and the terminating zero.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", byte);
            escaped += hex;
        }
    }
    return escaped;
}

std::string ServerRemoteConfig::RequestUrl(const std::vector<std::string>& keys) const {
    const SDKManager* sdk = SDKManager::Instance.get();
    std::vector<std::pair<std::string, std::string>> pairs{
        {"user_id", UserId()},
        {"app_key", engine::Application::identifier()},
        {"platform", engine::Application::platform()},
        {"session_number", std::to_string(LogEventManager::SessionNumber())},
        {"campaign", sdk ? sdk->mediaCampain : SDKManager::kUnknown},
        {"media_source", sdk ? sdk->mediaSource : SDKManager::kUnknown},
        {"install_day", std::to_string(LogEventManager::InstallDay())},
    };
    if (OnProvideProperties) {
        for (const auto& [name, value] : OnProvideProperties()) {
            const std::string text = platform::services::ToText(value);
            const auto found =
                std::find_if(pairs.begin(), pairs.end(), [&name](const auto& pair) { return pair.first == name; });
            // A provided property with a standard name replaces that value in place, so no name
            // appears twice in the query. If the provider repeats a name, its last value wins.
            if (found != pairs.end())
                found->second = text;
            else
                pairs.emplace_back(name, text);
        }
    }
    std::string query;
    for (const auto& [name, value] : pairs) {
        if (!query.empty()) query += "&";
        query += Escape(name) + "=" + Escape(value);
    }
    if (!keys.empty()) {
        // Only the keys are escaped; brackets, quotes and commas go in literally, so keys a and b
        // give &config_keys=["a","b"]. Without keys the parameter is left out, which asks for the
        // full set.
        query += "&config_keys=[";
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (i > 0) query += ",";
            query += "\"" + Escape(keys[i]) + "\"";
        }
        query += "]";
    }
    return url + "?" + query;
}

void ServerRemoteConfig::FetchRemoteConfig(const std::vector<std::string>& keys, Callback callback) {
    // Wrapping the callback lets the steps below report without testing each time whether one was
    // given.
    const Callback report = [callback](FetchRemoteConfigResult result, const std::string& cause) {
        if (callback) callback(result, cause);
    };
    if (url.empty()) {
        engine::Log::Warning("ServerRemoteConfig: no A/B-test server is set; nothing is sent");
        // This report, like the one for an empty probe page, runs before FetchRemoteConfig
        // returns, so the caller's state must be ready before the call.
        report(FetchRemoteConfigResult::Faild, kCauseTimeout);
        return;
    }
    // Built before the probe, so the session number, attribution and extra properties are those of
    // the moment of the call, not of the probe's answer.
    const std::string address = RequestUrl(keys);
    engine::Log::Info("ServerRemoteConfig: url=" + address);
    if (OnlineSettings::probePage.empty()) {
        report(FetchRemoteConfigResult::Faild, kCauseLostConnection);
        return;
    }
    // Created on the first fetch that gets this far and then reused. SendRequest relies on it
    // existing.
    if (!http_) http_ = std::make_unique<engine::HttpClient>();
    engine::HttpRequest probe = engine::HttpRequest::Get(OnlineSettings::probePage);
    probe.timeoutSeconds = kTimeoutSeconds;
    engine::Ref<ServerRemoteConfig> self(this);
    const engine::HttpRequestId sent =
        http_->Send(std::move(probe), [self, address, keys, report](const engine::HttpResponse& answer) {
            // If the component is gone, the fetch ends silently and the callback is not called;
            // callers cannot count on hearing back after its destruction.
            if (!self) return;
            if (!answer.succeeded()) {
                report(FetchRemoteConfigResult::Faild, kCauseLostConnection);
                return;
            }
            self->SendRequest(address, keys, report);
        });
    // No request id means the probe was not sent, so the failure is reported here instead of from
    // the answer.
    if (sent == engine::kNoHttpRequest) report(FetchRemoteConfigResult::Faild, kCauseLostConnection);
}

void ServerRemoteConfig::SendRequest(const std::string& address, const std::vector<std::string>& keys,
                                     const Callback& report) {
    engine::HttpRequest request = engine::HttpRequest::Get(address);
    request.headers.emplace_back("Content-Type", "application/json");
    request.timeoutSeconds = kTimeoutSeconds;
    engine::Ref<ServerRemoteConfig> self(this);
    const engine::HttpRequestId sent =
        http_->Send(std::move(request), [self, keys, report](const engine::HttpResponse& answer) {
            if (!self) return;
            if (!answer.succeeded()) {
                engine::Log::Info("ServerRemoteConfig: the request failed: " + answer.error);
                // Whatever the network error was, the caller hears the timeout cause; the actual
                // error is only in the log line above.
                report(FetchRemoteConfigResult::Faild, kCauseTimeout);
                return;
            }
            const auto [result, cause] = self->ProcessData(answer.text(), keys);
            report(result, cause);
        });
    if (sent == engine::kNoHttpRequest) report(FetchRemoteConfigResult::Faild, kCauseTimeout);
}

std::pair<FetchRemoteConfigResult, std::string> ServerRemoteConfig::ProcessData(const std::string& body,
                                                                               const std::vector<std::string>& keys) {
    // Parsing into a local object keeps a reply that turns out broken halfway from touching
    // configData.
    ServerRemoteConfigData reply;
    std::string problem;
    switch (ReadAbReply(body, reply, problem)) {
    case AbReplyShape::Broken:
        engine::Log::Error(engine::Format("ServerRemoteConfig: ProcessData exception: {0}", problem));
        return {FetchRemoteConfigResult::Exception, kCauseErrorDataStructure};
    case AbReplyShape::NoData: return {FetchRemoteConfigResult::Faild, kCauseNullData};
    case AbReplyShape::Data: break;
    }
    // A full fetch replaces both maps, so keys missing from the new reply disappear. A key fetch
    // changes only data: with a=1, b=2 stored, asking for b and c and receiving b=3, d=4 leaves
    // a=1, b=3. It does not set IsFetchDone.
    if (keys.empty()) {
        configData = std::move(reply);
        IsFetchDone = true;
    } else {
        for (const std::string& key : keys)
            if (const auto found = reply.data.find(key); found != reply.data.end()) configData.data[key] = found->second;
    }
    // Also returned when the reply held none of the requested keys; callers check GetValue for
    // those.
    return {FetchRemoteConfigResult::Success, kCauseNone};
}

std::optional<std::string> ServerRemoteConfig::GetValue(std::string_view key) const {
    const auto found = configData.data.find(key);
    if (found == configData.data.end()) return std::nullopt;
    return found->second;
}

} // namespace zentrik::sdk
