// The ad keys of a remote-configuration activation: the region entries that
// reach the live ad configuration or wait for the install's campaign, the
// conversions of the ad values, the placement, default-id, network-unit and
// A/B documents, and a bad ad value that ends only the ad keys.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/billboards/AdCanvasHelper.h"
#include "ads/billboards/GoogleHelper.h"
#include "ads/AdsHelper.h"
#include "core/GameEvent.h"
#include "economy/BarController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/SplashScene.h"
#include "platform/android/AndroidSimulation.h"
#include "plugin_bridge/AdsProcessCB.h"
#include "sdk/AppsFlyerHelperScript.h"
#include "sdk/FIRhelper.h"
#include "sdk/GameHelper.h"
#include "sdk/SDKManager.h"
#include "tests/support/Sandbox.h"

using engine::PlayerPrefs;
using zentrik::sdk::AdsHelper;
using zentrik::sdk::FIRhelper;
using zentrik::sdk::ObjectAdsCf;
using Values = zentrik::sdk::FIRParserOtherConfig::ActivatedValues;

namespace {

// The fixture builds the ad facade with its SDK manager and attribution component for a device in
// Thailand, and the tests feed activations to FIRhelper::parserConfig. A test first sets the
// attribution state, since that decides whether a campaign entry applies at once or waits. Values
// then show up in three places: the live record facade->currConfig, the waiting list
// dicRegionWait4Campain, and the preferences written when the facade applies the record. The live
// record persists between calls in one test, so loops reset the fields they check. remoteDataDone
// counts the closing announcement.
class AdKeysTest : public SandboxTest {
protected:
    AdKeysTest() : SandboxTest(Sandbox::Options{.androidDevice = true}) {}

    // The order matters: the country is stored and the plugin thread held before any component
    // exists, the components are created inside one build, and a single step lets them start.
    void SetUp() override {
        // The device is in Thailand; the plugin's own answers are held back.
        PlayerPrefs::SetString(zentrik::sdk::GameHelper::kKeyCountryCode, "th");
        sandbox.device().gameUtil().pluginThread().Hold();
        engine_.BeginBuild();
        sdk = engine::GameObject::Create("SDKManager")->AddComponent<zentrik::sdk::SDKManager>();
        engine::GameObject::Create("GameHelper")->AddComponent<zentrik::sdk::GameHelper>();
        engine::GameObject::Create("AdsProcessCB")->AddComponent<zentrik::sdk::AdsProcessCB>();
        attribution = engine::GameObject::Create("Attribution")->AddComponent<zentrik::sdk::AppsFlyerHelperScript>();
        facade = SplashScene::BuildAds(nullptr);
        engine_.EndBuild();
        engine_.Step();
        // Subscribed last, so an announcement raised during start-up is not counted.
        dataDone = {GameEvent::OnReceiveFirebaseDataDone, [this] { ++remoteDataDone; }};
    }
    void TearDown() override { sandbox.device().gameUtil().pluginThread().Stop(); }

    // The install's attribution as the attribution client left it.
    void Attribution(bool hasData, const std::string& campaign, const std::string& source = "organic") {
        attribution->isGetData = hasData;
        sdk->mediaCampain = campaign;
        sdk->mediaSource = source;
    }

    // Returns a reference, so tests also preset fields of the live record through it.
    ObjectAdsCf& live() { return facade->currConfig; }
    // Gives the names in waiting order. A list that does not exist and an empty one both give an
    // empty result, so tests that care ask has_value() themselves.
    std::vector<std::string> WaitingNames() const {
        std::vector<std::string> names;
        if (facade->dicRegionWait4Campain)
            for (const auto& [name, cf] : *facade->dicRegionWait4Campain) names.push_back(name);
        return names;
    }

