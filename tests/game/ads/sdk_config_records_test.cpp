// The SDK's build constants: the ad configuration of a first launch and the
// other readers start from the records' values, and those values are the
// ones the player has always seen.

#include <string>

#include "AdsTestSupport.h"
#include "ad_networks/AdsAdmobMyLow.h"
#include "ads/ObjectAdsCf.h"
#include "engine/device/Application.h"
#include "online/DataUser.h"
#include "sdk/AdIdsConfig.h"
#include "sdk/AdsId.h"
#include "sdk/AppConfig.h"
#include "sdk/GameHelper.h"
#include "sdk/SDKManager.h"
#include "shop/InappHelper.h"

namespace {

using zentrik::sdk::AdIdsConfig;
using zentrik::sdk::AppConfig;
using zentrik::sdk::ObjectAdsCf;
using SdkConfigRecordsTest = ads_test::AdsFixture;

// Expected values are read from the records, not written out, so editing a record leaves this test
// passing. It fails when the loader stops starting from one of them, for example by holding a
// number of its own.
TEST_F(SdkConfigRecordsTest, AFirstLaunchAdConfigurationStartsFromTheRecords) {
    ObjectAdsCf cf("default", "default");
    cf.loadFromPlayerPrefs();
    // Each row pairs a label for the failure message with the loaded text and the record it must
    // equal. A new placement needs one more row here.
    const struct {
        const char* field;
        std::string loaded;
        const char* record;
    } texts[] = {
        {"stepShowBanner", cf.stepShowBanner, AppConfig::defaultStepBanner},
        {"stepShowFull", cf.stepShowFull, AppConfig::defaultStepFull},
        {"stepShowGift", cf.stepShowGift, AppConfig::defaultStepGift},
        {"open ad", cf.adCfPlacementOpen, AdIdsConfig::AdmobPlOpenAd},
        {"banner", cf.adCfPlacementBanner, AdIdsConfig::AdmobPlBanner},
        {"collapse", cf.adCfPlacementCollapse, AdIdsConfig::AdmobPlCl},
        {"rect", cf.adCfPlacementRect, AdIdsConfig::AdmobPlRect},
        {"banner native", cf.adCfPlacementBnNt, AdIdsConfig::AdmobPlBnNt},
        {"native collapse", cf.adCfPlacementNattiveCl, AdIdsConfig::AdmobPlBnNativeCl},
        {"native", cf.adCfPlacementNative, AdIdsConfig::AdmobPlNative},
        {"rect native", cf.adCfPlacementRectNt, AdIdsConfig::AdmobPlRectNt},
        {"native full", cf.adCfPlacementNtFull, AdIdsConfig::AdmobPlNtFull},
        {"native icon full", cf.adCfPlacementNtIcFull, AdIdsConfig::AdmobPlNtIcFull},
        {"full", cf.adCfPlacementFull, AdIdsConfig::AdmobPlFullAll},
        {"rewarded as interstitial", cf.adCfPlacementFullRwInter, AdIdsConfig::AdmobPlFullRwInter},
        {"rewarded as rewarded", cf.adCfPlacementFullRwRw, AdIdsConfig::AdmobPlFullRwRw},
        {"gift", cf.adCfPlacementGift, AdIdsConfig::AdmobPlGift},
    };
    // One side is a std::string, so EXPECT_EQ compares the text. With a C string on both sides it
    // would compare addresses, which is why the next test uses EXPECT_STREQ.
    for (const auto& t : texts) EXPECT_EQ(t.loaded, t.record) << t.field;
    EXPECT_EQ(cf.fullLevelStart, AppConfig::full_lv_start);
    // The record counts seconds and the loaded field milliseconds: 60 in the record becomes 60000
    // here.
    EXPECT_EQ(cf.fullDeltatime, AppConfig::full_deltime * 1000) << "stored in ms";
    EXPECT_EQ(cf.full2TypeShow, AppConfig::full2_type);
    EXPECT_EQ(cf.full2LevelStart, AppConfig::full2_lv_start);
    // The same conversion as for fullDeltatime: 30 becomes 30000.
    EXPECT_EQ(cf.full2Deltatime, AppConfig::full2_deltime * 1000);
    EXPECT_EQ(cf.OpenAdShowtype, AppConfig::open_type);
    EXPECT_EQ(cf.OpenadLvshow, AppConfig::open_lv);
}

// The values are written out as literals, so an edit to a record fails here even though the test
// above, which compares against the same record, would still pass. A deliberate change of a value
// has to be made in both places.
TEST_F(SdkConfigRecordsTest, TheRecordsHoldTheValuesThePlayerHasAlwaysSeen) {
    EXPECT_STREQ(AppConfig::defaultStepBanner, "cir:6#re:0");
    EXPECT_STREQ(AppConfig::defaultStepFull, "cir:6#re:0,10,20");
    EXPECT_STREQ(AppConfig::defaultStepGift, "cir:6#re:0");
    EXPECT_EQ(AppConfig::full_lv_start, 15);
    EXPECT_EQ(AppConfig::full_deltime, 60);
    EXPECT_EQ(AppConfig::full2_type, 3);
    EXPECT_EQ(AppConfig::full2_lv_start, 1);
    EXPECT_EQ(AppConfig::full2_deltime, 30);
    EXPECT_EQ(AppConfig::open_type, 4);
    EXPECT_EQ(AppConfig::open_lv, 10000000);
    EXPECT_EQ(AppConfig::open_newlogic, 24);
    EXPECT_EQ(AppConfig::WaitSplash, 2);
    EXPECT_EQ(AppConfig::PerValuePostIAP, 70);
    // Compared with the tolerance of a few float steps that EXPECT_FLOAT_EQ allows, not bit for
    // bit.
    EXPECT_FLOAT_EQ(AppConfig::PerPostNtSplash, 1.0f);
    EXPECT_EQ(AppConfig::Flag_show_langeAge, 0);
    EXPECT_STREQ(AdIdsConfig::AdmobPlCl, "cl_default,-1,");
    EXPECT_STREQ(AdIdsConfig::AdmobPlFullRwInter, "full_default,-1,");
    EXPECT_STREQ(AdIdsConfig::AdmobPlFullRwRw, "full_default,-1,");
    EXPECT_STREQ(AdIdsConfig::AdvertyApiKey, "");
    EXPECT_STREQ(AppConfig::urlLogEvent, "") << "no log server is built in";

    // The readers that keep a default of their own take it from the records.
    EXPECT_EQ(zentrik::sdk::InappHelper::kDefaultPerPostIap, AppConfig::PerValuePostIAP);
    // Compared by content, since two equal C strings need not share an address.
    EXPECT_STREQ(zentrik::sdk::InappHelper::kPolicyUrl, AppConfig::urlPolicy);
    EXPECT_EQ(zentrik::sdk::SDKManager::kDefaultTimeSplash, AppConfig::WaitSplash);
    EXPECT_STREQ(zentrik::sdk::AdsAdmobMyLow::kBuiltInFull, AdIdsConfig::AdmobPlFullImg);
    EXPECT_EQ(DataUser::kVerApp, AppConfig::verapp);
    DataUser user;
    // The platform is checked after this call, on a user that has had nothing else done to it.
    user.GenerateBaseInfor();
    EXPECT_EQ(user.platform, AppConfig::platformName);

    // The per-platform id set starts empty.
    const zentrik::sdk::AdsId ids;
    // Only these two ids of the set are looked at, and a failure does not tell which of them was
    // filled.
    EXPECT_TRUE(ids.andAppId.empty() && ids.iosRewardId.empty());
}

} // namespace
