#pragma once
// Multicast event with token subscriptions. Raising walks a snapshot of the
// handler list, so handlers may subscribe or unsubscribe while it runs; a
// handler removed during a raise still hears that raise, one added does not.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using EventToken = std::uint64_t;
inline constexpr EventToken kNoEventToken = 0;

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventToken Subscribe(Handler handler) {
        if (!handler) return kNoEventToken;
        EventToken token = ++lastToken_;
        handlers_.push_back({token, std::make_shared<Handler>(std::move(handler))});
        return token;
    }

    // Removes that one subscription; false when the token is not subscribed.
    bool Unsubscribe(EventToken token) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
            if (it->token == token) {
                handlers_.erase(it);
                return true;
            }
        }
        return false;
    }

    EventToken operator+=(Handler handler) { return Subscribe(std::move(handler)); }
    bool operator-=(EventToken token) { return Unsubscribe(token); }

    void Raise(Args... args) const {
        if (handlers_.empty()) return;
        if (handlers_.size() == 1) { // the common case; no snapshot list to allocate
            std::shared_ptr<Handler> only = handlers_.front().handler;
            (*only)(args...);
            return;
        }
        auto snapshot = handlers_;
        for (auto& entry : snapshot) (*entry.handler)(args...);
    }
    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

    bool HasSubscribers() const { return !handlers_.empty(); }
    explicit operator bool() const { return HasSubscribers(); }
    std::size_t SubscriberCount() const { return handlers_.size(); }
    void Clear() { handlers_.clear(); }

private:
    struct Entry {
        EventToken token;
        std::shared_ptr<Handler> handler;
    };
    std::vector<Entry> handlers_;
    EventToken lastToken_ = 0;
};

// Unsubscribes on destruction: for holders that subscribe for their lifetime.
template <typename... Args>
class ScopedSubscription {
public:
    ScopedSubscription() = default;
    ScopedSubscription(Event<Args...>& event, typename Event<Args...>::Handler handler)
        : event_(&event), token_(event.Subscribe(std::move(handler))) {}
    ScopedSubscription(const ScopedSubscription&) = delete;
    ScopedSubscription& operator=(const ScopedSubscription&) = delete;
    ScopedSubscription(ScopedSubscription&& o) noexcept { *this = std::move(o); }
    ScopedSubscription& operator=(ScopedSubscription&& o) noexcept {
        if (this != &o) {
            Reset();
            event_ = std::exchange(o.event_, nullptr);
            token_ = std::exchange(o.token_, kNoEventToken);
        }
        return *this;
    }
    ~ScopedSubscription() { Reset(); }

    void Reset() {
        if (event_ && token_ != kNoEventToken) event_->Unsubscribe(token_);
        event_ = nullptr;
        token_ = kNoEventToken;
    }

private:
    Event<Args...>* event_ = nullptr;
    EventToken token_ = kNoEventToken;
};

} // namespace engine
