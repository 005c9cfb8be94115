#pragma once
// A value holder that tells its subscribers about changes. A new subscriber
// hears the current value at once; Set notifies only on a different value,
// SetAndForceNotify always does.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/event/Event.h"

namespace engine {

template <typename T>
class Reactive {
public:
    using Handler = std::function<void(const T&)>;

    Reactive() = default;
    explicit Reactive(T initial) : value_(std::move(initial)) {}

    const T& Value() const { return value_; }

    void Set(T value) {
        if (value == value_) return;
        value_ = std::move(value);
        Notify();
    }

    void SetAndForceNotify(T value) {
        value_ = std::move(value);
        Notify();
    }

    // Stores the value without telling anybody.
    void SetSilently(T value) { value_ = std::move(value); }

    EventToken Subscribe(Handler handler) {
        if (!handler) return kNoEventToken;
        auto shared = std::make_shared<Handler>(std::move(handler));
        EventToken token = changed_.Subscribe([shared](const T& v) { (*shared)(v); });
        (*shared)(value_);
        return token;
    }

    bool Unsubscribe(EventToken token) { return changed_.Unsubscribe(token); }
    std::size_t SubscriberCount() const { return changed_.SubscriberCount(); }

private:
    void Notify() {
        T copy = value_;
        changed_.Raise(copy);
    }

    T value_{};
    Event<const T&> changed_;
};

// Read-only view handed to listeners.
template <typename T>
class ReadOnlyReactive {
public:
    explicit ReadOnlyReactive(Reactive<T>* source) : source_(source) {}
    const T& Value() const { return source_->Value(); }
    EventToken Subscribe(typename Reactive<T>::Handler handler) const { return source_->Subscribe(std::move(handler)); }
    bool Unsubscribe(EventToken token) const { return source_->Unsubscribe(token); }
    explicit operator bool() const { return source_ != nullptr; }

private:
    Reactive<T>* source_;
};

} // namespace engine