    zentrik::sdk::SDKManager* sdk = nullptr;
    zentrik::sdk::AppsFlyerHelperScript* attribution = nullptr;
    AdsHelper* facade = nullptr;
    int remoteDataDone = 0;
    engine::ScopedSubscription<> dataDone;
};

// One entry of each kind, in an order that matters: the default, a list of countries, a campaign
// name, and a name that starts with the device's country. The totals 10, 20, 30 and 40 show which
// entry was read last.
constexpr const char* kAdKeysRegions =
    R"({"default": {"fullTotalOfday": 10, "maskAdsStatus": 7},
        "vn,th": {"fullTotalOfday": 20},
        "c1_any": {"fullTotalOfday": 30},
        "th_late": {"fullTotalOfday": 40}})";

// With country th and campaign c1_abc the total goes 10, 20, 30. The th_late entry would make it
// 40, but reading stops at the matching campaign entry.
TEST_F(AdKeysTest, WithTheConversionDataTheEntriesApplyInOrderUpToTheCampaign) {
    Attribution(true, "c1_abc");
    FIRhelper::parserConfig(Values{{"ads_region_android", kAdKeysRegions}});

    EXPECT_EQ(live().fullTotalOfday, 30) << "the campaign entry is the last one read";
    // Only the default entry names this field; later entries overwrite just the fields they
    // contain.
    EXPECT_EQ(live().maskAdsStatus, 7);
    EXPECT_EQ(live().countrycode, "th");
    EXPECT_EQ(live().mediaCampain, "c1_abc");
    EXPECT_FALSE(facade->dicRegionWait4Campain.has_value());
    // The facade applied and saved the configuration.
    EXPECT_EQ(PlayerPrefs::GetInt("cf_fullTotalOfday", -1), 30);
    EXPECT_EQ(PlayerPrefs::GetInt("cf_mask_ads_status", -1), 7);
    EXPECT_EQ(FIRhelper::isFetchConfig, 1);
    EXPECT_EQ(remoteDataDone, 1);
}

// The same document with the campaign still unknown: the total of the live record goes 10, 20, 40,
// while the 30 of c1_any is put aside in a record of its own.
TEST_F(AdKeysTest, BeforeTheConversionDataEntriesWaitForTheCampaign) {
    Attribution(false, "unknow");
    FIRhelper::parserConfig(Values{{"ads_region_android", kAdKeysRegions}});

    // default and the two country entries reach the live record; the
    // campaign entry waits on a copy of it.
    EXPECT_EQ(live().fullTotalOfday, 40);
    EXPECT_EQ(live().maskAdsStatus, 7);
    EXPECT_EQ(WaitingNames(), (std::vector<std::string>{"vn,th", "c1_any", "th_late"}))
        << "default comes before the map exists";
    // Points into the waiting list, which checkCampain drops below, so it must not be used after
    // that call.
    const ObjectAdsCf& waiting = facade->dicRegionWait4Campain->at(1).second;
    EXPECT_EQ(waiting.fullTotalOfday, 30);
    EXPECT_EQ(waiting.maskAdsStatus, 7) << "a waiting record starts as a copy of the live one";
    // The copy was taken while the live record still had this country code, and a campaign entry
    // does not set it; the live record itself ends with th.
    EXPECT_EQ(waiting.countrycode, "default");
    // A country entry waits as the live record, with all the documents gave it.
    EXPECT_EQ(facade->dicRegionWait4Campain->at(0).second.fullTotalOfday, 40);
    EXPECT_EQ(facade->dicRegionWait4Campain->at(0).second.countrycode, "th");

    // The campaign arrives: its waiting record becomes the live one.
    Attribution(true, "c1_abc");
    facade->checkCampain(true);
    EXPECT_EQ(live().fullTotalOfday, 30);
    EXPECT_EQ(PlayerPrefs::GetInt("cf_fullTotalOfday", -1), 30);
    EXPECT_FALSE(facade->dicRegionWait4Campain.has_value());
}

