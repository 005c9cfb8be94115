#pragma once
// The listener list of a widget (a button's onClick, a slider's
// onValueChanged): listeners are added and removed while the widget lives;
// invoking walks a snapshot, so a listener may remove itself.

#include <functional>

#include "engine/event/Event.h"

namespace engine {

template <typename... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    EventToken AddListener(Listener listener) { return event_.Subscribe(std::move(listener)); }
    bool RemoveListener(EventToken token) { return event_.Unsubscribe(token); }
    void RemoveAllListeners() { event_.Clear(); }
    void Invoke(Args... args) const { event_.Raise(args...); }
    std::size_t GetListenerCount() const { return event_.SubscriberCount(); }

private:
    Event<Args...> event_;
};

} // namespace engine
