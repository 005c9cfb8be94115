#pragma once
// The hub of the game's server requests: sending the player's summary to
// the ranking server after a won level.
//
// Main thread only.

#include "engine/core/Component.h"

class APIHub : public engine::Component {
    COMPONENT(, APIHub)
public:
    // Sends the player's uuid, name, level and equipped avatar to the
    // ranking server; the result is not used.
    static void PostUpdatePlayer();
};
