#pragma once
// The analytics service's companion client for push messaging and remote
// configuration: a dependency check, initialisation, the push token and
// message notices, topic subscriptions, and the one remote-configuration
// instance (fetch with a cache age, the last fetch's status, activation, and
// each key's value as text, 64-bit integer or double). The game reaches the
// installed client through Current(); tests install a SimulatedRemoteConfig
// of their own (or script the built-in one).
//
// Every completion (dependency check, fetch, activation, topic) runs on the
// main thread in a later frame. The push notices arrive on the client's own
// thread: whoever listens moves them to the main thread itself.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform::services {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };
enum class LastFetchStatus { Success, Failure, Pending };

const char* ToText(DependencyStatus status);
const char* ToText(LastFetchStatus status);

// One key of the activated configuration. An unset key has empty text; a
// text that is no number reads as 0 in the number forms.
struct ConfigValue {
    std::string StringValue;
    std::int64_t LongValue() const;
    double DoubleValue() const;
};

// The push notices; called on the client's own thread.
class MessagingListener {
public:
    virtual ~MessagingListener() = default;
    virtual void OnTokenReceived(const std::string& token) = 0;
    virtual void OnMessageReceived(const std::string& from, const std::string& data) = 0;
};

class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
    virtual void Initialize() = 0;

    // Push messaging. With token registration on, initialisation hands the
    // listener (may be null) a token.
    virtual void SetTokenRegistrationOnInitEnabled(bool enabled) = 0;
    virtual void SetMessagingListener(MessagingListener* listener) = 0;
    virtual void SubscribeAsync(std::string_view topic, std::function<void()> done) = 0;
    virtual void UnsubscribeAsync(std::string_view topic, std::function<void()> done) = 0;

    // Remote configuration. `done` gets whether the fetch task completed;
    // LastFetchStatus then tells how it ended.
    virtual void FetchAsync(std::int64_t cacheAgeSeconds, std::function<void(bool completed)> done) = 0;
    virtual LastFetchStatus lastFetchStatus() const = 0;
    // Makes the fetched values the ones GetValue reads; `done` gets whether
    // anything changed.
    virtual void ActivateAsync(std::function<void(bool changed)> done) = 0;
    virtual ConfigValue GetValue(std::string_view key) const = 0;

    static RemoteConfig& Current();
    // Installs a client; nullptr restores the built-in one. The caller keeps
    // ownership and must outlive the installation.
    static void Install(RemoteConfig* client);
};

} // namespace platform::services
