// Paid ad impressions through the analytics component: the reported share,
// the revenue bucket and its daily events, the lifetime milestones, the
// threshold texts and the name tables.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/services/Analytics.h"
#include "platform/services/SimulatedAnalytics.h"
#include "platform/services/SimulatedAttribution.h"
#include "sdk/FIRhelper.h"
#include "tests/support/Sandbox.h"

using engine::PlayerPrefs;
using zentrik::sdk::FIRhelper;

namespace {

// Feeds paid impressions to the static functions of the analytics component and reads back what
// two simulated services received. An impression is logged, added to a revenue bucket kept in the
// player prefs, and counted towards lifetime milestones. Thresholds are static values, so a test
// sets one high to keep the bucket quiet while it looks at something else. The services must be
// installed before the component is created and removed before the fixture is destroyed.
class AdRevenueTest : public SandboxTest {
protected:
    void SetUp() override {
        platform::services::Analytics::Install(&service);
        platform::services::Attribution::Install(&attribution);
        fir = engine::GameObject::Create("FIRhelper")->AddComponent<FIRhelper>();
        // Marks the component as ready, so events go to the service. The attribution tests leave
        // this unset and find their events in FIRhelper::listWaitLog instead.
        fir->statusInitFir = 1;
    }
    void TearDown() override {
        // The installed pointers refer to members of this fixture and would dangle after it is
        // gone.
        platform::services::Analytics::Install(nullptr);
        platform::services::Attribution::Install(nullptr);
    }

    // Returns the first parameter of that name, or -1.0 if there is none, a value the tests never
    // expect. An event index out of range or a parameter that is not a double throws and fails the
    // test.
    double Param(std::size_t event, const char* name) const {
        for (const auto& p : service.events().at(event).parameters)
            if (p.name == name) return std::get<double>(p.value);
        return -1.0;
    }

