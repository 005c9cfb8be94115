// The ad configuration: its record on a first launch, the text forms it
// reads, and the way it goes to the preferences and back.

#include "ads/ObjectAdsCf.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "AdsTestSupport.h"
#include "engine/prefs/PlayerPrefs.h"
#include "sdk/GameHelper.h"
#include "sdk/SDKManager.h"

using ads_test::AdsFixture;
using engine::PlayerPrefs;
using zentrik::sdk::ObjectAdsCf;
using Ids = std::vector<int>;

namespace {

using ObjectAdsCfTest = AdsFixture;

// An entry is start level, end level and delta. Of the four here only "1,10,2" stays: 10 to 5 runs
// backwards, the third is empty and the last has no number for its delta. One bad entry does not
// cost the others.
TEST_F(ObjectAdsCfTest, IntervalEntriesThatDoNotReadAreDropped) {
    ObjectAdsCf cf("default", "");
    EXPECT_EQ(cf.mediaCampain, "default");
    cf.parserIntervalnumoverShow("1,10,2;10,5,3;;20,40,x", true);
    ASSERT_EQ(cf.fullListIntervalShow.size(), 1u);
    EXPECT_EQ(cf.fullListIntervalShow[0].startlevel, 1);
    EXPECT_EQ(cf.fullListIntervalShow[0].endLevel, 10);
    EXPECT_EQ(cf.fullListIntervalShow[0].deltal4Show, 2);
    // A parse replaces the list instead of adding to it, so an empty text clears the rules. The
    // step texts behave differently: there an empty text changes nothing.
    cf.parserIntervalnumoverShow("", true);
    EXPECT_TRUE(cf.fullListIntervalShow.empty());
}

// The campaign name is held in lower case, and an empty one becomes "default", as the test above
// shows.
TEST_F(ObjectAdsCfTest, RewardedAsInterstitialRuleStopsAtTheFirstBadPart) {
    ObjectAdsCf cf("default", "Camp_A");
    EXPECT_EQ(cf.mediaCampain, "camp_a");
    // Three parts are too few for a rule, so the type is not taken from the leading 1.
    cf.parserFullRw("1,2,3");
    EXPECT_EQ(cf.fullRwType, 2);
    // Reading goes from left to right and keeps what came before the bad part: type 1 and session
    // count 2 are taken, while the total and the time after it do not come from the text, so the
    // final 6 is never used.
    cf.parserFullRw("1,2,x,4,5,6");
    EXPECT_EQ(cf.fullRwType, 1);
    EXPECT_EQ(cf.fullRwNumSession, 2);
    EXPECT_EQ(cf.fullRwNumTotal, 5);
    EXPECT_EQ(cf.fullRwDeltatime, 180);
    // A space before a number and a plus sign both read, so " 3" gives 3 and "+80" gives 80.
    cf.parserFullRw("0, 3,4,60,70,+80");
    EXPECT_EQ(cf.fullRwType, 0);
    EXPECT_EQ(cf.fullRwNumSession, 3);
    EXPECT_EQ(cf.fullRwDeltatime, 80);
}

TEST_F(ObjectAdsCfTest, ActiveDayRangesPickTheLastThatHoldsTheDay) {
    // The parser takes the current day from the SDK manager, so the manager must exist and hold
    // its day before a text is parsed.
    auto* sdk = engine::GameObject::Create("SDKManager")->AddComponent<zentrik::sdk::SDKManager>();
    sdk->activeDay = 6;
    ObjectAdsCf cf("default", "default");
    EXPECT_EQ(cf.getDayImpact(), nullptr);
    // The entry "x" is dropped and the index counts only those kept: day 6 lies in 5 to 9, the
    // second kept range, hence 1. The third number is in seconds and comes back in milliseconds,
    // so 30 gives 30000.
    cf.parserDayActive("1,3,30,2;x;5,9,0,1");
    ASSERT_EQ(cf.fullDayActiveCon.size(), 2u);
    EXPECT_EQ(cf.fullDayActiveIdx, 1);
    ASSERT_NE(cf.getDayImpact(), nullptr);
    EXPECT_EQ(cf.getDayImpact()->deltaCall, 1);
    EXPECT_EQ(cf.fullDayActiveCon[0].deltaTime(), 30000);
    EXPECT_EQ(cf.dayActiveToString(), "1,3,30,2;5,9,0,1");

    sdk->activeDay = 20; // no range holds it: the index stays
    cf.parserDayActive("1,3,30,2");
    EXPECT_EQ(cf.fullDayActiveIdx, 1);
    // The list now has one entry while the index is still 1, past its end. The lookup answers null
    // in that state, so callers must check the pointer even when ranges exist.
    EXPECT_EQ(cf.getDayImpact(), nullptr);
}

TEST_F(ObjectAdsCfTest, SavedRulesLoadBack) {
    ObjectAdsCf saved("default", "default");
    // saveAllConfig writes the whole record, so the defaults are loaded first and the test then
    // changes only a few fields.
    saved.loadFromPlayerPrefs();
    // The interval and rewarded rules are set as text only, without parsing, while the day ranges
    // go in through their parser. What loads back shows that the first two are saved from their
    // text and the days from the parsed list.
    saved.fullIntervalnumover = "1,30,3";
    saved.cfFullRw = "2,1,1,10,10,10";
    saved.OpenadLvshow = 8;
    saved.parserDayActive("2,4,15,3");
    saved.saveAllConfig();

    ObjectAdsCf loaded("default", "default");
    loaded.loadFromPlayerPrefs();
    EXPECT_EQ(loaded.OpenadLvshow, 8);
    ASSERT_EQ(loaded.fullListIntervalShow.size(), 1u);
    EXPECT_EQ(loaded.fullListIntervalShow[0].deltal4Show, 3);
    EXPECT_EQ(loaded.fullRwType, 2);
    ASSERT_EQ(loaded.fullDayActiveCon.size(), 1u);
    EXPECT_EQ(loaded.fullDayActiveCon[0].deltaTime(), 15000);
}

TEST_F(ObjectAdsCfTest, FirstLaunchRecord) {
    ObjectAdsCf cf("default", "default");
    cf.loadFromPlayerPrefs();
    // The preferences are empty here, so these are the values that a load falls back on. The order
    // of the ids counts as well: 60, 61, 21, 10 is kept as written and not sorted.
    EXPECT_EQ(cf.maskAdsStatus, 15);
    EXPECT_EQ(cf.bnStepShowCircle, Ids{6});
    EXPECT_EQ(cf.bnStepShowRe, Ids{0});
    EXPECT_EQ(cf.fullStepShowCircle, Ids{6});
    EXPECT_EQ(cf.fullStepShowRe, (Ids{0, 10, 20}));
    EXPECT_EQ(cf.full2StepShowCircle, Ids{20});
    EXPECT_EQ(cf.full2StepShowRe, (Ids{60, 61, 21, 10}));
    EXPECT_EQ(cf.giftStepShowCircle, Ids{6});
    EXPECT_EQ(cf.giftStepShowRe, Ids{0});
    EXPECT_EQ(cf.nativeStepShow, (Ids{0, 10}));
    EXPECT_TRUE(cf.fullListIntervalShow.empty());
    EXPECT_TRUE(cf.fullListStepLevelShow.empty());
    EXPECT_TRUE(cf.fullDayActiveCon.empty());
    EXPECT_TRUE(cf.listSpecialShow.empty());
    // A load without a stored rule leaves -1. The 2 seen in the rewarded rule test belongs to an
    // object that was never loaded.
    EXPECT_EQ(cf.fullRwType, -1);
    // A few of the load defaults.
    EXPECT_EQ(cf.OpenAdShowtype, 4);
    EXPECT_EQ(cf.OpenAdTimeBg, 20);
    EXPECT_EQ(cf.timeReloadBanner, 36000);
    EXPECT_EQ(cf.timeAutoReloadBanner, -1);
    EXPECT_EQ(cf.fullDeltatime, 60000);
    EXPECT_EQ(cf.full2TypeShow, 3);
    EXPECT_EQ(cf.full2Sessiontime, 3600);
    EXPECT_EQ(cf.giftDeltatime, 5000);
    EXPECT_EQ(cf.adCfPlacementCollapse, "cl_default,-1,");
    EXPECT_EQ(cf.adCfPlacementFullRwRw, "full_default,-1,");
    EXPECT_EQ(cf.adCfPlacementFull, ObjectAdsCf::kDefaultPlacementFull);
}

TEST_F(ObjectAdsCfTest, StepTexts) {
    ObjectAdsCf cf("default", "default");
    // In a step text a bad id is skipped by itself: "6,x,8" still gives 6 and 8, where an interval
    // entry with a bad number is dropped whole.
    cf.parSerStepFull("cir:6,x,8#re:1");
    EXPECT_EQ(cf.fullStepShowCircle, (Ids{6, 8}));
    EXPECT_EQ(cf.fullStepShowRe, Ids{1});
    // Only a re: part: the circle stays.
    cf.parSerStepFull("re:3,4");
    EXPECT_EQ(cf.fullStepShowCircle, (Ids{6, 8}));
    EXPECT_EQ(cf.fullStepShowRe, (Ids{3, 4}));
    // Empty text: nothing changes.
    cf.parSerStepFull("");
    EXPECT_EQ(cf.fullStepShowRe, (Ids{3, 4}));

    // A stored text that names no id falls back on load; the second
    // interstitial has no fallback.
    PlayerPrefs::SetString("cf_step_gift", "cir:#re:");
    PlayerPrefs::SetString("cf_full2StepShow", "cir:#re:");
    PlayerPrefs::SetString("cf_step_banner", "re:9");
    ObjectAdsCf loaded("default", "default");
    loaded.loadFromPlayerPrefs();
    EXPECT_EQ(loaded.giftStepShowCircle, Ids{6});
    EXPECT_EQ(loaded.giftStepShowRe, Ids{0});
    EXPECT_TRUE(loaded.full2StepShowCircle.empty());
    EXPECT_TRUE(loaded.full2StepShowRe.empty());
    // The fallback applies when a text names no id at all. "re:9" names one, so the circle stays
    // empty instead of becoming 6.
    EXPECT_TRUE(loaded.bnStepShowCircle.empty());
    EXPECT_EQ(loaded.bnStepShowRe, Ids{9});
}

TEST_F(ObjectAdsCfTest, MyTargetLeavesTheRussianCircleWithTheIronSourceLogic) {
    // The step parser reads statusLogicIron from the facade, so one has to exist before the
    // configurations parse.
    zentrik::sdk::AdsHelper* facade = MakeFacade();
    struct Case {
        const char* text;
        Ids circle, re;
    };
    // When the circle starts with 8, that 8 becomes 3, the rest of the circle stays, and 8 is
    // added to the end of the other list unless it is already there. So "cir:8,1#re:0" gives 3,1
    // and 0,8, while "re:0,8" gains no second 8.
    const Case cases[] = {
        {"cir:8#re:0", {3}, {0, 8}},
        {"cir:8#re:0,8", {3}, {0, 8}},
        {"cir:8,1#re:0", {3, 1}, {0, 8}},
        {"cir:6#re:8", {6}, {8}}, // does not start with cir:8
    };
    // Four combinations of logic and country run over four texts. Only logic 1 together with "ru"
    // rewrites; either one alone must leave the lists as written.
    for (int logic : {0, 1})
        for (const char* country : {"ru", "default"})
            for (const Case& c : cases) {
                facade->statusLogicIron = logic;
                ObjectAdsCf cf(country, "default");
                cf.parSerStepBN(c.text);
                cf.parSerStepFull2(c.text);
                ObjectAdsCf plain("default", "default");
                // The free function knows neither country nor logic, so its result is the
                // reference for every case that must not be rewritten.
                zentrik::sdk::ParseStepList(c.text, plain.bnStepShowCircle, plain.bnStepShowRe);
                const bool rewritten = logic == 1 && std::string(country) == "ru";
                SCOPED_TRACE(std::string(c.text) + " " + country + " logic " + std::to_string(logic));
                EXPECT_EQ(cf.bnStepShowCircle, rewritten ? c.circle : plain.bnStepShowCircle);
                EXPECT_EQ(cf.bnStepShowRe, rewritten ? c.re : plain.bnStepShowRe);
                // The second interstitial is never rewritten.
                EXPECT_EQ(cf.full2StepShowCircle, plain.bnStepShowCircle);
            }
}

TEST_F(ObjectAdsCfTest, LevelStepsKeepOnlyEntriesThatNameNetworks) {
    ObjectAdsCf cf("default", "default");
    // Entries are split at "&" and their fields at semicolons. The second is dropped because its
    // end level is not a number, the third because its step text holds no id.
    cf.parserFullStepLevelShow("5;20;cir:1#re:0&30;x;cir:6&40;50;cir:#re:");
    ASSERT_EQ(cf.fullListStepLevelShow.size(), 1u);
    EXPECT_EQ(cf.fullListStepLevelShow[0].startlevel, 5);
    EXPECT_EQ(cf.fullListStepLevelShow[0].endLevel, 20);
    EXPECT_EQ(cf.fullListStepLevelShow[0].fullStepShowCircle, Ids{1});
    EXPECT_EQ(cf.fullListStepLevelShow[0].fullStepShowRe, Ids{0});
    // The end level belongs to the range: 20 matches and 21 does not. The result points into the
    // list itself, so it should not be kept across another parse.
    EXPECT_EQ(cf.GetStepLevelShowfull(20), &cf.fullListStepLevelShow[0]);
    EXPECT_EQ(cf.GetStepLevelShowfull(21), nullptr);

    // With false the text goes to the collapsible list instead of the full one. Ranges that
    // overlap, such as 1 to 10 and 3 to 9, are both kept and written back in order.
    cf.parserIntervalnumoverShow("1,10,2;3,9,4", false);
    EXPECT_EQ(ObjectAdsCf::listIntervaltoString(cf.clListIntervalShow), "1,10,2;3,9,4");
    EXPECT_EQ(ObjectAdsCf::listIntervaltoString({}), "");
}

TEST_F(ObjectAdsCfTest, RemoteActiveDayObject) {
    auto* sdk = engine::GameObject::Create("SDKManager")->AddComponent<zentrik::sdk::SDKManager>();
    sdk->activeDay = 2;
    ObjectAdsCf cf("default", "default");
    // One key can hold several ranges that share its value. "9,4" runs backwards and "x,2" does
    // not read, so the first key yields two entries and the second key one, three in all. The
    // ordered JSON type keeps the keys in the order of the text, which decides the index of each
    // entry.
    cf.parserDayActive(nlohmann::ordered_json::parse(R"({"1,3;5,9;9,4;x,2": {"dtShow": 20}, "2,2": {"dCall": 4}})"));
    ASSERT_EQ(cf.fullDayActiveCon.size(), 3u);
    EXPECT_EQ(cf.fullDayActiveCon[0].deltaTime(), 20000);
    EXPECT_EQ(cf.fullDayActiveCon[1].deltaTime(), 20000);
    EXPECT_EQ(cf.fullDayActiveCon[1].dayStart, 5);
    EXPECT_EQ(cf.fullDayActiveCon[2].deltaCall, 4);
    // Parsing keeps the last range that holds the day, the check the first.
    EXPECT_EQ(cf.fullDayActiveIdx, 2);
    cf.checkDayActive();
    EXPECT_EQ(cf.fullDayActiveIdx, 0);
    // A value that is not an object reaches the caller.
    EXPECT_THROW(cf.parserDayActive(nlohmann::ordered_json::parse(R"({"1,3": 5})")), nlohmann::json::exception);
}

TEST_F(ObjectAdsCfTest, SpecialEntriesSurviveAQuoteInARemoteStep) {
    ObjectAdsCf cf("default", "default");
    cf.parSerSpecial(nlohmann::ordered_json::parse(
        R"({"type": 1, "data": [{"start": 1, "end": 5, "delta": 9, "full": "cir:6\"#re:0", "gift": ""},
                               {"start": 5, "end": 9, "gift": "cir:1"}]})"));
    // The stored text is built anew from the entries: a missing delta is written as 0, an empty
    // gift step is left out, and the quote inside the step is escaped again. Without that escape
    // the text would not parse on the next load.
    EXPECT_EQ(cf.specialType, 1);
    EXPECT_EQ(cf.specialData,
              R"([{"start":1,"end":5,"delta":9,"full":"cir:6\"#re:0"},{"start":5,"end":9,"delta":0,"gift":"cir:1"}])");
    ASSERT_EQ(cf.listSpecialShow.size(), 2u);
    cf.saveAllConfig();

    ObjectAdsCf loaded("default", "default");
    loaded.loadFromPlayerPrefs();
    EXPECT_EQ(loaded.specialType, 1);
    ASSERT_EQ(loaded.listSpecialShow.size(), 2u);
    EXPECT_EQ(loaded.listSpecialShow[0].stepFull, "cir:6\"#re:0");
    EXPECT_EQ(loaded.listSpecialShow[0].deltal4Show, 9);
    EXPECT_EQ(loaded.listSpecialShow[1].stepGift, "cir:1");

    // A stored text that does not read leaves no entries; a wrong kind
    // stops one entry's reading.
    loaded.parSerSpecialStep("[{\"start\": 1,");
    EXPECT_TRUE(loaded.listSpecialShow.empty());
    // The fields are read in the order start, end, delta. The string in "end" stops the reading
    // there, so the start of 2 is kept and the delta stays 0 although the text gives 3.
    zentrik::sdk::SpecialConditionShow entry(nlohmann::json::parse(R"({"start": 2, "end": "x", "delta": 3})"));
    EXPECT_EQ(entry.startCon, 2);
    EXPECT_EQ(entry.deltal4Show, 0);
}

