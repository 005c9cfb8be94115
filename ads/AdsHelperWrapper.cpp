/*
 * Passes a banner request on to the ad facade, or drops it with a warning when there is none.
 */
#include "ads/AdsHelperWrapper.h"

#include "ads/AdsHelper.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

using zentrik::sdk::AD_BANNER_POS;
using zentrik::sdk::AdsHelper;
using zentrik::sdk::App_Open_ad_Orien;

void AdsHelperWrapper::SetBannerShowState(bool showState, const std::string& location) {
    AdsHelper* facade = AdsHelper::Instance.get();
    if (!facade) {
        engine::Log::Warning("AdsHelperWrapper: no ad facade; banner request dropped");
        return;
    }
    if (!showState) {
        facade->hideBanner(1, false);
        return;
    }
    // Read only for showing, so hiding still works while the switch is off; a key never saved
    // counts as on.
    if (engine::PlayerPrefs::GetInt(kKeyShowBanner, 1) != 1) return;
    facade->showBanner(location, AD_BANNER_POS::BOTTOM, App_Open_ad_Orien::Orien_Portraid, 0, kDefaultBannerSize,
                       kDefaultBannerSize, 0.0f, 1, -1);
}
