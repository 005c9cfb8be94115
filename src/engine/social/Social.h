#pragma once
// The platform's games-service player as the engine knows it. The desktop
// build has no games-service account, so the local player is never signed in.

namespace engine {

class Social {
public:
    Social() = delete;
    // Whether the local games-service player is signed in.
    static bool localUserAuthenticated() { return false; }
};

} // namespace engine
