#pragma once
// Multicast event that any thread may subscribe to, unsubscribe from and
// raise. The handlers form an immutable list: subscribing or unsubscribing
// builds a new list and swaps it in under a short lock, and a raise calls
// the list it read at that moment (outside the lock), so a handler may
// subscribe, unsubscribe or raise again from inside a raise, and a raise on
// one thread never sees a half-changed list made on another.
//
// Handlers run on the raising thread in the order they were subscribed.

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/event/Event.h"

namespace engine {

template <typename... Args>
class SharedEvent {
public:
    using Handler = std::function<void(Args...)>;

    SharedEvent() = default;
    SharedEvent(const SharedEvent&) = delete;
    SharedEvent& operator=(const SharedEvent&) = delete;

    EventToken Subscribe(Handler handler) {
        if (!handler) return kNoEventToken;
        auto shared = std::make_shared<const Handler>(std::move(handler));
        std::lock_guard<std::mutex> lock(mutex_);
        const EventToken token = ++lastToken_;
        auto next = std::make_shared<List>(list_ ? *list_ : List{});
        next->push_back({token, std::move(shared)});
        list_ = std::move(next);
        return token;
    }

    // Removes that one subscription; false when the token is not subscribed.
    bool Unsubscribe(EventToken token) {
        std::shared_ptr<const List> old; // released after the lock
        std::lock_guard<std::mutex> lock(mutex_);
        if (!list_) return false;
        for (std::size_t i = 0; i < list_->size(); ++i) {
            if ((*list_)[i].token != token) continue;
            auto next = std::make_shared<List>(*list_);
            next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
            old = std::exchange(list_, next->empty() ? nullptr : std::shared_ptr<const List>(std::move(next)));
            return true;
        }
        return false;
    }

    EventToken operator+=(Handler handler) { return Subscribe(std::move(handler)); }
    bool operator-=(EventToken token) { return Unsubscribe(token); }

    // Calls the handlers subscribed now; true when there was any.
    bool Raise(Args... args) const {
        const std::shared_ptr<const List> list = Snapshot();
        if (!list) return false;
        for (const Entry& entry : *list) (*entry.handler)(args...);
        return true;
    }
    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

    bool HasSubscribers() const { return Snapshot() != nullptr; }
    explicit operator bool() const { return HasSubscribers(); }
    std::size_t SubscriberCount() const {
        const std::shared_ptr<const List> list = Snapshot();
        return list ? list->size() : 0;
    }
    void Clear() {
        std::shared_ptr<const List> old;
        std::lock_guard<std::mutex> lock(mutex_);
        old = std::exchange(list_, nullptr);
    }

private:
    struct Entry {
        EventToken token;
        std::shared_ptr<const Handler> handler;
    };
    using List = std::vector<Entry>;

    std::shared_ptr<const List> Snapshot() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return list_;
    }

    mutable std::mutex mutex_;
    // Never empty: no handler is a null list.
    std::shared_ptr<const List> list_; // guarded by mutex_
    EventToken lastToken_ = 0;         // guarded by mutex_
};

// Unsubscribes on destruction: for holders that subscribe for their lifetime.
template <typename... Args>
class ScopedSharedSubscription {
public:
    ScopedSharedSubscription() = default;
    ScopedSharedSubscription(SharedEvent<Args...>& event, typename SharedEvent<Args...>::Handler handler)
        : event_(&event), token_(event.Subscribe(std::move(handler))) {}
    ScopedSharedSubscription(const ScopedSharedSubscription&) = delete;
    ScopedSharedSubscription& operator=(const ScopedSharedSubscription&) = delete;
    ScopedSharedSubscription(ScopedSharedSubscription&& o) noexcept { *this = std::move(o); }
    ScopedSharedSubscription& operator=(ScopedSharedSubscription&& o) noexcept {
        if (this != &o) {
            Reset();
            event_ = std::exchange(o.event_, nullptr);
            token_ = std::exchange(o.token_, kNoEventToken);
        }
        return *this;
    }
    ~ScopedSharedSubscription() { Reset(); }

    void Reset() {
        if (event_ && token_ != kNoEventToken) event_->Unsubscribe(token_);
        event_ = nullptr;
        token_ = kNoEventToken;
    }

private:
    SharedEvent<Args...>* event_ = nullptr;
    EventToken token_ = kNoEventToken;
};

} // namespace engine