TEST_F(ObjectAdsCfTest, LoadSaveLoadKeepsEveryStoredValue) {
    PlayerPrefs::SetInt("android_build_ver_show_bn", 26);
    PlayerPrefs::SetString("cf_step_full", "cir:0,x#re:10");
    PlayerPrefs::SetString("cf_clNumover", "1,10,2;5,3,1");
    PlayerPrefs::SetString("cf_placement_gift", "gift_a,0,unit-one;unit-two");
    PlayerPrefs::SetInt("cf_open_ad_tbg", 45);
    PlayerPrefs::SetInt("cf_full2LevelStart", 7);
    ObjectAdsCf first("default", "default");
    first.loadFromPlayerPrefs();
    EXPECT_EQ(first.verShowBanner, 26);
    first.saveAllConfig();
    // Taken right after the first save, so the check at the end sees what a save writes and
    // nothing that a later load might add.
    const std::vector<std::string> keys = PlayerPrefs::Keys();

    ObjectAdsCf second("default", "default");
    second.loadFromPlayerPrefs();
    // The stored banner version is not overwritten by a save.
    EXPECT_EQ(PlayerPrefs::GetInt("android_build_ver_show_bn", 0), 26);
    EXPECT_EQ(second.verShowBanner, 26);
    // Step texts are saved as held, the collapsible intervals as parsed.
    EXPECT_EQ(PlayerPrefs::GetString("cf_step_full"), "cir:0,x#re:10");
    // The range 5 to 3 runs backwards and was dropped on load; saving from the parsed list loses
    // it for good. The full step text above is saved as held, so its unreadable "x" survives.
    EXPECT_EQ(PlayerPrefs::GetString("cf_clNumover"), "1,10,2");
    EXPECT_EQ(second.adCfPlacementGift, "gift_a,0,unit-one;unit-two");
    EXPECT_EQ(second.OpenAdTimeBg, 45);
    EXPECT_EQ(second.full2LevelStart, 7);
    EXPECT_EQ(second.fullStepShowCircle, Ids{0});
    // A save writes each of these keys except cf_step_native, which must be absent from the
    // preferences.
    for (const char* key : {"cf_step_native", "cf_full_dayactive", "cf_fullsteplevel", "cf_special_data",
                            "yandex_gift_floor_ecpm", "cf_placement_openad", "cf_full2Flag4VN"})
        EXPECT_EQ(std::count(keys.begin(), keys.end(), key), std::string(key) == "cf_step_native" ? 0 : 1) << key;
}

