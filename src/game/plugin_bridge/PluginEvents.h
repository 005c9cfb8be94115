#pragma once
// The plugin bridges' class-wide events and how a plugin callback reaches
// them. A text of the plugin may be null, and stays so (PluginText).
//
// Queue: on the plugin's thread, when the event has a handler now, the
// arguments are copied and the raise is handed to the main-thread callback
// queue (AdsProcessCB); at the queue's next drain the event is raised to the
// handlers it has then. With no handler the callback is dropped. Without a
// queue object the lookup's error goes back to the plugin's call.
//
// Direct: the event is raised at once, on the calling thread (the clicks).

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/event/SharedEvent.h"
#include "plugin_bridge/AdsProcessCB.h"

namespace zentrik::sdk {

using PluginText = std::optional<std::string>;

// (placement, adsId, adnet), and (placement, adsId, err) for a load failure.
using AdEvent = engine::SharedEvent<PluginText, PluginText, PluginText>;
// (placement, adsId, adnet, err): a show failure.
using AdFailEvent = engine::SharedEvent<PluginText, PluginText, PluginText, PluginText>;
// (placement, adsId, adNet, precisionType, currencyCode, valueMicros).
using AdPaidEvent = engine::SharedEvent<PluginText, PluginText, PluginText, int, PluginText, std::int64_t>;

namespace plugin_events {

template <typename... A>
void Queue(engine::SharedEvent<A...>& event, std::type_identity_t<A>... args) {
    if (!event.HasSubscribers()) return;
    AdsProcessCB::Instance().Enqueue([&event, copied = std::make_tuple(std::move(args)...)] {
        std::apply([&event](const A&... a) { event.Raise(a...); }, copied);
    });
}

template <typename... A>
void Direct(const engine::SharedEvent<A...>& event, std::type_identity_t<A>... args) {
    event.Raise(std::move(args)...);
}

} // namespace plugin_events

} // namespace zentrik::sdk
