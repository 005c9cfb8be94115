#pragma once
// The remote-configuration client of the simulated phone. Its source is one
// JSON object, read from a file or fetched from an http(s) address when the
// game fetches; each member is a key, and its value's text is the member's
// string, or the JSON text of any other value. Without a source the fetch
// fails as a phone without network would.
//
// Everything takes time as the real client does: the dependency check,
// activation and topics answer after kAnswerSeconds, a file fetch after
// kFetchSeconds, an address fetch when its server answers. Tests script the
// client to be unavailable, to fail, to stay pending or never to complete.

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/RemoteConfig.h"

namespace engine {
class HttpClient;
}

namespace platform::services {

class SimulatedRemoteConfig final : public RemoteConfig {
public:
    static constexpr float kAnswerSeconds = 0.1f;
    static constexpr float kFetchSeconds = 0.5f;
    // A remote document larger than this is refused as broken.
    static constexpr std::size_t kMaxSourceBytes = 1 << 20;
    static constexpr const char* kDefaultToken = "simulated-push-token";

    // How the next fetches end.
    enum class FetchScript { Normal, Fail, Pending, NeverComplete };

    SimulatedRemoteConfig();
    ~SimulatedRemoteConfig() override;

    // A file path, or an address starting with http:// or https://; empty:
    // no source.
    void SetSource(std::string source);
    const std::string& source() const { return source_; }
    void ScriptDependency(DependencyStatus status) { dependency_ = status; }
    void ScriptFetch(FetchScript script) { fetchScript_ = script; }
    void ScriptToken(std::string token) { token_ = std::move(token); }
    // Sends a push message as the service would, on the client's thread.
    void DeliverMessage(std::string from, std::string data);
    // Waits until the notices sent so far (token, messages) have reached the listener.
    void WaitForNotices() { JoinNotices(); }

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
    void Initialize() override;
    void SetTokenRegistrationOnInitEnabled(bool enabled) override { tokenOnInit_ = enabled; }
    void SetMessagingListener(MessagingListener* listener) override;
    void SubscribeAsync(std::string_view topic, std::function<void()> done) override;
    void UnsubscribeAsync(std::string_view topic, std::function<void()> done) override;
    void FetchAsync(std::int64_t cacheAgeSeconds, std::function<void(bool completed)> done) override;
    LastFetchStatus lastFetchStatus() const override { return lastStatus_; }
    void ActivateAsync(std::function<void(bool changed)> done) override;
    ConfigValue GetValue(std::string_view key) const override;

    // What the game did, for tests: "initialize", "subscribe /topics/all",
    // "fetch 0", "activate", in order.
    const std::vector<std::string>& calls() const { return calls_; }
    bool initialized() const { return initialized_; }
    // The topics subscribed to now.
    const std::vector<std::string>& topics() const { return topics_; }

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    void Later(float seconds, std::function<void()> fn);
    // The fetched document read into values; false, with a log line, for a
    // document that is no JSON object.
    bool Read(const std::string& text);
    void EndFetch(bool success, std::function<void(bool)> done);
    void Notify(std::function<void(MessagingListener&)> notice);
    void JoinNotices();

    std::string source_;
    DependencyStatus dependency_ = DependencyStatus::Available;
    FetchScript fetchScript_ = FetchScript::Normal;
    std::string token_ = kDefaultToken;
    bool tokenOnInit_ = false;
    bool initialized_ = false;
    LastFetchStatus lastStatus_ = LastFetchStatus::Pending;
    Values fetched_;
    Values active_;
    bool fetchedNew_ = false;
    std::vector<std::string> calls_;
    std::vector<std::string> topics_;
    std::unique_ptr<engine::HttpClient> http_;

    std::mutex listenerMutex_;
    MessagingListener* listener_ = nullptr; // guarded by listenerMutex_
    std::vector<std::thread> notices_;

    // Gone with the client: an answer still on its way then reaches no one.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace platform::services
