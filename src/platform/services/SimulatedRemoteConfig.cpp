/*
 * Plays a remote-configuration service from a local file or an http(s) address. A fetch parses the
 * document into fetched_, and only ActivateAsync copies that into active_, which GetValue reads,
 * so new values stay invisible until activation. Timed answers go through Later and the engine,
 * while push notices run on threads of their own that are joined before the listener changes or
 * the client dies. The alive_ flag keeps late timer and HTTP callbacks from touching a destroyed
 * client.
 */
#include "platform/services/SimulatedRemoteConfig.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/loop/Engine.h"
#include "engine/net/HttpClient.h"
#include "engine/text/JsonParse.h"

namespace platform::services {

namespace {

bool IsAddress(const std::string& source) {
    return source.starts_with("http://") || source.starts_with("https://");
}

} // namespace

SimulatedRemoteConfig::SimulatedRemoteConfig() = default;

SimulatedRemoteConfig::~SimulatedRemoteConfig() {
    *alive_ = false;
    // Notice threads use the listener and its mutex, and destroying a std::thread that is still
    // joinable ends the program, so they must finish before the members go.
    JoinNotices();
}

void SimulatedRemoteConfig::SetSource(std::string source) { source_ = std::move(source); }

void SimulatedRemoteConfig::Later(float seconds, std::function<void()> fn) {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    // Without an engine the callback is dropped, so the caller's completion never runs.
    if (!engine) return;
    engine->DelayedCall(
        seconds,
        [alive = std::weak_ptr<bool>(alive_), fn = std::move(fn)] {
            // The flag is tested before fn because fn may hold a raw pointer to this client.
            if (const auto flag = alive.lock(); flag && *flag) fn();
        },
        true);
}

void SimulatedRemoteConfig::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    calls_.emplace_back("check dependencies");
    Later(kAnswerSeconds, [this, done = std::move(done)] {
        if (done) done(dependency_);
    });
}

void SimulatedRemoteConfig::Initialize() {
    calls_.emplace_back("initialize");
    initialized_ = true;
    // The token is copied into the notice, so a later ScriptToken does not alter one on its way.
    // Registration must be enabled before this call, as nothing sends the token afterwards.
    if (tokenOnInit_ && !token_.empty())
        Notify([token = token_](MessagingListener& listener) { listener.OnTokenReceived(token); });
}

void SimulatedRemoteConfig::SetMessagingListener(MessagingListener* listener) {
    // The notices already on their way reach the listener they were sent to.
    JoinNotices();
    std::lock_guard lock(listenerMutex_);
    listener_ = listener;
}

// Each notice gets its own thread; the mutex lets one run at a time but does not fix their order.
// A null listener drops the notice. A listener must not call SetMessagingListener or
// WaitForNotices from inside a notice, since that would join the very thread it runs on.
void SimulatedRemoteConfig::Notify(std::function<void(MessagingListener&)> notice) {
    notices_.emplace_back([this, notice = std::move(notice)] {
        std::lock_guard lock(listenerMutex_);
        if (listener_) notice(*listener_);
    });
}

void SimulatedRemoteConfig::JoinNotices() {
    for (std::thread& thread : notices_)
        if (thread.joinable()) thread.join();
    notices_.clear();
}

void SimulatedRemoteConfig::DeliverMessage(std::string from, std::string data) {
    Notify([from = std::move(from), data = std::move(data)](MessagingListener& listener) {
        listener.OnMessageReceived(from, data);
    });
}

void SimulatedRemoteConfig::SubscribeAsync(std::string_view topic, std::function<void()> done) {
    calls_.push_back("subscribe " + std::string(topic));
    // Subscribing twice keeps one entry, so a single unsubscribe removes the topic; both calls
    // still complete.
    if (std::find(topics_.begin(), topics_.end(), topic) == topics_.end()) topics_.emplace_back(topic);
    Later(kAnswerSeconds, [done = std::move(done)] {
        if (done) done();
    });
}

void SimulatedRemoteConfig::UnsubscribeAsync(std::string_view topic, std::function<void()> done) {
    calls_.push_back("unsubscribe " + std::string(topic));
    std::erase(topics_, topic);
    Later(kAnswerSeconds, [done = std::move(done)] {
        if (done) done();
    });
}

