// The game's banner switch: hidden on request, shown at the bottom only while
// the remote banner switch is on; the facade remembers the request.

#include "ads/AdsHelperWrapper.h"

#include "AdsTestSupport.h"
#include "core/ConfigManager.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "sdk/SDKManager.h"

using ads_test::AdsFixture;
using engine::PlayerPrefs;
using zentrik::sdk::AD_BANNER_POS;
using zentrik::sdk::AdsHelper;
using zentrik::sdk::App_Open_ad_Orien;

namespace {

// Sends requests through the static SetBannerShowState and reads the outcome from the live facade,
// the backdrop object and the adapter's recorded calls. A request passes the remote switch first,
// then the removed-ads check, then the session gate, and how far it got shows in what changed. The
// facade keeps its state between calls, so later steps in a test start from what earlier ones
// left.
class AdsHelperWrapperTest : public AdsFixture {
protected:
    AdsHelper* MakeFacadeWithBackdrop() {
        // Created before MakeFacade, whose callback reads this field to fill ImgBgBanner.
        backdrop = engine::GameObject::Create("ImgBgBanner");
        AdsHelper* facade = MakeFacade([this](AdsHelper& f) {
            f.adsFb = MakeAdapter("fb");
            f.ImgBgBanner = backdrop;
        });
        // The wrapper's requests reach the live facade.
        EXPECT_EQ(AdsHelper::Instance.get(), facade);
        return facade;
    }
    engine::GameObject* backdrop = nullptr;
};

TEST_F(AdsHelperWrapperTest, BannerSwitchOnAsksForTheBottomBanner) {
    AdsHelper* facade = MakeFacadeWithBackdrop();
    for (const char* placement : {"home", "bn_home", "cl_home"}) {
        SCOPED_TRACE(placement);
        AdsHelperWrapper::SetBannerShowState(true, placement);
        EXPECT_TRUE(facade->isShowBanner());
        // All three spellings end up under one name: "home" gains the "bn_" prefix, and "cl_home"
        // has its own replaced by it.
        EXPECT_EQ(facade->memPlacementBn, "bn_home");
        EXPECT_EQ(facade->bnPos, AD_BANNER_POS::BOTTOM);
        EXPECT_EQ(facade->bnOrien(), App_Open_ad_Orien::Orien_Portraid);
        EXPECT_EQ(facade->bnNmFlagCl, 0);
        EXPECT_EQ(facade->bnWidth, -2);
        EXPECT_EQ(facade->bnMaxH, -2);
        EXPECT_FALSE(backdrop->activeSelf());
        // The networks are not ready yet, so the request waits for them.
        EXPECT_TRUE(facade->isWaitShowBanner);
    }
}

TEST_F(AdsHelperWrapperTest, BannerSwitchOffShowsNothing) {
    ConfigManager::CF_ShowBanner(false);
    AdsHelper* facade = MakeFacadeWithBackdrop();
    AdsHelperWrapper::SetBannerShowState(true, "open_game");
    EXPECT_FALSE(facade->isShowBanner());
    EXPECT_EQ(facade->memPlacementBn, "");
    // The switch stops the request before anything is touched: the backdrop stays on and no
    // placement is remembered.
    EXPECT_TRUE(backdrop->activeSelf());
    EXPECT_TRUE(calls.empty());
}

TEST_F(AdsHelperWrapperTest, HidingReachesEveryNetwork) {
    AdsHelper* facade = MakeFacadeWithBackdrop();
    AdsHelperWrapper::SetBannerShowState(true, "level_enter");
    // Showing turned the backdrop off, so it is turned on again to prove that hiding turns it off
    // by itself.
    backdrop->SetActive(true);
    AdsHelperWrapper::SetBannerShowState(false);
    EXPECT_FALSE(facade->isShowBanner());
    EXPECT_FALSE(facade->isWaitShowBanner);
    EXPECT_FALSE(backdrop->activeSelf());
    // The single entry also shows that the earlier request, still waiting, never reached the
    // adapter.
    EXPECT_EQ(calls, std::vector<std::string>{"fb:hideBanner"});
}

TEST_F(AdsHelperWrapperTest, RemovedAdsAndStartGatesStopTheRequest) {
    auto* sdk = engine::GameObject::Create("SDKManager")->AddComponent<zentrik::sdk::SDKManager>();
    sdk->counSessionGame = 1;
    // Stored before the facade is built, which reads its settings then; session 1 is short of 2.
    PlayerPrefs::SetInt("cf_bn_sesion_show", 2);
    AdsHelper* facade = MakeFacadeWithBackdrop();
    AdsHelperWrapper::SetBannerShowState(true, "refresh_screen");
    // Remembered, but waiting for the second session.
    EXPECT_TRUE(facade->isShowBanner());
    EXPECT_FLOAT_EQ(facade->bnIsWaitSessionAndStart, 0.0f);
    EXPECT_FALSE(facade->isWaitShowBanner);

    // Drops the remembered request, so the false below comes from the removed ads.
    facade->hideBanner(0);
    PlayerPrefs::SetInt(AdsHelper::kKeyRemoveAds, 1);
    backdrop->SetActive(true);
    AdsHelperWrapper::SetBannerShowState(true, "home");
    EXPECT_FALSE(facade->isShowBanner());
    // The refused "home" request did not overwrite the placement, although it did hide the
    // backdrop.
    EXPECT_EQ(facade->memPlacementBn, "bn_refresh_screen");
    EXPECT_FALSE(backdrop->activeSelf());
}

TEST_F(AdsHelperWrapperTest, WithoutTheFacadeNoBannerIsAsked) {
    AdsHelper* facade = MakeFacadeWithBackdrop();
    // Destroying the facade empties Instance, so both calls below must cope with a null one.
    engine::Object::DestroyImmediate(facade->gameObject());
    ASSERT_EQ(AdsHelper::Instance.get(), nullptr);
    AdsHelperWrapper::SetBannerShowState(true, "home");
    AdsHelperWrapper::SetBannerShowState(false);
    EXPECT_TRUE(calls.empty());
}

} // namespace