    platform::services::SimulatedAnalytics service;
    platform::services::SimulatedAttribution attribution;
    FIRhelper* fir = nullptr;
};

TEST_F(AdRevenueTest, DefaultThresholdTextsAndTooShortOrBadOnes) {
    EXPECT_FLOAT_EQ(FIRhelper::ValueDailyAdRevenew, 0.004f);
    EXPECT_FLOAT_EQ(FIRhelper::TroasTier[0], 0.1f);
    EXPECT_FLOAT_EQ(FIRhelper::TroasTier[1], 0.004f);
    EXPECT_FLOAT_EQ(FIRhelper::TroasTier[2], 0.001f);
    EXPECT_FLOAT_EQ(FIRhelper::AdTopThreshold[2], 0.092f);
    FIRhelper::parThresholdTroas("50,,60");
    EXPECT_FLOAT_EQ(FIRhelper::TroasTier[0], 0.1f) << "two parts are too few";
    // Part texts are in ten-thousandths: 50 becomes 0.005. Three parts are enough to start, and
    // values read before the bad one are kept.
    FIRhelper::parThresholdTroas("50,x,70");
    EXPECT_FLOAT_EQ(FIRhelper::TroasTier[0], 0.005f);
    EXPECT_FLOAT_EQ(FIRhelper::TroasTier[1], 0.004f) << "the parse ends at the bad part";
    // Four parts are too few for this list, so its first threshold stays at 0.047.
    FIRhelper::parThresholdTop("1,2,3,4");
    EXPECT_FLOAT_EQ(FIRhelper::AdTopThreshold[0], 0.047f);
}

TEST_F(AdRevenueTest, AdmobShareAndAccumulatorConversion) {
    FIRhelper::perPostAdVa = 70;
    // Far above the amounts used here, so the bucket does not empty and ad_impression stays the
    // sole event.
    FIRhelper::ValueDailyAdRevenew = 1.0f;
    FIRhelper::logEventAdsPaidAdmob("full_default", "interstitial", "admob", "unit", 1500, 1500, "USD");
    ASSERT_EQ(service.EventNames(), (std::vector<std::string>{"ad_impression"}));
    // 1500 divided by 1e9 is 0.0000015, and the 70 percent share of that is 0.00000105.
    EXPECT_DOUBLE_EQ(Param(0, "value"), 0.00000105);
    ASSERT_EQ(attribution.calls().size(), 1u);
    EXPECT_EQ(attribution.calls()[0].args[1], "GoogleAdMob");

    // A stored AdMob accumulator of 1.0 or more is in AdMob units.
    PlayerPrefs::SetFloat(FIRhelper::kKeyPaidAdmob, 5'000'000.0f);
    // 5,000,000 divided by 1e9 gives 0.005. The amount added is 0.0, so the returned total comes
    // wholly from the converted AdMob accumulator.
    EXPECT_NEAR(FIRhelper::addRevenueBucket(FIRhelper::kBucketFb, 0.0), 0.005, 1e-9);
    // The default of -1 would show through if the key were missing, so this also checks that
    // adding 0.0 stored a value.
    EXPECT_NEAR(PlayerPrefs::GetFloat(FIRhelper::kKeyPaidFb, -1.0f), 0.0, 1e-9);
}

TEST_F(AdRevenueTest, TheBucketFiresTheDailyAndTierEventsAndEmpties) {
    FIRhelper::checkGroupTier("VN");
    FIRhelper::ValueDailyAdRevenew = 0.004f;
    // 0.003 is below the daily threshold of 0.004, so it is saved for the next impression.
    FIRhelper::logEventAdsPaidFb("full_default", "Interstitial", "unit", 0.003);
    EXPECT_EQ(service.EventNames(), (std::vector<std::string>{"ad_impression"}));
    EXPECT_NEAR(PlayerPrefs::GetFloat(FIRhelper::kKeyPaidFb, 0.0f), 0.003, 1e-7);
    // The stored 0.003 plus 0.003 makes 0.006, which passes 0.004. Both daily events carry the
    // whole bucket, not the last impression.
    FIRhelper::logEventAdsPaidFb("full_default", "Interstitial", "unit", 0.003);
    EXPECT_EQ(service.EventNames(), (std::vector<std::string>{"ad_impression", "ad_impression", "Daily_Ads_Revenue",
                                                               "Daily_Ads_Revenue_3"}));
    EXPECT_NEAR(Param(2, "value"), 0.006, 1e-7);
    EXPECT_NEAR(Param(3, "value"), 0.006, 1e-7);
    // The four networks share one bucket, so emptying it resets each accumulator. The default of
    // -1 tells a stored zero from a missing key.
    for (const char* key : {FIRhelper::kKeyPaidAdmob, FIRhelper::kKeyPaidFb, FIRhelper::kKeyPaidMax,
                            FIRhelper::kKeyPaidIron})
        EXPECT_EQ(PlayerPrefs::GetFloat(key, -1.0f), 0.0f);
    EXPECT_EQ(attribution.calls().back().args[0], "facebook");
    EXPECT_EQ(attribution.calls().back().args[1], "Custom");
}

TEST_F(AdRevenueTest, EachMilestoneFiresOnceInAscendingOrder) {
    FIRhelper::ValueDailyAdRevenew = 100.0f;
    PlayerPrefs::SetFloat(FIRhelper::kKeyLtvTop, 0.04f);
    // The lifetime sum goes from 0.04 to 0.08, passing the first two milestones but not the third
    // at 0.092.
    FIRhelper::logEventAdsPaidMax("gift_default", "REWARDED", "Google AdMob", "unit", 0.04, "id", "US");
    EXPECT_EQ(service.EventNames(), (std::vector<std::string>{"ad_impression", "AdLTV_OnDay_Top50Peercent",
                                                               "AdLTV_OnDay_Top40Peercent"}));
    // The event reports the threshold that was passed, 0.047, and not the sum of 0.08.
    EXPECT_NEAR(Param(1, "value"), 0.047, 1e-6);
    std::vector<std::string> sent;
    for (const auto& event : attribution.events()) sent.push_back(event.name);
    EXPECT_EQ(sent, (std::vector<std::string>{"AdLTV_OnDay_Top50Peercent", "AdLTV_OnDay_Top40Peercent"}));
    service.Clear();
    // The sum is now 0.09, still under 0.092, and the two passed milestones do not fire again.
    FIRhelper::logEventAdsPaidMax("gift_default", "rewarded", "Google AdMob", "unit", 0.01, "id", "US");
    EXPECT_EQ(service.EventNames(), (std::vector<std::string>{"ad_impression"}));
    // Google revenue of MAX goes once more as AdMob only when switched on.
    FIRhelper::isLogAdmobRevenueAppsFlyerinMe = 1;
    const std::size_t before = attribution.calls().size();
    FIRhelper::logEventAdsPaidMax("gift_default", "rewarded", "Google AdMob", "unit", 0.001, "id", "US");
    // One impression gives two revenue calls, the usual one for MAX and then the AdMob copy.
    ASSERT_EQ(attribution.calls().size(), before + 2);
    EXPECT_EQ(attribution.calls().back().args[1], "GoogleAdMob");
}

TEST_F(AdRevenueTest, FormatAndSourceNames) {
    EXPECT_EQ(FIRhelper::getAdformatAdmob(4), "interstitial");
    EXPECT_EQ(FIRhelper::getAdformatAdmob(9), "native_full");
    // A code outside the table keeps its number in the name.
    EXPECT_EQ(FIRhelper::getAdformatAdmob(13), "unknow_13");
    EXPECT_EQ(FIRhelper::getAdsourceAdmob("Google Ad Manager"), "gam");
    EXPECT_EQ(FIRhelper::getAdsourceAdmob("Liftoff Monetize"), "liftoff monetize");
    // The mediations have separate name tables: this source is "vungle" for MAX, but for AdMob it
    // is not mapped and is merely lower-cased.
    EXPECT_EQ(FIRhelper::getAdsourceMax("Liftoff Monetize"), "vungle");
    EXPECT_EQ(FIRhelper::getAdsourceIron("DT Exchange"), "fyber");
    EXPECT_EQ(FIRhelper::getAdsourceMax("BIGO Ads"), "bigo");
    EXPECT_EQ(FIRhelper::getAdsourceAdmob("BIGO Ads"), "bigo ads");
    EXPECT_EQ(FIRhelper::getAdsourceMax(""), "adsource_null");
}

} // namespace
