#pragma once
// The client of the in-house A/B-test server, which tells the player's test
// group. One fetch sends the player's identity, session and install
// attribution as one GET, after a connectivity check, and keeps the reply's
// key/value map: a fetch without key list replaces it, a fetch for some keys
// merges just those keys into it.
//
// The server's address is a setting (OnlineSettings::abTestServer): while it
// is empty nothing is sent and every fetch fails. Each fetch reports its
// result and a cause: "none", "lost_connection" (the check failed),
// "timeout" (the request failed), "null_data" (no data in the reply) or
// "error_data_structure" (a reply that is not the expected JSON); a failed
// fetch keeps what was stored.
//
// A framework scene singleton of the game scene. Main thread only; the
// answers are waited for frame by frame.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "platform/services/AnalyticsParams.h"
#include "sdk/FetchRemoteConfigResult.h"
#include "sdk/ServerRemoteConfigData.h"

namespace engine {
class HttpClient;
}

namespace zentrik::sdk {

class ServerRemoteConfig : public master::Singleton<ServerRemoteConfig> {
    COMPONENT(zentrik::sdk, ServerRemoteConfig)
public:
    using Callback = std::function<void(FetchRemoteConfigResult, const std::string&)>;
    using ProvidePropertiesDelegate = std::function<platform::services::AnalyticsParams()>;

    static constexpr const char* kPath = "/ab-test/v1/remote-config";
    // Seconds the connectivity check and the request may each take.
    static constexpr float kTimeoutSeconds = 10.0f;
    static constexpr const char* kCauseNone = "none";
    static constexpr const char* kCauseLostConnection = "lost_connection";
    static constexpr const char* kCauseTimeout = "timeout";
    static constexpr const char* kCauseNullData = "null_data";
    static constexpr const char* kCauseErrorDataStructure = "error_data_structure";

    // Extra query properties; unset: none.
    static inline ProvidePropertiesDelegate OnProvideProperties;

    // The endpoint: the server's address and kPath; empty while no server is set.
    std::string url;
    // The last full reply, with later key fetches merged into it.
    ServerRemoteConfigData configData;
    // A full fetch has succeeded in this process.
    bool IsFetchDone = false;

    ServerRemoteConfig();
    ~ServerRemoteConfig() override;

    // Starts one fetch: of every key (keys empty) or of the keys given. The
    // callback (may be empty) hears how it ended, in a later frame.
    void FetchRemoteConfig(const std::vector<std::string>& keys = {}, Callback callback = nullptr);
    // The stored value of the key; none when absent or null.
    std::optional<std::string> GetValue(std::string_view key) const;
    // The analytics user id.
    static std::string UserId();
    // Percent-encoding that keeps only the unreserved characters of URIs.
    static std::string Escape(std::string_view text);

    // The address one fetch of these keys asks.
    std::string RequestUrl(const std::vector<std::string>& keys) const;
    // Applies a reply body; how the fetch ended and why.
    std::pair<FetchRemoteConfigResult, std::string> ProcessData(const std::string& body,
                                                               const std::vector<std::string>& keys);

protected:
    void Awake() override;

private:
    void SendRequest(const std::string& address, const std::vector<std::string>& keys, const Callback& report);

    std::unique_ptr<engine::HttpClient> http_;
};

} // namespace zentrik::sdk