TEST_F(ObjectAdsCfTest, CopyTakesTheRulesButNotTheRegion) {
    ObjectAdsCf live("default", "default");
    live.loadFromPlayerPrefs();
    live.verShowBanner = 3;
    ObjectAdsCf remote("us", "camp");
    remote.loadFromPlayerPrefs();
    remote.maskAdsStatus = 5;
    // The copy takes the step texts and parses them again in the target. This one names no id, so
    // the full circle falls back to 6, while the gift text below gives 1.
    remote.stepShowFull = "cir:#re:";
    remote.stepShowGift = "cir:1#re:6";
    // Only the text is set and remote never parses it, so the single entry found in live shows
    // that the copy does the parsing.
    remote.fullIntervalnumover = "1,20,3";
    remote.fullRwType = 4; // copied as it is, the text is not read again
    remote.adCfPlacementFull = "full_x,-1,unit-full-x";
    remote.verShowBanner = 9;
    live.coppyFromOther(&remote);
    EXPECT_EQ(live.countrycode, "default");
    EXPECT_EQ(live.mediaCampain, "default");
    EXPECT_EQ(live.verShowBanner, 3);
    EXPECT_EQ(live.maskAdsStatus, 5);
    EXPECT_EQ(live.fullStepShowCircle, Ids{6});
    EXPECT_EQ(live.giftStepShowCircle, Ids{1});
    ASSERT_EQ(live.fullListIntervalShow.size(), 1u);
    EXPECT_EQ(live.fullRwType, 4);
    EXPECT_EQ(live.adCfPlacementFull, "full_x,-1,unit-full-x");

    // Null is accepted by both copy methods and leaves the rules as they were.
    live.coppyFromOther(nullptr);
    live.copyCfFullFromOther(nullptr);
    EXPECT_EQ(live.maskAdsStatus, 5);
}

TEST_F(ObjectAdsCfTest, DeviceRegionTurnsTheSecondInterstitialOff) {
    // Both values must be stored before the load that reads them. With the device flag at 1, a
    // setting of 1 turns the type from its default 3 to 0 and the session time from 3600 to 1800;
    // a setting of 2 keeps type 3 on the same device.
    PlayerPrefs::SetInt(zentrik::sdk::GameHelper::kKeyFlagVn, 1);
    PlayerPrefs::SetInt("cf_full2Flag4VN", 1);
    ObjectAdsCf cf("default", "default");
    cf.loadFromPlayerPrefs();
    EXPECT_EQ(cf.full2TypeShow, 0);
    EXPECT_EQ(cf.full2Sessiontime, 1800);

    PlayerPrefs::SetInt("cf_full2Flag4VN", 2);
    ObjectAdsCf other("default", "default");
    other.loadFromPlayerPrefs();
    EXPECT_EQ(other.full2TypeShow, 3);
}

} // namespace
