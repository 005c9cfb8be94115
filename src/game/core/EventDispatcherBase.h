#pragma once
// A keyed event dispatcher: for each event key one combined listener, called
// with the posted argument. The concrete dispatcher type T is a plain-object
// singleton (T::Instance()). Main thread only.

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/SingletonObj.h"

template <typename T, typename TEventID, typename TParam>
class EventDispatcherBase : public master::SingletonObj<T> {
public:
    // A listener callback with an identity: copies of one Listener are the
    // same listener, so the holder can remove what it registered.
    class Listener {
    public:
        Listener() = default;
        template <typename F, typename = std::enable_if_t<std::is_invocable_v<F&, TParam>>>
        Listener(F callback) : callback_(std::make_shared<std::function<void(TParam)>>(std::move(callback))) {}

        explicit operator bool() const { return callback_ && *callback_; }
        void operator()(TParam arg) const {
            if (*this) (*callback_)(arg);
        }
        friend bool operator==(const Listener& a, const Listener& b) { return a.callback_ == b.callback_; }

    private:
        std::shared_ptr<std::function<void(TParam)>> callback_;
    };

    // Adds the listener to the key's combination (twice added: called twice).
    void RegisterListener(TEventID key, Listener listener) {
        auto& entry = _listeners[key];
        if (listener) entry.push_back(std::move(listener));
    }

    // Calls the key's listeners with arg; an entry left with no listener is
    // removed instead.
    void PostEvent(TEventID key, TParam arg) {
        auto found = _listeners.find(key);
        if (found == _listeners.end()) return;
        if (found->second.empty()) {
            _listeners.erase(found);
            return;
        }
        // A snapshot: listeners may register or remove while being called.
        const std::vector<Listener> combined = found->second;
        for (const Listener& listener : combined) listener(arg);
    }

    // Removes one occurrence of the listener (the latest added); the entry
    // stays, possibly empty, until the next post of the key.
    void RemoveListener(TEventID key, const Listener& listener) {
        auto found = _listeners.find(key);
        if (found == _listeners.end()) return;
        auto& list = found->second;
        auto last = std::find(list.rbegin(), list.rend(), listener);
        if (last != list.rend()) list.erase(std::next(last).base());
    }

    void ClearAllListener() { _listeners.clear(); }

protected:
    std::map<TEventID, std::vector<Listener>> _listeners;
};
