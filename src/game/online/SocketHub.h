#pragma once
// The client of the real-time game server. It carries the logged-in flag
// that the rest of the game listens to.
//
// Main thread only.

#include "engine/core/Component.h"
#include "engine/event/Reactive.h"

class SocketHub : public engine::Component {
    COMPONENT(, SocketHub)
public:
    // The login frame was sent on the current connection; false at start and
    // after the connection closes.
    static inline engine::Reactive<bool> IsLoggedGame{false};
};
