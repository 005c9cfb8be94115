#pragma once
// The platform games service as the player profile sees it: the delayed
// report of a sign-in and the check whether the games-service app is on the
// phone. The first one created is Instance.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/loop/Routine.h"

namespace zentrik::sdk {

class SocialHelper : public engine::Component {
    COMPONENT(zentrik::sdk, SocialHelper)
public:
    // The games-service app the installed-app check asks about.
    static constexpr const char* kGamesServicePackage = "com.google.android.play.games";

    // A sign-in result: status (1 signed in), player id, display name, a fourth text.
    using AuthentAction = std::function<void(int, const std::string&, const std::string&, const std::string&)>;

    static inline engine::Ref<SocialHelper> Instance;

    // The sign-in state the delayed report reads: 1 or 2 signing in or done,
    // 0 not started, any other value failed. Nothing signs in, so it stays 0.
    std::int32_t stateAuthent = 0;

    // Waits the seconds, then reports a failed sign-in (0 and empty texts)
    // to done; while signing in, done or not started it reports nothing.
    // The routine runs on whichever component starts it.
    engine::Routine authentSocialDelay(AuthentAction done, float seconds);
    // Whether the games-service app is installed on the phone.
    bool checkGamePlayInstalled();

protected:
    void Awake() override;
};

} // namespace zentrik::sdk
