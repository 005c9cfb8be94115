#pragma once
// The game's named notifier channels. Each channel keeps its latest value; a
// subscriber hears that value at once and then every notification, in the
// order subscribers attached. Channels are made on first use and live for the
// whole run, across scene loads. Main thread only.

#include <map>
#include <memory>

#include "core/ObserverName.h"
#include "core/ObserverValue.h"
#include "engine/event/Reactive.h"

namespace master {

class Observer {
public:
    using ReactiveProperty = engine::Reactive<ObserverValue>;
    using Observable = engine::ReadOnlyReactive<ObserverValue>;

    Observer() = delete;

    // Sets the channel's value. With isForce every subscriber hears it even
    // when it equals the stored value; without it only a different value is
    // announced. A channel nobody asked for yet is made holding the value.
    static void Notify(ObserverName notiName, ObserverValue value, bool isForce);

    // The channel as a read-only value to subscribe to. The subscription
    // token is kept by the listener and given back when it goes away.
    static Observable GetObservable(ObserverName notiName, ObserverValue defaultValue = {});

    // The holder behind GetObservable. The default only counts for the first
    // caller: a channel that exists keeps its value.
    static ReactiveProperty& getReactiveProperty(ObserverName notiName, ObserverValue defaultValue = {});

    // Drops every channel, as a fresh launch has none; only while no scene
    // object holds a channel (no scene is loaded).
    static void ClearChannels();

private:
    static std::map<ObserverName, std::unique_ptr<ReactiveProperty>>& dicObservable();
};

} // namespace master
