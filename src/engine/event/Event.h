#pragma once
// Multicast event with token subscriptions. Handlers may subscribe or
// unsubscribe while the event is being raised, and a raise behaves as if it
// walked the list as it stood when the raise began: a handler removed during
// a raise still hears that raise (but no raise begun after its removal), one
// added during a raise hears only later ones.
//
// Raising copies nothing and allocates nothing: each handler lives in a box
// of its own that stays put while the list grows, a removal during a raise
// only marks its entry, and marked entries are dropped once the outermost
// raise has finished.

#include <cstddef>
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

    Event() = default;
    // A copy holds the same handlers (shared) under the same tokens.
    Event(const Event& other) : lastToken_(other.lastToken_) { CopyLiveEntries(other); }
    Event& operator=(const Event& other) {
        if (this != &other) {
            entries_.clear();
            lastToken_ = other.lastToken_;
            CopyLiveEntries(other);
        }
        return *this;
    }

    EventToken Subscribe(Handler handler) {
        if (!handler) return kNoEventToken;
        const EventToken token = ++lastToken_;
        entries_.push_back({token, kLive, std::make_shared<Handler>(std::move(handler))});
        return token;
    }

    // Removes that one subscription; false when the token is not subscribed.
    bool Unsubscribe(EventToken token) {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].token != token || entries_[i].removedIn != kLive) continue;
            Remove(i);
            return true;
        }
        return false;
    }

    EventToken operator+=(Handler handler) { return Subscribe(std::move(handler)); }
    bool operator-=(EventToken token) { return Unsubscribe(token); }

    void Raise(Args... args) const {
        if (entries_.empty()) return;
        ++depth_;
        const std::uint64_t raise = ++raiseSerial_;
        // Entries added from here on are past `count`; indexing stays valid
        // while the list grows, and each handler's box stays where it is.
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (entries_[i].removedIn < raise) continue;
            Handler* handler = entries_[i].handler.get();
            (*handler)(args...);
        }
        if (--depth_ == 0 && hasMarks_) DropMarked();
    }
    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

    bool HasSubscribers() const { return SubscriberCount() != 0; }
    explicit operator bool() const { return HasSubscribers(); }
    std::size_t SubscriberCount() const {
        std::size_t live = 0;
        for (const Entry& e : entries_) live += e.removedIn == kLive ? 1u : 0u;
        return live;
    }
    void Clear() {
        for (std::size_t i = entries_.size(); i > 0; --i)
            if (entries_[i - 1].removedIn == kLive) Remove(i - 1);
    }

private:
    // removedIn of an entry still subscribed: later than any raise.
    static constexpr std::uint64_t kLive = ~std::uint64_t{0};

    struct Entry {
        EventToken token;
        // The newest raise begun when the entry was removed (kLive while
        // subscribed): raises up to that one still call it.
        std::uint64_t removedIn;
        std::shared_ptr<Handler> handler;
    };

    void Remove(std::size_t i) {
        if (depth_ == 0) {
            entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
        entries_[i].removedIn = raiseSerial_;
        hasMarks_ = true;
    }

    void DropMarked() const {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].removedIn == kLive) {
                if (kept != i) entries_[kept] = std::move(entries_[i]);
                ++kept;
            }
        entries_.resize(kept);
        hasMarks_ = false;
    }

    void CopyLiveEntries(const Event& other) {
        for (const Entry& e : other.entries_)
            if (e.removedIn == kLive) entries_.push_back(e);
    }

    // Raising is const (a raise does not change who listens), but the marks
    // of removals made during it are dropped when it ends.
    mutable std::vector<Entry> entries_;
    EventToken lastToken_ = 0;
    mutable int depth_ = 0;
    mutable std::uint64_t raiseSerial_ = 0;
    mutable bool hasMarks_ = false;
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
