// Reading the interstitial rules of the ad configuration from their texts.

#include "ads/ObjectAdsCf.h"

#include "AdsTestSupport.h"
#include "engine/prefs/PlayerPrefs.h"
#include "sdk/SDKManager.h"

using ads_test::AdsFixture;
using zentrik::sdk::ObjectAdsCf;

namespace {

using ObjectAdsCfTest = AdsFixture;

TEST_F(ObjectAdsCfTest, IntervalEntriesThatDoNotReadAreDropped) {
    ObjectAdsCf cf("default", "");
    EXPECT_EQ(cf.mediaCampain, "default");
    cf.parserIntervalnumoverShow("1,10,2;10,5,3;;20,40,x", true);
    ASSERT_EQ(cf.fullListIntervalShow.size(), 1u);
    EXPECT_EQ(cf.fullListIntervalShow[0].startlevel, 1);
    EXPECT_EQ(cf.fullListIntervalShow[0].endLevel, 10);
    EXPECT_EQ(cf.fullListIntervalShow[0].deltal4Show, 2);
    cf.parserIntervalnumoverShow("", true);
    EXPECT_TRUE(cf.fullListIntervalShow.empty());
}

TEST_F(ObjectAdsCfTest, RewardedAsInterstitialRuleStopsAtTheFirstBadPart) {
    ObjectAdsCf cf("default", "Camp_A");
    EXPECT_EQ(cf.mediaCampain, "camp_a");
    cf.parserFullRw("1,2,3");
    EXPECT_EQ(cf.fullRwType, 2);
    cf.parserFullRw("1,2,x,4,5,6");
    EXPECT_EQ(cf.fullRwType, 1);
    EXPECT_EQ(cf.fullRwNumSession, 2);
    EXPECT_EQ(cf.fullRwNumTotal, 5);
    EXPECT_EQ(cf.fullRwDeltatime, 180);
    cf.parserFullRw("0, 3,4,60,70,+80");
    EXPECT_EQ(cf.fullRwType, 0);
    EXPECT_EQ(cf.fullRwNumSession, 3);
    EXPECT_EQ(cf.fullRwDeltatime, 80);
}

TEST_F(ObjectAdsCfTest, ActiveDayRangesPickTheLastThatHoldsTheDay) {
    auto* sdk = engine::GameObject::Create("SDKManager")->AddComponent<zentrik::sdk::SDKManager>();
    sdk->activeDay = 6;
    ObjectAdsCf cf("default", "default");
    EXPECT_EQ(cf.getDayImpact(), nullptr);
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
    EXPECT_EQ(cf.getDayImpact(), nullptr);
}

TEST_F(ObjectAdsCfTest, SavedRulesLoadBack) {
    ObjectAdsCf saved("default", "default");
    saved.loadFromPlayerPrefs();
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

} // namespace