TEST_F(AdKeysTest, CampaignEntryNames) {
    struct Case {
        const char* entry;
        const char* campaign;
        const char* source;
        bool applies;
    };
    // The cases show the matching. An ending of ir also requires the ironSource media source, and
    // cany_any accepts any campaign. A plain c2 needs a campaign that goes on after it, as c2_abc
    // does, so c1 does not match the bare campaign c1. A comma separates alternatives, and case is
    // ignored: zz,C1_Y matches c1_y_2.
    const Case cases[] = {
        {"c1_x_ir", "c1_x_5", "ironsource_int", true},
        {"c1_x_ir", "c1_x_5", "organic", false},
        {"cany_any_ir", "whatever_7", "ironsource_int", true},
        {"cany_any_ir", "whatever_7", "googleadwords_int", false},
        {"c2", "c2_abc", "organic", true},
        {"c2", "c3_abc", "organic", false},
        {"zz,C1_Y", "c1_y_2", "organic", true},
        {"c1", "c1", "organic", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " / " + c.campaign + " / " + c.source);
        // The live record outlives the pass, so without this reset the 77 of an earlier case would
        // pass for a match.
        live().fullTotalOfday = 1;
        Attribution(true, c.campaign, c.source);
        FIRhelper::parserConfig(Values{{"ads_region_android", std::string(R"({")") + c.entry +
                                                                   R"(": {"fullTotalOfday": 77}})"}});
        EXPECT_EQ(live().fullTotalOfday, c.applies ? 77 : 1);
    }
}

TEST_F(AdKeysTest, ValueConversions) {
    struct Case {
        const char* key;
        const char* value;
        // A pointer to member, so one table can check different fields of the live record.
        int ObjectAdsCf::*field;
        int expected;
    };
    // The two time fields are multiplied by 1000: 45 becomes 45000, as a number or as a text.
    // Fractions become whole numbers first, with halves going to the even neighbour: 2.5 gives 2
    // and then 2000, and 3.5 gives 4. Spaces around a number in a text are accepted, true counts
    // as 1 and null as 0. The last case is the largest 32-bit integer.
    const Case cases[] = {
        {"fullDeltatime", "45", &ObjectAdsCf::fullDeltatime, 45000},
        {"fullDeltatime", R"("45")", &ObjectAdsCf::fullDeltatime, 45000},
        {"giftDeltatime", "2.5", &ObjectAdsCf::giftDeltatime, 2000},
        {"fullTotalOfday", R"(" 30 ")", &ObjectAdsCf::fullTotalOfday, 30},
        {"fullTotalOfday", "3.5", &ObjectAdsCf::fullTotalOfday, 4},
        {"fullTotalOfday", "-7", &ObjectAdsCf::fullTotalOfday, -7},
        {"fullTotalOfday", "true", &ObjectAdsCf::fullTotalOfday, 1},
        {"fullTotalOfday", "null", &ObjectAdsCf::fullTotalOfday, 0},
        {"fullTotalOfday", "2147483647", &ObjectAdsCf::fullTotalOfday, 2147483647},
    };
    Attribution(true, "unknow");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        FIRhelper::parserConfig(
            Values{{"ads_region_android", std::string(R"({"default": {")") + c.key + R"(": )" + c.value + "}}"}});
        EXPECT_EQ(live().*c.field, c.expected);
    }
}

TEST_F(AdKeysTest, ABadAdValueEndsOnlyTheAdKeys) {
    // Some of these are bad only in their context. 3000000 fits an int, but the time conversion
    // makes it 3000000000, above the limit of 2147483647. The text "4.5" fails although the plain
    // number 3.5 is accepted, and cf_day_active fails as a text.
    const char* bad[] = {
        R"("step_show_banner": 5)",          R"("fullTotalOfday": 3000000000)", R"("fullTotalOfday": "4.5")",
        R"("fullTotalOfday": [1])",          R"("fullDeltatime": 3000000)",     R"("fullTotalOfday": "ten")",
        R"("cf_day_active": "1,3")",         R"("special_con": {"data": [5]})",
    };
    Attribution(true, "unknow");
    for (const char* value : bad) {
        SCOPED_TRACE(value);
        // These presets differ from the values in the document, so 3 afterwards means the key was
        // read, and an unchanged OpenAdShowat means its 9 was not.
        live().maskAdsStatus = 15;
        live().fullLevelStart = 15;
        live().OpenAdShowat = 1;
        // Earlier passes and the start-up may have stored these keys; both are removed so that
        // HasKey and the fallback speak for this pass alone.
        PlayerPrefs::DeleteKey("cf_mask_ads_status");
        PlayerPrefs::DeleteKey(BarController::kKeyLevelUnlockBottomBarWin);
        remoteDataDone = 0;
        // Made anew in each pass, so a line logged for an earlier bad value cannot satisfy the
        // check.
        engine::LogCapture log;
        // maskAdsStatus comes before every bad key, cf_open_ad_showat after.
        FIRhelper::parserConfig(Values{
            {"ads_region_android",
             std::string(R"({"default": {"maskAdsStatus": 3, )") + value + R"(, "cf_open_ad_showat": 9}})"},
            {"cf_ids_placement", R"({"cf_full": {"full_default": {"list": "a;b"}}})"},
            {"cf_level_unlock_bottom_bar_win", "6"},
        });
        EXPECT_TRUE(log.Contains("travok: fir ex=")) << "one line for the bad value";
        EXPECT_EQ(live().maskAdsStatus, 3) << "what came before stays";
        EXPECT_EQ(live().OpenAdShowat, 1) << "the rest of the ad keys are not read";
        // The placements come in a separate document that is well formed, yet it is skipped too:
        // the failure ends the ad keys as a whole, not just the document it occurred in.
        EXPECT_NE(live().adCfPlacementFull, "full_default,-1,a;b");
        EXPECT_FALSE(PlayerPrefs::HasKey("cf_mask_ads_status")) << "the facade does not apply a broken reading";
        // The game keys and the remote-data event still come.
        EXPECT_EQ(PlayerPrefs::GetInt(BarController::kKeyLevelUnlockBottomBarWin, -1), 6);
        EXPECT_EQ(remoteDataDone, 1);
    }
}

TEST_F(AdKeysTest, DocumentsThatAreNoObjectsEndTheAdKeys) {
    Attribution(true, "unknow");
    // Each map holds a single document, which is also used as the trace text. Besides broken JSON,
    // the failures are an array at the top, an entry that is null, a number or a text instead of
    // an object, a placement without its list, and an ad id given as a number.
    const Values cases[] = {
        {{"ads_region_android", "{broken"}},
        {{"ads_region_android", "[1, 2]"}},
        {{"ads_region_android", R"({"default": null})"}},
        {{"ads_region2_android", R"({"default": 4})"}},
        {{"cf_ids_placement", R"({"cf_full": {"full_default": {"idx_high_priority": 1}}})"}},
        {{"mytarget_ad_placement", R"({"default": "x"})"}},
        {{"admob_defaultid_android", R"({"admob": {"cf_banner": 12345}})"}},
    };
    for (const Values& values : cases) {
        SCOPED_TRACE(values.begin()->second);
        engine::LogCapture log;
        remoteDataDone = 0;
        FIRhelper::parserConfig(values);
        EXPECT_TRUE(log.Contains("travok: fir ex="));
        EXPECT_EQ(remoteDataDone, 1);
    }
}

// Each placement becomes name, priority index and id list joined by commas, and placements are
// joined by #. A missing index is written as -1, so full_default with a;b gives
// full_default,-1,a;b.
TEST_F(AdKeysTest, PlacementEntries) {
    Attribution(true, "unknow");
    FIRhelper::parserConfig(Values{{"cf_ids_placement", R"({
        "cf_full": {"full_default": {"list": "a;b"}, "full_win": {"idx_high_priority": 2, "list": "c"}},
        "cf_gift": {"gift_default": {"idx_high_priority": 0, "list": ""}},
        "cf_full_img": {"full_default": {"list": "low1;low2"}},
        "cf_immersive": {"im1": {"list": "x"}, "im2": {"list": "y;z"}},
        "cf_unknown": {"p": {"list": "q"}}})"}});
    EXPECT_EQ(live().adCfPlacementFull, "full_default,-1,a;b#full_win,2,c");
    // An empty list is valid, unlike a missing one, and leaves the trailing comma.
    EXPECT_EQ(live().adCfPlacementGift, "gift_default,0,");
    EXPECT_EQ(PlayerPrefs::GetString("mem_ad_placement_low", ""), "full_default,-1,low1;low2");
    // The immersive placements are not joined: the list of im2 replaces that of im1, so x is gone.
    EXPECT_EQ(PlayerPrefs::GetString("mem_list_immirsive", ""), "y;z");
    EXPECT_EQ(PlayerPrefs::GetString("cf_placement_full", ""), "full_default,-1,a;b#full_win,2,c");
}

TEST_F(AdKeysTest, TheNativeBillboardsIdsReachItWhileItStands) {
    Attribution(true, "unknow");
    engine_.BeginBuild();
    engine::GameObject* root = engine::GameObject::Create("AdCanvasHelper");
    auto* billboards = root->AddComponent<AdCanvasHelper>();
    auto* google = engine::GameObject::Create("GoogleHelper", root->transform())->AddComponent<GoogleHelper>();
    // The billboard is registered before the build ends, so the link is in place when the
    // components start.
    billboards->listAdRes.emplace_back(google);
    engine_.EndBuild();
    engine_.Step();
    // The checks below read listIds[0] through this object, so the test stops here if it is not
    // the standing instance.
    ASSERT_EQ(GoogleHelper::Instance.get(), google);
    ASSERT_EQ(google->listIds.size(), 1u) << "the built-in id at start-up";
    FIRhelper::parserConfig(Values{{"cf_ids_placement", R"({"cf_immersive": {"im1": {"list": "ida;idb"}}})"}});
    ASSERT_EQ(google->listIds.size(), 1u);
    // The remote list replaces the built-in one instead of adding to it: there is still one entry,
    // and ida;idb is split at the semicolon into its two ids.
    EXPECT_EQ(google->listIds[0].ids, (std::vector<std::string>{"ida", "idb"}));
    EXPECT_EQ(PlayerPrefs::GetString(GoogleHelper::kKeyListIds, ""), "ida;idb");
}

TEST_F(AdKeysTest, SecondRegionDefaultIdsNetworkUnitsAndABKeys) {
    Attribution(true, "unknow");
    // One activation with many documents, each checked on its own below. Entries for vn and us are
    // included to show that a device in th passes over them.
    FIRhelper::parserConfig(Values{
        {"map_media_source", "tt,tiktok_int"},
        {"ads_region_android",
         R"({"default": {"ad_va_divide": 1000, "is_log_admob_va2af": 0, "cf_open_newlogicn": 3},
             "th": {"is_log_admob_va2af_me": 1}})"},
        {"ads_region2_android", R"({"default": {"full2Deltatime": 20, "cf_ntfull_click": "1,2,3,4,5"},
                                    "th": {"full2TypeShow": 0}, "us": {"full2Numover": 9}})"},
        {"admob_defaultid_android", R"({"admob": {"cf_banner_1": "bn-unit-remote", "cf_open": "open-remote",
                                                  "cf_full_img": "img-remote", "cf_gift": "abc"},
                                        "other": {"cf_banner": "ignored-unit"}})"},
        {"mytarget_ad_placement", R"({"default": {"cf_banner": "mt-bn"}, "vn": {"cf_full": "mt-vn"}})"},
        {"yandex_ad_placement", R"({"th": {"cf_full": "ya-th"}})"},
        {"cf_log_ab_test_key", R"(["ab_group", "ab_unset"])"},
        {"ab_group", "b"},
    });
    EXPECT_EQ(attribution->dicMediaSource.back(), (std::pair<std::string, std::string>{"tt", "tiktok_int"}));
    // Only the default entry sets the revenue switches.
    EXPECT_EQ(FIRhelper::AdmobRevenewDivide, 1000);
    EXPECT_EQ(FIRhelper::isLogAdmobRevenueAppsFlyer, 0);
    // The th entry asks for 1 here, but this switch is not taken from a country entry.
    EXPECT_EQ(FIRhelper::isLogAdmobRevenueAppsFlyerinMe, 0);
    EXPECT_EQ(PlayerPrefs::GetInt(AdsHelper::kKeyOpenNewLogic, -1), 3);
    EXPECT_EQ(facade->isNewlogFirtOpen, 3);

    // The default entry gives 20, stored times 1000. The th entry then adds only full2TypeShow,
    // and the us value of 9 is never applied.
    EXPECT_EQ(live().full2Deltatime, 20000);
    EXPECT_EQ(live().full2TypeShow, 0);
    EXPECT_NE(live().full2Numover, 9);
    EXPECT_EQ(PlayerPrefs::GetString("mem_cf_ntfull_lic", ""), "1,2,3,4,5");

    // Only the admob group is used: the cf_banner of the other group does not replace this id.
    EXPECT_EQ(facade->adsAdmobMy->bannerId, "bn-unit-remote");
    EXPECT_EQ(PlayerPrefs::GetString("mem_df0_bn_id", ""), "bn-unit-remote");
    EXPECT_EQ(PlayerPrefs::GetString("mem_df0_open_id", ""), "open-remote");
    EXPECT_EQ(PlayerPrefs::GetString("mem_df_full_img_id", ""), "img-remote");
    EXPECT_NE(facade->adsAdmobMy->getGiftId(), "abc") << "ids of 3 characters or fewer are ignored";

    EXPECT_EQ(live().mytargetStepFloorECPMBanner, "mt-bn");
    EXPECT_NE(live().mytargetStepFloorECPMFull, "mt-vn");
    EXPECT_EQ(live().yandexStepFloorECPMFull, "ya-th");

    // cf_log_ab_test_key lists names that are looked up as keys of the same activation. ab_group
    // is there and its text is stored; ab_unset is listed but has no value, so no preference is
    // made.
    EXPECT_EQ(PlayerPrefs::GetString("ab_group", ""), "b");
    EXPECT_FALSE(PlayerPrefs::HasKey("ab_unset"));
}

TEST_F(AdKeysTest, TheFacadeAppliesOnlyWhatReachedTheLiveRecord) {
    Attribution(true, "unknow");
    // A country entry of the second document alone changes the live record
    // but asks for no rebuild; an empty document is skipped.
    FIRhelper::parserConfig(
        Values{{"ads_region_android", ""}, {"ads_region2_android", R"({"th": {"full2Deltatime": 7}})"}});
    EXPECT_EQ(live().full2Deltatime, 7000);
    // The live record now says 7000 while the preference still holds the value from before,
    // because a country entry of this document does not make the facade apply the record.
    EXPECT_EQ(PlayerPrefs::GetInt("cf_full2Deltatime", -1), 30000) << "the stored configuration stays";
    EXPECT_EQ(remoteDataDone, 1);

    // The empty default entry sets no field, but its presence makes the facade apply the record.
    // That stores the 7000 left in the live record by the call before.
    FIRhelper::parserConfig(Values{{"ads_region2_android", R"({"default": {}})"}});
    EXPECT_EQ(PlayerPrefs::GetInt("cf_full2Deltatime", -1), 7000);
}

} // namespace
