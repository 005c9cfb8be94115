#include "sdk/SocialHelper.h"

#include "plugin_bridge/GameHelperAndroid.h"
#include "engine/core/Log.h"

namespace zentrik::sdk {

void SocialHelper::Awake() {
    if (!Instance) Instance = this;
}

engine::Routine SocialHelper::authentSocialDelay(AuthentAction done, float seconds) {
    const engine::Ref<SocialHelper> self(this);
    engine::Log::Info("travok: social authentSocialDelay 1");
    co_await engine::WaitForSeconds(seconds);
    engine::Log::Info("travok: social authentSocialDelay 2");
    const SocialHelper* helper = self.get();
    if (!helper) co_return;
    switch (helper->stateAuthent) {
    case 1:
    case 2: break;
    case 0: engine::Log::Info("travok: social authentSocialDelay 3"); break;
    default:
        if (done) done(0, "", "", "");
        break;
    }
}

bool SocialHelper::checkGamePlayInstalled() {
    engine::Log::Info("travok: checkGamePlayInstalled");
    return GameHelperAndroid::checkPackageAppIsPresent(kGamesServicePackage);
}

} // namespace zentrik::sdk