bool SimulatedRemoteConfig::Read(const std::string& text) {
    // A document nested too deep is refused here, before any of its values
    // is written back to text.
    std::string reason;
    const nlohmann::json parsed = engine::ParseJson(text, &reason, kMaxSourceBytes);
    if (parsed.is_discarded()) {
        engine::Log::Error("remote config: the document of \"" + source_ + "\" is not read: " + reason);
        return false;
    }
    if (!parsed.is_object()) {
        engine::Log::Error("remote config: the document of \"" + source_ + "\" is not one JSON object");
        return false;
    }
    // The values are built aside and replace fetched_ as a whole, so a refused document leaves the
    // previous fetch untouched. {"a":"x","b":45} gives "x" and "45".
    Values values;
    for (const auto& [key, value] : parsed.items())
        values[key] = value.is_string() ? value.get<std::string>()
                                        : value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    fetched_ = std::move(values);
    fetchedNew_ = true;
    return true;
}

void SimulatedRemoteConfig::EndFetch(bool success, std::function<void(bool)> done) {
    lastStatus_ = success ? LastFetchStatus::Success : LastFetchStatus::Failure;
    // A failed fetch also reports true, because the task itself completed; lastStatus_ carries the
    // outcome and is set first so that done can read it.
    if (done) done(true);
}

void SimulatedRemoteConfig::FetchAsync(std::int64_t cacheAgeSeconds, std::function<void(bool completed)> done) {
    // The cache age is only recorded; no fetch is skipped because of it.
    calls_.push_back("fetch " + std::to_string(cacheAgeSeconds));
    lastStatus_ = LastFetchStatus::Pending;
    switch (fetchScript_) {
    // done is discarded and the status stays Pending.
    case FetchScript::NeverComplete: return;
    // The task completes, yet the status is left at Pending, which lets a caller meet that
    // combination.
    case FetchScript::Pending:
        Later(kFetchSeconds, [done = std::move(done)] {
            if (done) done(true);
        });
        return;
    case FetchScript::Fail:
        Later(kFetchSeconds, [this, done = std::move(done)] { EndFetch(false, done); });
        return;
    case FetchScript::Normal: break;
    }
    if (source_.empty()) {
        engine::Log::Info("remote config: no source is set; the fetch fails as offline");
        Later(kFetchSeconds, [this, done = std::move(done)] { EndFetch(false, done); });
        return;
    }
    if (IsAddress(source_)) {
        if (!http_) http_ = std::make_unique<engine::HttpClient>();
        engine::HttpRequest request = engine::HttpRequest::Get(source_);
        // The transfer stops at the document's bound, not after it.
        request.maxBodyBytes = kMaxSourceBytes;
        http_->Send(std::move(request),
                    [this, alive = std::weak_ptr<bool>(alive_), done = std::move(done)](engine::HttpResponse r) {
                        // The client may be gone when the response arrives, so the flag is checked
                        // before any member is used.
                        if (const auto flag = alive.lock(); !flag || !*flag) return;
                        // Only status 200 counts; another success code such as 204 fails the fetch
                        // too.
                        if (!r.succeeded() || r.statusCode != 200) {
                            const std::string reason =
                                r.error.empty() ? "HTTP status " + std::to_string(r.statusCode) : r.error;
                            engine::Log::Error("remote config: fetching \"" + source_ + "\" failed: " + reason);
                            EndFetch(false, done);
                            return;
                        }
                        // Read logs its own reason for refusing a document, so its result alone
                        // sets the status.
                        EndFetch(Read(r.text()), done);
                    });
        return;
    }
    Later(kFetchSeconds, [this, done = std::move(done)] {
        // The file is opened when the delay ends, so the contents at that moment count, not those
        // at the FetchAsync call.
        const auto bytes = engine::ReadFile(source_, kMaxSourceBytes);
        if (!bytes) {
            engine::Log::Error("remote config: cannot read \"" + source_ + "\"");
            EndFetch(false, done);
            return;
        }
        EndFetch(Read(std::string(bytes->begin(), bytes->end())), done);
    });
}

void SimulatedRemoteConfig::ActivateAsync(std::function<void(bool changed)> done) {
    calls_.emplace_back("activate");
    Later(kAnswerSeconds, [this, done = std::move(done)] {
        // Fetching the same values again reports no change. The comparison must precede the copy,
        // which would make both maps equal.
        const bool changed = fetchedNew_ && fetched_ != active_;
        if (fetchedNew_) active_ = fetched_;
        // With the mark cleared, a second activation without a new fetch reports false and leaves
        // active_ alone.
        fetchedNew_ = false;
        if (done) done(changed);
    });
}

ConfigValue SimulatedRemoteConfig::GetValue(std::string_view key) const {
    const auto it = active_.find(key);
    // A missing key and a key set to "" look the same to the caller: both give empty text, which
    // reads as 0 in the number forms.
    return ConfigValue{it == active_.end() ? std::string() : it->second};
}

} // namespace platform::services
